#pragma once

#include "core/signs.h"
#include "ui/chart.h"

#include <array>

namespace brolvax::ui {

// How many rows hold 0, 1, ..., 13 of each sign, by sign code.
using SpreadCounts = std::array<std::array<int, kMatchCount + 1>, kSignCount>;

// A line for each number of a sign in a row (0 to 13), and on it a column
// per sign: a bar as long as its share of the highest count of the three,
// and the count. Its 15 lines (a heading and 0 to 13) stand as high as the
// per-match picture beside it.
class SpreadChart final : public Chart {
    Q_OBJECT
public:
    explicit SpreadChart(QWidget* parent = nullptr);

    void setSpread(const SpreadCounts& spread);
    const SpreadCounts& spreadForTesting() const { return spread_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The bar of the rows holding n of the sign of the code, empty for none.
    QRect barRect(int code, int n) const;
    // Where the count of the rows holding n of the sign of the code is
    // written: right of its bar.
    QRect countRect(int code, int n) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int numberWidth() const;
    int countWidth() const;
    int columnWidth() const;
    // How long the bar of a count is drawn: at least a pixel for any count above 0.
    int barLength(int count) const;

    SpreadCounts spread_ {};
};

}  // namespace brolvax::ui
