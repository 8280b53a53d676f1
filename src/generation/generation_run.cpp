#include "generation/generation_run.h"

#include "core/number_text.h"
#include "core/tipsrad.h"
#include "generation/row_count.h"
#include "generation/row_mutation.h"
#include "generation/seven_changes.h"

#include <algorithm>

namespace brolvax {

QString duplicateStopMessage(int klaraRader)
{
    return QStringLiteral("Har avbrytit skapandet av tipsrader ") + signedForm(klaraRader)
        + QStringLiteral(" st pga skapar samma rad om igen fler än 4 ggr!");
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
    outcome.stoppedForDuplicates = dubbletter > 4;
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

// The working row as sign codes, for the run's own loop. It keeps the row's
// code, its sign counts and which matches changed up to date with each change.
struct CodeRow {
    std::array<int, kMatchCount> code {};
    int rowCode = 0;
    std::array<int, 3> counts {};  // of sign codes 0, 1, 2: ettor, kryss, tvåor
    unsigned changed = 0;  // bit i: match i has been changed

    static CodeRow of(const std::array<int, kMatchCount>& signs)
    {
        CodeRow row;
        row.code = signs;
        for (int i = 0; i < kMatchCount; ++i) {
            row.rowCode += signs[i] * kPowersOfThree[i];
            ++row.counts[signs[i]];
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

// The row loop on sign codes. It makes the same draws, the same decisions
// and the same rader entries as the literal run on the row arrays' texts,
// without building a text for every attempt: only the row string that stays
// in rader(r) is made, and provrad, andrad and lasta_tecken are left as the
// last attempt set them. Needs a grundrad of 13 signs.
template <class Source>
GenerationOutcome runOnCodes(
    RowArrays& arrays, const GenerationInput& input, const CodeRow& base, Source& random)
{
    const int n = rowsToMake(arrays, input);
    RowCodeSet rows;
    CodeRow row;
    std::array<int, 3> extraBlocks {};
    int dubbletter = -1;
    int forsok = 0;
    bool stopped = false;
    int klaraRader = n;

    unsigned lockedMatches = 0;
    for (int i = 0; i < kMatchCount; ++i)
        lockedMatches |= input.locked[i] ? 1u << i : 0u;

    for (int r = 0; r < n && !stopped; ++r) {
        for (;;) {
            row = base;
            arrays.andrad.fill(0);
            sevenchanges::makeSevenChanges(row, arrays.andrad, random, extraBlocks);

            ++dubbletter;
            const bool duplicate = rows.containsCode(row.rowCode);
            if (dubbletter > 4) {
                stopped = true;
                break;
            }
            if (duplicate)
                continue;
            dubbletter = -1;

            const SignCounts counts {row.counts[0], row.counts[1], row.counts[2]};
            if (forsok > kMaxForsok) {
                stopped = true;
                break;
            }
            // Every change gives its match a sign other than its base sign,
            // so the locked signs are kept exactly when no locked match changed.
            if (!passesCountLimits(counts, input.limits) || (row.changed & lockedMatches) != 0) {
                ++forsok;
                continue;
            }

            forsok = 0;
            rows.insertCode(row.rowCode);
            break;
        }
        // The accepted row, or the candidate of the attempt that stopped the run.
        arrays.rader[r] = tipsradOf(row);
        if (stopped)
            klaraRader = r;
    }

    if (n > 0) {
        for (int i = 0; i < kMatchCount; ++i)
            arrays.provrad[i] = signFromCode(row.code[i]);
        arrays.lasta_tecken = locksOf(arrays, input);
    }
    return endOfRun(arrays, input, stopped, klaraRader, dubbletter, forsok);
}

}  // namespace

GenerationOutcome runGeneration(RowArrays& arrays, const GenerationInput& input, RandomSource& random)
{
    std::array<int, kMatchCount> signs {};
    for (int i = 0; i < kMatchCount; ++i) {
        signs[i] = codeOfSign(arrays.grundrad[i]);
        if (signs[i] < 0) {
            CodeSetDuplicateTest duplicates;
            return runGeneration(arrays, input, random, duplicates);
        }
    }
    const CodeRow base = CodeRow::of(signs);
    if (auto* engine = dynamic_cast<EngineRandomSource*>(&random))
        return runOnCodes(arrays, input, base, *engine);
    return runOnCodes(arrays, input, base, random);
}

GenerationOutcome runGeneration(
    RowArrays& arrays, const GenerationInput& input, RandomSource& random, DuplicateTest& duplicates)
{
    const int n = rowsToMake(arrays, input);
    const Signs locks = locksOf(arrays, input);
    duplicates.startRun();
    int dubbletter = -1;
    int forsok = 0;
    bool stopped = false;
    int klaraRader = n;

    for (int r = 0; r < n && !stopped; ++r) {
        for (;;) {
            arrays.provrad = arrays.grundrad;
            arrays.lasta_tecken = locks;
            arrays.andrad.fill(0);
            makeSevenChanges(arrays.provrad, arrays.andrad, random);
            QString& candidate = arrays.rader[r];
            candidate = makeTipsrad(arrays.provrad);

            ++dubbletter;
            const bool duplicate = duplicates.isDuplicate(arrays.rader, r);
            if (dubbletter > 4) {
                stopped = true;
                break;
            }
            if (duplicate)
                continue;
            dubbletter = -1;

            const SignCounts counts = signCounts(candidate);
            if (forsok > kMaxForsok) {
                stopped = true;
                break;
            }
            if (!passesCountLimits(counts, input.limits) || !passesLockTest(candidate, arrays.lasta_tecken)) {
                ++forsok;
                continue;
            }

            forsok = 0;
            duplicates.rowAccepted(arrays.rader, r);
            break;
        }
        if (stopped)
            klaraRader = r;
    }
    return endOfRun(arrays, input, stopped, klaraRader, dubbletter, forsok);
}

}  // namespace brolvax
