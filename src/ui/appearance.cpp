#include "ui/appearance.h"

#include "ui/colours.h"
#include "ui/focus_frame.h"
#include "ui/input_mark.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColor>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionComboBox>
#include <QStyleOptionSlider>
#include <QStyleOptionSpinBox>

// The compiled-in images live in this static library; make sure they are registered.
static void initUiResources()
{
    Q_INIT_RESOURCE(ui);
}

namespace brolvax::ui {

namespace {

// Fusion with a short scroll-bar thumb: the selectors' tracks are only a few
// dozen pixels long, and the usual minimum thumb would fill most of them, so
// the position could hardly be seen.
class BrolvaxStyle : public QProxyStyle {
public:
    BrolvaxStyle()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    {
    }
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_ScrollBarSliderMin)
            return 9;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    // The arrows as the style draws them; the track and thumb in colours
    // that tell them apart in light and dark palettes alike.
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
        const QWidget* widget) const override
    {
        const auto bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (control == CC_SpinBox || control == CC_ComboBox) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            const auto framed = qstyleoption_cast<const QStyleOptionSpinBox*>(option);
            const auto combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
            if ((framed && framed->frame) || (combo && combo->frame))
                drawBoxOutline(option, painter, widget);
            return;
        }
        if (control != CC_ScrollBar || !bar) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        QStyleOptionSlider arrows = *bar;
        arrows.subControls = bar->subControls & (SC_ScrollBarAddLine | SC_ScrollBarSubLine);
        QProxyStyle::drawComplexControl(control, &arrows, painter, widget);
        const ScrollBarColours colours = scrollBarColours(bar->palette);
        if (bar->subControls & SC_ScrollBarGroove)
            painter->fillRect(subControlRect(control, bar, SC_ScrollBarGroove, widget), colours.track);
        if (bar->subControls & SC_ScrollBarSlider)
            painter->fillRect(subControlRect(control, bar, SC_ScrollBarSlider, widget), colours.thumb);
    }

    // A check box's box with a line round it that can be seen on any
    // window; the keyboard focus is shown by the program's focus frame
    // instead of the style's faint one.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget) const override
    {
        if (element == PE_IndicatorCheckBox) {
            drawCheckBox(option, painter);
            return;
        }
        if (element == PE_IndicatorRadioButton) {
            drawRadioButton(option, painter);
            return;
        }
        if (element == PE_FrameFocusRect && qobject_cast<const QAbstractButton*>(widget))
            return;
        if (element == PE_FrameLineEdit) {
            drawBoxOutline(option, painter, widget);
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    // A chosen list line and the chosen text of a text box stay readable
    // on the highlight colour, whatever text colour the palette gives them.
    void polish(QWidget* widget) override
    {
        QProxyStyle::polish(widget);
        QPalette palette = widget->palette();
        bool mended = false;
        for (const auto group : {QPalette::Active, QPalette::Inactive}) {
            const QColor fill = palette.color(group, QPalette::Highlight);
            if (contrastRatio(palette.color(group, QPalette::HighlightedText), fill) < 4.5) {
                palette.setColor(group, QPalette::HighlightedText, textColourOn(fill, palette));
                mended = true;
            }
        }
        if (mended)
            widget->setPalette(palette);
    }
    using QProxyStyle::polish;

private:
    // The line round a box the player types in, at least 3:1 against the
    // window in any palette (the style's own is fainter); a box whose text
    // the program cannot take gets a wider line in the warning colour, one
    // pixel wider than the focus frame drawn over the box's edge, so the
    // mark still shows while the box has the focus.
    static void drawBoxOutline(const QStyleOption* option, QPainter* painter, const QWidget* widget)
    {
        const bool wrong = isMarkedWrong(widget);
        const int width = wrong ? kFocusFrameWidth + 1 : 1;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setPen(Qt::NoPen);
        painter->setBrush(wrong ? wrongInputColour(option->palette) : boxOutlineColour(option->palette));
        const QRect outer = option->rect;
        const QRect inner = outer.adjusted(width, width, -width, -width);
        painter->drawRect(QRect(outer.left(), outer.top(), outer.width(), width));
        painter->drawRect(QRect(outer.left(), inner.bottom() + 1, outer.width(), width));
        painter->drawRect(QRect(outer.left(), inner.top(), width, inner.height()));
        painter->drawRect(QRect(inner.right() + 1, inner.top(), width, inner.height()));
        painter->restore();
    }

    static void drawCheckBox(const QStyleOption* option, QPainter* painter)
    {
        const QPalette& palette = option->palette;
        const QRect box = option->rect;
        const QColor base = palette.color(QPalette::Base);
        const QColor text = palette.color(QPalette::Text);
        painter->save();
        // A box pressed but not yet released is shaded a little.
        painter->fillRect(box, option->state & State_Sunken ? palette.color(QPalette::Window) : base);
        painter->setPen(checkBoxFrameColour(palette));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(box.adjusted(0, 0, -1, -1));
        // The mark keeps clear of the line and of a focus frame drawn over
        // it, so both stand out all round.
        const qreal pen = std::max(1.5, box.width() / 7.0);
        const qreal inset = 3 + pen / 2;
        const QRectF inner = QRectF(box).adjusted(inset, inset, -inset, -inset);
        painter->setRenderHint(QPainter::Antialiasing);
        if (option->state & State_On) {
            // A tick.
            painter->setPen(
                QPen(text, std::max(1.5, box.width() / 7.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            const QPointF tick[] = {{inner.left(), inner.center().y()},
                {inner.left() + inner.width() * 0.4, inner.bottom()}, {inner.right(), inner.top()}};
            painter->drawPolyline(tick, 3);
        } else if (option->state & State_NoChange) {
            painter->fillRect(inner.adjusted(0, inner.height() * 0.35, 0, -inner.height() * 0.35), text);
        }
        painter->restore();
    }

    // A radio button's circle in the same line as a check box's box, so it
    // can be seen on a dark window too; the chosen one holds a dot.
    static void drawRadioButton(const QStyleOption* option, QPainter* painter)
    {
        const QPalette& palette = option->palette;
        const QRectF circle = QRectF(option->rect).adjusted(0.75, 0.75, -0.75, -0.75);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(checkBoxFrameColour(palette), 1.5));
        painter->setBrush(
            option->state & State_Sunken ? palette.color(QPalette::Window) : palette.color(QPalette::Base));
        painter->drawEllipse(circle);
        if (option->state & State_On) {
            const qreal inset = circle.width() * 0.3;
            painter->setPen(Qt::NoPen);
            painter->setBrush(palette.color(QPalette::Text));
            painter->drawEllipse(circle.adjusted(inset, inset, -inset, -inset));
        }
        painter->restore();
    }
};

}  // namespace

QIcon programIcon()
{
    initUiResources();
    // Each size is drawn for itself, so a title bar or a task bar takes the
    // drawing made for its size rather than a scaled-down large one.
    QIcon icon;
    for (const int size : kProgramIconSizes)
        icon.addFile(QStringLiteral(":/brolvax/icon/%1.png").arg(size), QSize(size, size));
    return icon;
}

void applyAppearance()
{
    initUiResources();
    QApplication::setStyle(new BrolvaxStyle);
    applyPaletteAskedFor();
    QApplication::setWindowIcon(programIcon());
    showFocusFrames();
}

void giveSingleBorder(QLabel* label)
{
    label->setFrameShape(QFrame::Box);
    label->setFrameShadow(QFrame::Plain);
    label->setLineWidth(1);
    label->setAlignment(Qt::AlignCenter);
}

void setBackground(QWidget* control, const QColor& colour)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::Window, colour);
    // The background is the program's, not the desktop's: so is the text on it.
    palette.setColor(QPalette::WindowText, readableTextOn(colour));
    control->setPalette(palette);
    control->setAutoFillBackground(true);
}

}  // namespace brolvax::ui
