#pragma once

#include "core/signs.h"
#include "ui/chart.h"

#include <array>

namespace brolvax::ui {

// One match of the created rows: how many hold "1", "X" and "2" there, the
// same as the texts to write beside the bar, the grundrad sign and a lock.
struct MatchSignsLine {
    std::array<int, kSignCount> rows {};
    std::array<QString, kSignCount> texts;  // "12 (42,9 %)"
    int baseCode = -1;
    bool locked = false;
};

// A line per match: its number, the grundrad sign in a box, a padlock when
// the match was locked, one bar split by the shares of "1", "X" and "2"
// with the grundrad sign's part framed, and the three counts with shares.
class MatchSignsChart final : public Chart {
    Q_OBJECT
public:
    explicit MatchSignsChart(QWidget* parent = nullptr);

    void setLines(const std::array<MatchSignsLine, kMatchCount>& lines);
    const std::array<MatchSignsLine, kMatchCount>& linesForTesting() const { return lines_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The bar of the match of index i (0..12), its parts side by side.
    QRect barRect(int i) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Columns {
        int number, sign, lock, bar, texts;  // left edges
        int textWidth;
    };
    Columns columns(int width) const;
    int fixedWidth() const;
    QRect textColumn(const Columns& c, int code, int top) const;
    void paintHeading(QPainter& painter, const Columns& c) const;
    void paintMatchLine(QPainter& painter, const Columns& c, int i) const;
    void paintBar(QPainter& painter, const QRect& bar, const MatchSignsLine& line) const;
    void paintKey(QPainter& painter, const Columns& c) const;
    void paintLock(QPainter& painter, const QRect& box) const;

    std::array<MatchSignsLine, kMatchCount> lines_ {};
};

}  // namespace brolvax::ui
