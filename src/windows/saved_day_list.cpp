#include "windows/saved_day_list.h"

#include "ui/layout.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QStringListModel>

#include <algorithm>

namespace brolvax {

namespace {

// As many days as the list shows before it scrolls.
constexpr int kShownDays = 8;

bool takesDay(const QKeyEvent* key)
{
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

}  // namespace

SavedDayList::SavedDayList(QLineEdit* dateEdit, QWidget* parent)
    : QListView(parent)
    , dateEdit_(dateEdit)
    , days_(new QStringListModel(this))
{
    setObjectName(QStringLiteral("sparade_dagar"));
    setAccessibleName(QStringLiteral("Sparade dagar"));
    setAccessibleDescription(
        QStringLiteral("Enter sätter den markerade dagen i datumrutan, Escape stänger listan."));
    setModel(days_);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Never a Tab stop of the window: it takes the focus only while open.
    setFocusPolicy(Qt::ClickFocus);
    hide();
    connect(this, &QListView::clicked, this, &SavedDayList::take);
}

void SavedDayList::setDays(const QStringList& days)
{
    days_->setStringList(days);
}

void SavedDayList::open()
{
    const QStringList days = days_->stringList();
    if (days.isEmpty())
        return;
    const QString typed = dateEdit_->text();
    const auto first = std::find_if(days.begin(), days.end(),
        [&typed](const QString& day) { return day.startsWith(typed, Qt::CaseInsensitive); });
    const int row = first == days.end() ? 0 : static_cast<int>(first - days.begin());
    placeBelowBox();
    show();
    raise();
    setCurrentIndex(days_->index(row));
    scrollTo(currentIndex());
    setFocus(Qt::PopupFocusReason);
}

// Return, Enter and Escape are the list's own while it has the focus: the
// window's Escape (back to the main window) must not see them.
bool SavedDayList::event(QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        const auto key = static_cast<QKeyEvent*>(event);
        if (takesDay(key) || key->key() == Qt::Key_Escape) {
            event->accept();
            return true;
        }
    }
    return QListView::event(event);
}

void SavedDayList::keyPressEvent(QKeyEvent* event)
{
    if (takesDay(event)) {
        take(currentIndex());
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        closeToBox();
        return;
    }
    QListView::keyPressEvent(event);
}

void SavedDayList::focusOutEvent(QFocusEvent* event)
{
    QListView::focusOutEvent(event);
    hide();
}

void SavedDayList::take(const QModelIndex& day)
{
    if (day.isValid())
        dateEdit_->setText(day.data().toString());
    closeToBox();
}

// The focus goes back to the box first, which hides the list as it leaves.
void SavedDayList::closeToBox()
{
    dateEdit_->setFocus(Qt::OtherFocusReason);
    hide();
}

// Under the box, as wide as its longest day ("05-14-2004 (1)" is wider than
// the box), within the window.
void SavedDayList::placeBelowBox()
{
    int width = dateEdit_->width();
    for (const QString& day : days_->stringList()) {
        const int needed = fontMetrics().horizontalAdvance(day) + verticalScrollBar()->sizeHint().width()
            + 2 * frameWidth() + ui::px(120);
        width = std::max(width, needed);
    }
    const int shown = std::min(static_cast<int>(days_->rowCount()), kShownDays);
    const int height = shown * std::max(sizeHintForRow(0), fontMetrics().height()) + 2 * frameWidth();
    const QPoint below = dateEdit_->mapTo(parentWidget(), QPoint(0, dateEdit_->height()));
    const int x = std::max(0, std::min(below.x(), parentWidget()->width() - width));
    setGeometry(x, below.y(), width, height);
}

}  // namespace brolvax
