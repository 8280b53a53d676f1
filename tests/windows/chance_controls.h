#pragma once

#include <QString>

// The object names of the Vinstchans window's controls, by what each
// control is.
namespace brolvax::test::chance {

inline const QString kWindow = QStringLiteral("Vinstchans");

inline const QString kCreatedChoice = QStringLiteral("skapade");
inline const QString kCorrectedChoice = QStringLiteral("rattade");
inline const QString kRowsNote = QStringLiteral("vilka_rader");
inline const QString kDetailNote = QStringLiteral("rader_detalj");
inline const QString kLeftOutNote = QStringLiteral("utelamnade");
inline const QString kNoTableNote = QStringLiteral("ingen_tabell");
inline const QString kWrongTable = QStringLiteral("fel_i_grundraden");
inline const QString kWrongChart = QStringLiteral("bild_fel");

// The per-cent box of a match (1..13) and a sign ("1", "X", "2").
inline QString perCentBox(int match, const QString& sign)
{
    return QStringLiteral("procent_%1_%2").arg(match).arg(sign);
}
inline const QString kEvenButton = QStringLiteral("jamna");
inline const QString kPasteButton = QStringLiteral("klistra");

// The figures of 13, 12, 11 and 10 right.
inline QString chanceFigure(int rights)
{
    return QStringLiteral("chans_%1").arg(rights);
}
inline QString expectedFigure(int rights)
{
    return QStringLiteral("vantat_%1").arg(rights);
}
inline QString duringFigure(int rights)
{
    return QStringLiteral("hittills_%1").arg(rights);
}
inline const QString kDuringHeading = QStringLiteral("hittills");

inline const QString kCopyButton = QStringLiteral("kopiera");
inline const QString kCopiedNote = QStringLiteral("kopierat");
inline const QString kBackButton = QStringLiteral("tillbaka");

}  // namespace brolvax::test::chance
