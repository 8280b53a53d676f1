#include "windows/info_form.h"

#include "core/row_arrays.h"
#include "files/working_folder.h"
#include "ui/controls.h"
#include "ui/layout.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace brolvax {

namespace {

const QString kWhatTheProgramDoes = QStringLiteral(
    "Du skriver in din grundrad tex 10 tidningars tips. Utifrån denna rad slumpas det fram ett antal "
    "rader som kan ge 13 rätt om din grundrad har sex rätt mot omgångens rätta stryktips rad.");
const QString kHowRowsAreChanged = QStringLiteral(
    "Programmet väljer slumpvis en av matcherna 1-3 och ändrar den till ett annat tecken än det som "
    "står i grundraden. Sedan ändras på samma sätt ett tecken i matcherna 4-6, i matcherna 7-9 och i "
    "matcherna 10-13.");
const QString kSixRightIsFixed
    = QStringLiteral("Att grundraden ska ha sex rätt är bestämt och kan inte ändras av dig.");
const QString kChanceOfThirteen = QStringLiteral(
    "Chansen till %1 rätt beror på hur många rader du väljer att skapa. Högst %2 rader kan skapas.")
                                      .arg(kMatchCount)
                                      .arg(kMaxRequestedRows);
const QString kHandingIn = QStringLiteral(
    "Tipsraderna som du skapar kan du föra över till Svenska Spel för ett riktigt spel. Se Svenska Spel - "
    "Egna rader och du måste ha ett kontot hos Svenska Spel. ");
const QString kNoResponsibility = QStringLiteral(
    "Jag kan dock inte ta något ansvar över dina skapade tipsrader, överföringen till Svenska Spel eller "
    "hur Svenska Spel hanterar dina rader. ");
const QString kSavedFileNames = QStringLiteral(
    "Tipsradsfilen som kan föras över till Svenska Spel heter Smm-dd-åååå  och sparas som en text fil. "
    "Gmm-dd-åååå visar grundraden samt Imm-dd-åååå är en informationsfil.");

// The window's twips table: where each control stands, left, top, width and
// height in twips.
constexpr int kClientWidth = 6945;
constexpr int kClientHeight = 6900;
constexpr QRect kFolderCaption(120, 4920, 6375, 255);  // arbetsmapp_text
constexpr QRect kFolderEdit(120, 5220, 6615, 285);  // arbetsmapp
constexpr QRect kOpenFolderButton(480, 5640, 2775, 375);  // oppna_mappen
constexpr QRect kBackButton(480, 6240, 5655, 495);  // Command1

// A text of the window and its place.
struct Text {
    const char* name;
    const QString& text;
    QRect place;
};

}  // namespace

InfoForm::InfoForm()
    : ui::Form(QStringLiteral("m_visa"), QString(), kClientWidth, kClientHeight, ui::MenuBar::None)
{
    // The title bar stays empty; a screen reader names the window all the same.
    setAccessibleName(QStringLiteral("Information"));
    createTexts();
    createWorkingFolder();
    backButton = ui::makeButton(client(), "Command1", QStringLiteral("&Tillbaka"), kBackButton);
}

void InfoForm::createTexts()
{
    const Text places[kTextCount] = {
        {"Label2", kWhatTheProgramDoes, {120, 480, 6615, 495}},
        {"Label9", kHowRowsAreChanged, {120, 1080, 6495, 615}},
        {"Label5", kSixRightIsFixed, {120, 1920, 6255, 255}},
        {"Label3", kChanceOfThirteen, {120, 2280, 6255, 390}},
        {"Label6", kHandingIn, {120, 2880, 6375, 615}},
        {"Label8", kNoResponsibility, {120, 3600, 6495, 495}},
        {"Label7", kSavedFileNames, {120, 4320, 6375, 495}},
    };
    for (int i = 0; i < kTextCount; ++i) {
        const Text& t = places[i];
        QLabel* label = ui::makeLabel(client(), t.name, t.text, t.place);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        texts[i] = label;
    }
}

// The free band between the last text and "Tillbaka": where the files are.
// The folder stands in a read-only text box, so that a path of any length is
// there in full, to be read, scrolled and copied.
void InfoForm::createWorkingFolder()
{
    QWidget* c = client();
    folderCaption
        = ui::makeLabel(c, "arbetsmapp_text", QStringLiteral("Dina filer sparas i mappen"), kFolderCaption);
    folderEdit = new QLineEdit(workingFolder(), c);
    folderEdit->setObjectName(QStringLiteral("arbetsmapp"));
    folderEdit->setAccessibleName(QStringLiteral("Mappen med dina filer"));
    folderEdit->setReadOnly(true);
    folderEdit->setCursorPosition(0);
    ui::place(folderEdit, kFolderEdit);
    openFolderButton = ui::makeButton(c, "oppna_mappen", QStringLiteral("Öppna mappen"), kOpenFolderButton);
}

}  // namespace brolvax
