#include "chance/chance_text.h"

namespace brolvax {

namespace {

QString withDecimalComma(double value, int decimals)
{
    QString text = QString::number(value, 'f', decimals);
    text.replace(u'.', u',');
    return text;
}

}  // namespace

QString chancePerCentText(double chance)
{
    return withDecimalComma(100.0 * chance, 2) + QStringLiteral(" %");
}

QString oneInText(double chance)
{
    if (!(chance > 0))
        return QStringLiteral("ingen chans");
    return QStringLiteral("1 på ") + QString::number(1.0 / chance, 'f', 0);
}

QString expectedRowsText(double expected)
{
    return withDecimalComma(expected, 4);
}

QString chanceName(int level)
{
    if (level == 0)
        return QStringLiteral("Chans till %1 rätt").arg(kPrizeRights[0]);
    return QStringLiteral("Chans till minst %1 rätt").arg(kPrizeRights[level]);
}

QString expectedRowsName(int level)
{
    return QStringLiteral("Väntat antal rader med %1 rätt").arg(kPrizeRights[level]);
}

QString chanceValueText(double chance)
{
    return QStringLiteral("%1 (%2)").arg(chancePerCentText(chance), oneInText(chance));
}

QString wrongMatchLineText(const WrongMatchLine& line)
{
    QString text = QStringLiteral("Grundraden med %1 fel: %2 utfall").arg(line.wrong).arg(line.outcomes);
    for (int level = 0; level < kChanceLevelCount; ++level)
        text += QStringLiteral("; %1%2 rätt %3")
                    .arg(level == 0 ? QString() : QStringLiteral("minst "))
                    .arg(kPrizeRights[level])
                    .arg(line.atLeast(kPrizeRights[level]));
    return text + QStringLiteral("; garanti %1 rätt").arg(line.guarantee());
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
    const RowSetChances& rows = *input.rows;
    QStringList lines {chanceHeading(input.correctedDate)};
    lines.append(QStringLiteral("Antal rader: %1").arg(rows.rowCount()));
    if (rows.rows().leftOut > 0)
        lines.append(leftOutLine(rows.rows().leftOut));
    if (rows.rowCount() == 0) {
        lines.append(kNoRowsToCount);
        return lines;
    }
    if (const std::optional<WrongMatchTable>& table = rows.wrongMatches()) {
        for (const WrongMatchLine& line : *table)
            lines.append(wrongMatchLineText(line));
    } else {
        lines.append(kNoBaseRowTable);
    }
    for (int level = 0; level < kChanceLevelCount; ++level)
        lines.append(
            chanceName(level) + QStringLiteral(": ") + chanceValueText(input.perCent.chances[level]));
    for (int level = 0; level < kChanceLevelCount; ++level)
        lines.append(
            expectedRowsName(level) + QStringLiteral(": ") + expectedRowsText(input.perCent.expected[level]));
    if (input.unfinished > 0) {
        lines.append(duringTheRoundHeading(input.unfinished));
        for (int level = 0; level < kChanceLevelCount; ++level)
            lines.append(
                chanceName(level) + QStringLiteral(": ") + chanceValueText(input.duringTheRound[level]));
    }
    return lines;
}

QString chanceText(const ChanceTextInput& input)
{
    return chanceLines(input).join(u'\n') + u'\n';
}

}  // namespace brolvax
