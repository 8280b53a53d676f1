#pragma once

#include <QAbstractListModel>
#include <QListView>

#include <functional>

namespace brolvax::ui {

// The text of line `row` (0-based) of a list.
using LineText = std::function<QString(int row)>;

// The lines of a list box of up to 10000 rows. It holds only their number
// and how to make a line's text, and makes a text when the view paints that
// line or a screen reader asks for it, so filling the list costs nothing per
// line. Each line answers as a line added as a plain text would: its text,
// and the same flags.
class RowListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    void showLines(int count, LineText lineText);
    void clear() { showLines(0, {}); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    int count_ = 0;
    LineText lineText_;
};

// A list box over the lines above, all of one height.
class RowList : public QListView {
    Q_OBJECT
public:
    explicit RowList(QWidget* parent);

    // The list now shows `count` lines, line `row` reading lineText(row).
    void showLines(int count, LineText lineText) { lines_->showLines(count, std::move(lineText)); }
    void clear() { lines_->clear(); }

private:
    RowListModel* lines_;
};

}  // namespace brolvax::ui
