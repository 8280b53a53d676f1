// The pictures of the statistics: their colours read in light and dark
// palettes, their bars are as long as the figures say, and screen readers
// see them as charts with their figures.

#include "ui/bar_chart.h"
#include "ui/layout.h"
#include "ui/match_signs_chart.h"
#include "ui/spread_chart.h"
#include "ui/win_curve_chart.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QStyle>
#include <QTest>

using namespace brolvax;
using namespace brolvax::ui;

namespace {

int luminance(const QColor& c)
{
    return (299 * c.red() + 587 * c.green() + 114 * c.blue()) / 1000;
}

int distance(const QColor& a, const QColor& b)
{
    const int r = a.red() - b.red(), g = a.green() - b.green(), bl = a.blue() - b.blue();
    return int(std::sqrt(double(r * r + g * g + bl * bl)));
}

QPalette darkPalette()
{
    QPalette p;
    p.setColor(QPalette::Window, QColor(53, 53, 53));
    p.setColor(QPalette::WindowText, Qt::white);
    p.setColor(QPalette::Base, QColor(35, 35, 35));
    p.setColor(QPalette::Text, Qt::white);
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Mid, QColor(80, 80, 80));
    return p;
}

QPalette highContrastPalette()
{
    QPalette p;
    p.setColor(QPalette::Base, Qt::black);
    p.setColor(QPalette::Text, Qt::white);
    p.setColor(QPalette::Highlight, QColor(255, 255, 0));
    return p;
}

QImage pictureOf(QWidget& chart, int width)
{
    chart.resize(width, chart.minimumSizeHint().height());
    QImage image(chart.size(), QImage::Format_RGB32);
    chart.render(&image);
    return image;
}

// The runs of pixels of the colour along line y, as [left, right) pairs.
QList<QPair<int, int>> runsOf(const QImage& image, int y, const QColor& colour)
{
    QList<QPair<int, int>> runs;
    for (int x = 0; x < image.width(); ++x) {
        if (image.pixel(x, y) != colour.rgb())
            continue;
        if (!runs.isEmpty() && runs.last().second == x)
            runs.last().second = x + 1;
        else
            runs.append({x, x + 1});
    }
    return runs;
}

// From the first to the last pixel of the colour along line y: the length
// of a part whose fill is striped.
int spanOf(const QImage& image, int y, const QColor& colour)
{
    const QList<QPair<int, int>> runs = runsOf(image, y, colour);
    return runs.isEmpty() ? 0 : runs.last().second - runs.first().first;
}

int pixelsOf(const QImage& image, int y, const QColor& colour)
{
    int count = 0;
    for (const auto& run : runsOf(image, y, colour))
        count += run.second - run.first;
    return count;
}

}  // namespace

class TestCharts : public QObject {
    Q_OBJECT

private slots:
    void coloursRead_data();
    void coloursRead();
    void matchBarSplitByShares();
    void spreadBarsAsLongAsCounts();
    void barsAsLongAsValues();
    void seenAsCharts();
    void tooSmallAPlaceIsCaught();
    void winCurveSteps_data();
    void winCurveSteps();
    void winCurveDrawn_data();
    void winCurveDrawn();
};

void TestCharts::coloursRead_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("light") << QApplication::style()->standardPalette();
    QTest::newRow("dark") << darkPalette();
    QTest::newRow("high contrast") << highContrastPalette();
}

// The three sign colours stand apart from each other and from the ground,
// and the letters written on them stand out.
void TestCharts::coloursRead()
{
    QFETCH(QPalette, palette);
    MatchSignsChart chart;
    chart.setPalette(palette);
    const QList<QColor> fills
        = {palette.color(QPalette::Base), chart.signColour(0), chart.signColour(1), chart.signColour(2)};
    for (int a = 0; a < fills.size(); ++a) {
        for (int b = a + 1; b < fills.size(); ++b)
            QVERIFY2(distance(fills[a], fills[b]) >= 60,
                qPrintable(QStringLiteral("fills %1 and %2").arg(a).arg(b)));
        QVERIFY2(std::abs(luminance(chart.textOn(fills[a])) - luminance(fills[a])) >= 100,
            qPrintable(QStringLiteral("text on fill %1").arg(a)));
    }
}

void TestCharts::matchBarSplitByShares()
{
    MatchSignsChart chart;
    std::array<MatchSignsLine, kMatchCount> lines {};
    lines[0].rows = {200, 100, 100};
    lines[1].rows = {0, 0, 40};
    chart.setLines(lines);
    const QImage image = pictureOf(chart, 900);
    // A heading line, then a line per match: look halfway down each.
    const int lineHeight = image.height() / (kMatchCount + 2);
    const int first = lineHeight * 3 / 2;
    const int ones = pixelsOf(image, first, chart.signColour(0));
    const int crosses = pixelsOf(image, first, chart.signColour(1));
    // The part of "2" is striped.
    const int twos = spanOf(image, first, chart.signColour(2));
    QVERIFY2(crosses > 50, qPrintable(QString::number(crosses)));
    // The letter written on each part takes a few pixels from it.
    QVERIFY2(std::abs(ones - 2 * crosses) <= 12, qPrintable(QStringLiteral("%1 %2").arg(ones).arg(crosses)));
    QVERIFY2(std::abs(twos - crosses) <= 12, qPrintable(QStringLiteral("%1 %2").arg(twos).arg(crosses)));

    // A match where every row holds "2" is one part as long as the whole bar.
    const int second = first + lineHeight;
    QCOMPARE(pixelsOf(image, second, chart.signColour(0)), 0);
    QVERIFY(std::abs(spanOf(image, second, chart.signColour(2)) - (ones + crosses + twos)) <= 12);
    // A match of no rows has no bar.
    for (int code = 0; code < 3; ++code)
        QCOMPARE(pixelsOf(image, second + lineHeight, chart.signColour(code)), 0);
}

void TestCharts::spreadBarsAsLongAsCounts()
{
    SpreadChart chart;
    SpreadCounts spread {};
    spread[0][6] = 20;
    spread[0][7] = 10;
    spread[2][13] = 5;
    chart.setSpread(spread);
    const QImage image = pictureOf(chart, 700);
    // A heading line, then a line for each number 0 to 13.
    const int lineHeight = image.height() / (kMatchCount + 2);
    const auto middleOf = [&](int n) { return (n + 1) * lineHeight + lineHeight / 2; };

    const int six = pixelsOf(image, middleOf(6), chart.signColour(0));
    const int seven = pixelsOf(image, middleOf(7), chart.signColour(0));
    QVERIFY2(
        six > 50 && std::abs(six - 2 * seven) <= 1, qPrintable(QStringLiteral("%1 %2").arg(six).arg(seven)));
    for (int n : {0, 5, 8, 13})
        QCOMPARE(pixelsOf(image, middleOf(n), chart.signColour(0)), 0);

    // The twos' one bar, striped, stands on line 13, in the twos' column
    // right of the ones'.
    const auto twos = runsOf(image, middleOf(13), chart.signColour(2));
    QVERIFY(!twos.isEmpty());
    const auto ones = runsOf(image, middleOf(6), chart.signColour(0));
    QVERIFY(twos.first().first > ones[0].second);
    QVERIFY(std::abs(spanOf(image, middleOf(13), chart.signColour(2)) - six / 4) <= 2);
}

void TestCharts::barsAsLongAsValues()
{
    BarChart chart;
    chart.setBars({{QStringLiteral("13 rätt"), 0}, {QStringLiteral("12 rätt"), 5},
        {QStringLiteral("Färre än 10 rätt"), 10}, {QStringLiteral("11 rätt"), 1}});
    const QImage image = pictureOf(chart, 600);
    const QColor fill = chart.barColour();
    const int lineHeight = (image.height() - 4) / 4;
    QList<int> lengths;
    for (int i = 0; i < 4; ++i)
        lengths.append(pixelsOf(image, 2 + i * lineHeight + lineHeight / 2, fill));
    QCOMPARE(lengths[0], 0);
    QVERIFY2(std::abs(lengths[2] - 2 * lengths[1]) <= 1,
        qPrintable(QStringLiteral("%1 %2").arg(lengths[1]).arg(lengths[2])));
    // The longest bar leaves room for its value inside the picture.
    QVERIFY(lengths[2] > 300 && lengths[2] < 600 - 40);
    // A small value still shows a bar.
    QVERIFY(lengths[3] >= 1);
}

void TestCharts::seenAsCharts()
{
    QWidget window;
    auto* chart = new BarChart(&window);
    chart->setAccessibleName(QStringLiteral("Antal rätt"));
    chart->setAccessibleDescription(QStringLiteral("13 rätt: 0\n12 rätt: 1"));
    auto* spread = new SpreadChart(&window);
    auto* curve = new WinCurveChart(&window);
    for (QWidget* widget :
        {static_cast<QWidget*>(chart), static_cast<QWidget*>(spread), static_cast<QWidget*>(curve)}) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::Chart);
    }
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(chart);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Antal rätt"));
    QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("13 rätt: 0\n12 rätt: 1"));
}

// The layout check that keeps texts whole also keeps every picture at its
// least size, so a picture placed too small raises the layout scale.
void TestCharts::tooSmallAPlaceIsCaught()
{
    QWidget client;
    auto* chart = new BarChart(&client);
    chart->setBars({{QStringLiteral("Färre än 10 rätt"), 19}});
    const QSize least = chart->minimumSizeHint();
    const int width = int(least.width() * ui::kTwipsPerPixel);
    const int height = int(least.height() * ui::kTwipsPerPixel);
    ui::place(chart, 0, 0, width / 2, height);
    QVERIFY(!ui::wholeTextFits(chart, chart->size()));
    QVERIFY(ui::scaleNeededFor(&client) >= 1.95);
    ui::place(chart, 0, 0, width + 15, height + 15);
    QVERIFY(ui::wholeTextFits(chart, chart->size()));
    QCOMPARE(ui::scaleNeededFor(&client), 1.0);
}

namespace {

// 15 kr or more with 30 %, 100 kr or more with 10 %, 2 500 kr with 1 %.
const std::vector<WinStep> kSteps {{15, 0.3}, {100, 0.1}, {2500, 0.01}};

}  // namespace

void TestCharts::winCurveSteps_data()
{
    QTest::addColumn<double>("kronor");
    QTest::addColumn<double>("chance");
    QTest::newRow("below the least prize") << 5.0 << 0.3;
    QTest::newRow("at a step") << 15.0 << 0.3;
    // Winning at least 16 kr is winning the next step, 100 kr.
    QTest::newRow("just above a step") << 16.0 << 0.1;
    QTest::newRow("at the next step") << 100.0 << 0.1;
    QTest::newRow("at the largest win") << 2500.0 << 0.01;
    QTest::newRow("above the largest win") << 2501.0 << 0.0;
}

void TestCharts::winCurveSteps()
{
    QFETCH(double, kronor);
    QFETCH(double, chance);
    WinCurveChart chart;
    chart.setSteps(kSteps);
    QCOMPARE(chart.chanceOfAtLeast(kronor), chance);
}

void TestCharts::winCurveDrawn_data()
{
    coloursRead_data();
}

// The line is drawn in the text colour at the height of each step, lower
// for more kronor, and a step spans the same width for the same ratio of
// kronor: the kronor axis is logarithmic.
void TestCharts::winCurveDrawn()
{
    QFETCH(QPalette, palette);
    WinCurveChart chart;
    chart.setPalette(palette);
    chart.setSteps(kSteps);
    const QImage image = pictureOf(chart, 400);
    const QColor text = palette.color(QPalette::Text);
    const QColor base = palette.color(QPalette::Base);
    QVERIFY(distance(text, base) >= 150);
    const auto lineAt = [&](double kronor) {
        const QPoint point = chart.pointAtForTesting(kronor);
        for (int dy = -1; dy <= 1; ++dy) {
            if (distance(QColor(image.pixel(point.x(), point.y() + dy)), text) < 60)
                return true;
        }
        return false;
    };
    QVERIFY(lineAt(30));
    QVERIFY(lineAt(1000));
    QVERIFY(chart.pointAtForTesting(30).y() < chart.pointAtForTesting(1000).y());
    QVERIFY(chart.pointAtForTesting(1000).y() < chart.pointAtForTesting(2500).y() + 1);
    // 15 to 100 kr and 100 to 1 000 kr stand as far apart as their ratios' logarithms.
    const double lowSpan = chart.pointAtForTesting(100).x() - chart.pointAtForTesting(15).x();
    const double decade = chart.pointAtForTesting(1000).x() - chart.pointAtForTesting(100).x();
    QVERIFY(std::abs(decade - lowSpan * std::log(10.0) / std::log(100.0 / 15)) <= 2);
}

QTEST_MAIN(TestCharts)
#include "test_charts.moc"
