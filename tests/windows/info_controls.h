#pragma once

#include <QString>

// The object names of the information window's controls, by what each
// control is.
namespace brolvax::test::info {

inline const QString kWindow = QStringLiteral("m_visa");

// The seven texts, top to bottom.
inline const QString kWhatTheProgramDoesText = QStringLiteral("Label2");
inline const QString kHowRowsAreChangedText = QStringLiteral("Label9");
inline const QString kSixRightIsFixedText = QStringLiteral("Label5");
inline const QString kChanceOfThirteenText = QStringLiteral("Label3");
inline const QString kHandingInText = QStringLiteral("Label6");
inline const QString kNoResponsibilityText = QStringLiteral("Label8");
inline const QString kSavedFileNamesText = QStringLiteral("Label7");

inline const QString kFolderCaption = QStringLiteral("arbetsmapp_text");
inline const QString kFolderEdit = QStringLiteral("arbetsmapp");
inline const QString kOpenFolderButton = QStringLiteral("oppna_mappen");
inline const QString kBackButton = QStringLiteral("Command1");

}  // namespace brolvax::test::info
