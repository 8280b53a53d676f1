#include "ui/appearance.h"
#include "ui/layout.h"
#include "windows/navigator.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brolvax"));
    // Moving between windows closes one before the next opens; only the
    // program's own end commands may end it.
    QApplication::setQuitOnLastWindowClosed(false);
    brolvax::ui::applyAppearance();

    brolvax::Navigator navigator;
    brolvax::ui::setLayoutScale(navigator.neededLayoutScale());
    navigator.showStart();
    return app.exec();
}
