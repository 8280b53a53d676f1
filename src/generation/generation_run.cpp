#include "generation/generation_run.h"

#include "core/number_text.h"
#include "core/tipsrad.h"
#include "generation/row_codes.h"
#include "generation/row_count.h"
#include "generation/seven_changes.h"

#include <algorithm>
#include <optional>

namespace brolvax {

QString duplicateStopMessage(int klaraRader)
{
    return QStringLiteral("Har avbrytit skapandet av tipsrader ") + signedForm(klaraRader)
        + QStringLiteral(" st pga skapar samma rad om igen fler än") + signedForm(kMaxDubbletter)
        + QStringLiteral(" ggr!");
}

QString attemptStopMessage(int klaraRader)
{
    return QStringLiteral("Har avbrytit skapandet av tipsrader ") + signedForm(klaraRader)
        + QStringLiteral(" st pga lyckas inte klara av att skapa en rad med ditt val av antal ettor, antal "
                         "kryss, antal tvåor samt dina val av ev. låsta matcher. Provat ")
        + signedForm(kMaxForsok)
        + QStringLiteral(" ggr. Antal tecken stämmer inte mot ditt önskade. Men prova gärna skapa rader igen "
                         "om du inte är nöjd med de rader du fick.");
}

namespace {

// N, kept inside rader's places.
int rowsToMake(const RowArrays& arrays, const GenerationInput& input)
{
    return std::min(
        {requestedRows(input.countText), kMaxRequestedRows, static_cast<int>(arrays.rader.size())});
}

// lasta_tecken as every attempt sets it: the base sign at a locked match.
Signs locksOf(const RowArrays& arrays, const GenerationInput& input)
{
    Signs locks;
    for (int i = 0; i < kMatchCount; ++i)
        locks[i] = input.locked[i] ? arrays.grundrad[i] : QString();
    return locks;
}

// The end of the run: K, the stop messages, the list and antalrader.
GenerationOutcome endOfRun(const RowArrays& arrays, const GenerationInput& input, bool stopped,
    int klaraRader, int dubbletter, int forsok)
{
    GenerationOutcome outcome;
    outcome.klaraRader = klaraRader;
    outcome.stoppedForDuplicates = dubbletter > kMaxDubbletter;
    outcome.stoppedForAttempts = forsok > kMaxForsok;
    if (outcome.stoppedForDuplicates)
        outcome.stopMessages << duplicateStopMessage(klaraRader);
    if (outcome.stoppedForAttempts)
        outcome.stopMessages << attemptStopMessage(klaraRader);

    outcome.listRows.reserve(klaraRader);
    for (int r = 0; r < klaraRader; ++r) {
        if (!arrays.rader[r].isEmpty())
            outcome.listRows << arrays.rader[r];
    }
    outcome.rowCountText = stopped ? QString::number(klaraRader) : input.countText;
    return outcome;
}

inline constexpr std::array<int, kMatchCount> kPowersOfThree
    = {1, 3, 9, 27, 81, 243, 729, 2187, 6561, 19683, 59049, 177147, 531441};

// The working row as sign codes. It keeps the row's code, its sign counts and
// which matches changed up to date with each change.
struct CodeRow {
    std::array<int, kMatchCount> code {};
    int rowCode = 0;
    std::array<int, kSignCount> counts {};  // of sign codes 0, 1, 2: ettor, kryss, tvåor
    MatchBits changed = 0;

    // grundrad as a row of sign codes, or nothing when a text of it is no sign.
    static std::optional<CodeRow> of(const Signs& grundrad)
    {
        CodeRow row;
        for (int i = 0; i < kMatchCount; ++i) {
            const int sign = codeOfSign(grundrad[i]);
            if (sign < 0)
                return std::nullopt;
            row.code[i] = sign;
            row.rowCode += sign * kPowersOfThree[i];
            ++row.counts[sign];
        }
        return row;
    }
    bool holds(int i, int sign) const { return code[i] == sign; }
    void set(int i, int sign)
    {
        rowCode += (sign - code[i]) * kPowersOfThree[i];
        --counts[code[i]];
        ++counts[sign];
        code[i] = sign;
        changed |= 1u << i;
    }
    SignCounts signCounts() const { return {counts[0], counts[1], counts[2]}; }
};

QString tipsradOf(const CodeRow& row)
{
    static constexpr char kSigns[] = {'1', 'X', '2'};
    char text[kTipsradLength];
    text[0] = 'E';
    for (int i = 0; i < kMatchCount; ++i) {
        text[2 * i + 1] = ',';
        text[2 * i + 2] = kSigns[row.code[i]];
    }
    return QString::fromLatin1(text, kTipsradLength);
}

MatchBits lockedMatchesOf(const GenerationInput& input)
{
    MatchBits locked = 0;
    for (int i = 0; i < kMatchCount; ++i)
        locked |= input.locked[i] ? 1u << i : 0u;
    return locked;
}

// The row loop on sign codes. Only the row string that stays in rader(r) is
// built; provrad, andrad and lasta_tecken are left as the last attempt set
// them.
template <class Source> class CodeRun {
public:
    CodeRun(RowArrays& arrays, const GenerationInput& input, const CodeRow& base, Source& random)
        : arrays_(arrays)
        , input_(input)
        , base_(base)
        , lockedMatches_(lockedMatchesOf(input))
        , random_(random)
    {
    }

    GenerationOutcome run()
    {
        const int n = rowsToMake(arrays_, input_);
        int klaraRader = n;
        for (int r = 0; r < n && !stopped_; ++r) {
            makeRow();
            // The accepted row, or the candidate of the attempt that stopped the run.
            arrays_.rader[r] = tipsradOf(row_);
            if (stopped_)
                klaraRader = r;
        }
        if (n > 0) {
            for (int i = 0; i < kMatchCount; ++i)
                arrays_.provrad[i] = signFromCode(row_.code[i]);
            arrays_.lasta_tecken = locksOf(arrays_, input_);
        }
        return endOfRun(arrays_, input_, stopped_, klaraRader, dubbletter_, forsok_);
    }

private:
    // Attempts for one row until one is accepted or the run stops.
    void makeRow()
    {
        for (;;) {
            row_ = base_;
            arrays_.andrad.fill(0);
            sevenchanges::makeSevenChanges(row_, arrays_.andrad, random_, extraBlocks_);

            ++dubbletter_;
            const bool duplicate = rows_.containsCode(row_.rowCode);
            if (dubbletter_ > kMaxDubbletter) {
                stopped_ = true;
                return;
            }
            if (duplicate)
                continue;
            dubbletter_ = -1;

            if (forsok_ > kMaxForsok) {
                stopped_ = true;
                return;
            }
            if (!passesCountLimits(row_.signCounts(), input_.limits)
                || !passesLockTest(row_.changed, lockedMatches_)) {
                ++forsok_;
                continue;
            }

            forsok_ = 0;
            rows_.insertCode(row_.rowCode);
            return;
        }
    }

    RowArrays& arrays_;
    const GenerationInput& input_;
    const CodeRow base_;
    const MatchBits lockedMatches_;
    Source& random_;
    RowCodeSet rows_;
    CodeRow row_;
    ExtraBlocks extraBlocks_ {};
    int dubbletter_ = -1;
    int forsok_ = 0;
    bool stopped_ = false;
};

template <class Source>
GenerationOutcome runOnCodes(
    RowArrays& arrays, const GenerationInput& input, const CodeRow& base, Source& random)
{
    return CodeRun<Source>(arrays, input, base, random).run();
}

}  // namespace

GenerationOutcome runGeneration(RowArrays& arrays, const GenerationInput& input, RandomSource& random)
{
    const std::optional<CodeRow> base = CodeRow::of(arrays.grundrad);
    if (!base)
        return endOfRun(arrays, input, true, 0, -1, 0);
    if (auto* engine = dynamic_cast<EngineRandomSource*>(&random))
        return runOnCodes(arrays, input, *base, *engine);
    return runOnCodes(arrays, input, *base, random);
}

}  // namespace brolvax
