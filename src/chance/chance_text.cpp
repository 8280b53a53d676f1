/*
 * Turns the figures of a row set into the Swedish text the user reads. There are two routes with
 * different rounding: chanceText joins chanceLines for the clipboard with plain two-decimal per
 * cents, while the table cells, their spoken description and shownChanceText mark a tiny chance as
 * "< 0,01 %". A level index runs through it all: level 0 is 13 right and level 3 is 10 right, and
 * the same index picks the name, the chance and the expected number. Nothing is kept between
 * calls, so each text depends on its arguments alone.
 */
#include "chance/chance_text.h"

#include "core/number_text.h"
#include "core/prize_levels.h"
#include "core/run_limits.h"

#include <cmath>

namespace brolvax {

namespace {

}  // namespace

QString chancePerCentText(double chance)
{
    return decimalCommaText(100.0 * chance, 2) + QStringLiteral(" %");
}

QString shownPerCentText(double chance)
{
    // 0.005 is half of the last decimal shown, so anything smaller would round to "0,00 %". An
    // exact 0 falls through and does read "0,00 %".
    if (chance > 0 && 100.0 * chance < 0.005)
        return QStringLiteral("< 0,01 %");
    return chancePerCentText(chance);
}

QString oneInText(double chance)
{
    // Written as a negation so that NaN also stops here, before the division.
    if (!(chance > 0))
        return QStringLiteral("ingen chans");
    // The test is made on the rounded tenths, not on n: 9.94 gives 99 and reads "9,9", while 9.96
    // gives 100 and reads "10" rather than "10,0".
    const double n = 1.0 / chance;
    // One decimal while it still says something: 1 på 1,4 is not 1 på 1.
    const bool withTenths = std::round(n * 10) < 100;
    return QStringLiteral("1 på ") + decimalCommaText(n, withTenths ? 1 : 0);
}

QString expectedRowsText(double expected)
{
    // The logarithm gives the place of the first significant digit: for 0.0000376 its floor is -5,
    // so 7 decimals are used. 0.009996 gets 5 decimals, rounds to 0.01 and falls through to the
    // four-decimal form "0,0100". The test above 0 also keeps the logarithm finite.
    if (expected > 0 && expected < 0.01) {
        // Three significant digits, unless they round up to 0,0100.
        const int decimals = 2 - int(std::floor(std::log10(expected)));
        const double rounded = std::round(expected * std::pow(10.0, decimals)) / std::pow(10.0, decimals);
        if (rounded < 0.01)
            return decimalCommaText(expected, decimals);
    }
    return decimalCommaText(expected, 4);
}

QString outcomeCountText(int part, int whole)
{
    // Returning on an empty whole keeps the share from being taken of 0.
    if (part == 0 || whole <= 0)
        return QString::number(part);
    // A share that is not 0 never reads as 0.
    if (shareInTenths(part, whole) == 0)
        return QStringLiteral("%1 (< 0,1 %)").arg(part);
    return QStringLiteral("%1 (%2)").arg(part).arg(shareText(part, whole));
}

QString rightCountText(int right)
{
    return QStringLiteral("%1 rätt").arg(right);
}

QString chanceName(int level)
{
    // Nothing is above 13 right, so "minst" would add nothing at level 0.
    if (level == 0)
        return QStringLiteral("Chans till %1 rätt").arg(kPrizeRights[0]);
    return QStringLiteral("Chans till minst %1 rätt").arg(kPrizeRights[level]);
}

QString expectedRowsName(int level)
{
    // No "minst" here: expectedRows counts exact levels, so a row with 13 right is not also
    // counted under 12.
    return QStringLiteral("Väntat antal rader med %1 rätt").arg(kPrizeRights[level]);
}

QString chanceValueText(double chance)
{
    // A chance of 0.00003 reads "0,00 % (1 på 33333)", so the second part still tells it from 0.
    return QStringLiteral("%1 (%2)").arg(chancePerCentText(chance), oneInText(chance));
}

QString shownChanceText(double chance)
{
    return QStringLiteral("%1 (%2)").arg(shownPerCentText(chance), oneInText(chance));
}

QString wrongMatchLineText(const WrongMatchLine& line, std::optional<double> baseRowWrong)
{
    QString text = QStringLiteral("Grundraden med %1 fel: %2 utfall").arg(line.wrong).arg(line.outcomes);
    for (int level = 0; level < kChanceLevelCount; ++level)
        text += QStringLiteral("; %1%2 rätt %3")
                    .arg(level == 0 ? QString() : QStringLiteral("minst "))
                    .arg(kPrizeRights[level])
                    .arg(line.atLeast(kPrizeRights[level]));
    text += QStringLiteral("; garanti %1 rätt").arg(line.guarantee());
    if (baseRowWrong)
        text += QStringLiteral("; chans med dina procent ") + chancePerCentText(*baseRowWrong);
    return text;
}

QStringList wrongTableColumns()
{
    QStringList columns {QStringLiteral("Fel i grundraden"), QStringLiteral("Utfall")};
    for (int level = 0; level < kChanceLevelCount; ++level)
        columns.append(level == 0 ? rightCountText(kPrizeRights[level])
                                  : QStringLiteral("Minst %1 rätt").arg(kPrizeRights[level]));
    columns << QStringLiteral("Garanti") << QStringLiteral("Högst")
            << QStringLiteral("Chans med dina procent");
    return columns;
}

QStringList wrongTableCells(const WrongMatchLine& line, double baseRowWrong)
{
    // The cells must stay in the order of wrongTableColumns, since wrongTableLineDescription pairs
    // the two lists by index. Shares are of this line's own outcomes: 68295 of 219648 is about 31
    // %.
    QStringList cells {QString::number(line.wrong), QString::number(line.outcomes)};
    for (const int right : kPrizeRights)
        cells.append(outcomeCountText(line.atLeast(right), line.outcomes));
    cells << QString::number(line.guarantee()) << QString::number(line.largest())
          << shownPerCentText(baseRowWrong);
    return cells;
}

QString wrongTableLineDescription(const WrongMatchLine& line, double baseRowWrong)
{
    const QStringList columns = wrongTableColumns();
    const QStringList cells = wrongTableCells(line, baseRowWrong);
    QStringList parts;
    // Starts at 1 because the first column, the number of wrong, opens the sentence in words of
    // its own.
    for (int column = 1; column < cells.size(); ++column)
        parts.append(columns[column] + u' ' + cells[column]);
    const QString wrong = line.wrong == kChangeCount
        ? QStringLiteral("%1 fel, raden där %2 rätt är möjligt").arg(kChangeCount).arg(kMatchCount)
        : QStringLiteral("%1 fel").arg(line.wrong);
    return wrong + QStringLiteral(": ") + parts.join(QStringLiteral("; "));
}

QString chanceHeading(const std::optional<QString>& correctedDate)
{
    if (!correctedDate)
        return QStringLiteral("Vinstchans för de skapade raderna");
    return QStringLiteral("Vinstchans för de rättade raderna från ") + *correctedDate;
}

QString leftOutLine(int leftOut)
{
    return QStringLiteral("Rader som inte räknas (andra tecken än 1, X och 2): %1").arg(leftOut);
}

QString duringTheRoundHeading(int unfinished)
{
    return QStringLiteral("Med resultaten hittills och dina procent för %1 matcher som ej är klara")
        .arg(unfinished);
}

QStringList chanceLines(const ChanceTextInput& input)
{
    // The caller must have set rows, which is null by default.
    const RowSetChances& rows = *input.rows;
    QStringList lines {chanceHeading(input.correctedDate)};
    lines.append(QStringLiteral("Antal rader: %1").arg(rows.rowCount()));
    if (rows.rows().leftOut > 0)
        lines.append(leftOutLine(rows.rows().leftOut));
    // Without rows the text ends here, and no per-cent figure is read.
    if (rows.rowCount() == 0) {
        lines.append(kNoRowsToCount);
        return lines;
    }
    if (const std::optional<WrongMatchTable>& table = rows.wrongMatches()) {
        for (const WrongMatchLine& line : *table) {
            // line.wrong runs from 0 to 13 and so indexes the 14 chances directly. Without them
            // the line simply ends after the guarantee.
            const std::optional<WrongChances>& wrong = input.perCent.baseRowWrong;
            lines.append(
                wrongMatchLineText(line, wrong ? std::optional((*wrong)[line.wrong]) : std::nullopt));
        }
    } else {
        lines.append(kNoBaseRowTable);
    }
    for (int level = 0; level < kChanceLevelCount; ++level)
        lines.append(
            chanceName(level) + QStringLiteral(": ") + chanceValueText(input.perCent.chances[level]));
    for (int level = 0; level < kChanceLevelCount; ++level)
        lines.append(
            expectedRowsName(level) + QStringLiteral(": ") + expectedRowsText(input.perCent.expected[level]));
    // The figures in duringTheRound are read only when matches are unfinished, so they may
    // otherwise be left at their defaults.
    if (input.unfinished > 0) {
        lines.append(duringTheRoundHeading(input.unfinished));
        const PerCentFigures& during = input.duringTheRound;
        for (int level = 0; level < kChanceLevelCount; ++level)
            lines.append(chanceName(level) + QStringLiteral(": ") + chanceValueText(during.chances[level]));
        for (int level = 0; level < kChanceLevelCount; ++level)
            lines.append(
                expectedRowsName(level) + QStringLiteral(": ") + expectedRowsText(during.expected[level]));
    }
    return lines;
}

QString chanceText(const ChanceTextInput& input)
{
    // join puts breaks only between lines, so the last one gets its own.
    return chanceLines(input).join(u'\n') + u'\n';
}

}  // namespace brolvax
