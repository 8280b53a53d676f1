#pragma once

#include <QScrollBar>

namespace brolvax::ui {

// The horizontal scroll bar the windows use to choose a sign, a count or a
// result: a dragged thumb reports its change once released, Tab reaches it,
// and the arrow keys, Home and End move it (a plain scroll bar ignores keys).
// A frame shows when it has the focus.
class Selector : public QScrollBar {
    Q_OBJECT
public:
    Selector(const QString& objectName, int maximum, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace brolvax::ui
