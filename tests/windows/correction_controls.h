#pragma once

#include <QString>

// The object names of the correction window's controls, by what each
// control is.
namespace brolvax::test::correction {

inline const QString kWindow = QStringLiteral("M_ratta");

inline const QString kDateCaption = QStringLiteral("Label1");
inline const QString kDateEdit = QStringLiteral("indatum");
inline const QString kLoadBaseRowButton = QStringLiteral("C_datum");
inline const QString kResultCaption = QStringLiteral("Label3");
inline const QString kBaseRowHeading = QStringLiteral("Label2");
inline const QString kCorrectButton = QStringLiteral("Command1");
inline const QString kBackButton = QStringLiteral("C_tillbaka");
inline const QString kCorrectedList = QStringLiteral("List1");

// The match lines, match 1..13: the loaded base sign, the result selector
// and the label that shows the result.
inline QString baseLabel(int match)
{
    return QStringLiteral("gr%1").arg(match - 1);
}
inline QString resultSelector(int match)
{
    return QStringLiteral("HScroll%1").arg(match);
}
inline QString resultLabel(int match)
{
    return QStringLiteral("Label%1").arg(match + 3);
}

// The run's values, each beside its caption.
inline const QString kRowCountCaption = QStringLiteral("Label17");
inline const QString kRowCountLabel = QStringLiteral("antalrader");
inline const QString kBaseCorrectCaption = QStringLiteral("Label18");
inline const QString kBaseCorrectLabel = QStringLiteral("antrattgr");
inline const QString kUnfinishedCaption = QStringLiteral("Label19");
inline const QString kUnfinishedLabel = QStringLiteral("antejklar");
inline const QString kBestCaption = QStringLiteral("Label20");
inline const QString kBestLabel = QStringLiteral("rattnu");
inline const QString kReachableCaption = QStringLiteral("Label21");
inline const QString kReachableLabel = QStringLiteral("maxratt");
inline const QString kBestRowCaption = QStringLiteral("Label22");
inline const QString kBestRowLabel = QStringLiteral("visamaxtalong");

}  // namespace brolvax::test::correction
