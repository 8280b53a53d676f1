#pragma once

#include <vector>

class QWidget;

namespace brolvax::ui {

// Chains the Tab order through the controls in the given order.
void setTabOrder(const std::vector<QWidget*>& controls);

}  // namespace brolvax::ui
