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

    // The fill of the sign of code 0 "1", 1 "X", 2 "2": the highlight
    // colour, a tint of it and a grey, three steps apart in any palette.
    QColor signColour(int code) const;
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
