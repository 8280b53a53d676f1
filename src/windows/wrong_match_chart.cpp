#include "windows/wrong_match_chart.h"

#include "core/prize_levels.h"
#include "core/run_limits.h"
#include "ui/colours.h"

#include <QPainter>

#include <vector>

namespace brolvax {

namespace {

// The key names the best counts; the caption above the picture says they
// are numbers right.
QString levelName(int level)
{
    return level < kChanceLevelCount ? QString::number(kPrizeRights[level]) : QStringLiteral("färre");
}

// The key takes two lines, or three where the picture is narrow.
constexpr int kMostKeyLines = 3;

// The colour from `colour` towards `towards` that first stands at least 3:1
// from each of the pale colours.
QColor apartFrom(const QColor& colour, const QColor& towards, const QColor& pale, const QColor& otherPale)
{
    QColor result = colour;
    for (double share = 0.05; share <= 1.0; share += 0.05) {
        if (ui::contrastRatio(result, pale) >= 3.0 && ui::contrastRatio(result, otherPale) >= 3.0)
            break;
        result = ui::blend(colour, towards, share);
    }
    return result;
}

}  // namespace

WrongMatchChart::WrongMatchChart(QWidget* parent)
    : ui::Chart(parent)
{
}

void WrongMatchChart::setTable(const std::optional<WrongMatchTable>& table)
{
    table_ = table;
    update();
}

QSize WrongMatchChart::sizeHint() const
{
    return minimumSizeHint();
}

// A line for each of the 14 bars and the key's lines.
QSize WrongMatchChart::minimumSizeHint() const
{
    const int labelWidth = labelTextWidth() + 4 * gap();
    return {labelWidth + 16 * gap(), (kMatchCount + 1 + kMostKeyLines) * (fontMetrics().height() + gap())};
}

// The widest label, "13 fel", or "7 fel" in bold.
int WrongMatchChart::labelTextWidth() const
{
    QFont bold = font();
    bold.setBold(true);
    return std::max(fontMetrics().horizontalAdvance(QStringLiteral("13 fel")),
        QFontMetrics(bold).horizontalAdvance(QStringLiteral("%1 fel").arg(kChangeCount)));
}

int WrongMatchChart::lineStep() const
{
    const int keyLines = std::min(keyPlaces().back().y() + 1, kMostKeyLines);
    return std::max(1, height() / (kMatchCount + 1 + keyLines));
}

// The label starts a gap and a half in, on the mark's ground, and the bar
// two gaps after the widest label: no label touches its bar's outline.
QRect WrongMatchChart::barRect(int wrong) const
{
    const int line = lineStep();
    const int left = labelTextWidth() + 4 * gap();
    return QRect(left, wrong * line + gap(), width() - left - 2 * gap(), line - gap());
}

// Where each entry of the key starts: x and its line, an entry going on to
// the next line where the picture is too narrow for it.
std::array<QPoint, kChanceLevelCount + 1> WrongMatchChart::keyPlaces() const
{
    std::array<QPoint, kChanceLevelCount + 1> places;
    int x = gap();
    int keyLine = 0;
    for (int level = 0; level <= kChanceLevelCount; ++level) {
        const int entry = fontMetrics().height() + gap() + fontMetrics().horizontalAdvance(levelName(level));
        if (x > gap() && x + entry > width() - gap()) {
            x = gap();
            ++keyLine;
        }
        places[level] = QPoint(x, keyLine);
        x += entry + 2 * gap();
    }
    return places;
}

QRect WrongMatchChart::swatchRect(int level) const
{
    const int line = lineStep();
    const QPoint place = keyPlaces()[level];
    const int square = std::min(line - 4, fontMetrics().height());
    const int top = (kMatchCount + 1 + place.y()) * line + gap();
    return QRect(place.x(), top + (line - square) / 2, square, square);
}

// 13 right in the highlight colour and 12 right in a pale tint of it; 11
// right and fewer in a strong grey, 10 right in a pale one. A strong colour
// is taken towards the text colour until it stands 3:1 from both pale ones.
WrongMatchChart::Colours WrongMatchChart::colours() const
{
    const QColor highlight = palette().color(QPalette::Highlight);
    const QColor text = palette().color(QPalette::Text);
    const QColor base = palette().color(QPalette::Base);
    Colours c;
    c.paleTint = ui::blend(highlight, base, 0.75);
    c.paleGrey = ui::blend(text, base, 0.88);
    c.strongThirteen = apartFrom(highlight, text, c.paleTint, c.paleGrey);
    c.strongGrey = apartFrom(ui::blend(text, base, 0.5), text, c.paleTint, c.paleGrey);
    return c;
}

QColor WrongMatchChart::levelGround(int level) const
{
    const Colours c = colours();
    const QColor grounds[] = {c.strongThirteen, c.paleTint, c.strongGrey, c.paleGrey, c.strongGrey};
    return grounds[std::clamp(level, 0, kChanceLevelCount)];
}

// Stripes and dots in the colour of the other kind, so they show.
QBrush WrongMatchChart::levelPattern(int level) const
{
    const Colours c = colours();
    switch (level) {
    case 2:
        return QBrush(c.paleGrey, Qt::BDiagPattern);
    case 3:
        return QBrush(c.strongGrey, Qt::FDiagPattern);
    case 4:
        return QBrush(c.paleGrey, Qt::Dense6Pattern);
    default:
        return QBrush(Qt::NoBrush);
    }
}

void WrongMatchChart::paintLevel(QPainter& painter, int level, const QRect& area) const
{
    painter.fillRect(area, levelGround(level));
    const QBrush pattern = levelPattern(level);
    if (pattern.style() != Qt::NoBrush) {
        painter.setBrushOrigin(area.topLeft());
        painter.fillRect(area, pattern);
    }
}

void WrongMatchChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintGround(painter);
    const QColor text = palette().color(QPalette::Text);
    for (int e = 0; e <= kMatchCount && table_; ++e) {
        const QRect bar = barRect(e);
        const QRect label(gap(), bar.top() - gap() / 2, bar.left() - 3 * gap(), lineStep());
        QFont font = this->font();
        font.setBold(e == kChangeCount);
        painter.setFont(font);
        // Seven wrong, where 13 right is possible: its label in bold on a
        // tinted ground, unlike the frame of the keyboard's place.
        if (e == kChangeCount)
            painter.fillRect(label, markColour());
        painter.setPen(text);
        painter.drawText(label.adjusted(gap() / 2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
            QStringLiteral("%1 fel").arg(e));
        paintBar(painter, (*table_)[e], bar);
    }
    paintKey(painter);
}

// The key under the bars, each swatch painted as its parts are.
void WrongMatchChart::paintKey(QPainter& painter) const
{
    painter.setFont(font());
    const QColor text = palette().color(QPalette::Text);
    for (int level = 0; level <= kChanceLevelCount; ++level) {
        const QRect swatch = swatchRect(level);
        paintLevel(painter, level, swatch);
        painter.setPen(text);
        painter.drawRect(swatch.adjusted(0, 0, -1, -1));
        const int left = swatch.left() + fontMetrics().height() + gap();
        painter.drawText(QRect(left, swatch.center().y() - lineStep() / 2, width() - left, lineStep()),
            Qt::AlignLeft | Qt::AlignVCenter, levelName(level));
    }
}

// The bar's parts in the order 13, 12, 11, 10 right, fewer, each parted
// from the next by a line in the text colour, and the bar outlined from the
// ground.
void WrongMatchChart::paintBar(QPainter& painter, const WrongMatchLine& row, const QRect& bar) const
{
    int x = bar.left();
    int counted = 0;
    std::vector<int> edges;
    for (int level = 0; level <= kChanceLevelCount; ++level) {
        const int part = level < kChanceLevelCount ? row.byBest[kPrizeRights[level]]
                                                   : row.outcomes - row.atLeast(kPrizeRights.back());
        counted += part;
        const int right = bar.left() + int(double(bar.width()) * counted / std::max(1, row.outcomes) + 0.5);
        paintLevel(painter, level, QRect(x, bar.top(), right - x, bar.height()));
        if (part > 0 && counted < row.outcomes)
            edges.push_back(right);
        x = right;
    }
    painter.setPen(QPen(palette().color(QPalette::Text), 1));
    for (int edge : edges)
        painter.drawLine(edge, bar.top(), edge, bar.bottom());
    painter.drawRect(bar.adjusted(0, 0, -1, -1));
}

// The ground behind the label of seven wrong.
QColor WrongMatchChart::markColour() const
{
    return ui::blend(palette().color(QPalette::Highlight), palette().color(QPalette::Base), 0.7);
}

}  // namespace brolvax
