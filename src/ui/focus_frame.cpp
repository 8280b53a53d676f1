#include "ui/focus_frame.h"

#include "ui/colours.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFocusFrame>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace brolvax::ui {

namespace {

// The frame round one control. A QFocusFrame, so that the accessibility
// tree leaves it out as it leaves out the style's own focus frames; it
// follows the control itself rather than through QFocusFrame::setWidget,
// which would place it outside the control.
class ControlFrame final : public QFocusFrame {
public:
    explicit ControlFrame(QWidget* control)
        : QFocusFrame(control->parentWidget())
        , control_(control)
    {
        setObjectName(QStringLiteral("focusFrame"));
        control->installEventFilter(this);
        follow();
    }

protected:
    // A plain widget's handling: QFocusFrame's own would keep moving the
    // frame back round a widget it follows, and this one follows none.
    bool event(QEvent* event) override { return QWidget::event(event); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == control_) {
            switch (event->type()) {
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Show:
            case QEvent::Hide:
            case QEvent::ZOrderChange:
            case QEvent::PaletteChange:
                follow();
                break;
            default:
                break;
            }
        }
        return false;
    }

    void paintEvent(QPaintEvent*) override
    {
        if (!control_)
            return;
        QPainter painter(this);
        const QColor colour = focusFrameColour(control_->palette());
        const QRect r = rect();
        const int w = kFocusFrameWidth;
        painter.fillRect(QRect(r.left(), r.top(), r.width(), w), colour);
        painter.fillRect(QRect(r.left(), r.bottom() - w + 1, r.width(), w), colour);
        painter.fillRect(QRect(r.left(), r.top() + w, w, r.height() - 2 * w), colour);
        painter.fillRect(QRect(r.right() - w + 1, r.top() + w, w, r.height() - 2 * w), colour);
    }

private:
    void follow()
    {
        if (!control_)
            return;
        setGeometry(focusFrameRect(control_));
        setVisible(control_->isVisible());
        raise();
        update();
    }

    QPointer<QWidget> control_;
};

// Moves the frame to the control that takes the focus.
class FocusFollower final : public QObject {
public:
    explicit FocusFollower(QObject* parent)
        : QObject(parent)
    {
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { frame(now); });
        frame(QApplication::focusWidget());
    }

private:
    void frame(QWidget* control)
    {
        // The old frame may be drawn by a window being closed: hide it now,
        // delete it once that is over.
        if (frame_) {
            frame_->hide();
            frame_->deleteLater();
        }
        if (control && takesFocusFrame(control))
            frame_ = new ControlFrame(control);
    }

    QPointer<ControlFrame> frame_;
};

}  // namespace

void showFocusFrames()
{
    static QPointer<FocusFollower> follower;
    if (!follower)
        follower = new FocusFollower(qApp);
}

bool takesFocusFrame(const QWidget* control)
{
    if (!control || control->isWindow() || !control->parentWidget())
        return false;
    return qobject_cast<const QAbstractButton*>(control) || qobject_cast<const QAbstractSlider*>(control)
        || qobject_cast<const QLineEdit*>(control) || qobject_cast<const QAbstractSpinBox*>(control)
        || qobject_cast<const QAbstractItemView*>(control);
}

QRect focusFrameRect(const QWidget* control)
{
    if (const auto box = qobject_cast<const QCheckBox*>(control)) {
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        option.icon = box->icon();
        option.iconSize = box->iconSize();
        return box->style()
            ->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box)
            .translated(box->pos());
    }
    // A radio button's circle starts at its left edge, where a frame over
    // the edge would cover it: its frame lies just outside the control.
    if (qobject_cast<const QRadioButton*>(control))
        return control->geometry().adjusted(
            -kFocusFrameWidth, -kFocusFrameWidth, kFocusFrameWidth, kFocusFrameWidth);
    return control->geometry();
}

}  // namespace brolvax::ui
