#pragma once

#include <QString>

// The object names of the statistics window's controls, by what each
// control is. A figure is two labels: the value under its name, the caption
// under the name with "_namn" after it.
namespace brolvax::test::statistics {

inline const QString kWindow = QStringLiteral("Statistik");

// The created rows: count, grundrad, the six limits, the locked matches
// (figure 1..9).
inline const QString kRowsHeading = QStringLiteral("rubrik_rader");
inline const QString kNoRunNote = QStringLiteral("ingen_korning");
inline QString runFigure(int figure)
{
    return QStringLiteral("rader_%1").arg(figure);
}
inline const QString kRowCountFigure = QStringLiteral("rader_1");
inline const QString kGrundradFigure = QStringLiteral("rader_2");
inline const QString kLockedFigure = QStringLiteral("rader_9");
inline const QString kNoRowsNote = QStringLiteral("inga_rader");
inline const QString kMatchChart = QStringLiteral("tecken_per_match");
inline const QString kSpreadChart = QStringLiteral("tecken_per_rad");

// The last correction: row file date, result row, number of rows, stake
// (figure 1..4), and the best figures (1..3).
inline const QString kCorrectionHeading = QStringLiteral("rubrik_rattning");
inline const QString kNoCorrectionNote = QStringLiteral("ingen_rattning");
inline QString correctionFigure(int figure)
{
    return QStringLiteral("rattning_%1").arg(figure);
}
inline const QString kDateFigure = QStringLiteral("rattning_1");
inline const QString kResultFigure = QStringLiteral("rattning_2");
inline const QString kCorrectedCountFigure = QStringLiteral("rattning_3");
inline const QString kNoCorrectedRowsNote = QStringLiteral("inga_rattade_rader");
inline QString bestFigure(int figure)
{
    return QStringLiteral("basta_%1").arg(figure);
}
inline const QString kMostRightFigure = QStringLiteral("basta_1");
inline const QString kPrizeChart = QStringLiteral("antal_ratt");

// What a row pays at 13, 12, 11 and 10 right, and the winnings.
inline QString prizeBox(int rights)
{
    return QStringLiteral("utdelning_%1").arg(rights);
}
inline const QString kVinstFigure = QStringLiteral("vinst");
inline const QString kNettoFigure = QStringLiteral("netto");
inline const QString kWinningsNote = QStringLiteral("vinst_ej_klar");

inline const QString kCopyButton = QStringLiteral("kopiera");
inline const QString kCopiedNote = QStringLiteral("kopierat");
inline const QString kBackButton = QStringLiteral("tillbaka");

// The caption that names a figure's value.
inline QString captionOf(const QString& figure)
{
    return figure + QStringLiteral("_namn");
}

}  // namespace brolvax::test::statistics
