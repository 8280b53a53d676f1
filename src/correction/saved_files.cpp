#include "correction/saved_files.h"

#include "correction/correction_run.h"
#include "files/base_row_file.h"
#include "files/date_stamp.h"
#include "files/row_file.h"

namespace brolvax {

std::optional<QString> savedFileName(QChar letter, const QString& dateText)
{
    const QString name = fileName(letter, dateText);
    if (!isPlainFileName(name))
        return std::nullopt;
    return name;
}

QString refusedDateMessage(const QString& dateText)
{
    return QStringLiteral("Datumet \"%1\" kan inte bli ett filnamn i arbetsmappen, så ingen fil läses in. "
                          "Ange datumet som MM-DD-ÅÅÅÅ, till exempel 05-14-2004.")
        .arg(dateText);
}

BaseRowLoad loadBaseRow(const QString& dateText)
{
    BaseRowLoad load;
    const std::optional<QString> name = savedFileName(u'g', dateText);
    if (!name) {
        load.status = BaseRowLoad::Status::Refused;
        load.message = refusedDateMessage(dateText);
        return load;
    }
    BaseRowContent content = readBaseRowFile(*name);
    if (content.error) {
        load.status = BaseRowLoad::Status::Failed;
        load.message = content.error->message();
        return load;
    }
    load.items = std::move(content.items);
    return load;
}

RowTextReading readRowTexts(const QString& dateText)
{
    RowTextReading reading;
    const std::optional<QString> name = savedFileName(u's', dateText);
    if (!name) {
        reading.status = RowTextReading::Status::Refused;
        reading.message = refusedDateMessage(dateText);
        return reading;
    }
    RowFileContent content = readRowFile(*name);
    switch (content.status) {
    case RowFileContent::Status::Unreadable:
        reading.status = RowTextReading::Status::Unreadable;
        reading.message
            = content.error ? content.error->message() : QStringLiteral("Kunde inte läsa filen ") + *name;
        return reading;
    case RowFileContent::Status::NoStamp:
        reading.status = RowTextReading::Status::NoStamp;
        reading.message = kNoStampMessage;
        return reading;
    case RowFileContent::Status::Read:
        break;
    }
    reading.rowTexts.reserve(content.rows.size());
    for (const QStringList& row : content.rows)
        reading.rowTexts.push_back(rowText(row));
    return reading;
}

}  // namespace brolvax
