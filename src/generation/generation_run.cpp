#include "generation/generation_run.h"

#include "core/number_text.h"
#include "core/tipsrad.h"
#include "generation/row_mutation.h"

#include <algorithm>

namespace brolvax {

namespace {

// The number of rows asked for, or 0 when the count text is refused.
int requestedRows(const QString& countText)
{
    if (!countRefusal(countText).isEmpty())
        return 0;
    const long long n = wholeNumberValue(countText).value_or(0);
    return n < 1 ? 0 : static_cast<int>(n);
}

}  // namespace

QString countWarning(const QString& countText)
{
    const double n = leadingNumber(countText);
    if (n >= 7000)
        return QStringLiteral(
            "Kommer att ta några minuter. Vänta är du snäll! Dock ej längre än 10 minuter ska "
            "du behöva vänta. Beroende helt och hållet på din dators kapacitet.");
    if (n >= 5000)
        return QStringLiteral(
            "Kommer att ta en stund eftersom det är jätte många rader..... Minst några minuter "
            "men även beroende på din dators kapacitet.");
    if (n >= 2000)
        return QStringLiteral("Kommer att ta en liten stund eftersom det är så många rader.....");
    return QString();
}

QString countRefusal(const QString& countText)
{
    const QString notWhole = QStringLiteral("Antal rader måste vara ett heltal, till exempel 28.");
    const QString overCapacity
        = QStringLiteral("10000 rader är max antal valda rader som du kan ange i denna version.");

    if (const auto n = wholeNumberValue(countText))
        return *n > kMaxRequestedRows ? overCapacity : QString();

    // Digits too many for a 64-bit number are still a whole number: far above
    // the capacity, or far below zero.
    const QString trimmed = countText.trimmed();
    const bool digitsOnly = numberValue(trimmed).has_value() && !trimmed.contains(QLatin1Char('.'))
        && !trimmed.contains(QLatin1Char(','));
    if (digitsOnly)
        return trimmed.startsWith(QLatin1Char('-')) ? QString() : overCapacity;
    return notWhole;
}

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

GenerationOutcome runGeneration(RowArrays& arrays, const GenerationInput& input, RandomSource& random)
{
    CodeSetDuplicateTest duplicates;
    return runGeneration(arrays, input, random, duplicates);
}

GenerationOutcome runGeneration(
    RowArrays& arrays, const GenerationInput& input, RandomSource& random, DuplicateTest& duplicates)
{
    const int n = std::min(
        {requestedRows(input.countText), kMaxRequestedRows, static_cast<int>(arrays.rader.size())});

    // lasta_tecken as every attempt sets it: the base sign at a locked match.
    Signs locks;
    for (int i = 0; i < kMatchCount; ++i)
        locks[i] = input.locked[i] ? arrays.grundrad[i] : QString();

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
    outcome.antalraderText = stopped ? QString::number(klaraRader) : input.countText;
    return outcome;
}

}  // namespace brolvax
