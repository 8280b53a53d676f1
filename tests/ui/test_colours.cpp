// Texts, thumbs, boxes and the focus frame stay readable whatever the
// palette: the contrast helper against known figures, and on painted pixels
// the selector's thumb against its track, a label's text on a background the
// program fixes, the focus frame on each kind of control, the check box's
// line and every kind of text, in the light palette, the program's dark one
// and a dark palette handed in by a desktop.
#include "ui/appearance.h"
#include "ui/bar_chart.h"
#include "ui/colours.h"
#include "ui/focus_frame.h"
#include "ui/input_mark.h"
#include "ui/match_signs_chart.h"
#include "ui/row_list.h"
#include "ui/selector.h"
#include "ui/spread_chart.h"
#include "windows/wrong_match_chart.h"

#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionSlider>
#include <QTest>

#include <algorithm>
#include <map>
#include <memory>
#include <set>

using namespace brolvax::ui;

namespace {

const QColor kGreen(128, 255, 128);
const QColor kPink(255, 128, 128);

// The palettes a user may run the program in.
QPalette namedPalette(const QString& name)
{
    if (name == QLatin1String("light"))
        return QApplication::style()->standardPalette();
    if (name == QLatin1String("dark"))
        return darkPalette();
    // A theme whose button text hardly differs from the button face.
    QPalette faint = QApplication::style()->standardPalette();
    faint.setColor(QPalette::ButtonText, faint.color(QPalette::Button).darker(110));
    return faint;
}

// A dark colour scheme as a desktop's platform theme hands it in: bluish
// greys and a light blue highlight, every role set.
QPalette desktopDarkPalette()
{
    const QColor window(49, 54, 59);
    const QColor base(35, 38, 41);
    const QColor text(252, 252, 252);
    QPalette p(window);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, QColor(44, 49, 54));
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::PlaceholderText, QColor(161, 169, 177, 128));
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Highlight, QColor(61, 174, 233));
    p.setColor(QPalette::HighlightedText, text);
    p.setColor(QPalette::Light, QColor(64, 70, 76));
    p.setColor(QPalette::Midlight, QColor(59, 64, 69));
    p.setColor(QPalette::Mid, QColor(33, 37, 40));
    p.setColor(QPalette::Dark, QColor(24, 27, 29));
    p.setColor(QPalette::Shadow, QColor(0, 0, 0));
    return p;
}

// Makes the palette the application's, as the program gets it before its
// windows open: the light one of the style, its own dark one through
// BROLVAX_PALETTE, or the desktop's.
void useApplicationPalette(const QString& name)
{
    if (name == QLatin1String("dark")) {
        qputenv("BROLVAX_PALETTE", "dark");
        applyPaletteAskedFor();
        qunsetenv("BROLVAX_PALETTE");
    } else if (name == QLatin1String("desktop dark")) {
        QApplication::setPalette(desktopDarkPalette());
    } else {
        QApplication::setPalette(QApplication::style()->standardPalette());
    }
}

// What a part of a picture is painted with: its ground (the colour most of
// its pixels have) and the pattern the other pixels make.
enum class Pattern { Plain, Rising, Falling, Dots };
struct Painted {
    QColor ground;
    Pattern pattern = Pattern::Plain;
};

Painted paintedIn(const QImage& image, const QRect& area)
{
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    }
    const auto most = std::max_element(
        counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    Painted painted {QColor::fromRgb(most->first), Pattern::Plain};
    // Stripes one way keep x + y, the other way x - y, at a few values
    // within the pattern's period of eight.
    std::set<int> sums;
    std::set<int> differences;
    int others = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixel(x, y) == most->first)
                continue;
            ++others;
            sums.insert((x + y) % 8);
            differences.insert(((x - y) % 8 + 8) % 8);
        }
    }
    if (others * 50 < area.width() * area.height())
        painted.pattern = Pattern::Plain;
    else if (sums.size() == 1)
        painted.pattern = Pattern::Rising;
    else if (differences.size() == 1)
        painted.pattern = Pattern::Falling;
    else
        painted.pattern = Pattern::Dots;
    return painted;
}

// One control of each kind the focus frame marks, at a size the windows give
// it, in a window of its own beside a button to hold the focus elsewhere.
struct ShownControl {
    std::unique_ptr<QWidget> window;
    QWidget* control = nullptr;
    QPushButton* elsewhere = nullptr;
};

ShownControl showControl(const QString& kind)
{
    ShownControl shown;
    shown.window = std::make_unique<QWidget>();
    QWidget* w = shown.window.get();
    w->resize(260, 180);
    if (kind == QLatin1String("selector")) {
        shown.control = new Selector(QStringLiteral("HScroll1"), 2, w);
        shown.control->setGeometry(20, 20, 55, 23);
    } else if (kind == QLatin1String("button")) {
        shown.control = new QPushButton(QStringLiteral("Grundrad OK"), w);
        shown.control->setGeometry(20, 20, 110, 34);
    } else if (kind == QLatin1String("check box") || kind == QLatin1String("checked box")) {
        auto box = new QCheckBox(w);
        box->setChecked(kind == QLatin1String("checked box"));
        box->setGeometry(20, 20, 23, 23);
        shown.control = box;
    } else if (kind == QLatin1String("text box")) {
        shown.control = new QLineEdit(QStringLiteral("28"), w);
        shown.control->setGeometry(20, 20, 66, 26);
    } else if (kind == QLatin1String("radio button")) {
        // The choice of rows in the Vinstchans window.
        auto button = new QRadioButton(QStringLiteral("Skapade rader"), w);
        button->setChecked(true);
        button->setGeometry(20, 20, 130, 23);
        shown.control = button;
    } else if (kind == QLatin1String("number box")) {
        // A per-cent box of the Vinstchans window.
        auto box = new QDoubleSpinBox(w);
        box->setDecimals(1);
        box->setButtonSymbols(QAbstractSpinBox::NoButtons);
        box->setValue(33.3);
        box->setGeometry(20, 20, 54, 23);
        shown.control = box;
    } else {
        // The created rows' list, its first line the current one.
        auto list = new RowList(w);
        list->showLines(2, [](int row) { return QStringLiteral("E,1,X,2,1,1,X,2,1,1,X,2,1,%1").arg(row); });
        list->selectionModel()->setCurrentIndex(list->model()->index(0, 0), QItemSelectionModel::NoUpdate);
        list->setGeometry(20, 20, 190, 90);
        shown.control = list;
    }
    shown.elsewhere = new QPushButton(QStringLiteral("Tillbaka"), w);
    shown.elsewhere->setGeometry(170, 140, 80, 30);
    return shown;
}

// The least contrast of the frame's pixels to the pixels just outside and
// just inside it, all round the frame but its corners; and whether every
// pixel of its width is of the one colour.
struct FrameContrast {
    double outside = 21.0;
    double inside = 21.0;
    QColor worstInside;
    bool whole = true;
};

FrameContrast measureFrame(const QImage& image, const QRect& frame, const QColor& colour)
{
    FrameContrast m;
    const int w = kFocusFrameWidth;
    // Each side: a point on its outer edge, the step inwards, the step along it, its length.
    struct Side {
        QPoint start, in, along;
        int length;
    };
    const Side sides[] = {
        {{frame.left() + w, frame.top()}, {0, 1}, {1, 0}, frame.width() - 2 * w},
        {{frame.left() + w, frame.bottom()}, {0, -1}, {1, 0}, frame.width() - 2 * w},
        {{frame.left(), frame.top() + w}, {1, 0}, {0, 1}, frame.height() - 2 * w},
        {{frame.right(), frame.top() + w}, {-1, 0}, {0, 1}, frame.height() - 2 * w},
    };
    for (const Side& side : sides) {
        for (int i = 0; i < side.length; ++i) {
            const QPoint edge = side.start + i * side.along;
            const QColor outside = image.pixelColor(edge - side.in);
            const QColor inside = image.pixelColor(edge + w * side.in);
            for (int d = 0; d < w; ++d) {
                const QColor pixel = image.pixelColor(edge + d * side.in);
                m.whole = m.whole && pixel == colour;
                m.outside = std::min(m.outside, brolvax::ui::contrastRatio(pixel, outside));
                if (brolvax::ui::contrastRatio(pixel, inside) < m.inside) {
                    m.inside = brolvax::ui::contrastRatio(pixel, inside);
                    m.worstInside = inside;
                }
            }
        }
    }
    return m;
}

// The strongest contrast of a pixel in the area to the background colour:
// the text's own colour where a stroke covers whole pixels.
double textContrast(const QImage& image, const QRect& area, const QColor& background)
{
    double best = 1.0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            best = std::max(best, brolvax::ui::contrastRatio(image.pixelColor(x, y), background));
    return best;
}

// The selector exposes where its style puts the thumb and the track.
class ProbedSelector : public Selector {
public:
    using Selector::Selector;
    QRect part(QStyle::SubControl which)
    {
        QStyleOptionSlider option;
        initStyleOption(&option);
        return style()->subControlRect(QStyle::CC_ScrollBar, &option, which, this);
    }
};

}  // namespace

class TestColours : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { applyAppearance(); }

    void contrastRatio_data()
    {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("same colour") << QColor(120, 40, 200) << QColor(120, 40, 200) << 1.0;
        QTest::newRow("grey 119 on white") << QColor(119, 119, 119) << QColor(Qt::white) << 4.48;
        QTest::newRow("white on red") << QColor(Qt::white) << QColor(255, 0, 0) << 4.0;
        QTest::newRow("black on light green") << QColor(Qt::black) << kGreen << 16.53;
        QTest::newRow("black on light red") << QColor(Qt::black) << kPink << 8.65;
        QTest::newRow("light on light green") << QColor(230, 230, 230) << kGreen << 1.02;
    }
    void contrastRatio()
    {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, ratio);
        QVERIFY2(qAbs(brolvax::ui::contrastRatio(a, b) - ratio) < 0.01,
            qPrintable(QString::number(brolvax::ui::contrastRatio(a, b))));
        QCOMPARE(brolvax::ui::contrastRatio(b, a), brolvax::ui::contrastRatio(a, b));
    }

    void luminanceRunsFromBlackToWhite()
    {
        QCOMPARE(relativeLuminance(Qt::black), 0.0);
        QCOMPARE(relativeLuminance(Qt::white), 1.0);
        // Green weighs most, blue least.
        QVERIFY(relativeLuminance(QColor(0, 255, 0)) > relativeLuminance(QColor(255, 0, 0)));
        QVERIFY(relativeLuminance(QColor(255, 0, 0)) > relativeLuminance(QColor(0, 0, 255)));
    }

    void readableText_data()
    {
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("text");
        QTest::newRow("light green") << kGreen << QColor(Qt::black);
        QTest::newRow("light red") << kPink << QColor(Qt::black);
        QTest::newRow("light button face") << QColor(239, 239, 239) << QColor(Qt::black);
        QTest::newRow("dark button face") << QColor(53, 53, 53) << QColor(Qt::white);
        QTest::newRow("navy") << QColor(0, 0, 128) << QColor(Qt::white);
    }
    void readableText()
    {
        QFETCH(QColor, background);
        QFETCH(QColor, text);
        QCOMPARE(readableTextOn(background), text);
    }

    void palettes_data()
    {
        QTest::addColumn<QString>("palette");
        QTest::newRow("light") << QStringLiteral("light");
        QTest::newRow("dark") << QStringLiteral("dark");
        QTest::newRow("faint button text") << QStringLiteral("faint");
    }

    // What the selector shows on the screen: the middle of its thumb against
    // the middle of the track beside it, at both ends of its range.
    void selectorThumbStandsOutFromTrack_data() { palettes_data(); }
    void selectorThumbStandsOutFromTrack()
    {
        QFETCH(QString, palette);
        ProbedSelector selector(QStringLiteral("HScroll1"), 2, nullptr);
        selector.setPalette(namedPalette(palette));
        selector.resize(41, 17);
        for (int value : {0, 2}) {
            selector.setValue(value);
            const QImage image = selector.grab().toImage();
            const QRect thumb = selector.part(QStyle::SC_ScrollBarSlider);
            const QRect groove = selector.part(QStyle::SC_ScrollBarGroove);
            QVERIFY(groove.contains(thumb));
            // The widest piece of track the thumb leaves free.
            const QRect before(groove.left(), groove.top(), thumb.left() - groove.left(), groove.height());
            const QRect after(
                thumb.right() + 1, groove.top(), groove.right() - thumb.right(), groove.height());
            const QRect track = before.width() > after.width() ? before : after;
            QVERIFY(track.width() > 0);
            const QColor thumbColour = image.pixelColor(thumb.center());
            const QColor trackColour = image.pixelColor(track.center());
            const double ratio = brolvax::ui::contrastRatio(thumbColour, trackColour);
            qInfo("%s palette, value %d: thumb %s on track %s, %.2f:1", qPrintable(palette), value,
                qPrintable(thumbColour.name()), qPrintable(trackColour.name()), ratio);
            QVERIFY2(ratio >= 3.0, qPrintable(QString::number(ratio)));
        }
    }

    // A label on the light green or light red of a result keeps dark text,
    // whatever the palette would give it.
    void fixedBackgroundKeepsDarkText_data()
    {
        QTest::addColumn<QString>("palette");
        QTest::addColumn<QColor>("background");
        for (const char* palette : {"light", "dark"}) {
            QTest::addRow("%s, light green", palette) << QString(palette) << kGreen;
            QTest::addRow("%s, light red", palette) << QString(palette) << kPink;
        }
    }
    void fixedBackgroundKeepsDarkText()
    {
        QFETCH(QString, palette);
        QFETCH(QColor, background);
        QLabel label(QStringLiteral("X"));
        label.setPalette(namedPalette(palette));
        giveSingleBorder(&label);
        setBackground(&label, background);
        label.resize(41, 17);
        const QColor text = label.palette().color(QPalette::WindowText);
        QVERIFY(relativeLuminance(text) < 0.05);
        const double ratio = brolvax::ui::contrastRatio(text, background);
        qInfo("%s palette: text %s on %s, %.2f:1", qPrintable(palette), qPrintable(text.name()),
            qPrintable(background.name()), ratio);
        QVERIFY(ratio >= 4.5);

        // And it is drawn so: the label's darkest pixel is the text's colour.
        const QImage image = label.grab().toImage();
        double darkest = 1.0;
        for (int y = 2; y < image.height() - 2; ++y)
            for (int x = 2; x < image.width() - 2; ++x)
                darkest = std::min(darkest, relativeLuminance(image.pixelColor(x, y)));
        QVERIFY2(darkest < 0.05, qPrintable(QString::number(darkest)));
    }

    void cleanup() { useApplicationPalette(QStringLiteral("light")); }

    void applicationPalettes_data()
    {
        QTest::addColumn<QString>("palette");
        for (const char* palette : {"light", "dark", "desktop dark"})
            QTest::newRow(palette) << QString(palette);
    }

    // The focus frame on each kind of control, as painted: 2 pixels of one
    // colour all round, at least 3:1 against the window outside and the
    // control inside, nothing moved or resized, and gone with the focus.
    void focusFrameStandsOut_data()
    {
        QTest::addColumn<QString>("palette");
        QTest::addColumn<QString>("kind");
        for (const char* palette : {"light", "dark", "desktop dark"})
            for (const char* kind : {"selector", "button", "check box", "checked box", "text box",
                     "number box", "radio button", "list"})
                QTest::addRow("%s, %s", palette, kind) << QString(palette) << QString(kind);
    }
    void focusFrameStandsOut()
    {
        QFETCH(QString, palette);
        QFETCH(QString, kind);
        useApplicationPalette(palette);
        ShownControl shown = showControl(kind);
        shown.window->show();
        shown.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(shown.window.get()));
        shown.elsewhere->setFocus();
        QTRY_VERIFY(shown.elsewhere->hasFocus());
        const QRect place = shown.control->geometry();
        const QRect frame = focusFrameRect(shown.control);
        const QColor colour = focusFrameColour(shown.control->palette());
        const QImage before = shown.window->grab().toImage();
        QVERIFY(!measureFrame(before, frame, colour).whole);

        shown.control->setFocus();
        QTRY_VERIFY(shown.control->hasFocus());
        QTRY_VERIFY(measureFrame(shown.window->grab().toImage(), frame, colour).whole);
        const FrameContrast m = measureFrame(shown.window->grab().toImage(), frame, colour);
        qInfo("%s palette, %s: frame %s, %.2f:1 outside, %.2f:1 inside (least on %s)", qPrintable(palette),
            qPrintable(kind), qPrintable(colour.name()), m.outside, m.inside,
            qPrintable(m.worstInside.name()));
        QVERIFY2(m.outside >= 3.0, qPrintable(QString::number(m.outside)));
        QVERIFY2(m.inside >= 3.0, qPrintable(QString::number(m.inside)));
        QCOMPARE(shown.control->geometry(), place);
        if (const auto button = qobject_cast<QRadioButton*>(shown.control)) {
            // The frame leaves the radio button's circle whole.
            QStyleOptionButton option;
            option.initFrom(button);
            const QRect circle = button->style()
                                     ->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button)
                                     .translated(button->pos());
            const int w = kFocusFrameWidth;
            QVERIFY(frame.adjusted(w, w, -w, -w).contains(circle));
        }
        QCOMPARE(shown.elsewhere->geometry(), QRect(170, 140, 80, 30));

        shown.elsewhere->setFocus();
        QTRY_VERIFY(!measureFrame(shown.window->grab().toImage(), frame, colour).whole);
    }

    // A frame that takes no clicks: a click inside the framed control still
    // reaches it.
    void focusFrameLetsClicksThrough()
    {
        ShownControl shown = showControl(QStringLiteral("check box"));
        shown.window->show();
        shown.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(shown.window.get()));
        shown.control->setFocus();
        QTRY_VERIFY(shown.control->hasFocus());
        auto box = static_cast<QCheckBox*>(shown.control);
        QTest::mouseClick(box, Qt::LeftButton, {}, focusFrameRect(box).center() - box->pos());
        QVERIFY(box->isChecked());
    }

    // The line round a check box's box, as painted, against the window
    // around it and the box's inside, checked or not.
    void checkBoxFrameStandsOut_data()
    {
        QTest::addColumn<QString>("palette");
        QTest::addColumn<bool>("checked");
        for (const char* palette : {"light", "dark", "desktop dark"}) {
            QTest::addRow("%s, unchecked", palette) << QString(palette) << false;
            QTest::addRow("%s, checked", palette) << QString(palette) << true;
        }
    }
    void checkBoxFrameStandsOut()
    {
        QFETCH(QString, palette);
        QFETCH(bool, checked);
        useApplicationPalette(palette);
        ShownControl shown = showControl(QStringLiteral("check box"));
        static_cast<QCheckBox*>(shown.control)->setChecked(checked);
        const QImage image = shown.window->grab().toImage();
        const QRect box = focusFrameRect(shown.control);
        const QPoint middle = box.center();
        // The middle of each side: the line, a step out, a step in.
        const QPoint sides[][3] = {
            {{box.left(), middle.y()}, {-1, 0}, {1, 0}},
            {{box.right(), middle.y()}, {1, 0}, {-1, 0}},
            {{middle.x(), box.top()}, {0, -1}, {0, 1}},
            {{middle.x(), box.bottom()}, {0, 1}, {0, -1}},
        };
        for (const auto& side : sides) {
            const QColor line = image.pixelColor(side[0]);
            const double outside = brolvax::ui::contrastRatio(line, image.pixelColor(side[0] + side[1]));
            const double inside = brolvax::ui::contrastRatio(line, image.pixelColor(side[0] + side[2]));
            qInfo("%s palette: box line %s, %.2f:1 outside, %.2f:1 inside", qPrintable(palette),
                qPrintable(line.name()), outside, inside);
            QVERIFY2(outside >= 3.0, qPrintable(QString::number(outside)));
            QVERIFY2(inside >= 3.0, qPrintable(QString::number(inside)));
        }
    }

    // The circle of a radio button, as painted, against the window around it
    // and its inside, chosen or not.
    void radioCircleStandsOut_data() { checkBoxFrameStandsOut_data(); }
    void radioCircleStandsOut()
    {
        QFETCH(QString, palette);
        QFETCH(bool, checked);
        useApplicationPalette(palette);
        ShownControl shown = showControl(QStringLiteral("radio button"));
        auto button = static_cast<QRadioButton*>(shown.control);
        // A second button of the group, so that the first can be left unchosen.
        auto other = new QRadioButton(QStringLiteral("Rättade rader"), shown.window.get());
        other->setGeometry(20, 60, 130, 23);
        (checked ? button : other)->setChecked(true);
        const QImage image = shown.window->grab().toImage();
        QStyleOptionButton option;
        option.initFrom(button);
        const QRect circle = button->style()
                                 ->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button)
                                 .translated(button->pos());
        const QPoint middle = circle.center();
        // The left and right of the circle: the line, a step out, a few steps in.
        const QPoint sides[][3] = {
            {{circle.left(), middle.y()}, {-1, 0}, {3, 0}},
            {{circle.right(), middle.y()}, {1, 0}, {-3, 0}},
        };
        for (const auto& side : sides) {
            const QColor line = image.pixelColor(side[0]);
            const double outside = brolvax::ui::contrastRatio(line, image.pixelColor(side[0] + side[1]));
            const double inside = brolvax::ui::contrastRatio(line, image.pixelColor(side[0] + side[2]));
            qInfo("%s palette: circle line %s, %.2f:1 outside, %.2f:1 inside", qPrintable(palette),
                qPrintable(line.name()), outside, inside);
            QVERIFY2(outside >= 3.0, qPrintable(QString::number(outside)));
            QVERIFY2(inside >= 3.0, qPrintable(QString::number(inside)));
        }
    }

    // The outline of each kind of box a player types in, as painted, against
    // the window around it at the middle of each side: the text boxes (the
    // count, the date, the folder, a prize), a per-cent box, and a box marked
    // as not taken, whose line is wider and of another colour.
    void boxOutlineStandsOut_data()
    {
        QTest::addColumn<QString>("palette");
        QTest::addColumn<QString>("kind");
        for (const char* palette : {"light", "dark", "desktop dark"})
            for (const char* kind : {"text box", "number box", "marked text box"})
                QTest::addRow("%s, %s", palette, kind) << QString(palette) << QString(kind);
    }
    void boxOutlineStandsOut()
    {
        QFETCH(QString, palette);
        QFETCH(QString, kind);
        useApplicationPalette(palette);
        const bool marked = kind.startsWith(QLatin1String("marked"));
        ShownControl shown = showControl(marked ? QStringLiteral("text box") : kind);
        if (marked)
            markWrongInput(shown.control, QStringLiteral("Skriv utdelningen i kronor"));
        const QImage image = shown.window->grab().toImage();
        const QRect box = shown.control->geometry();
        const QPoint middle = box.center();
        // A marked line shows inside a focus frame too.
        const int width = marked ? kFocusFrameWidth + 1 : 1;
        // The middle of each side: the line's outer pixel, a step out.
        const QPoint sides[][2] = {
            {{box.left(), middle.y()}, {-1, 0}},
            {{box.right(), middle.y()}, {1, 0}},
            {{middle.x(), box.top()}, {0, -1}},
            {{middle.x(), box.bottom()}, {0, 1}},
        };
        const QColor expected = marked ? wrongInputColour(shown.control->palette())
                                       : boxOutlineColour(shown.control->palette());
        for (const auto& side : sides) {
            const QColor line = image.pixelColor(side[0]);
            const double outside = brolvax::ui::contrastRatio(line, image.pixelColor(side[0] + side[1]));
            qInfo("%s palette, %s: outline %s, %.2f:1 against the window", qPrintable(palette),
                qPrintable(kind), qPrintable(line.name()), outside);
            QVERIFY2(outside >= 3.0, qPrintable(QString::number(outside)));
            for (int d = 0; d < width; ++d)
                QCOMPARE(image.pixelColor(side[0] - d * side[1]), expected);
        }
        if (marked) {
            // Told apart from an unmarked box by more than its colour.
            QVERIFY(wrongInputColour(shown.control->palette()) != boxOutlineColour(shown.control->palette()));
            QCOMPARE(shown.control->accessibleDescription(), "Skriv utdelningen i kronor");
        }
    }

    // Every kind of text the windows show, as painted, against the
    // background beside it.
    void textsReadable_data()
    {
        QTest::addColumn<QString>("palette");
        QTest::addColumn<QString>("kind");
        for (const char* palette : {"light", "dark", "desktop dark"})
            for (const char* kind : {"label", "button", "text box", "chosen text", "list line",
                     "chosen list line", "count of no rows"})
                QTest::addRow("%s, %s", palette, kind) << QString(palette) << QString(kind);
    }
    void textsReadable()
    {
        QFETCH(QString, palette);
        QFETCH(QString, kind);
        useApplicationPalette(palette);
        QWidget window;
        // Strokes wide enough to cover whole pixels, so the text's own colour is painted.
        QFont font = window.font();
        font.setPixelSize(24);
        window.setFont(font);
        QImage image;
        QRect area;
        QPoint background;
        if (kind == QLatin1String("label") || kind == QLatin1String("text box")
            || kind == QLatin1String("button")) {
            QWidget* control = kind == QLatin1String("label")
                ? static_cast<QWidget*>(new QLabel(QStringLiteral("Min"), &window))
                : kind == QLatin1String("button")
                ? static_cast<QWidget*>(new QPushButton(QStringLiteral("Min"), &window))
                : static_cast<QWidget*>(new QLineEdit(QStringLiteral("Min"), &window));
            control->resize(160, 40);
            image = control->grab().toImage();
            area = QRect(4, 10, 150, 20);
            background = QPoint(control->width() - 8, 20);
        } else if (kind == QLatin1String("chosen text")) {
            // Chosen whole, as the row-count box is when Tab reaches it; the
            // blanks give the highlight room of its own beside the letter.
            auto edit = new QLineEdit(QStringLiteral(" M "), &window);
            edit->resize(160, 40);
            window.show();
            window.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&window));
            edit->setFocus();
            edit->selectAll();
            QTRY_VERIFY(edit->hasFocus());
            const QRect end = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
            // The letter M alone, between the chosen blanks.
            const QFontMetrics metrics = edit->fontMetrics();
            const int start = end.left() - metrics.horizontalAdvance(QStringLiteral(" M "));
            const int left = start + metrics.horizontalAdvance(QLatin1Char(' '));
            const int right = start + metrics.horizontalAdvance(QStringLiteral(" M"));
            image = edit->grab().toImage();
            area = QRect(left + 1, end.top() + 2, right - left - 2, end.height() - 4);
            background = QPoint(end.left() - 3, end.center().y());
        } else if (kind == QLatin1String("count of no rows")) {
            SpreadChart chart(&window);
            chart.resize(chart.sizeHint());
            image = chart.grab().toImage();
            area = chart.countRect(0, 5);
            background = area.topRight() - QPoint(2, -2);
        } else {
            RowList list(&window);
            list.showLines(2, [](int row) { return QStringLiteral("E,1,X,%1").arg(row); });
            list.resize(200, 100);
            if (kind == QLatin1String("chosen list line"))
                list.setCurrentIndex(list.model()->index(0, 0));
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            const QRect line = list.visualRect(list.model()->index(0, 0)).translated(list.viewport()->pos());
            image = list.grab().toImage();
            area = line.adjusted(2, 2, -2, -2);
            background = QPoint(line.right() - 4, line.center().y());
        }
        const QColor ground = image.pixelColor(background);
        const double ratio = textContrast(image, area, ground);
        qInfo("%s palette, %s: on %s, %.2f:1", qPrintable(palette), qPrintable(kind),
            qPrintable(ground.name()), ratio);
        QVERIFY2(ratio >= 4.5, qPrintable(QString::number(ratio)));
    }

    // The Vinstchans picture, on painted pixels: along a bar whose five
    // parts are each a fifth, every part's ground stands at least 3:1 from
    // the next; every two swatches of the key stand 3:1 apart or differ in
    // pattern, and each is painted as its part of a bar; no label "0 fel" to
    // "13 fel" touches the outline of its bar.
    void wrongMatchPartsStandApart_data() { applicationPalettes_data(); }
    void wrongMatchPartsStandApart()
    {
        QFETCH(QString, palette);
        useApplicationPalette(palette);
        brolvax::WrongMatchTable table {};
        for (brolvax::WrongMatchLine& line : table) {
            for (int best : {13, 12, 11, 10, 5})
                line.byBest[best] = 1;
            line.outcomes = 5;
        }
        brolvax::WrongMatchChart chart;
        chart.resize(300, 300);
        chart.setTable(table);
        const QImage image = chart.grab().toImage();

        const QRect bar = chart.barRect(0);
        std::vector<Painted> parts;
        for (int level = 0; level < 5; ++level) {
            const int left = bar.left() + bar.width() * level / 5;
            const int right = bar.left() + bar.width() * (level + 1) / 5;
            parts.push_back(
                paintedIn(image, QRect(left + 2, bar.top() + 2, right - left - 4, bar.height() - 4)));
            QCOMPARE(parts.back().ground, chart.levelGround(level));
        }
        for (int level = 1; level < 5; ++level) {
            const double ratio = brolvax::ui::contrastRatio(parts[level - 1].ground, parts[level].ground);
            qInfo("%s palette: part %d %s next to %s, %.2f:1", qPrintable(palette), level,
                qPrintable(parts[level - 1].ground.name()), qPrintable(parts[level].ground.name()), ratio);
            QVERIFY2(ratio >= 3.0, qPrintable(QString::number(ratio)));
        }

        std::vector<Painted> swatches;
        for (int level = 0; level < 5; ++level) {
            swatches.push_back(paintedIn(image, chart.swatchRect(level).adjusted(1, 1, -1, -1)));
            QCOMPARE(swatches.back().ground, parts[level].ground);
            QCOMPARE(swatches.back().pattern, parts[level].pattern);
        }
        for (int a = 0; a < 5; ++a) {
            for (int b = a + 1; b < 5; ++b) {
                const double ratio = brolvax::ui::contrastRatio(swatches[a].ground, swatches[b].ground);
                QVERIFY2(ratio >= 3.0 || swatches[a].pattern != swatches[b].pattern,
                    qPrintable(QStringLiteral("swatches %1 and %2: %3:1, both %4")
                                   .arg(a)
                                   .arg(b)
                                   .arg(ratio)
                                   .arg(int(swatches[a].pattern))));
            }
        }

        const QColor ground = chart.palette().color(QPalette::Base);
        for (int e = 0; e <= brolvax::kMatchCount; ++e) {
            const QRect line = chart.barRect(e);
            int ink = 0;
            for (int y = line.top(); y <= line.bottom(); ++y) {
                for (int x = 2; x < line.left(); ++x) {
                    if (image.pixelColor(x, y) != ground)
                        ink = std::max(ink, x);
                }
            }
            QVERIFY2(ink > 0 && line.left() - ink > 2,
                qPrintable(QStringLiteral("%1 fel: ink to %2, bar at %3").arg(e).arg(ink).arg(line.left())));
        }
    }

    // The Statistik pictures, on painted pixels: every part of a match's
    // bar, every bar of the rows by their number of a sign and the bar of a
    // prize level stand at least 3:1 from the picture's ground, and each
    // part of a match's bar at least 3:1 from the part beside it or in
    // another pattern. A match where no row holds "X" puts "1" beside "2".
    void statisticsBarsStandApart_data() { applicationPalettes_data(); }
    void statisticsBarsStandApart()
    {
        QFETCH(QString, palette);
        useApplicationPalette(palette);
        const auto standsOut = [&palette](const Painted& part, const QColor& from, const QString& what) {
            const double ratio = brolvax::ui::contrastRatio(part.ground, from);
            qInfo("%s palette, %s: %s on %s, %.2f:1", qPrintable(palette), qPrintable(what),
                qPrintable(part.ground.name()), qPrintable(from.name()), ratio);
            return ratio >= 3.0;
        };

        std::array<MatchSignsLine, brolvax::kMatchCount> lines {};
        lines[0].rows = {10, 10, 10};
        lines[1].rows = {15, 0, 15};
        MatchSignsChart signs;
        signs.resize(signs.sizeHint());
        signs.setLines(lines);
        const QImage image = signs.grab().toImage();
        const QColor ground = signs.palette().color(QPalette::Base);
        for (const int match : {0, 1}) {
            const QRect bar = signs.barRect(match);
            const int shown = match == 0 ? 3 : 2;
            std::vector<Painted> parts;
            for (int k = 0; k < shown; ++k) {
                const int left = bar.left() + bar.width() * k / shown;
                const int right = bar.left() + bar.width() * (k + 1) / shown;
                // Left of the sign's letter, inside the bar's outline.
                parts.push_back(
                    paintedIn(image, QRect(left + 3, bar.top() + 3, (right - left) / 4, bar.height() - 6)));
                QVERIFY2(
                    standsOut(parts.back(), ground, QStringLiteral("match %1 part %2").arg(match + 1).arg(k)),
                    "a part of a match's bar on the ground");
            }
            for (int k = 1; k < shown; ++k) {
                QVERIFY2(parts[k].pattern != parts[k - 1].pattern
                        || standsOut(parts[k], parts[k - 1].ground,
                            QStringLiteral("match %1 part %2 beside %3").arg(match + 1).arg(k).arg(k - 1)),
                    "two parts of a match's bar side by side");
            }
        }

        SpreadCounts spread {};
        for (int code = 0; code < brolvax::kSignCount; ++code)
            spread[code][3] = 40;
        SpreadChart rowsBySign;
        rowsBySign.resize(rowsBySign.sizeHint());
        rowsBySign.setSpread(spread);
        const QImage spreadImage = rowsBySign.grab().toImage();
        for (int code = 0; code < brolvax::kSignCount; ++code) {
            const QRect bar = rowsBySign.barRect(code, 3).adjusted(1, 1, -1, -1);
            QVERIFY(bar.width() > 8);
            QVERIFY2(
                standsOut(paintedIn(spreadImage, bar), ground, QStringLiteral("rows by sign %1").arg(code)),
                "a bar of the rows by their number of a sign");
        }

        BarChart levels;
        levels.setBars({{QStringLiteral("13 rätt"), 1}});
        levels.resize(levels.sizeHint());
        const QImage levelImage = levels.grab().toImage();
        const QPoint middle(levels.width() / 2, levels.height() / 2);
        QVERIFY2(standsOut(paintedIn(levelImage, QRect(middle - QPoint(4, 2), QSize(8, 4))), ground,
                     QStringLiteral("prize level")),
            "a prize level's bar");
    }

    void signLettersReadable_data() { applicationPalettes_data(); }
    void signLettersReadable()
    {
        QFETCH(QString, palette);
        useApplicationPalette(palette);
        SpreadChart chart;
        for (int code = 0; code < 3; ++code) {
            const QColor fill = chart.signColour(code);
            const double ratio = brolvax::ui::contrastRatio(chart.textOn(fill), fill);
            QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("sign %1: %2").arg(code).arg(ratio)));
        }
    }

    void darkPaletteOnlyWhenAskedFor_data()
    {
        QTest::addColumn<QByteArray>("asked");
        QTest::addColumn<bool>("dark");
        QTest::newRow("dark") << QByteArray("dark") << true;
        QTest::newRow("unset") << QByteArray() << false;
        QTest::newRow("something else") << QByteArray("light") << false;
    }
    void darkPaletteOnlyWhenAskedFor()
    {
        QFETCH(QByteArray, asked);
        QFETCH(bool, dark);
        const QPalette before = QApplication::palette();
        if (asked.isNull())
            qunsetenv("BROLVAX_PALETTE");
        else
            qputenv("BROLVAX_PALETTE", asked);
        applyPaletteAskedFor();
        const QColor window = QApplication::palette().color(QPalette::Window);
        QApplication::setPalette(before);
        qunsetenv("BROLVAX_PALETTE");
        QCOMPARE(window == darkPalette().color(QPalette::Window), dark);
    }
};

QTEST_MAIN(TestColours)
#include "test_colours.moc"
