#pragma once

#include <QString>
#include <QStringList>

// The object names of the main window's controls, by what each control is.
// "Command1" is "Skapa  rader" here and the correction in "M_ratta": a test
// says which it means.
namespace brolvax::test::start {

inline const QString kWindow = QStringLiteral("Start");

// The menu bar, left to right.
inline const QString kEndEntry = QStringLiteral("m_end");
inline const QString kCorrectionEntry = QStringLiteral("M_ra");
inline const QString kInformationEntry = QStringLiteral("m_info");
inline const QString kStatisticsEntry = QStringLiteral("m_statistik");
inline const QString kChanceEntry = QStringLiteral("m_vinstchans");

// The match lines, match 1..13.
inline QString signSelector(int match)
{
    return QStringLiteral("HScroll%1").arg(match);
}
inline QString signLabel(int match)
{
    return QStringLiteral("Label%1").arg(match);
}
inline QString lockBox(int match)
{
    return QStringLiteral("Check%1").arg(match);
}

// The count settings, each a selector with the label that shows its value.
inline const QString kEttorMinSelector = QStringLiteral("HScroll14");
inline const QString kKryssMinSelector = QStringLiteral("HScroll15");
inline const QString kTvaorMinSelector = QStringLiteral("HScroll16");
inline const QString kEttorMaxSelector = QStringLiteral("HScroll17");
inline const QString kKryssMaxSelector = QStringLiteral("HScroll18");
inline const QString kTvaorMaxSelector = QStringLiteral("HScroll19");
inline const QString kEttorMinLabel = QStringLiteral("antal_ettor_min");
inline const QString kKryssMinLabel = QStringLiteral("antal_kryss_min");
inline const QString kTvaorMinLabel = QStringLiteral("antal_tvaor_min");
inline const QString kEttorMaxLabel = QStringLiteral("antal_ettor_max");
inline const QString kKryssMaxLabel = QStringLiteral("antal_kryss_max");
inline const QString kTvaorMaxLabel = QStringLiteral("antal_tvaor_max");
// In the window's order: ettor, kryss, tvåor min, then the same max.
inline const QStringList kCountSelectors = {kEttorMinSelector, kKryssMinSelector, kTvaorMinSelector,
    kEttorMaxSelector, kKryssMaxSelector, kTvaorMaxSelector};
inline const QStringList kCountLabels
    = {kEttorMinLabel, kKryssMinLabel, kTvaorMinLabel, kEttorMaxLabel, kKryssMaxLabel, kTvaorMaxLabel};

inline const QString kGrundradHeading = QStringLiteral("Label14");
inline const QString kRowCountCaption = QStringLiteral("Label15");
inline const QString kEttorCaption = QStringLiteral("Label16");
inline const QString kKryssCaption = QStringLiteral("Label17");
inline const QString kTvaorCaption = QStringLiteral("Label18");
inline const QString kLockHeading = QStringLiteral("Label19");
inline const QString kMinHeading = QStringLiteral("Label20");
inline const QString kMaxHeading = QStringLiteral("Label21");
inline const QString kCountTextCaption = QStringLiteral("Label22");
inline const QString kRowsHeading = QStringLiteral("Label24");
inline const QString kRowList = QStringLiteral("List1");
inline const QString kRowCountLabel = QStringLiteral("antalrader");
inline const QString kCreateRowsButton = QStringLiteral("Command1");
inline const QString kSaveRowsButton = QStringLiteral("Command2");
inline const QString kGrundradOkButton = QStringLiteral("Command3");
inline const QString kCountEdit = QStringLiteral("t_antal_rader");
inline const QString kCouponPicture = QStringLiteral("Picture1");

}  // namespace brolvax::test::start
