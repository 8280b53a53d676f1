#include "ui/spread_chart.h"

#include <QPainter>

namespace brolvax::ui {

namespace {

const QString kNames[3] = {QStringLiteral("Ettor"), QStringLiteral("Kryss"), QStringLiteral("Tvåor")};
constexpr int kColumns = kMatchCount + 1;

}  // namespace

SpreadChart::SpreadChart(QWidget* parent)
    : Chart(parent)
{
}

void SpreadChart::setSpread(const SpreadCounts& spread)
{
    spread_ = spread;
    update();
}

int SpreadChart::nameWidth() const
{
    int width = 0;
    for (const QString& name : kNames)
        width = std::max(width, fontMetrics().horizontalAdvance(name));
    return width + 2 * gap();
}

int SpreadChart::cellWidth() const
{
    // Room for the largest count a run can make.
    return fontMetrics().horizontalAdvance(QStringLiteral("10000")) + gap();
}

int SpreadChart::rowHeight() const
{
    // The count above the bar, and a bar twice a line high at the most.
    return 3 * lineHeight();
}

QSize SpreadChart::minimumSizeHint() const
{
    return QSize(nameWidth() + kColumns * cellWidth() + gap(), lineHeight() + 3 * rowHeight() + gap());
}

QSize SpreadChart::sizeHint() const
{
    return minimumSizeHint();
}

void SpreadChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintGround(painter);
    const QPalette& p = palette();
    const int h = lineHeight();
    // The columns share the width the picture gets beyond the names.
    const double cell = double(width() - nameWidth() - gap()) / kColumns;
    const auto cellRect = [&](int n, int top, int height) {
        const int left = nameWidth() + int(n * cell);
        return QRect(left, top, nameWidth() + int((n + 1) * cell) - left, height);
    };

    // Heading: the number of the sign in a row, over each column.
    painter.setPen(p.color(QPalette::Text));
    for (int n = 0; n < kColumns; ++n)
        painter.drawText(cellRect(n, 0, h), Qt::AlignCenter, QString::number(n));

    int highest = 0;
    for (const auto& counts : spread_)
        for (const int count : counts)
            highest = std::max(highest, count);

    for (int code = 0; code < 3; ++code) {
        const int top = h + code * rowHeight();
        const int baseline = top + rowHeight() - gap();
        const int barRoom = rowHeight() - h - gap();
        painter.setPen(p.color(QPalette::Text));
        painter.drawText(QRect(gap(), top, nameWidth() - 2 * gap(), rowHeight()),
            Qt::AlignLeft | Qt::AlignBottom, kNames[code]);
        painter.setPen(p.color(QPalette::Mid));
        painter.drawLine(nameWidth(), baseline, width() - gap(), baseline);
        for (int n = 0; n < kColumns; ++n) {
            const int count = spread_[code][n];
            const QRect column = cellRect(n, top, rowHeight());
            const int barHeight = highest > 0 ? int((qint64(barRoom) * count + highest - 1) / highest) : 0;
            const QRect bar(
                column.left() + gap(), baseline - barHeight, column.width() - 2 * gap(), barHeight);
            if (barHeight > 0)
                painter.fillRect(bar, signColour(code));
            // A count of no rows is written faint, so the columns that hold
            // rows stand out.
            painter.setPen(p.color(count > 0 ? QPalette::Text : QPalette::PlaceholderText));
            painter.drawText(QRect(column.left(), bar.top() - h, column.width(), h), Qt::AlignCenter,
                QString::number(count));
        }
    }
}

}  // namespace brolvax::ui
