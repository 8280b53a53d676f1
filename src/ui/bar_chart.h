#pragma once

#include "ui/chart.h"

#include <QList>
#include <QString>

namespace brolvax::ui {

struct Bar {
    QString name;
    int value = 0;
};

// Bars lying side by side, one a line: the name, a bar as long as its
// share of the largest value, and the value.
class BarChart final : public Chart {
    Q_OBJECT
public:
    explicit BarChart(QWidget* parent = nullptr);

    void setBars(const QList<Bar>& bars);
    const QList<Bar>& barsForTesting() const { return bars_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int nameWidth() const;
    int valueWidth() const;

    QList<Bar> bars_;
};

}  // namespace brolvax::ui
