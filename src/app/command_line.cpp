#include "app/command_line.h"

#include "core/version.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

namespace brolvax {

namespace {

const QString kUsage = QStringLiteral("Usage: brolvax [--folder DIR | --documents-folder]\n");

const QString kDescription
    = QStringLiteral("Creates Stryktips rows that each differ from a base row at seven matches,\n"
                     "saves them as date-named text files and corrects them against a round's\n"
                     "result. The files are read and written in the working folder: the current\n"
                     "directory unless an option below names another.");

// The parser's help text with our own usage line in place of its first line,
// which names the program only when an application object exists.
QString helpText(const QCommandLineParser& parser)
{
    const QString text = parser.helpText();
    return kUsage + text.mid(text.indexOf(QLatin1Char('\n')) + 1);
}

CommandLine refusal(const QString& error)
{
    CommandLine line;
    line.action = CommandLine::Action::Refuse;
    line.text = QStringLiteral("brolvax: ") + error + QLatin1Char('\n') + kUsage
        + QStringLiteral("Try 'brolvax --help' for more information.\n");
    return line;
}

}  // namespace

CommandLine readCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    // "-reverse" is one unknown option, not the letters r, e, v, ...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(kDescription);
    const QCommandLineOption help(
        {QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Print this help and end."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
        QStringLiteral("Print the program's version and end."));
    const QCommandLineOption folder(QStringLiteral("folder"),
        QStringLiteral("Work in the folder DIR, creating it and its parents when missing."),
        QStringLiteral("DIR"));
    const QCommandLineOption documentsFolder(QStringLiteral("documents-folder"),
        QStringLiteral("Work in the folder Brolvax inside your documents folder, creating it when "
                       "missing; the desktop menu starts the program so."));
    parser.addOptions({help, version, folder, documentsFolder});

    if (!parser.parse(arguments))
        return refusal(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return refusal(QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first()));

    CommandLine line;
    if (parser.isSet(help)) {
        line.action = CommandLine::Action::ShowHelp;
        line.text = helpText(parser);
        return line;
    }
    if (parser.isSet(version)) {
        line.action = CommandLine::Action::ShowVersion;
        line.text = QStringLiteral("Brolvax %1\n").arg(QLatin1String(kProgramVersion));
        return line;
    }
    if (parser.isSet(folder) && parser.isSet(documentsFolder))
        return refusal(QStringLiteral("--folder and --documents-folder cannot be used together."));
    if (parser.values(folder).size() > 1)
        return refusal(QStringLiteral("--folder can be given only once."));
    line.folder = parser.value(folder);
    line.documentsFolder = parser.isSet(documentsFolder);
    if (parser.isSet(folder) && line.folder.isEmpty())
        return refusal(QStringLiteral("--folder needs the name of a folder."));
    return line;
}

}  // namespace brolvax
