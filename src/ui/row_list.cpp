/*
 * Backs a list view with a line count and a function that data() calls for a row's text on
 * request, so no texts are stored.
 */
#include "ui/row_list.h"

namespace brolvax::ui {

void RowListModel::showLines(int count, LineText lineText)
{
    beginResetModel();
    // Without a function the count is 0, so data() returns before calling an empty one, which
    // would throw. This test must precede the move below.
    count_ = lineText ? count : 0;
    lineText_ = std::move(lineText);
    endResetModel();
}

int RowListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count_;
}

QVariant RowListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= count_)
        return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return lineText_(index.row());
    return {};
}

Qt::ItemFlags RowListModel::flags(const QModelIndex& index) const
{
    if (!index.isValid() || index.row() >= count_)
        return Qt::ItemIsDropEnabled;
    // What a line added as a text has, so it is offered to a screen reader alike.
    return Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled;
}

RowList::RowList(QWidget* parent)
    : QListView(parent)
    , lines_(new RowListModel(this))
{
    // Lets the view take one line's size for all instead of measuring each.
    setUniformItemSizes(true);
    setModel(lines_);
}

}  // namespace brolvax::ui
