#pragma once

namespace brolvax::ui {

// A label that carries an accessible name of its own ("Antal rader som
// skapats") keeps that name and offers what it shows as its accessible text,
// so a screen reader can say both: "Antal rader som skapats: 28". Labels
// without such a name are left as Qt makes them (their text is their name).
// Installed once, before the first window is built.
void installLabelAccessibility();

}  // namespace brolvax::ui
