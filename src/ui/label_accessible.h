#pragma once

namespace brolvax::ui {

// A label that carries an accessible name of its own ("Antal rader som
// skapats") keeps that name and offers what it shows as its accessible text,
// so a screen reader can say both: "Antal rader som skapats: 28". A label
// without such a name is named by its text, as Qt names it; a picture stays
// as Qt offers it. Installed once, before the first window is built.
void installLabelAccessibility();

}  // namespace brolvax::ui
