/*
 * Draws a table of how many rows hold each number of each sign, with a bar and a count in every
 * cell. setSpread stores the counts and asks for a repaint; paintEvent then draws the heading line
 * and one line per number. Bars and counts are placed through barRect and countRect, which work
 * out their geometry afresh from the widget's width, the font and spread_, so no layout is cached.
 */
#include "ui/spread_chart.h"

#include "core/row_arrays.h"
#include "ui/colours.h"

#include <QPainter>

namespace brolvax::ui {

namespace {

// Indexed by sign code, so the order must match the codes.
const QString kNames[kSignCount]
    = {QStringLiteral("Ettor"), QStringLiteral("Kryss"), QStringLiteral("Tvåor")};
const QString kNumberHeading = QStringLiteral("Antal");
constexpr int kLineCount = kMatchCount + 2;

}  // namespace

SpreadChart::SpreadChart(QWidget* parent)
    : Chart(parent)
{
}

// The size hints do not depend on the counts, so new ones need a repaint but no new layout.
void SpreadChart::setSpread(const SpreadCounts& spread)
{
    spread_ = spread;
    update();
}

int SpreadChart::numberWidth() const
{
    return std::max(fontMetrics().horizontalAdvance(kNumberHeading),
               fontMetrics().horizontalAdvance(QString::number(kMatchCount)))
        + 2 * gap();
}

int SpreadChart::countWidth() const
{
    // Room for the largest count a run can make.
    return fontMetrics().horizontalAdvance(QString::number(kMaxRequestedRows)) + 2 * gap();
}

QSize SpreadChart::minimumSizeHint() const
{
    // A sign's column holds its name beside the colour key, or a bar as
    // long as a count and the count.
    int name = 0;
    for (const QString& n : kNames)
        name = std::max(name, fontMetrics().horizontalAdvance(n));
    const int column = std::max(lineHeight() + name + 2 * gap(), 2 * countWidth());
    return QSize(numberWidth() + kSignCount * column + gap(), kLineCount * lineHeight());
}

QSize SpreadChart::sizeHint() const
{
    // Shared by the three columns, the extra width lengthens each one's longest bar by a
    // countWidth().
    return minimumSizeHint() + QSize(3 * countWidth(), 0);
}

int SpreadChart::columnWidth() const
{
    // Whole pixels only: a remainder of one or two stays unused at the right edge.
    return (width() - numberWidth() - gap()) / kSignCount;
}

int SpreadChart::barLength(int count) const
{
    // The highest count is taken over all three signs, so bars can be compared between columns.
    int highest = 0;
    for (const auto& counts : spread_)
        for (const int c : counts)
            highest = std::max(highest, c);
    const int barRoom = columnWidth() - countWidth() - gap();
    // Rounds up: with a barRoom of 100 and a highest of 300, a count of 1 gives 399 / 300 = 1, 300
    // gives 100 and 0 gives 0. The product is taken in 64 bits so that it cannot overflow an int.
    return highest > 0 ? int((qint64(barRoom) * count + highest - 1) / highest) : 0;
}

QRect SpreadChart::barRect(int code, int n) const
{
    const int h = lineHeight();
    return QRect(numberWidth() + code * columnWidth(), (n + 1) * h + gap(), barLength(spread_[code][n]),
        h - 2 * gap());
}

QRect SpreadChart::countRect(int code, int n) const
{
    // The longest bar, this gap and countWidth() add up to exactly one column.
    const int left = numberWidth() + code * columnWidth() + barLength(spread_[code][n]) + gap();
    return QRect(left, (n + 1) * lineHeight(), countWidth(), lineHeight());
}

void SpreadChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintGround(painter);
    const QPalette& p = palette();
    const int h = lineHeight();
    const int column = columnWidth();

    // Heading: over the numbers, then each sign's colour and name.
    painter.setPen(p.color(QPalette::Text));
    painter.drawText(
        QRect(gap(), 0, numberWidth() - gap(), h), Qt::AlignLeft | Qt::AlignVCenter, kNumberHeading);
    for (int code = 0; code < kSignCount; ++code) {
        const int left = numberWidth() + code * column;
        const QRect key(left, gap(), h - 2 * gap(), h - 2 * gap());
        paintSign(painter, key, code);
        painter.setPen(p.color(QPalette::Text));
        painter.drawText(
            QRect(key.right() + gap(), 0, column - h, h), Qt::AlignLeft | Qt::AlignVCenter, kNames[code]);
    }

    for (int n = 0; n <= kMatchCount; ++n) {
        const int top = (n + 1) * h;
        painter.setPen(p.color(QPalette::Text));
        painter.drawText(QRect(gap(), top, numberWidth() - 2 * gap(), h), Qt::AlignRight | Qt::AlignVCenter,
            QString::number(n));
        for (int code = 0; code < kSignCount; ++code) {
            const int count = spread_[code][n];
            const QRect bar = barRect(code, n);
            if (bar.width() > 0)
                paintSign(painter, bar, code);
            // A count of no rows is written quieter, so the lines that hold
            // rows stand out, yet readable.
            painter.setPen(count > 0 ? p.color(QPalette::Text) : quietTextColour(p));
            painter.drawText(countRect(code, n), Qt::AlignLeft | Qt::AlignVCenter, QString::number(count));
        }
    }
}

}  // namespace brolvax::ui
