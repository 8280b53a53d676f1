// Texts and thumbs stay readable whatever the palette: the contrast helper
// against known figures, the selector's thumb against its track as painted,
// and a label's text on a background the program fixes.
#include "ui/appearance.h"
#include "ui/colours.h"
#include "ui/selector.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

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
