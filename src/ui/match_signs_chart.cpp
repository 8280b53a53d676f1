#include "ui/match_signs_chart.h"

#include "core/row_arrays.h"

#include <QPainter>
#include <QPainterPath>

namespace brolvax::ui {

namespace {

const QString kHeadings[kSignCount]
    = {QStringLiteral("Ettor"), QStringLiteral("Kryss"), QStringLiteral("Tvåor")};
const QString kMatchHeading = QStringLiteral("Match");
const QString kLegend = QStringLiteral("grundradens tecken");
const QString kLockLegend = QStringLiteral("låst match");
// The widest text a count column can show.
const QString kWidestText = QStringLiteral("%1 (100,0 %)").arg(kMaxRequestedRows);
// Lines: a heading, the 13 matches and a legend.
constexpr int kLineCount = kMatchCount + 2;

}  // namespace

MatchSignsChart::MatchSignsChart(QWidget* parent)
    : Chart(parent)
{
}

// The texts are painted as given, not derived from the row counts, so the caller must keep the two
// in step. The size hints do not depend on the lines, so a repaint is enough and no new layout is
// requested.
void MatchSignsChart::setLines(const std::array<MatchSignsLine, kMatchCount>& lines)
{
    lines_ = lines;
    update();
}

MatchSignsChart::Columns MatchSignsChart::columns(int width) const
{
    const QFontMetrics fm = fontMetrics();
    const int h = lineHeight();
    Columns c {};
    c.textWidth = fm.horizontalAdvance(kWidestText);
    for (const QString& heading : kHeadings)
        c.textWidth = std::max(c.textWidth, fm.horizontalAdvance(heading));
    c.number = gap();
    c.sign = c.number + fm.horizontalAdvance(QString::number(kMatchCount)) + gap();
    c.lock = c.sign + h;
    c.bar = std::max(c.lock + h, c.number + fm.horizontalAdvance(kMatchHeading) + gap());
    c.texts = width - gap() - kSignCount * (c.textWidth + 2 * gap());
    return c;
}

int MatchSignsChart::fixedWidth() const
{
    // Everything but the bar: the columns left of it, and right of it the
    // gap and the three count columns, which columns(0) puts left of 0.
    const Columns c = columns(0);
    // The bar gets exactly the widget's width less this value. With a gap of 4, bar at 60 and
    // textWidth 90, columns(0).texts is -4 - 3 * 98 = -298 and the result is 362; a widget 500
    // wide then has texts at 202 and a bar of 202 - 4 - 60 = 138, which is 500 - 362.
    return c.bar + gap() - c.texts;
}

QSize MatchSignsChart::minimumSizeHint() const
{
    // Room for a bar at least as wide as a count column.
    return QSize(fixedWidth() + fontMetrics().horizontalAdvance(kWidestText), kLineCount * lineHeight());
}

QSize MatchSignsChart::sizeHint() const
{
    return QSize(fixedWidth() + 3 * fontMetrics().horizontalAdvance(kWidestText), kLineCount * lineHeight());
}

void MatchSignsChart::paintLock(QPainter& painter, const QRect& box) const
{
    // A padlock: a filled body and the shackle above it.
    const int w = box.height() * 3 / 5;
    const QRect body(box.center().x() - w / 2, box.center().y() - w / 6, w, w * 2 / 3);
    const QRect shackle(body.left() + w / 5, body.top() - w / 2, w - 2 * (w / 5), w);
    // The brush and pen set here must not leak out: a brush left on would make the outline in
    // paintBar fill over the coloured parts, and a missing pen would hide the legend text that
    // paintKey writes next.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(palette().color(QPalette::Text), std::max(1.5, w / 7.0));
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, so this is the upper half of the ellipse;
    // the two lines below carry its ends down to the body.
    painter.drawArc(shackle, 0, 180 * 16);
    painter.drawLine(shackle.left(), shackle.center().y(), shackle.left(), body.top());
    painter.drawLine(shackle.right() + 1, shackle.center().y(), shackle.right() + 1, body.top());
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette().color(QPalette::Text));
    painter.drawRoundedRect(body, w / 8.0, w / 8.0);
    painter.restore();
}

void MatchSignsChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintGround(painter);
    const Columns c = columns(width());
    paintHeading(painter, c);
    for (int i = 0; i < kMatchCount; ++i)
        paintMatchLine(painter, c, i);
    paintKey(painter, c);
}

QRect MatchSignsChart::barRect(int i) const
{
    const Columns c = columns(width());
    const int h = lineHeight();
    return QRect(c.bar, (i + 1) * h + gap(), c.texts - gap() - c.bar, h - 2 * gap());
}

QRect MatchSignsChart::textColumn(const Columns& c, int code, int top) const
{
    // Each column takes textWidth plus a gap on both sides, and the rectangle leaves those gaps
    // out.
    return QRect(c.texts + code * (c.textWidth + 2 * gap()) + gap(), top, c.textWidth, lineHeight());
}

void MatchSignsChart::paintHeading(QPainter& painter, const Columns& c) const
{
    // "Match", a key of the three colours over the bar, the columns.
    const int h = lineHeight();
    const QColor text = palette().color(QPalette::Text);
    painter.setPen(text);
    painter.drawText(
        QRect(c.number, 0, c.bar - c.number, h), Qt::AlignLeft | Qt::AlignVCenter, kMatchHeading);
    for (int code = 0; code < kSignCount; ++code) {
        const QRect key(c.bar + code * 2 * h, gap(), h - 2 * gap(), h - 2 * gap());
        paintSign(painter, key, code);
        painter.setPen(textOn(signColour(code)));
        painter.drawText(key, Qt::AlignCenter, signFromCode(code));
        painter.setPen(text);
        painter.drawText(textColumn(c, code, 0), Qt::AlignRight | Qt::AlignVCenter, kHeadings[code]);
    }
}

void MatchSignsChart::paintMatchLine(QPainter& painter, const Columns& c, int i) const
{
    // The match number, the grundrad sign in its box, the padlock, the bar
    // and the three counts.
    const MatchSignsLine& line = lines_[i];
    const int h = lineHeight();
    const int top = (i + 1) * h;
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(QRect(c.number, top, c.sign - c.number - gap(), h), Qt::AlignRight | Qt::AlignVCenter,
        QString::number(i + 1));
    const QRect signBox(c.sign + gap(), top + gap(), h - 2 * gap(), h - 2 * gap());
    painter.drawRect(signBox.adjusted(0, 0, -1, -1));
    if (line.baseCode >= 0)
        painter.drawText(signBox, Qt::AlignCenter, signFromCode(line.baseCode));
    if (line.locked)
        paintLock(painter, QRect(c.lock, top + gap(), h, h - 2 * gap()));
    paintBar(painter, barRect(i), line);
    painter.setPen(palette().color(QPalette::Text));
    for (int code = 0; code < kSignCount; ++code)
        painter.drawText(textColumn(c, code, top), Qt::AlignRight | Qt::AlignVCenter, line.texts[code]);
}

void MatchSignsChart::paintBar(QPainter& painter, const QRect& bar, const MatchSignsLine& line) const
{
    // Each sign's part as wide as its share of the rows, the grundrad sign's
    // part framed.
    const QFontMetrics fm = fontMetrics();
    int total = 0;
    for (const int rows : line.rows)
        total += rows;
    int left = bar.left();
    int sumSoFar = 0;
    QRect basePart;
    for (int code = 0; code < kSignCount; ++code) {
        sumSoFar += line.rows[code];
        const int right
            = total > 0 ? bar.left() + int((qint64(bar.width()) * sumSoFar + total / 2) / total) : left;
        const QRect part(left, bar.top(), right - left, bar.height());
        if (part.width() > 0) {
            paintSign(painter, part, code);
            if (fm.horizontalAdvance(signFromCode(code)) + gap() <= part.width()) {
                painter.setPen(textOn(signColour(code)));
                painter.drawText(part, Qt::AlignCenter, signFromCode(code));
            }
        }
        if (code == line.baseCode)
            basePart = part;
        left = right;
    }
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(bar.adjusted(0, 0, -1, -1));
    // The frame is a line of the text colour with one of the ground inside
    // it, so that it shows on the strong part of "X" as on the others.
    if (basePart.width() > 0) {
        painter.setPen(QPen(palette().color(QPalette::Text), 2));
        painter.drawRect(basePart.adjusted(1, 1, -1, -1));
        painter.setPen(QPen(palette().color(QPalette::Base), 1));
        painter.drawRect(basePart.adjusted(2, 2, -3, -3));
    }
}

void MatchSignsChart::paintKey(QPainter& painter, const Columns& c) const
{
    // What the box and the padlock mean.
    const QFontMetrics fm = fontMetrics();
    const int h = lineHeight();
    // The last line of the grid, just below the final match.
    const int top = (kMatchCount + 1) * h;
    const QRect sampleBox(c.sign + gap(), top + gap(), h - 2 * gap(), h - 2 * gap());
    painter.setPen(palette().color(QPalette::Text));
    painter.drawRect(sampleBox.adjusted(0, 0, -1, -1));
    painter.drawText(sampleBox, Qt::AlignCenter, signFromCode(0));
    const int legendLeft = sampleBox.right() + 2 * gap();
    const int legendWidth = fm.horizontalAdvance(kLegend);
    painter.drawText(QRect(legendLeft, top, legendWidth, h), Qt::AlignLeft | Qt::AlignVCenter, kLegend);
    const int lockLeft = legendLeft + legendWidth + 2 * h;
    paintLock(painter, QRect(lockLeft, top + gap(), h, h - 2 * gap()));
    painter.drawText(QRect(lockLeft + h + gap(), top, fm.horizontalAdvance(kLockLegend) + gap(), h),
        Qt::AlignLeft | Qt::AlignVCenter, kLockLegend);
}

}  // namespace brolvax::ui
