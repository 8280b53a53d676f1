#pragma once

#include <QString>

class QLabel;

namespace brolvax::ui {

// A label that shows a value tells a screen reader what it shows together
// with what the value is: "Antal rader som skapats: 28", or only
// "Antal rader som skapats" while it is empty.

// Sets what the label's value is; the label keeps it.
void setValueName(QLabel* label, const QString& name);

// Shows the value, and says it.
void showValue(QLabel* label, const QString& value);

}  // namespace brolvax::ui
