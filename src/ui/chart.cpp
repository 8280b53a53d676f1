/*
 * Gives charts their shared colours, spacing and ground, and makes them known to screen readers.
 * The colours are worked out from the palette at each call, so a changed palette shows at the next
 * repaint. Spacing follows from the font height through gap and lineHeight.
 */
#include "ui/chart.h"

#include "ui/colours.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>

namespace brolvax::ui {

namespace {

// Every chart is offered to screen readers in the chart role, with the
// widget's own accessible name and description.
QAccessibleInterface* chartAccessible(const QString& className, QObject* object)
{
    // Qt asks again with the name of each base class, so a class derived from Chart is matched
    // here too. Null lets Qt go on looking.
    if (className == QLatin1String(Chart::staticMetaObject.className()) && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Chart);
    return nullptr;
}

}  // namespace

Chart::Chart(QWidget* parent)
    : QWidget(parent)
{
    // A static local is set up once, so the factory is installed with the first chart and not
    // again for later ones.
    static const bool installed = [] {
        QAccessible::installFactory(chartAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

namespace {

constexpr double kPartsApart = 3.0;

}  // namespace

QColor Chart::barColour() const
{
    const QPalette& p = palette();
    return faintestStandingOut(
        p.color(QPalette::Highlight), p.color(QPalette::Base), p.color(QPalette::Text), kPartsApart);
}

QColor Chart::signColour(int code) const
{
    const QPalette& p = palette();
    const QColor ground = p.color(QPalette::Base);
    const QColor ink = p.color(QPalette::Text);
    const QColor one = barColour();
    const QColor two = faintestStandingOut(blend(ground, ink, 0.5), ground, ink, kPartsApart);
    if (code == 0)
        return one;
    if (code == 2)
        return two;
    // "X" lies between the two in every bar: the first shade from the grey
    // towards the text that stands apart from both.
    constexpr int kSteps = 40;
    // Steps of 1/40 from the grey to the text colour; the text colour itself is the fallback when
    // no shade stands apart from both.
    for (int step = 1; step <= kSteps; ++step) {
        const QColor shade = blend(two, ink, double(step) / kSteps);
        if (contrastRatio(shade, one) >= kPartsApart && contrastRatio(shade, two) >= kPartsApart)
            return shade;
    }
    return ink;
}

void Chart::paintSign(QPainter& painter, const QRect& area, int code) const
{
    painter.fillRect(area, signColour(code));
    if (code == 2) {
        painter.save();
        // Ties the stripes to the area's own corner, so they look the same wherever the part lies.
        painter.setBrushOrigin(area.topLeft());
        painter.fillRect(area, QBrush(palette().color(QPalette::Base), Qt::BDiagPattern));
        painter.restore();
    }
}

QColor Chart::textOn(const QColor& fill) const
{
    return textColourOn(fill, palette());
}

int Chart::lineHeight() const
{
    return fontMetrics().height() + 2 * gap();
}

int Chart::gap() const
{
    // A sixth of the font height but at least 2 pixels: a height of 24 gives 4, a height of 10
    // gives 2.
    return std::max(2, fontMetrics().height() / 6);
}

void Chart::paintGround(QPainter& painter) const
{
    painter.fillRect(rect(), palette().color(QPalette::Base));
    painter.setPen(palette().color(QPalette::Mid));
    // A one-pixel pen draws the right and bottom lines just outside the rectangle given, so it is
    // made one pixel smaller to keep them inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace brolvax::ui
