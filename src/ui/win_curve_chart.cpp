#include "ui/win_curve_chart.h"

#include "ui/colours.h"

#include <QLocale>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace brolvax::ui {

namespace {

// Whole kronor in groups of three, as on a price tag: "10 000".
QString axisKronor(double kronor)
{
    static const QLocale swedish(QLocale::Swedish, QLocale::Sweden);
    return swedish.toString(static_cast<qlonglong>(std::llround(kronor)));
}

QString axisPerCent(double chance)
{
    const double perCent = 100 * chance;
    const int decimals = perCent >= 10 || perCent == 0 ? 0 : perCent >= 1 ? 1 : 2;
    return QString::number(perCent, 'f', decimals).replace(u'.', u',') + QStringLiteral(" %");
}

// The top of the chance axis: the next of 1, 2 and 5 times a power of ten
// at or above the highest chance.
double niceTop(double chance)
{
    if (!(chance > 0))
        return 1;
    const double power = std::pow(10.0, std::floor(std::log10(chance)));
    for (const double step : {1.0, 2.0, 5.0, 10.0}) {
        if (step * power >= chance * (1 - 1e-12))
            return std::min(1.0, step * power);
    }
    return 1;
}

}  // namespace

WinCurveChart::WinCurveChart(QWidget* parent)
    : Chart(parent)
{
}

void WinCurveChart::setSteps(std::vector<WinStep> steps)
{
    steps_ = std::move(steps);
    update();
}

double WinCurveChart::chanceOfAtLeast(double kronor) const
{
    // Winning at least X is winning at least the first step at or above X;
    // above the last step nothing is won.
    const auto step = std::lower_bound(
        steps_.begin(), steps_.end(), kronor, [](const WinStep& s, double k) { return s.kronor < k; });
    return step == steps_.end() ? 0 : step->chance;
}

double WinCurveChart::highestChance() const
{
    return steps_.empty() ? 0 : steps_.front().chance;
}

double WinCurveChart::leastKronor() const
{
    return steps_.empty() ? 1 : std::max(1.0, steps_.front().kronor);
}

double WinCurveChart::mostKronor() const
{
    // A single step still spans a decade, so the picture has a width.
    return steps_.empty() ? 10 : std::max(10 * leastKronor(), steps_.back().kronor);
}

QRect WinCurveChart::plotArea() const
{
    const int left = fontMetrics().horizontalAdvance(QStringLiteral("100 %")) + 3 * gap();
    const int right = fontMetrics().horizontalAdvance(QStringLiteral("100 000 000")) / 2 + gap();
    const int top = fontMetrics().height() / 2 + gap();
    const int bottom = lineHeight() + gap();
    return rect().adjusted(left, top, -right, -bottom);
}

int WinCurveChart::xOf(double kronor, const QRect& area) const
{
    const double from = std::log(leastKronor());
    const double to = std::log(mostKronor());
    const double share = (std::log(std::max(kronor, leastKronor())) - from) / (to - from);
    return area.left() + int(std::lround(std::clamp(share, 0.0, 1.0) * area.width()));
}

int WinCurveChart::yOf(double chance, const QRect& area) const
{
    const double share = std::clamp(chance / niceTop(highestChance()), 0.0, 1.0);
    return area.bottom() - int(std::lround(share * area.height()));
}

QPoint WinCurveChart::pointAtForTesting(double kronor) const
{
    const QRect area = plotArea();
    return QPoint(xOf(kronor, area), yOf(chanceOfAtLeast(kronor), area));
}

QSize WinCurveChart::minimumSizeHint() const
{
    return QSize(fontMetrics().horizontalAdvance(QStringLiteral("100 000 000")) * 4, lineHeight() * 5);
}

QSize WinCurveChart::sizeHint() const
{
    return QSize(minimumSizeHint().width() * 2, lineHeight() * 8);
}

void WinCurveChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintGround(painter);
    if (steps_.empty())
        return;
    const QPalette& p = palette();
    const QRect area = plotArea();
    const QColor text = p.color(QPalette::Text);
    const QColor quiet = blend(text, p.color(QPalette::Base), 0.75);
    const int h = fontMetrics().height();

    // The chance axis: its top, half of it and 0, with a faint line across.
    const double top = niceTop(highestChance());
    for (const double chance : {0.0, top / 2, top}) {
        const int y = yOf(chance, area);
        painter.setPen(quiet);
        painter.drawLine(area.left(), y, area.right(), y);
        painter.setPen(text);
        painter.drawText(QRect(gap(), y - h / 2, area.left() - 2 * gap(), h),
            Qt::AlignRight | Qt::AlignVCenter, axisPerCent(chance));
    }
    // The kronor axis: the least prize, then every power of ten.
    std::vector<double> ticks {leastKronor()};
    for (double tick = std::pow(10.0, std::ceil(std::log10(leastKronor()) + 1e-9)); tick <= mostKronor();
         tick *= 10)
        ticks.push_back(tick);
    int lastRight = -1;
    for (const double tick : ticks) {
        const int x = xOf(tick, area);
        painter.setPen(quiet);
        painter.drawLine(x, area.top(), x, area.bottom());
        const QString label = axisKronor(tick);
        const int w = fontMetrics().horizontalAdvance(label);
        const int left = std::clamp(x - w / 2, 0, width() - w);
        // Labels that would run into the one before are left out.
        if (left <= lastRight + gap())
            continue;
        painter.setPen(text);
        painter.drawText(QRect(left, area.bottom() + gap(), w, h), Qt::AlignCenter, label);
        lastRight = left + w;
    }

    // The step line, a pixel column at a time: the curve may have a step
    // for every outcome, the picture needs one for every column.
    const auto kronorAt = [&](int x) {
        const double share = double(x - area.left()) / std::max(1, area.width());
        return std::exp(std::log(leastKronor()) + share * (std::log(mostKronor()) - std::log(leastKronor())));
    };
    const int start = xOf(steps_.front().kronor, area);
    const int end = xOf(mostKronor(), area);
    int y = yOf(chanceOfAtLeast(steps_.front().kronor), area);
    QPainterPath line;
    line.moveTo(start, y);
    for (int x = start + 1; x <= end; ++x) {
        const int next = yOf(chanceOfAtLeast(kronorAt(x)), area);
        if (next != y) {
            line.lineTo(x, y);
            line.lineTo(x, next);
            y = next;
        }
    }
    line.lineTo(end, y);
    QPainterPath filled = line;
    filled.lineTo(end, area.bottom());
    filled.lineTo(start, area.bottom());
    filled.closeSubpath();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(filled, blend(p.color(QPalette::Highlight), p.color(QPalette::Base), 0.55));
    painter.setPen(QPen(text, std::max(2, h / 8)));
    painter.drawPath(line);
}

}  // namespace brolvax::ui
