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

// The colour the given share (0 to 1) of the way from one colour to another.
QColor blend(const QColor& from, const QColor& to, double share);

// The shade of the colour nearest to the ground that still stands out from
// it by at least `least`: moved towards the ground while it does, or towards
// the ink until it does (the ink itself when nothing short of it will).
QColor faintestStandingOut(const QColor& colour, const QColor& ground, const QColor& ink, double least);

// Black or white, whichever stands out more on the background: the text
// colour of a label whose background the program fixes.
QColor readableTextOn(const QColor& background);

// The colours every scroll bar, the selectors among them, is painted with
// under a palette: its track, and a thumb that stands out from the track by
// at least 3:1 and leaves room for a focus frame that stands out from both.
struct ScrollBarColours {
    QColor track;
    QColor thumb;
};
ScrollBarColours scrollBarColours(const QPalette& palette);

// The colour of the keyboard focus frame: the highlight colour, darkened or
// lightened until it stands out by at least 3:1 from everything a frame can
// touch (the window, the text boxes and lists, a button face, a scroll bar's
// track and thumb).
QColor focusFrameColour(const QPalette& palette);

// The line round a check box's box: the first shade from the window colour
// towards the text that stands out by at least 3:1 from the window around
// the box and the base colour inside it.
QColor checkBoxFrameColour(const QPalette& palette);

// The outline of a text box, number box or other box the player types in:
// the check box's line, so that a box can be told from the window around it
// by at least 3:1 in any palette, whatever its fill.
QColor boxOutlineColour(const QPalette& palette);

// The outline of a box whose text the program cannot take: a red, darkened
// or lightened until it stands out by at least 3:1 from the window and the
// box's fill, and by width from the usual outline.
QColor wrongInputColour(const QPalette& palette);

// A quieter text on the base colour, still readable at 4.5:1: the counts of
// no rows in the statistics pictures, so that the lines holding rows stand out.
QColor quietTextColour(const QPalette& palette);

// The text colour for a fill: the palette's text or base colour, whichever
// stands out more, when it reaches 4.5:1; else black or white.
QColor textColourOn(const QColor& fill, const QPalette& palette);

// A dark palette for the program's Fusion style, to see every window as a
// user of a dark desktop does.
QPalette darkPalette();

// Sets the dark palette when BROLVAX_PALETTE is "dark"; screenshots and
// tests use it, since a plain X display offers no dark desktop theme.
void applyPaletteAskedFor();

}  // namespace brolvax::ui
