/*
 * Sorts a typed row count into one of three verdicts and builds the buttons' answers and the
 * number of rows from it. Taking or refusing is decided in verdictOf alone, so both buttons,
 * requestedRows and isBelowZero cannot disagree about a text. The warning stands apart: it looks
 * only at the leading number and never refuses. Nothing is kept between calls.
 */
#include "generation/row_count.h"

#include "core/number_text.h"
#include "core/row_arrays.h"

namespace brolvax {

namespace {

const QString kOverCapacity
    = QStringLiteral("%1 rader är max antal valda rader som du kan ange i denna version.")
          .arg(kMaxRequestedRows);
const QString kNotWhole = QStringLiteral("Antal rader måste vara ett heltal, till exempel 28.");
const QString kNotWholeAtGrundradOk
    = QStringLiteral("Antal rader måste anges som ett heltal med siffror, till exempel 28. Ändra antalet "
                     "och tryck på Grundrad OK igen.");

enum class Verdict { Taken, NotWhole, OverCapacity };

Verdict verdictOf(const QString& countText)
{
    // Only the upper bound is tested, so 10000, 0 and -5 are taken and 10001 is over capacity.
    if (const auto n = wholeNumberValue(countText))
        return *n > kMaxRequestedRows ? Verdict::OverCapacity : Verdict::Taken;

    // Digits too many for a 64-bit number are still a whole number: far above
    // the capacity, or far below zero.
    const QString trimmed = countText.trimmed();
    const bool digitsOnly = numberValue(trimmed).has_value() && !trimmed.contains(QLatin1Char('.'))
        && !trimmed.contains(QLatin1Char(','));
    if (digitsOnly)
        return trimmed.startsWith(QLatin1Char('-')) ? Verdict::Taken : Verdict::OverCapacity;
    return Verdict::NotWhole;
}

}  // namespace

QString countWarning(const QString& countText)
{
    // Read as a double, so a count too long for an integer cannot overflow here. The limits are
    // tested from the highest down: 7000 gets the first message, 6999 the second, 1999 none.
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
    switch (verdictOf(countText)) {
    case Verdict::Taken:
        break;
    case Verdict::NotWhole:
        return kNotWhole;
    case Verdict::OverCapacity:
        return kOverCapacity;
    }
    return QString();
}

int requestedRows(const QString& countText)
{
    if (verdictOf(countText) != Verdict::Taken)
        return 0;
    // A negative number too long for 64 bits is taken but has no value here, hence the 0. The cast
    // to int is within range, since a taken count is at most 10000.
    const long long n = wholeNumberValue(countText).value_or(0);
    return n < 1 ? 0 : static_cast<int>(n);
}

bool isBelowZero(const QString& countText)
{
    // The sign comes from leadingNumber because a taken negative number may be too long for
    // wholeNumberValue. The verdict goes first, so "-3,5" is not below zero but refused.
    return verdictOf(countText) == Verdict::Taken && leadingNumber(countText) < 0;
}

// Differs from countRefusal only in the text for a count that is not whole; a taken count goes on
// without a message, however large.
RowCountAnswer grundradOkAnswer(const QString& countText)
{
    switch (verdictOf(countText)) {
    case Verdict::Taken:
        break;
    case Verdict::NotWhole:
        return {false, {kNotWholeAtGrundradOk}};
    case Verdict::OverCapacity:
        return {false, {kOverCapacity}};
    }
    return {true, {}};
}

RowCountAnswer createRowsAnswer(const QString& countText)
{
    // The refusal returns first, so a count of 20000 gets the capacity message and not the warning
    // for 7000 and up as well.
    if (const QString refusal = countRefusal(countText); !refusal.isEmpty())
        return {false, {refusal}};
    const QString warning = countWarning(countText);
    return {true, warning.isEmpty() ? QStringList() : QStringList {warning}};
}

}  // namespace brolvax
