/*
 * Turns the raw argument bytes of the process into one CommandLine value: what to do, and with
 * which text or folder. Arguments are decoded to text because QCommandLineParser works on QString,
 * and the folder name is encoded back to bytes once parsing is done, so argumentText and
 * argumentBytes must stay exact inverses for any bytes. Nothing is printed or ended here; errors
 * too come back as a value for the caller to act on.
 */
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
    // Without a newline indexOf gives -1, so mid(0) keeps the whole text after the usage line.
    return kUsage + text.mid(text.indexOf(QLatin1Char('\n')) + 1);
}

// The length of the UTF-8 sequence at i when it is valid there, else 0.
qsizetype validSequenceAt(const QByteArray& bytes, qsizetype i)
{
    const uchar lead = uchar(bytes[i]);
    // The top bits of the first byte give the length: 0xC3 >> 5 is 0x6, so 2 bytes. A follow byte
    // such as 0xA5 fits no pattern and gives 0.
    const qsizetype length = lead < 0x80 ? 1
        : (lead >> 5) == 0x6             ? 2
        : (lead >> 4) == 0xE             ? 3
        : (lead >> 3) == 0x1E            ? 4
                                         : 0;
    if (length == 0 || i + length > bytes.size())
        return 0;
    // The decoder refuses an overlong form, a surrogate or a bad follow byte
    // with a replacement character, which then does not encode back the same.
    const QByteArray sequence = bytes.mid(i, length);
    return QString::fromUtf8(sequence).toUtf8() == sequence ? length : 0;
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

QString argumentText(const QByteArray& bytes)
{
    QString text;
    for (qsizetype i = 0; i < bytes.size();) {
        if (const qsizetype length = validSequenceAt(bytes, i)) {
            text += QString::fromUtf8(bytes.mid(i, length));
            i += length;
        } else {
            // Only bytes from 0x80 up come here, since ASCII is always valid: a lone 0xE5 becomes
            // U+DCE5.
            text += QChar(char16_t(0xDC00 + uchar(bytes[i])));
            ++i;
        }
    }
    return text;
}

QByteArray argumentBytes(const QString& text)
{
    QByteArray bytes;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // Pairs must be tested first: U+1F480 is D83D DC80, and its second half alone would pass
        // for a kept byte 0x80.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            bytes += text.mid(i, 2).toUtf8();
            ++i;
        } else if (c.unicode() >= 0xDC80 && c.unicode() <= 0xDCFF) {
            bytes += char(c.unicode() - 0xDC00);
        } else {
            bytes += QString(c).toUtf8();
        }
    }
    return bytes;
}

// The order of the checks decides the answer: an unknown option or a stray argument is refused
// even beside --help, while --help and --version win over any clash between the folder options.
CommandLine readCommandLine(const QList<QByteArray>& argumentBytesList)
{
    QStringList arguments;
    for (const QByteArray& argument : argumentBytesList)
        arguments.append(argumentText(argument));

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

    // parse() only reports an error, where process() would print it and end the program itself.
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
    // value() gives just the last of several, so the earlier folders would be dropped silently.
    if (parser.values(folder).size() > 1)
        return refusal(QStringLiteral("--folder can be given only once."));
    line.folder = argumentBytes(parser.value(folder));
    line.documentsFolder = parser.isSet(documentsFolder);
    // An empty folder means "not given" to the caller, so "--folder=" let through would run in the
    // current directory without a word.
    if (parser.isSet(folder) && line.folder.isEmpty())
        return refusal(QStringLiteral("--folder needs the name of a folder."));
    return line;
}

}  // namespace brolvax
