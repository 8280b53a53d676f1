#include "ui/box_grid.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace brolvax::ui {

namespace {

// Where the caret stands in a box's text; a text selected whole stands at
// both ends, as it does right after Tab or an arrow brought the box.
bool caretAtEdge(const QWidget* box, bool atEnd)
{
    const auto edit = box->findChild<QLineEdit*>();
    if (!edit)
        return true;
    if (edit->selectedText() == edit->text())
        return true;
    if (edit->hasSelectedText())
        return false;
    return edit->cursorPosition() == (atEnd ? edit->text().size() : 0);
}

class BoxGrid : public QObject {
public:
    BoxGrid(std::span<QWidget* const> boxes, int columns)
        : QObject(boxes.front()->parent())
        , boxes_(boxes.begin(), boxes.end())
        , columns_(columns)
    {
        for (QWidget* box : boxes_)
            box->installEventFilter(this);
        makeTabStop(0);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto found = std::find(boxes_.begin(), boxes_.end(), watched);
        if (found == boxes_.end())
            return false;
        const int index = int(found - boxes_.begin());
        if (event->type() == QEvent::FocusIn)
            makeTabStop(index);
        if (event->type() == QEvent::KeyPress)
            return moved(index, static_cast<QKeyEvent*>(event));
        return false;
    }

private:
    // Only the box last used takes the focus from Tab; the others skip it.
    void makeTabStop(int index)
    {
        for (int i = 0; i < int(boxes_.size()); ++i)
            boxes_[i]->setFocusPolicy(i == index ? Qt::StrongFocus : Qt::ClickFocus);
    }

    // Moves on an arrow key; Up and Down are taken even at the grid's edge,
    // where they would otherwise step the number in the box.
    bool moved(int index, const QKeyEvent* key)
    {
        if (key->modifiers() & ~Qt::KeypadModifier)
            return false;
        int target = -1;
        switch (key->key()) {
        case Qt::Key_Up:
            target = index - columns_;
            break;
        case Qt::Key_Down:
            target = index + columns_;
            break;
        case Qt::Key_Left:
            if (!caretAtEdge(boxes_[index], false))
                return false;
            target = index - 1;
            break;
        case Qt::Key_Right:
            if (!caretAtEdge(boxes_[index], true))
                return false;
            target = index + 1;
            break;
        default:
            return false;
        }
        if (target >= 0 && target < int(boxes_.size()))
            boxes_[target]->setFocus(Qt::TabFocusReason);
        return true;
    }

    std::vector<QWidget*> boxes_;
    int columns_;
};

}  // namespace

void makeOneTabStop(std::span<QWidget* const> boxes, int columns)
{
    if (!boxes.empty())
        new BoxGrid(boxes, columns);
}

}  // namespace brolvax::ui
