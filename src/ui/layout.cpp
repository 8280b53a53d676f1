/*
 * Converts twips to pixels through one shared factor, g_scale, and works out how large that factor
 * must be for the controls' contents to fit. place() stores the unscaled rect on the control and
 * scaleNeededFor() reads it back, so a form must be placed before it is measured. A new factor
 * affects later conversions only: controls already placed keep their pixels until placed again.
 */
#include "ui/layout.h"

#include "ui/chart.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QVariant>
#include <QWidget>

#include <cmath>

namespace brolvax::ui {

namespace {
double g_scale = 1.0;
const char* const kTwipsProperty = "brolvaxTwips";
const char* const kLongestTextProperty = "brolvaxLongestText";

int scaled(int twips, double scale)
{
    // The divisor is a double, so the fraction survives until the rounding: 100 twips at scale 1.0
    // is 6.67, giving 7 pixels.
    return int(std::lround(twips / kTwipsPerPixel * scale));
}

// Whether the control's text fits a box of the given pixel size.
bool textFitsIn(const QWidget* control, QSize size)
{
    if (auto label = qobject_cast<const QLabel*>(control)) {
        if (label->text().isEmpty() || !label->pixmap().isNull())
            return true;
        // Height alone is not enough: a single word wider than the box cannot wrap, and the
        // minimum width catches it.
        if (label->wordWrap())
            return label->heightForWidth(size.width()) <= size.height()
                && label->minimumSizeHint().width() <= size.width();
        const QSize hint = label->sizeHint();
        return hint.width() <= size.width() && hint.height() <= size.height();
    }
    // A picture lays itself out in the font's sizes and needs its least size.
    if (auto chart = qobject_cast<const Chart*>(control)) {
        const QSize least = chart->minimumSizeHint();
        return least.width() <= size.width() && least.height() <= size.height();
    }
    if (auto button = qobject_cast<const QAbstractButton*>(control)) {
        if (button->text().isEmpty())
            return true;
        const QSize hint = button->sizeHint();
        return hint.width() <= size.width() && hint.height() <= size.height();
    }
    return true;
}
QString textOf(const QWidget* control)
{
    if (auto label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (auto button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    return QString();
}

void setTextOf(QWidget* control, const QString& text)
{
    if (auto label = qobject_cast<QLabel*>(control))
        label->setText(text);
    else if (auto button = qobject_cast<QAbstractButton*>(control))
        button->setText(text);
}

// Measures the control as if it showed its longest text.
template <typename Check> bool withLongestText(QWidget* control, Check check)
{
    const QString longest = control->property(kLongestTextProperty).toString();
    if (longest.isEmpty())
        return true;
    // The size hints follow the current text, so the check must run between the two setTextOf()
    // calls.
    const QString shown = textOf(control);
    setTextOf(control, longest);
    const bool fits = check();
    setTextOf(control, shown);
    return fits;
}
}  // namespace

void setLongestText(QWidget* control, const QString& text)
{
    control->setProperty(kLongestTextProperty, text);
}

void setLayoutScale(double scale)
{
    g_scale = scale < 1.0 ? 1.0 : scale;
}

int px(int twips)
{
    return scaled(twips, g_scale);
}

QRect twipsRect(int left, int top, int width, int height)
{
    // Width and height are rounded by themselves, not from the edges, which gives the same size
    // scaleNeededFor() tests at that scale.
    return QRect(px(left), px(top), px(width), px(height));
}

void place(QWidget* control, int left, int top, int width, int height)
{
    place(control, QRect(left, top, width, height));
}

void place(QWidget* control, const QRect& twips)
{
    control->setProperty(kTwipsProperty, twips);
    control->setGeometry(twipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
}

QRect twipsGeometry(const QWidget* control)
{
    return control->property(kTwipsProperty).toRect();
}

bool wholeTextFits(QWidget* control, QSize size)
{
    return textFitsIn(control, size) && withLongestText(control, [&] { return textFitsIn(control, size); });
}

double scaleNeededFor(QWidget* form)
{
    double needed = 1.0;
    const auto controls = form->findChildren<QWidget*>();
    for (QWidget* control : controls) {
        const QRect t = twipsGeometry(control);
        // A control never given to place() has no stored rect and is skipped here.
        if (t.isEmpty())
            continue;
        auto fitsAt = [&](double scale) {
            return wholeTextFits(control, QSize(scaled(t.width(), scale), scaled(t.height(), scale)));
        };
        // Each control starts again from 1.0, whatever g_scale is. A label needing 106 pixels in
        // 1500 twips fails at 100 and 105 and fits at 110, so it asks for 1.10. The limit near 4
        // ends the search for a control that never fits.
        double scale = 1.0;
        while (scale < 4.0 && !fitsAt(scale))
            scale += 0.05;
        needed = std::max(needed, scale);
    }
    return needed;
}

}  // namespace brolvax::ui
