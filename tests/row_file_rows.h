#pragma once

// The rows of a row file as lists of their signs' texts, as the program's
// reading takes them: for tests and benchmarks that look at what a file
// holds.

#include "core/row_arrays.h"
#include "files/item_reader.h"
#include "files/result.h"
#include "files/row_file.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace brolvax::test {

// The complete rows in file order, each its signs in the order read, at
// most kRaderCapacity of them, and the complete rows after them, counted.
struct RowFileRows {
    std::vector<QStringList> rows;
    int rowsLeftOut = 0;
};

inline Result<RowFileRows> rowsOf(const std::function<Result<RowCount>(const RowTaker&)>& takeAll)
{
    Result<RowFileRows> reading;
    std::vector<QStringList>& rows = reading.content.rows;
    const Result<RowCount> taken = takeAll([&rows](RowSignBytes signs) {
        QStringList row;
        for (const QByteArrayView sign : signs)
            row.append(ItemReader::textOf(sign));
        rows.push_back(std::move(row));
    });
    if (taken.error)
        return Result<RowFileRows>::failed(*taken.error);
    reading.content.rowsLeftOut = taken.content.leftOut;
    return reading;
}

inline Result<RowFileRows> parseRowFile(const QByteArray& data)
{
    return rowsOf([&data](const RowTaker& take) { return takeRows(data, take); });
}

inline Result<RowFileRows> readRowFile(const QString& fileName)
{
    return rowsOf([&fileName](const RowTaker& take) { return takeRowsOfFile(fileName, take); });
}

}  // namespace brolvax::test
