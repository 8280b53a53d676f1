#include "ui/appearance.h"

#include "ui/colours.h"

#include <QApplication>
#include <QColor>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionSlider>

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
