#pragma once

#include "files/file_error.h"
#include "files/file_writing.h"
#include "files/result.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace brolvax {

// The date text under which an earlier save of a day is kept: the stamp, a
// blank and the number in brackets, "05-14-2004 (1)". Typed into the date
// box of the correction window it names that save's files like any date.
QString numberedDateText(const QString& stamp, int number);

// The smallest number from 1 up for which the day has none of the three
// files g, s and i under its numbered date text; or the error of a name
// that could not be looked at, which may hold a kept set.
Result<int> nextFreeNumber(const QString& stamp);

// The copies that keep the day's earlier save, staged beside their names.
struct EarlierSave {
    QString dateText;  // the numbered date text they get; empty when nothing is kept
    std::vector<std::unique_ptr<StagedFile>> copies;
};

// Before a save replaces the files of the day stamp: when that day's row
// file exists and holds other bytes than newRowFile, the rows in it may
// already be handed in, so its g, s and i files are copied, whole, to be
// put under the day's next free numbered date text together with the new
// files (commitTogether in save_journal.h). The same rows saved again keep
// no copy. Only regular files are copied; a link or anything else in their
// place is no file of an earlier save. An earlier file that cannot be
// copied, or a name of the day that cannot be looked at (it may hold such a
// file), stops the save (the error); nothing is replaced that is not kept.
Result<EarlierSave> stageEarlierSave(const QString& stamp, const QByteArray& newRowFile);

// The names of the day's files g, s and i that are there, in that order.
QStringList earlierFilesOf(const QString& stamp);

}  // namespace brolvax
