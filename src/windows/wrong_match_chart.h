#pragma once

#include "chance/chance_figures.h"
#include "ui/chart.h"

#include <QBrush>

#include <array>
#include <optional>

class QPainter;

namespace brolvax {

// For every number of wrong matches in the base row one bar, split by the
// best count of its outcomes: 13, 12, 11, 10 right and fewer. The bar of
// seven wrong, where 13 right is possible, is marked.
//
// The parts do not lean on colour alone: they are strong and pale by turns,
// each at least 3:1 from the next, and the parts of one kind are told apart
// by their patterns (13 right plain, 11 right striped one way, fewer
// dotted; 12 right plain, 10 right striped the other way), so that every
// entry of the key differs from every other by contrast or by pattern.
class WrongMatchChart final : public ui::Chart {
public:
    explicit WrongMatchChart(QWidget* parent = nullptr);

    void setTable(const std::optional<WrongMatchTable>& table);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Where the bar of e wrong and the key's swatch of a level (0 for 13
    // right ... 4 for fewer) are painted.
    QRect barRect(int wrong) const;
    QRect swatchRect(int level) const;
    // The part of a level: its ground, and a pattern over it, or none.
    QColor levelGround(int level) const;
    QBrush levelPattern(int level) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Colours {
        QColor strongThirteen;
        QColor strongGrey;
        QColor paleTint;
        QColor paleGrey;
    };
    Colours colours() const;
    int lineStep() const;
    int labelTextWidth() const;
    std::array<QPoint, kChanceLevelCount + 1> keyPlaces() const;
    void paintLevel(QPainter& painter, int level, const QRect& area) const;
    void paintBar(QPainter& painter, const WrongMatchLine& row, const QRect& bar) const;
    void paintKey(QPainter& painter) const;
    QColor markColour() const;

    std::optional<WrongMatchTable> table_;
};

}  // namespace brolvax
