/*
 * Derives colours from a palette so that they keep a least contrast to what lies around them. The
 * contrast ratio rests on relative luminance, and most searches blend in small steps from a wanted
 * colour towards another until the ratio is reached, with a fallback when no step does.
 * focusFrameColour builds on scrollBarColours, so a change to the track or thumb can also change
 * the focus frame. The palette asked for through the environment is set for the whole application.
 */
#include "ui/colours.h"

#include <QApplication>
#include <QPalette>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace brolvax::ui {

namespace {

// Undoes the sRGB curve for a channel from 0 to 1: a straight line near black, a power above it. A
// channel of 0.5 becomes about 0.214.
double linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// The least contrast to every one of the colours.
double leastContrast(const QColor& colour, std::initializer_list<QColor> others)
{
    // 21 is the ratio of white to black, (1 + 0.05) / (0 + 0.05), the highest there is, so any
    // real contrast can replace it.
    double least = 21.0;
    for (const QColor& other : others)
        least = std::min(least, contrastRatio(colour, other));
    return least;
}

}  // namespace

// A share of 0 gives from and 1 gives to, each channel rounded to the nearest whole number. Alpha
// is not carried over: the result is opaque.
QColor blend(const QColor& from, const QColor& to, double share)
{
    auto mix = [share](int a, int b) { return int(std::lround(a + (b - a) * share)); };
    return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue()));
}

double relativeLuminance(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter and the ratio
    // is at least 1. The 0.05 also keeps the division from failing on black.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Works in two directions. A colour that already has the contrast is faded towards the ground, and
// the last shade before the first failure is kept. One that is too faint is moved towards the ink
// until it passes. The ink is returned at the end even if it falls short of least itself.
QColor faintestStandingOut(const QColor& colour, const QColor& ground, const QColor& ink, double least)
{
    constexpr int kSteps = 40;
    if (contrastRatio(colour, ground) >= least) {
        QColor faintest = colour;
        for (int step = 1; step <= kSteps; ++step) {
            const QColor shade = blend(colour, ground, double(step) / kSteps);
            if (contrastRatio(shade, ground) < least)
                break;
            faintest = shade;
        }
        return faintest;
    }
    for (int step = 1; step <= kSteps; ++step) {
        const QColor shade = blend(colour, ink, double(step) / kSteps);
        if (contrastRatio(shade, ground) >= least)
            return shade;
    }
    return ink;
}

QColor readableTextOn(const QColor& background)
{
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    // The two ratios multiply to 21 for any background, so the larger is at least the square root
    // of 21, about 4.58. That is why this can serve as the fallback where 4.5:1 is asked for.
    return contrastRatio(black, background) >= contrastRatio(white, background) ? black : white;
}

ScrollBarColours scrollBarColours(const QPalette& palette)
{
    constexpr double kLeast = 3.0;
    const QColor face = palette.color(QPalette::Button);
    const QColor text = palette.color(QPalette::ButtonText);
    // A track a shade off the button face, as the style's own groove; the
    // thumb about halfway to the button text. It also stands out from black
    // on a light track, from white on a dark one, as the focus frame drawn
    // round it does.
    const QColor track = relativeLuminance(face) > 0.5 ? face.darker(108) : face.lighter(115);
    // The end, black or white, that the focus frame can move towards on this track. Keeping the
    // thumb 3:1 from it as well leaves the frame a colour that differs from both track and thumb.
    const QColor frameEnd = relativeLuminance(track) > 0.5 ? QColor(Qt::black) : QColor(Qt::white);
    for (int step = 0; step <= 10; ++step) {
        // Shares spread out from the middle, the fainter first: 0.5, then 0.45 and 0.55, then 0.4
        // and 0.6. The test for a share above 0 leaves out the last faint one, which would be the
        // track itself.
        for (const double share : {0.5 - step * 0.05, 0.5 + step * 0.05}) {
            const QColor thumb = blend(track, text, share);
            if (share > 0.0 && contrastRatio(thumb, track) >= kLeast
                && contrastRatio(thumb, frameEnd) >= kLeast)
                return {track, thumb};
        }
    }
    // Else halfway to the button text, or further when that is too faint.
    for (double share = 0.5; share <= 1.0; share += 0.05) {
        const QColor thumb = blend(track, text, share);
        if (contrastRatio(thumb, track) >= kLeast)
            return {track, thumb};
    }
    // A palette whose button text hardly differs from its face.
    return {track, readableTextOn(track)};
}

QColor focusFrameColour(const QPalette& palette)
{
    constexpr double kLeast = 3.0;
    const QColor highlight = palette.color(QPalette::Highlight);
    const ScrollBarColours bar = scrollBarColours(palette);
    const auto least = [&](const QColor& colour) {
        // The frame is measured against all five, so one colour serves on windows, text boxes,
        // buttons and scroll bars alike.
        return leastContrast(colour,
            {palette.color(QPalette::Window), palette.color(QPalette::Base), palette.color(QPalette::Button),
                bar.track, bar.thumb});
    };
    // Towards black on light palettes, towards white on dark ones: whichever
    // reaches the contrast with less of the highlight colour lost.
    for (int step = 0; step <= 20; ++step) {
        // Step 0 tries the plain highlight colour, and step 20 is pure black or white. At the same
        // step black is tried first.
        for (const QColor& end : {QColor(Qt::black), QColor(Qt::white)}) {
            const QColor colour = blend(highlight, end, step / 20.0);
            if (least(colour) >= kLeast)
                return colour;
        }
    }
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    // Reached when not even black or white is 3:1 from all five; the one with the better worst
    // case is taken.
    return least(black) >= least(white) ? black : white;
}

QColor checkBoxFrameColour(const QPalette& palette)
{
    constexpr double kLeast = 3.0;
    const QColor window = palette.color(QPalette::Window);
    const QColor base = palette.color(QPalette::Base);
    const QColor text = palette.color(QPalette::WindowText);
    // Starts at 1 because step 0 is the window colour itself, with a contrast of 1 to the window.
    for (int step = 1; step <= 20; ++step) {
        const QColor colour = blend(window, text, step / 20.0);
        if (leastContrast(colour, {window, base}) >= kLeast)
            return colour;
    }
    // The fallback looks at the window alone, so its contrast to the base colour is not assured.
    return readableTextOn(window);
}

QColor boxOutlineColour(const QPalette& palette)
{
    return checkBoxFrameColour(palette);
}

QColor wrongInputColour(const QPalette& palette)
{
    constexpr double kLeast = 3.0;
    const QColor red(220, 30, 30);
    const auto least = [&](const QColor& colour) {
        return leastContrast(colour, {palette.color(QPalette::Window), palette.color(QPalette::Base)});
    };
    for (int step = 0; step <= 20; ++step) {
        for (const QColor& end : {QColor(Qt::black), QColor(Qt::white)}) {
            // Dividing by 40 stops the blend at half, so the colour stays reddish: the furthest
            // towards black is (110, 15, 15), and towards white (238, 143, 143).
            const QColor colour = blend(red, end, step / 40.0);
            if (least(colour) >= kLeast)
                return colour;
        }
    }
    return readableTextOn(palette.color(QPalette::Window));
}

QColor quietTextColour(const QPalette& palette)
{
    constexpr double kLeast = 4.5;
    const QColor text = palette.color(QPalette::Text);
    const QColor base = palette.color(QPalette::Base);
    // Halfway towards the base at most, and never below 4.5:1.
    QColor quiet = text;
    for (int step = 1; step <= 10; ++step) {
        const QColor colour = blend(text, base, step / 20.0);
        // Stops at the first shade that is too faint, so quiet holds the last one that passed, or
        // the plain text colour if none did.
        if (contrastRatio(colour, base) < kLeast)
            break;
        quiet = colour;
    }
    // The text colour may itself be below 4.5:1 on the base; black or white then takes its place.
    return contrastRatio(quiet, base) >= kLeast ? quiet : readableTextOn(base);
}

QColor textColourOn(const QColor& fill, const QPalette& palette)
{
    constexpr double kLeast = 4.5;
    const QColor text = palette.color(QPalette::Text);
    const QColor base = palette.color(QPalette::Base);
    // The palette's own two colours come first, so black or white is used just where neither can
    // be read on the fill.
    const QColor better = contrastRatio(text, fill) >= contrastRatio(base, fill) ? text : base;
    return contrastRatio(better, fill) >= kLeast ? better : readableTextOn(fill);
}

QPalette darkPalette()
{
    const QColor window(53, 53, 53);
    const QColor base(35, 35, 35);
    const QColor text(230, 230, 230);
    const QColor disabledText(127, 127, 127);
    const QColor highlight(42, 130, 218);

    // Setting a role without a group sets it for the active, inactive and disabled groups
    // together. The disabled colours at the end must therefore come after these, or they would be
    // overwritten.
    QPalette palette;
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::ToolTipBase, base);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, disabledText);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, window);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::BrightText, QColor(255, 80, 80));
    palette.setColor(QPalette::Link, highlight);
    palette.setColor(QPalette::Highlight, highlight);
    palette.setColor(QPalette::HighlightedText, QColor(0, 0, 0));
    palette.setColor(QPalette::Light, window.lighter(150));
    palette.setColor(QPalette::Midlight, window.lighter(125));
    palette.setColor(QPalette::Mid, window.darker(130));
    palette.setColor(QPalette::Dark, window.darker(150));
    palette.setColor(QPalette::Shadow, QColor(0, 0, 0));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::Highlight, window.lighter(130));
    return palette;
}

void applyPaletteAskedFor()
{
    // The comparison is exact and case-sensitive; with any other value, or none, the application's
    // palette is left as it is.
    if (qEnvironmentVariable("BROLVAX_PALETTE") == QLatin1String("dark"))
        QApplication::setPalette(darkPalette());
}

}  // namespace brolvax::ui
