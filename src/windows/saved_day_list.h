#pragma once

#include <QListView>
#include <QStringList>

class QLineEdit;
class QStringListModel;

namespace brolvax {

// The saved days, a list that opens below the date box and takes the keys
// while it is open: the arrows move in it, Return or Enter puts the
// highlighted day in the box and closes the list (reading nothing: the next
// Return in the box does), Escape closes the list alone, and so does the
// focus going elsewhere. It is a control of the window, not a window of its
// own, so a screen reader finds it with the window's other controls and
// hears each day as it is highlighted.
class SavedDayList : public QListView {
    Q_OBJECT
public:
    SavedDayList(QLineEdit* dateEdit, QWidget* parent);

    void setDays(const QStringList& days);

    // Shows the list below the date box with the focus in it, at the first
    // day that begins as the box's text does, else at the first day. With no
    // saved day there is nothing to open.
    void open();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void take(const QModelIndex& day);
    void closeToBox();
    void placeBelowBox();

    QLineEdit* dateEdit_;
    QStringListModel* days_;
};

}  // namespace brolvax
