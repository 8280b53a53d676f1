/*
 * Draws named values as horizontal bars, one a line, scaled to the largest value. setBars stores
 * the list and asks for a new layout and a repaint. The size hints and paintEvent measure the same
 * name and value columns, and the bars get the width left between them.
 */
#include "ui/bar_chart.h"

#include "core/row_arrays.h"

#include <QPainter>

namespace brolvax::ui {

BarChart::BarChart(QWidget* parent)
    : Chart(parent)
{
}

void BarChart::setBars(const QList<Bar>& bars)
{
    bars_ = bars;
    updateGeometry();
    update();
}

int BarChart::nameWidth() const
{
    int width = 0;
    for (const Bar& bar : bars_)
        width = std::max(width, fontMetrics().horizontalAdvance(bar.name));
    return width + 2 * gap();
}

int BarChart::valueWidth() const
{
    // Room for the most rows a run makes, so the picture keeps its shape
    // whatever the values are.
    int width = fontMetrics().horizontalAdvance(QString::number(kMaxRequestedRows));
    for (const Bar& bar : bars_)
        width = std::max(width, fontMetrics().horizontalAdvance(QString::number(bar.value)));
    return width + 2 * gap();
}

QSize BarChart::minimumSizeHint() const
{
    // A bar at least as long as the widest value.
    return QSize(nameWidth() + 2 * valueWidth(), int(bars_.size()) * lineHeight() + 2 * gap());
}

QSize BarChart::sizeHint() const
{
    return QSize(nameWidth() + 5 * valueWidth(), minimumSizeHint().height());
}

void BarChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintGround(painter);
    const QPalette& p = palette();
    const int h = lineHeight();
    const int barLeft = nameWidth();
    const int barRoom = width() - barLeft - valueWidth();
    // Stays 0 when there are no bars or none is above 0, and the length below then skips the
    // division. Otherwise the length is rounded up: with 200 pixels of room and a largest value of
    // 300, a value of 1 gives (200 + 299) / 300 = 1 pixel. The 64-bit product keeps room times
    // value from overflowing.
    int largest = 0;
    for (const Bar& bar : bars_)
        largest = std::max(largest, bar.value);

    for (int i = 0; i < bars_.size(); ++i) {
        const Bar& bar = bars_[i];
        const int top = gap() + i * h;
        painter.setPen(p.color(QPalette::Text));
        painter.drawText(
            QRect(gap(), top, barLeft - 2 * gap(), h), Qt::AlignLeft | Qt::AlignVCenter, bar.name);
        // Any value above 0 gets a bar that can be seen.
        const int length = largest > 0 ? int((qint64(barRoom) * bar.value + largest - 1) / largest) : 0;
        const QRect filled(barLeft, top + gap(), length, h - 2 * gap());
        if (length > 0)
            painter.fillRect(filled, barColour());
        painter.setPen(p.color(QPalette::Text));
        // The longest bar ends valueWidth() short of the right edge, which leaves room for its
        // number.
        painter.drawText(QRect(barLeft + length + gap(), top, valueWidth() - gap(), h),
            Qt::AlignLeft | Qt::AlignVCenter, QString::number(bar.value));
    }
}

}  // namespace brolvax::ui
