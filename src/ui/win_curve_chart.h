#pragma once

#include "ui/chart.h"

#include <vector>

namespace brolvax::ui {

// One step of the curve: the chance of winning at least `kronor`, which is
// the chance of winning anything above the step before.
struct WinStep {
    double kronor = 0;
    double chance = 0;
};

// The chance of winning at least X kronor, for X from the least prize to
// the largest win, as a step line over a logarithmic kronor axis. The
// area under the line is filled with a tint, the line drawn in the text
// colour, so it reads in a light and a dark palette alike.
class WinCurveChart final : public Chart {
    Q_OBJECT
public:
    explicit WinCurveChart(QWidget* parent = nullptr);

    // The steps by rising kronor, their chances falling; nothing to draw
    // while there are none.
    void setSteps(std::vector<WinStep> steps);
    const std::vector<WinStep>& stepsForTesting() const { return steps_; }

    // The chance of winning at least `kronor`, as the line shows it.
    double chanceOfAtLeast(double kronor) const;

    // Where the line stands at `kronor` on the picture, for tests that look
    // at what is drawn.
    QPoint pointAtForTesting(double kronor) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect plotArea() const;
    double highestChance() const;
    double leastKronor() const;
    double mostKronor() const;
    int xOf(double kronor, const QRect& area) const;
    int yOf(double chance, const QRect& area) const;

    std::vector<WinStep> steps_;
};

}  // namespace brolvax::ui
