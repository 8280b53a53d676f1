#include "files/save_command.h"

#include "files/base_row_file.h"
#include "files/earlier_save.h"
#include "files/file_writing.h"
#include "files/row_file.h"

#include <optional>

namespace brolvax {

bool saveRows(const SaveInput& input, const Clock& today, const MessageSink& show)
{
    const QString baseRowName = fileName(u'g', dateStamp(today));
    const QString rowStamp = dateStamp(today);
    const QString rowName = fileName(u's', rowStamp);
    const QString informationName = fileName(u'i', dateStamp(today));
    const QByteArray rowBytes = rowFileBytes(input.rader);

    // All three files are complete beside their names before the first of
    // them replaces anything, so a failure (or the end of the program) while
    // they are written leaves the earlier three as they were.
    std::optional<StagedFile> files[3];
    files[0].emplace(baseRowName, baseRowFileBytes(input.grundrad));
    files[1].emplace(rowName, rowBytes);
    files[2].emplace(
        informationName, informationFileBytes(dateStamp(today), input.grundrad, input.rader, input.limits));
    for (const std::optional<StagedFile>& file : files) {
        if (file->error()) {
            show(file->error()->message(), SaveReport::Failed);
            return false;
        }
    }

    // The earlier rows of the day may be handed in already: they are kept
    // before they are replaced.
    if (const std::optional<FileError> error = keepEarlierSave(rowStamp, rowBytes)) {
        show(error->message(), SaveReport::Failed);
        return false;
    }
    for (std::optional<StagedFile>& file : files) {
        if (const std::optional<FileError> error = file->commit()) {
            show(error->message(), SaveReport::Failed);
            return false;
        }
    }

    show(QStringLiteral("Har sparat grundraden i filen ") + fileName(u'g', dateStamp(today))
            + QStringLiteral(" klart"),
        SaveReport::Saved);
    show(QStringLiteral("Har sparat alla dina utvalda rader i filen ") + fileName(u's', dateStamp(today))
            + QStringLiteral(" klart"),
        SaveReport::Saved);
    show(QStringLiteral("Har sparat din information om hur du valt dina rader i filen ")
            + fileName(u'i', dateStamp(today)) + QStringLiteral(" klart"),
        SaveReport::Saved);
    return true;
}

}  // namespace brolvax
