#pragma once

#include "core/signs.h"
#include "ui/chart.h"

#include <array>

namespace brolvax::ui {

// How many rows hold 0, 1, ..., 13 of each sign, by sign code.
using SpreadCounts = std::array<std::array<int, kMatchCount + 1>, 3>;

// A small histogram per sign, one under the other: a column per number of
// that sign in a row (0 to 13), its bar as high as its share of the highest
// count of the three, and the count written above the bar.
class SpreadChart final : public Chart {
    Q_OBJECT
public:
    explicit SpreadChart(QWidget* parent = nullptr);

    void setSpread(const SpreadCounts& spread);
    const SpreadCounts& spread() const { return spread_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int nameWidth() const;
    int cellWidth() const;
    int rowHeight() const;

    SpreadCounts spread_ {};
};

}  // namespace brolvax::ui
