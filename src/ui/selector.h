#pragma once

#include <QScrollBar>
#include <QStringList>

namespace brolvax::ui {

// The horizontal scroll bar the windows use to choose a sign, a count or a
// result: a dragged thumb reports its change once released, Tab reaches it,
// and the arrow keys, Home and End move it (a plain scroll bar ignores keys).
//
// A selector may name its values ("1", "X", "2" for a sign). Then typing a
// value's name (either case) moves the selector there and asks the window to
// move the focus on, so a whole row is typed as one key a match; and a
// screen reader hears the name instead of the raw number.
class Selector : public QScrollBar {
    Q_OBJECT
public:
    Selector(const QString& objectName, int maximum, QWidget* parent);

    // One text per value, 0 to maximum; empty for a selector of plain numbers.
    void setValueTexts(const QStringList& texts);
    // What the value means: its name, or the number itself.
    QString valueText() const;
    // What a screen reader hears after the value, until it is set anew:
    // what the window shows of the value beside the selector ("ej klar").
    void setValueNote(const QString& note);

signals:
    // A value was typed; the change rule (if the value changed) has run.
    void valueTyped();
    // Return or Enter was pressed on the selector.
    void returnPressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void sliderChange(SliderChange change) override;

private:
    int valueOfTypedText(const QString& typed) const;
    void describeValue();

    QStringList valueTexts_;
    QString valueNote_;
};

}  // namespace brolvax::ui
