/*
 * Links neighbouring controls pairwise in Tab order; fewer than two links nothing.
 */
#include "ui/tab_order.h"

#include <QWidget>

namespace brolvax::ui {

void setTabOrder(const std::vector<QWidget*>& controls)
{
    for (size_t i = 1; i < controls.size(); ++i)
        QWidget::setTabOrder(controls[i - 1], controls[i]);
}

}  // namespace brolvax::ui
