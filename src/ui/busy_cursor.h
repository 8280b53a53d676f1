#pragma once

namespace brolvax::ui {

// The busy cursor over every window of the program while it waits, set
// when a wait begins and taken back when it ends: a save or a read of a day
// waiting for another program's save to let go of the folder.
void showBusyCursor(bool waiting);

}  // namespace brolvax::ui
