#include "windows/info_window.h"

#include "files/working_folder.h"
#include "ui/controls.h"
#include "ui/layout.h"
#include "ui/message.h"
#include "windows/navigator.h"

#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace brolvax {

namespace {

const QString kTextA = QStringLiteral(
    "Du skriver in din grundrad tex 10 tidningars tips. Utifrån denna rad slumpas det fram ett antal "
    "rader som kan ge 13 rätt om din grundrad har sex rätt mot omgångens rätta stryktips rad.");
const QString kTextB = QStringLiteral(
    "Programmet väljer slumpvis en av matcherna 1-3 och ändrar den till ett annat tecken än det som "
    "står i grundraden. Sedan ändras på samma sätt ett tecken i matcherna 4-6, i matcherna 7-9 och i "
    "matcherna 10-13.");
const QString kTextC
    = QStringLiteral("Att grundraden ska ha sex rätt är bestämt och kan inte ändras av dig.");
const QString kTextD = QStringLiteral(
    "Chansen till 13 rätt beror på hur många rader du väljer att skapa. Högst 10000 rader kan skapas.");
const QString kTextE = QStringLiteral(
    "Tipsraderna som du skapar kan du föra över till Svenska Spel för ett riktigt spel. Se Svenska Spel - "
    "Egna rader och du måste ha ett kontot hos Svenska Spel. ");
const QString kTextF = QStringLiteral(
    "Jag kan dock inte ta något ansvar över dina skapade tipsrader, överföringen till Svenska Spel eller "
    "hur Svenska Spel hanterar dina rader. ");
const QString kTextG = QStringLiteral(
    "Tipsradsfilen som kan föras över till Svenska Spel heter Smm-dd-åååå  och sparas som en text fil. "
    "Gmm-dd-åååå visar grundraden samt Imm-dd-åååå är en informationsfil.");

}  // namespace

InfoWindow::InfoWindow(Navigator& navigator)
    : navigator_(navigator)
    , openFolder_([](const QUrl& url) { return QDesktopServices::openUrl(url); })
{
}

std::unique_ptr<ui::Form> InfoWindow::buildForm()
{
    auto form = std::make_unique<ui::Form>(QStringLiteral("m_visa"), QString(), 6945, 6900, false);
    QWidget* c = form->client();
    struct Text {
        const char* name;
        const QString& text;
        int top;
        int width;
        int height;
    };
    const Text texts[] = {
        {"Label2", kTextA, 480, 6615, 495},
        {"Label9", kTextB, 1080, 6495, 615},
        {"Label5", kTextC, 1920, 6255, 255},
        {"Label3", kTextD, 2280, 6255, 390},
        {"Label6", kTextE, 2880, 6375, 615},
        {"Label8", kTextF, 3600, 6495, 495},
        {"Label7", kTextG, 4320, 6375, 495},
    };
    for (const Text& t : texts) {
        auto label = new QLabel(t.text, c);
        label->setObjectName(QLatin1String(t.name));
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        ui::place(label, 120, t.top, t.width, t.height);
    }

    // The free band between the last text and "Tillbaka": where the files
    // are. The folder stands in a read-only text box, so that a path of any
    // length is there in full, to be read, scrolled and copied.
    ui::makeLabel(c, "arbetsmapp_text", QStringLiteral("Dina filer sparas i mappen"), 120, 4920, 6375, 255);
    auto folder = new QLineEdit(workingFolder(), c);
    folder->setObjectName(QStringLiteral("arbetsmapp"));
    folder->setAccessibleName(QStringLiteral("Mappen med dina filer"));
    folder->setReadOnly(true);
    folder->setCursorPosition(0);
    ui::place(folder, 120, 5220, 6615, 285);
    ui::makeButton(c, "oppna_mappen", QStringLiteral("Öppna mappen"), 480, 5640, 2775, 375);

    ui::makeButton(c, "Command1", QStringLiteral("Tillbaka"), 480, 6240, 5655, 495);
    return form;
}

void InfoWindow::connectForm()
{
    QObject::connect(backButton(), &QPushButton::clicked, form(), [this] { navigator_.showStart(); });
    ui::pressOnEscape(backButton());
    auto open = form()->findChild<QPushButton*>(QStringLiteral("oppna_mappen"));
    QObject::connect(open, &QPushButton::clicked, form(), [this] { openFolder(); });
}

void InfoWindow::openFolder()
{
    const QString folder = workingFolder();
    if (!openFolder_(QUrl::fromLocalFile(folder)))
        ui::showMessage(QStringLiteral("Kunde inte öppna mappen %1: det finns inget program här som visar "
                                       "mappar. Dina filer ligger där ändå.")
                            .arg(folder),
            ui::MessageKind::Warning);
}

void InfoWindow::focusAtOpening()
{
    backButton()->setFocus(Qt::OtherFocusReason);
}

QPushButton* InfoWindow::backButton() const
{
    return form()->findChild<QPushButton*>(QStringLiteral("Command1"));
}

}  // namespace brolvax
