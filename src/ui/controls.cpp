/*
 * Builds labels and push buttons as children of the given widget, each with an object name and a
 * place in twips. The overloads taking four numbers pack them into a QRect and forward, so each
 * kind is set up in one place. Two helpers work on what is already placed.
 */
#include "ui/controls.h"

#include "core/signs.h"
#include "ui/appearance.h"
#include "ui/layout.h"
#include "ui/spoken_value.h"

#include <QLabel>
#include <QPushButton>
#include <QShortcut>

namespace brolvax::ui {

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const QRect& twips)
{
    auto label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    place(label, twips);
    return label;
}

QLabel* makeLabel(
    QWidget* parent, const char* name, const QString& text, int left, int top, int width, int height)
{
    return makeLabel(parent, name, text, QRect(left, top, width, height));
}

QPushButton* makeButton(
    QWidget* parent, const char* name, const QString& text, int left, int top, int width, int height)
{
    return makeButton(parent, name, text, QRect(left, top, width, height));
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& text, const QRect& twips)
{
    auto button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    // Return or Enter presses the button that has the focus, as Space does.
    // The windows are no dialogs, so Return in a text box presses nothing of
    // its own accord; a window says where it leads.
    button->setAutoDefault(true);
    place(button, twips);
    return button;
}

QLabel* makeValueLabel(QWidget* parent, const QString& name, const QString& valueName, const QString& longest,
    int left, int top, int width, int height, ValueBorder border)
{
    return makeValueLabel(parent, name, valueName, longest, QRect(left, top, width, height), border);
}

QLabel* makeValueLabel(QWidget* parent, const QString& name, const QString& valueName, const QString& longest,
    const QRect& twips, ValueBorder border)
{
    auto label = new QLabel(parent);
    label->setObjectName(name);
    if (border == ValueBorder::Single)
        giveSingleBorder(label);
    setValueName(label, valueName);
    setLongestText(label, longest);
    place(label, twips);
    return label;
}

// The shortcut belongs to the window the button is in at the time of the call, so the button must
// be in its final window first. A disabled button ignores click(). Calling this twice for one
// window makes Escape ambiguous, and then neither shortcut is activated.
void pressOnEscape(QPushButton* button)
{
    auto escape = new QShortcut(QKeySequence(Qt::Key_Escape), button->window());
    QObject::connect(escape, &QShortcut::activated, button, &QPushButton::click);
}

// Matches and blocks both count from 1, so match 1 in block 1 stays put; match 6 in block 2 would
// move 240 * 5 + 120 = 1320 twips.
QRect atMatchLine(const QRect& firstLine, int match)
{
    return firstLine.translated(0, 240 * (match - 1) + 120 * (blockOfMatch(match) - 1));
}

}  // namespace brolvax::ui
