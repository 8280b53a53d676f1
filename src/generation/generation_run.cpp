#include "generation/generation_run.h"

#include "core/number_text.h"
#include "core/tipsrad.h"
#include "generation/row_codes.h"
#include "generation/row_count.h"
#include "generation/seven_changes.h"

#include <algorithm>
#include <cstdint>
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
    // A count below 0 made no row, and says so.
    outcome.rowCountText
        = stopped || isBelowZero(input.countText) ? QString::number(klaraRader) : input.countText;
    return outcome;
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

// A match and a sign as one number, 3 * i + sign: the bit of a change in a
// set of changes, and the place of its effects in the tables of a base row.
constexpr int changeOf(int i, int sign)
{
    return kSignCount * i + sign;
}

// What a change does to a row made from grundrad, for every match and sign:
// how the row's code moves and how its sign counts move (three counts of
// eight bits in one number: ettor, kryss, tvåor from the lowest bits).
struct BaseTables {
    std::array<int, kMatchCount * kSignCount> codeChange {};
    std::array<int, kMatchCount * kSignCount> countsChange {};
};

// The working row as sign codes, made from grundrad. It keeps the row's code,
// its sign counts, which matches changed (andrad, as bits) and the changes it
// cannot take: the base sign of every match and every sign of a changed
// match. A change is then tested against that set alone, with no look at the
// row's signs, since a match not yet changed holds its base sign.
struct CodeRow {
    SignCodes code {};
    int rowCode = 0;
    int counts = 0;  // three counts of eight bits: ettor, kryss, tvåor
    MatchBits changed = 0;
    std::uint64_t refused = 0;  // bit changeOf(i, sign): a change the row cannot take
    const BaseTables* tables = nullptr;

    bool canChange(int i, int sign) const { return ((refused >> changeOf(i, sign)) & 1u) == 0; }
    void change(int i, int sign)
    {
        rowCode += tables->codeChange[changeOf(i, sign)];
        counts += tables->countsChange[changeOf(i, sign)];
        code[i] = static_cast<std::int8_t>(sign);
        changed |= 1u << i;
        refused |= std::uint64_t(7) << changeOf(i, 0);
    }
    SignCounts signCounts() const { return {counts & 0xFF, (counts >> 8) & 0xFF, counts >> 16}; }
};

// grundrad as a row of sign codes with the tables of its changes, or nothing
// when a text of it is no sign.
struct BaseRow {
    CodeRow row;
    BaseTables tables;

    static std::optional<BaseRow> of(const Signs& grundrad)
    {
        BaseRow base;
        CodeRow& row = base.row;
        for (int i = 0; i < kMatchCount; ++i) {
            const int sign = codeOfSign(grundrad[i]);
            if (sign < 0)
                return std::nullopt;
            row.code[i] = static_cast<std::int8_t>(sign);
            row.rowCode += sign * powerOfThree(i);
            row.counts += 1 << (8 * sign);
            row.refused |= std::uint64_t(1) << changeOf(i, sign);
            for (int to = 0; to < kSignCount; ++to) {
                base.tables.codeChange[changeOf(i, to)] = (to - sign) * powerOfThree(i);
                base.tables.countsChange[changeOf(i, to)] = (1 << (8 * to)) - (1 << (8 * sign));
            }
        }
        return base;
    }
};

MatchBits lockedMatchesOf(const GenerationInput& input)
{
    MatchBits locked = 0;
    for (int i = 0; i < kMatchCount; ++i)
        locked |= input.locked[i] ? 1u << i : 0u;
    return locked;
}

// What an attempt comes to.
enum class Verdict { Accepted, Rejected, Stop };

// The row loop on sign codes. Only the row string that stays in rader(r) is
// built; provrad, andrad and lasta_tecken are left as the last attempt set
// them.
template <class Source> class CodeRun {
public:
    CodeRun(RowArrays& arrays, const GenerationInput& input, const BaseRow& base)
        : arrays_(arrays)
        , input_(input)
        , base_(base.row)
        , lockedMatches_(lockedMatchesOf(input))
    {
        base_.tables = &base.tables;
    }

    GenerationOutcome run(Source& random)
    {
        const int n = rowsToMake(arrays_, input_);
        int klaraRader = n;
        CodeRow row = base_;
        for (int r = 0; r < n; ++r) {
            Verdict verdict;
            do {
                row = base_;
                sevenchanges::makeSevenChanges(row, random);
                verdict = judge(row);
            } while (verdict == Verdict::Rejected);
            // The accepted row, or the candidate of the attempt that stopped the run.
            writeTipsrad(arrays_.rader[r], row.code);
            if (verdict == Verdict::Stop) {
                klaraRader = r;
                break;
            }
        }
        if (n > 0)
            leaveLastAttempt(row);
        return endOfRun(arrays_, input_, klaraRader < n, klaraRader, dubbletter_, forsok_);
    }

private:
    // The duplicate test, then the count-limit and lock tests, with the
    // counters that stop the run.
    Verdict judge(const CodeRow& row)
    {
        ++dubbletter_;
        const bool duplicate = rows_.containsCode(row.rowCode);
        if (dubbletter_ > kMaxDubbletter)
            return Verdict::Stop;
        if (duplicate)
            return Verdict::Rejected;
        dubbletter_ = -1;

        if (forsok_ > kMaxForsok)
            return Verdict::Stop;
        if (!passesCountLimits(row.signCounts(), input_.limits)
            || !passesLockTest(row.changed, lockedMatches_)) {
            ++forsok_;
            return Verdict::Rejected;
        }
        forsok_ = 0;
        rows_.insertCode(row.rowCode);
        return Verdict::Accepted;
    }

    // provrad, andrad and lasta_tecken as the last attempt set them.
    void leaveLastAttempt(const CodeRow& row)
    {
        for (int i = 0; i < kMatchCount; ++i) {
            arrays_.provrad[i] = signFromCode(row.code[i]);
            arrays_.andrad[i] = (row.changed >> i) & 1u;
        }
        arrays_.lasta_tecken = locksOf(arrays_, input_);
    }

    RowArrays& arrays_;
    const GenerationInput& input_;
    CodeRow base_;
    const MatchBits lockedMatches_;
    RowCodeSet rows_;
    int dubbletter_ = -1;
    int forsok_ = 0;
};

}  // namespace

GenerationOutcome runGeneration(RowArrays& arrays, const GenerationInput& input, RandomSource& random)
{
    const std::optional<BaseRow> base = BaseRow::of(arrays.grundrad);
    if (!base)
        return endOfRun(arrays, input, true, 0, -1, 0);
    if (auto* engine = dynamic_cast<EngineRandomSource*>(&random)) {
        EngineDraws draws(*engine);
        return CodeRun<EngineDraws>(arrays, input, *base).run(draws);
    }
    return CodeRun<RandomSource>(arrays, input, *base).run(random);
}

}  // namespace brolvax
