#pragma once

class QWidget;

namespace brolvax::ui {

// Chains the Tab order of the controls on a client area as the window reads:
// top to bottom, and left to right within a line.
void setTabOrderByPosition(QWidget* client);

}  // namespace brolvax::ui
