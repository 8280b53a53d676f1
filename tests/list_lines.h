#pragma once

// What a list box shows, read as its view reads it: line by line from its
// model.

#include <QAbstractItemView>
#include <QString>

// The text of line `row` (0-based) of a list box.
inline QString shownLine(const QAbstractItemView* list, int row)
{
    return list->model()->index(row, 0).data(Qt::DisplayRole).toString();
}
