#include "ui/appearance.h"
#include "ui/layout.h"
#include "windows/navigator.h"

#include <QApplication>

#include <csignal>

int main(int argc, char* argv[])
{
    std::signal(SIGXFSZ, SIG_IGN);  // a file-size limit fails the write with a message, not the program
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
