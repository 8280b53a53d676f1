/*
 * Runs the information window: it connects the form's buttons, puts the focus on "Tillbaka" and
 * opens the working folder through a replaceable callable that reports success as a bool.
 */
#include "windows/info_window.h"

#include "files/working_folder.h"
#include "ui/controls.h"
#include "ui/message.h"
#include "windows/info_form.h"
#include "windows/navigator.h"

#include <QDesktopServices>
#include <QPushButton>

namespace brolvax {

InfoWindow::InfoWindow(Navigator& navigator)
    : navigator_(navigator)
    , openFolder_([](const QUrl& url) { return QDesktopServices::openUrl(url); })
{
}

// Defaulted here, where the included form header makes InfoForm a complete type.
InfoWindow::~InfoWindow() = default;

void InfoWindow::connectForm()
{
    InfoForm* c = controls();
    // The form is the context object, so the connections end when it is destroyed.
    QObject::connect(c->backButton, &QPushButton::clicked, c, [this] { navigator_.showStart(); });
    ui::pressOnEscape(c->backButton);
    QObject::connect(c->openFolderButton, &QPushButton::clicked, c, [this] { openFolder(); });
}

void InfoWindow::openFolder()
{
    const QString folder = workingFolder();
    // The folder is asked for anew at each press; a false result only brings up a warning that
    // names it.
    if (!openFolder_(workingFolderUrl()))
        ui::showMessage(QStringLiteral("Kunde inte öppna mappen %1: det finns inget program här som visar "
                                       "mappar. Dina filer ligger där ändå.")
                            .arg(folder),
            ui::MessageKind::Warning);
}

void InfoWindow::focusAtOpening()
{
    controls()->backButton->setFocus(Qt::OtherFocusReason);
}

}  // namespace brolvax
