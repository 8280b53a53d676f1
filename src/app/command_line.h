#pragma once

#include <QString>
#include <QStringList>

namespace brolvax {

// What the command line asks of the program. The program takes only its own
// options; Qt's generic ones (-reverse, -style, -platform, ...) are unknown
// options like any other.
struct CommandLine {
    enum class Action {
        Run,  // open the main window
        ShowHelp,  // print text on standard output, end with 0
        ShowVersion,  // likewise
        Refuse,  // print text on standard error, end with kUsageError
    };

    Action action = Action::Run;
    QString text;  // the help, the version or the error with the usage
    QString folder;  // --folder DIR; empty when not given
    bool documentsFolder = false;  // --documents-folder
};

// The exit status of a command line the program cannot use, and of a
// working folder it cannot make or enter.
inline constexpr int kUsageError = 2;

// arguments as the process got them, the program's name first.
CommandLine readCommandLine(const QStringList& arguments);

}  // namespace brolvax
