#pragma once

class QWidget;

namespace brolvax::ui {

// A window that opens over another and takes all input while it is open
// (Statistik, Vinstchans) is a dialog to a screen reader, and a modal one,
// where the windows it comes from are plain windows. The role is looked at
// on every call, so a window is marked once its form is built and is a
// dialog whenever it is open over another. Installed once, before the first
// window is built.
void installDialogAccessibility();
void markAsDialog(QWidget* form);

}  // namespace brolvax::ui
