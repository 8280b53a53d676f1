#pragma once

#include <QColor>

class QPalette;

namespace brolvax::ui {

// Relative luminance of a colour (0 for black, 1 for white), from its
// linearised red, green and blue as the WCAG contrast rules define it.
double relativeLuminance(const QColor& colour);

// Contrast ratio of two colours, from 1 (the same) to 21 (black on white);
// the order of the two does not matter.
double contrastRatio(const QColor& a, const QColor& b);

// Black or white, whichever stands out more on the background: the text
// colour of a label whose background the program fixes.
QColor readableTextOn(const QColor& background);

// The colours every scroll bar, the selectors among them, is painted with
// under a palette: its track, and a thumb that stands out from the track by
// at least 3:1.
struct ScrollBarColours {
    QColor track;
    QColor thumb;
};
ScrollBarColours scrollBarColours(const QPalette& palette);

// A dark palette for the program's Fusion style, to see every window as a
// user of a dark desktop does.
QPalette darkPalette();

// Sets the dark palette when BROLVAX_PALETTE is "dark"; screenshots and
// tests use it, since a plain X display offers no dark desktop theme.
void applyPaletteAskedFor();

}  // namespace brolvax::ui
