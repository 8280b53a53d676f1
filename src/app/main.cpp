#include "app/command_line.h"
#include "files/save_journal.h"
#include "files/working_folder.h"
#include "ui/appearance.h"
#include "ui/dialog_accessible.h"
#include "ui/label_accessible.h"
#include "ui/layout.h"
#include "ui/message.h"
#include "windows/navigator.h"

#include <QApplication>
#include <QFile>
#include <QTimer>

#include <csignal>
#include <cstdio>

namespace {

// The arguments as the bytes the process got: a folder name need not be
// valid text.
QList<QByteArray> argumentsOf(int argc, char* argv[])
{
    QList<QByteArray> arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QByteArray(argv[i]));
    return arguments;
}

void print(std::FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

}  // namespace

int main(int argc, char* argv[])
{
    std::signal(SIGXFSZ, SIG_IGN);  // a file-size limit fails the write with a message, not the program
    using namespace brolvax;

    // Read before any application object exists: --help and --version need
    // no display, and no option reaches Qt.
    const CommandLine commandLine = readCommandLine(argumentsOf(argc, argv));
    switch (commandLine.action) {
    case CommandLine::Action::ShowHelp:
    case CommandLine::Action::ShowVersion:
        print(stdout, commandLine.text);
        return 0;
    case CommandLine::Action::Refuse:
        print(stderr, commandLine.text);
        return kUsageError;
    case CommandLine::Action::Run:
        break;
    }

    const QByteArray folder
        = commandLine.documentsFolder ? QFile::encodeName(documentsWorkingFolder()) : commandLine.folder;
    if (!folder.isEmpty()) {
        if (const Result<> entered = enterWorkingFolder(folder); entered.error) {
            print(stderr,
                QStringLiteral("brolvax: cannot work in the folder %1: %2\n")
                    .arg(QFile::decodeName(folder), entered.error->reason));
            return kUsageError;
        }
    }
    // The folder's path is seen once while it surely exists, and a save that
    // an earlier run left half-way is finished before anything is shown.
    workingFolder();
    tidyWorkingFolder();

    // Qt is given the program's name alone, so it reads none of its generic
    // options (-reverse, -style, ...) from the command line; the environment,
    // QT_QPA_PLATFORM among it, still chooses the platform.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QApplication::setApplicationName(QStringLiteral("Brolvax"));
    QGuiApplication::setDesktopFileName(QStringLiteral("se.brolvax.Brolvax"));
    // Moving between windows closes one before the next opens; only the
    // program's own end commands may end it.
    QApplication::setQuitOnLastWindowClosed(false);
    brolvax::ui::applyAppearance();
    brolvax::ui::installLabelAccessibility();
    brolvax::ui::installDialogAccessibility();

    brolvax::Navigator navigator;
    brolvax::ui::setLayoutScale(navigator.neededLayoutScale());
    navigator.showStart();
    // What the tidying of the folder finished or undid, once the main window
    // is there to show it over.
    QTimer::singleShot(0, &app, [] {
        for (const RecoveryNotice& notice : takeRecoveryNotices())
            ui::showMessage(
                notice.text, notice.setAside ? ui::MessageKind::Warning : ui::MessageKind::Information);
    });
    return app.exec();
}
