/*
 * Keeps the wrong-input mark as a dynamic property on the box itself, touching it only on a
 * change.
 */
#include "ui/input_mark.h"

#include <QVariant>
#include <QWidget>

namespace brolvax::ui {

namespace {

constexpr char kWrongInputProperty[] = "brolvaxWrongInput";

}  // namespace

void markWrongInput(QWidget* box, const QString& hint)
{
    const bool wrong = !hint.isEmpty();
    if (isMarkedWrong(box) != wrong) {
        box->setProperty(kWrongInputProperty, wrong);
        box->update();
    }
    // Checked apart from the mark, since a box already marked may get another hint.
    if (box->accessibleDescription() != hint)
        box->setAccessibleDescription(hint);
}

bool isMarkedWrong(const QWidget* box)
{
    return box && box->property(kWrongInputProperty).toBool();
}

}  // namespace brolvax::ui
