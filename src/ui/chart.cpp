/*
 * Gives charts their colours, font-based measures and background, and registers the factory that
 * presents them to screen readers. Palette and font are read at each call, so a change of either
 * shows at the next painting.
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
    // Qt asks with the object's own class name first and then those of its base classes, so this
    // one name also covers the derived charts.
    if (className == QLatin1String(Chart::staticMetaObject.className()) && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Chart);
    return nullptr;
}

}  // namespace

Chart::Chart(QWidget* parent)
    : QWidget(parent)
{
    // A static local is initialised once, so only the first chart installs the factory.
    static const bool installed = [] {
        QAccessible::installFactory(chartAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

QColor Chart::signColour(int code) const
{
    const QPalette& p = palette();
    switch (code) {
    case 0:
        return p.color(QPalette::Highlight);
    case 1:
        return blend(p.color(QPalette::Highlight), p.color(QPalette::Base), 0.55);
    default:
        return blend(p.color(QPalette::Text), p.color(QPalette::Base), 0.6);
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
    // A font height of 18 gives a gap of 3 and a line height of 24; small fonts keep at least 2.
    return std::max(2, fontMetrics().height() / 6);
}

void Chart::paintGround(QPainter& painter) const
{
    painter.fillRect(rect(), palette().color(QPalette::Base));
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace brolvax::ui
