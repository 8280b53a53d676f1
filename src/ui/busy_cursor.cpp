/*
 * Pushes and pops Qt's override cursor stack, so each true needs one false.
 */
#include "ui/busy_cursor.h"

#include <QGuiApplication>

namespace brolvax::ui {

void showBusyCursor(bool waiting)
{
    if (waiting)
        QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}

}  // namespace brolvax::ui
