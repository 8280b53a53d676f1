#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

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
    QByteArray folder;  // --folder DIR, the bytes as given; empty when not given
    bool documentsFolder = false;  // --documents-folder
};

// The exit status of a command line the program cannot use, and of a
// working folder it cannot make or enter.
inline constexpr int kUsageError = 2;

// arguments as the process got them, as bytes, the program's name first.
CommandLine readCommandLine(const QList<QByteArray>& arguments);

// An argument as text, each byte that is not part of valid UTF-8 kept as the
// lone surrogate U+DC80 + byte, so that argumentBytes gives back every byte
// of a folder name in any encoding, and text around it reads as text.
QString argumentText(const QByteArray& bytes);
QByteArray argumentBytes(const QString& text);

}  // namespace brolvax
