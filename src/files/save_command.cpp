#include "files/save_command.h"

#include "files/base_row_file.h"
#include "files/file_io.h"
#include "files/row_file.h"

namespace brolvax {

namespace {

// Writes one file and shows its message; false, after showing the failure,
// when the file could not be written.
bool saveStep(const QString& name, const QByteArray& bytes, const QString& messageOpening, QChar letter,
    const Clock& today, const MessageSink& show)
{
    if (const std::optional<FileError> error = writeWholeFile(name, bytes)) {
        show(error->message(), SaveReport::Failed);
        return false;
    }
    show(messageOpening + fileName(letter, dateStamp(today)) + QStringLiteral(" klart"), SaveReport::Saved);
    return true;
}

}  // namespace

bool saveRows(const SaveInput& input, const Clock& today, const MessageSink& show)
{
    static const std::vector<QString> kNoRows;
    const std::vector<QString>& rader = input.rader ? *input.rader : kNoRows;
    const int n = input.rader ? input.n : 0;

    const QString baseRowName = fileName(u'g', dateStamp(today));
    if (!saveStep(baseRowName, baseRowFileBytes(input.grundrad),
            QStringLiteral("Har sparat grundraden i filen "), u'g', today, show))
        return false;

    const QString rowName = fileName(u's', dateStamp(today));
    if (!saveStep(rowName, rowFileBytes(rader, n),
            QStringLiteral("Har sparat alla dina utvalda rader i filen "), u's', today, show))
        return false;

    const QString informationName = fileName(u'i', dateStamp(today));
    const QByteArray information
        = informationFileBytes(dateStamp(today), input.grundrad, rader, n, input.limits);
    return saveStep(informationName, information,
        QStringLiteral("Har sparat din information om hur du valt dina rader i filen "), u'i', today, show);
}

}  // namespace brolvax
