#pragma once

#include "core/row_arrays.h"
#include "core/signs.h"
#include "files/base_row_file.h"
#include "files/date_stamp.h"
#include "files/file_writing.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <span>

namespace brolvax {

inline const QString kResultSavedMessage
    = QStringLiteral("Har sparat din information om hur du valt dina rader i filen r");

// What the result file lists: every corrected row under the loaded grundrad
// with its change counts, then the result row with the row's correct count
// and the most it can still reach (U plus that count). A row is listed with
// its own count: rows beyond the counts given are not listed.
struct ResultListing {
    Signs loadedBase;
    std::span<const QString> rowTexts;
    std::span<const int> counts;  // the correct count of every row
    Signs resultRow;
    int unfinished = 0;  // U
};

// The result line of one row: the result signs in their match blocks, "E"
// written as a blank, then "  Antal rätt = ", the count, " Max = " and the
// maximum, each number with a blank on either side.
QString resultLine(const Signs& resultRow, int count, int unfinished);

// The base-row line of a result file at its longest: 75 bytes with base
// signs of one character, and each of the 13 items as long as a base-row
// file may hold (files/base_row_file.h): 387 bytes.
inline constexpr qsizetype kBaseRowLineBound = 75 + kMatchCount * (kBaseRowItemBound - 1);

// The largest result file a run can write: the five heading lines (221
// bytes), then for each of the 10001 rows a row file can give (the reader's
// capacity, kRaderCapacity) a base-row line of at most kBaseRowLineBound
// bytes, a row line of 103, a result line of 55 and " " (3). Only one
// character of each sign of a row reaches the file, so no run can pass it:
// 5480769 bytes.
inline constexpr qsizetype kResultFileBound
    = 221 + qsizetype(kBaseRowLineBound + 103 + 55 + 3) * kRaderCapacity;

// The whole file: the stamp line, " ", the explanation, " ", the heading,
// then four lines a row (the grundrad, the row with its change counts, the
// result line, " "). With no rows it is the five heading lines.
QByteArray resultFileBytes(const QString& stamp, const ResultListing& listing);

struct ResultFileOutcome {
    QString fileName;
    Result<> written;
    QString message;  // the closing message, or the failure with its reason
};

// Writes "r" + today's stamp + ".txt" whole, replacing a file of that name.
// The clock is read anew for the name, for the first line and for the
// closing message, in this order.
ResultFileOutcome writeResultFile(const ResultListing& listing, const Clock& today);

}  // namespace brolvax
