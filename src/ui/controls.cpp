#include "ui/controls.h"

#include "core/signs.h"
#include "ui/layout.h"

#include <QLabel>
#include <QPushButton>

namespace brolvax::ui {

QLabel* makeLabel(
    QWidget* parent, const char* name, const QString& text, int left, int top, int width, int height)
{
    auto label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    place(label, left, top, width, height);
    return label;
}

QPushButton* makeButton(
    QWidget* parent, const char* name, const QString& text, int left, int top, int width, int height)
{
    auto button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    // Enter in the text boxes must not press a button of its own accord.
    button->setAutoDefault(false);
    place(button, left, top, width, height);
    return button;
}

int matchLineTop(int firstTop, int match)
{
    return firstTop + 240 * (match - 1) + 120 * (blockOfMatch(match) - 1);
}

}  // namespace brolvax::ui
