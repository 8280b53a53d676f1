/*
 * Turns the figures of the last generation run and the last correction into pairs of name and
 * value, and those into plain text. The functions that return Figures each build one group in
 * display order, and statisticsText chooses the groups that apply and writes them a line per
 * figure. All of them work from their arguments alone, so the same figures give the same text.
 */
#include "statistics/statistics_text.h"

#include "core/kronor_text.h"
#include "core/number_text.h"
#include "correction/correction_run.h"

namespace brolvax {

namespace {

// The words of the three signs, plural and singular, by sign code.
const QString kPlural[kSignCount]
    = {QStringLiteral("ettor"), QStringLiteral("kryss"), QStringLiteral("tvåor")};
const QString kSingular[kSignCount]
    = {QStringLiteral("etta"), QStringLiteral("kryss"), QStringLiteral("tvåa")};

QString number(int n)
{
    return QString::number(n);
}

void appendLines(QStringList& lines, const Figures& figures)
{
    for (const Figure& figure : figures)
        lines.append(figure.line());
}

}  // namespace

QString countWithShare(int part, int whole)
{
    // The share is put in last, so the percent sign in it is not searched for a further
    // placeholder.
    return QStringLiteral("%1 (%2)").arg(part).arg(shareText(part, whole));
}

QString signsText(const Signs& signs)
{
    QStringList list;
    for (const QString& sign : signs)
        list.append(sign);
    return list.join(u' ');
}

Figures runFigures(const RowFigures& figures)
{
    const CountLimits& l = figures.run.limits;
    Figures out = {
        {QStringLiteral("Antal rader"), number(figures.rowCount)},
        {QStringLiteral("Grundrad"), signsText(figures.run.grundrad)},
        {QStringLiteral("Antal ettor i varje rad, min"), number(l.ettorMin)},
        {QStringLiteral("Antal kryss i varje rad, min"), number(l.kryssMin)},
        {QStringLiteral("Antal tvåor i varje rad, min"), number(l.tvaorMin)},
        {QStringLiteral("Antal ettor i varje rad, max"), number(l.ettorMax)},
        {QStringLiteral("Antal kryss i varje rad, max"), number(l.kryssMax)},
        {QStringLiteral("Antal tvåor i varje rad, max"), number(l.tvaorMax)},
    };
    // Match numbers count from 1 while the array counts from 0. The line is added even with no
    // lock, as "inga", so the list has kRunFigureCount entries for every run.
    QStringList locked;
    for (int k = 1; k <= kMatchCount; ++k) {
        if (figures.run.locked[k - 1])
            locked.append(number(k));
    }
    out.append(
        {QStringLiteral("Låsta matcher"), locked.isEmpty() ? QStringLiteral("inga") : locked.join(u", ")});
    return out;
}

// The match is numbered 1 to 13; anything else would index outside the arrays. The value reads
// like "ettor 12 (42,9 %), kryss ..., tvåor ..., grundrad X", with "låst" at the end for a locked
// match.
Figure matchFigure(const RowFigures& figures, int match)
{
    const MatchFigures& m = figures.matches[match - 1];
    QStringList parts;
    for (int code = 0; code < kSignCount; ++code)
        parts.append(kPlural[code] + u' ' + countWithShare(m.rows[code], figures.rowCount));
    parts.append(QStringLiteral("grundrad ") + figures.run.grundrad[match - 1]);
    if (m.locked)
        parts.append(QStringLiteral("låst"));
    return {QStringLiteral("Match %1").arg(match), parts.join(QStringLiteral(", "))};
}

Figures matchFigures(const RowFigures& figures)
{
    Figures out;
    for (int k = 1; k <= kMatchCount; ++k)
        out.append(matchFigure(figures, k));
    return out;
}

// Goes sign by sign, with n rising from 0 to 13. Counts that no row has are left out, so the
// length of the list varies from run to run. Each row is counted once per sign, so the values of
// one sign add up to the number of rows.
Figures spreadFigures(const RowFigures& figures)
{
    Figures out;
    for (int code = 0; code < kSignCount; ++code) {
        for (int n = 0; n <= kMatchCount; ++n) {
            const int rows = figures.spread[code][n];
            if (rows == 0)
                continue;
            // Only 1 takes the singular: "Rader med 1 etta", but "Rader med 0 ettor".
            const QString& word = n == 1 ? kSingular[code] : kPlural[code];
            out.append({QStringLiteral("Rader med %1 %2").arg(n).arg(word), number(rows)});
        }
    }
    return out;
}

Figures correctionFigureList(const CorrectionFigures& figures)
{
    return {
        {QStringLiteral("Radfilens datum"), figures.rowFileDate},
        {QStringLiteral("Resultatrad"), signsText(figures.resultRow)},
        {QStringLiteral("Antal rader som har rättats"), number(figures.rowCount)},
        {QStringLiteral("Insats"), wholeKronorText(figures.stake)},
    };
}

// Levels 0 to 3 index kPrizeRights, so level 0 is "13 rätt". The last level, 4, has no entry there
// and is named from the lowest prize level: "Färre än 10 rätt".
QString prizeLevelName(int level)
{
    if (level < kPrizeLevelCount - 1)
        return QStringLiteral("%1 rätt").arg(kPrizeRights[level]);
    return QStringLiteral("Färre än %1 rätt").arg(kPrizeRights.back());
}

Figures prizeFigures(const CorrectionFigures& figures)
{
    Figures out;
    for (int level = 0; level < kPrizeLevelCount; ++level)
        out.append({prizeLevelName(level), number(figures.prizeLevels[level])});
    return out;
}

Figures bestFigures(const CorrectionFigures& figures)
{
    if (figures.rowCount == 0)
        return {};
    // With every match finished the best count is final and stands alone under its own name;
    // otherwise it is only the count so far, and two more figures go with it.
    if (figures.unfinished == 0)
        return {{kMostRightAtAll, number(figures.best)}};
    return {
        {kMostRightNow, number(figures.best)},
        {kMostReachable, number(figures.bestReachable)},
        {kUnfinishedName, number(figures.unfinished)},
    };
}

Figures winningsFigures(const CorrectionFigures& figures, const Prizes& prizes)
{
    Figures out;
    // Stops before the last level, since rows with fewer right have no prize. A prize marked as
    // not kronor shows its fixed text, and its amount is not read.
    for (int level = 0; level < kPrizeLevelCount - 1; ++level)
        out.append(
            {prizeName(level), prizes.notKronor[level] ? kPrizeNotKronor : kronorText(prizes.ore[level])});
    // Without a result from winnings both lines are left out together; statisticsText then adds
    // the reason after this list.
    if (const std::optional<Winnings> won = winnings(figures, prizes)) {
        out.append({kVinstName, kronorText(won->vinst)});
        out.append({kNettoName, kronorText(won->netto)});
    }
    return out;
}

// An absent value means that no run or correction has been made, which is told apart from one with
// 0 rows. The latter still shows its limits or its row file, but not the groups that count rows,
// so no share is worked out of 0 rows.
QString statisticsText(const std::optional<RowFigures>& rows,
    const std::optional<CorrectionFigures>& correction, const Prizes& prizes)
{
    QStringList lines {kCreatedRowsHeading};
    if (!rows) {
        lines.append(kNoRunYet);
    } else if (rows->rowCount == 0) {
        lines.append(kRunMadeNoRows);
        appendLines(lines, runFigures(*rows));
    } else {
        appendLines(lines, runFigures(*rows));
        appendLines(lines, matchFigures(*rows));
        appendLines(lines, spreadFigures(*rows));
    }

    // The empty entry becomes a blank line between the two parts.
    lines.append(QString());
    lines.append(kCorrectionHeading);
    if (!correction) {
        lines.append(kNoCorrectionYet);
    } else {
        if (correction->rowCount == 0)
            lines.append(kCorrectedNoRows);
        appendLines(lines, correctionFigureList(*correction));
        if (correction->rowCount > 0) {
            appendLines(lines, prizeFigures(*correction));
            appendLines(lines, bestFigures(*correction));
            appendLines(lines, winningsFigures(*correction, prizes));
            // At most one reason is given: while matches are unfinished that one is shown, even if
            // a prize is not kronor either.
            if (correction->unfinished > 0)
                lines.append(kWinningsWhileUnfinished);
            else if (!prizes.allKronor())
                lines.append(kWinningsWhilePrizeNotKronor);
        }
    }
    // Every line ends with a line break, so a pasted text ends cleanly.
    return lines.join(u'\n') + u'\n';
}

}  // namespace brolvax
