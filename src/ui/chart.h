#pragma once

#include <QColor>
#include <QWidget>

class QPainter;

namespace brolvax::ui {

// A picture of figures, drawn with QPainter in the colours of the widget's
// palette so that it reads in a light and a dark palette alike. Its sizes
// come from the font, so it fits whatever the layout scale gives it; its
// accessible description carries the same figures as words, and screen
// readers see it as a chart.
class Chart : public QWidget {
    Q_OBJECT
public:
    explicit Chart(QWidget* parent = nullptr);

    // The fill of a plain bar: the highlight colour, at least 3:1 from the
    // picture's ground.
    QColor barColour() const;
    // The fill of the sign of code 0 "1", 1 "X", 2 "2": the bar colour, a
    // strong shade towards the text and a grey. Each stands at least 3:1
    // from the ground, and "X" at least 3:1 from the two others, so that
    // the parts of a bar stand apart in any palette; "1" and "2", alike in
    // lightness, meet only where no row holds "X", and "2" is striped.
    QColor signColour(int code) const;
    // A sign's part or key: its fill, with the stripes of "2" over it.
    void paintSign(QPainter& painter, const QRect& area, int code) const;
    // Text or base colour, whichever stands out more on the fill, or black
    // or white where neither is readable on it.
    QColor textOn(const QColor& fill) const;

protected:
    // The height of one line of text with a little air: the unit every
    // picture lays itself out in.
    int lineHeight() const;
    int gap() const;
    // The picture's ground: the base colour inside a thin frame.
    void paintGround(QPainter& painter) const;
};

}  // namespace brolvax::ui
