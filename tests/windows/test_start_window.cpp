// The main window: its opening state, base-row entry, "Grundrad OK" and the
// count selectors, driven through the controls' object names.
#include "window_fixture.h"

#include "core/version.h"

#include <QAction>
#include <QIcon>
#include <QKeySequence>
#include <QMenuBar>

#include <functional>

using namespace brolvax;
using namespace brolvax::test;

namespace {
// Compared whole with the message shown, so a change of one word in the window fails here too.
const QString kCapacity
    = QStringLiteral("10000 rader är max antal valda rader som du kan ange i denna version.");

// These are shown and hidden together; boxes 1, 7 and 13 speak for all the locks. The button that
// creates rows is left out, since it has a rule of its own: a refused count brings out the
// settings but not the button.
const QStringList kSettingsGroup = {start::kLockHeading, start::kEttorCaption, start::kKryssCaption,
    start::kTvaorCaption, start::kMinHeading, start::kMaxHeading, start::kCountTextCaption,
    start::kEttorMinSelector, start::kKryssMinSelector, start::kTvaorMinSelector, start::kEttorMaxSelector,
    start::kKryssMaxSelector, start::kTvaorMaxSelector, start::kEttorMinLabel, start::kKryssMinLabel,
    start::kTvaorMinLabel, start::kEttorMaxLabel, start::kKryssMaxLabel, start::kTvaorMaxLabel,
    start::kCountEdit, start::lockBox(1), start::lockBox(7), start::lockBox(13)};
// Shown once rows are created and hidden again when a sign or a count selector changes.
const QStringList kResultGroup = {start::kRowsHeading, start::kRowList, start::kRowCountCaption,
    start::kRowCountLabel, start::kSaveRowsButton};
}  // namespace

// The tests follow the stages of the window: at the start only the base row can be entered,
// "Grundrad OK" brings out the settings and the button that creates rows, and that button brings
// out the result. A changed sign takes the window back to the first stage. Each test starts a new
// program, so none depends on what another left.
class TestStartWindow : public WindowFixture {
    Q_OBJECT

    bool groupShown(const QStringList& names, bool expected)
    {
        // Stops at the first control that differs and names it, as the bare false that QVERIFY
        // reports would not say which one it was.
        for (const QString& name : names) {
            if (shown(name) != expected) {
                // The warning tells the state found, the opposite of the one expected: with
                // expected true the control is "hidden".
                qWarning("%s is %s", qPrintable(name), expected ? "hidden" : "shown");
                return false;
            }
        }
        return true;
    }
    // settingsShown(false) is not the same as !settingsShown(true): a group half shown fails both,
    // so a test has to say which state it wants.
    bool settingsShown(bool expected) { return groupShown(kSettingsGroup, expected); }
    bool resultShown(bool expected) { return groupShown(kResultGroup, expected); }

    [[nodiscard]] bool inOpeningState()
    {
        STEP_COMPARE(form()->windowTitle(), QString("Brolvax ver 3.1"));
        for (int k = 1; k <= 13; ++k) {
            STEP_COMPARE(control<QLabel>(start::signLabel(k))->text(), QString("1"));
            STEP_COMPARE(control<QScrollBar>(start::signSelector(k))->value(), 0);
            STEP_VERIFY(!control<QCheckBox>(start::lockBox(k))->isChecked());
        }
        // The count is in its box from the start, although the box is hidden until "Grundrad OK".
        STEP_COMPARE(control<QLineEdit>(start::kCountEdit)->text(), QString("28"));
        STEP_VERIFY(settingsShown(false));
        STEP_VERIFY(!shown(start::kCreateRowsButton));
        STEP_VERIFY(resultShown(false));
        STEP_VERIFY(listLines().isEmpty());
        STEP_VERIFY(shown(start::kGrundradHeading) && shown(start::kGrundradOkButton)
            && shown(start::kCouponPicture) && shown(start::signSelector(13)));
        return true;
    }

private slots:
    void init() { QVERIFY(startProgram()); }
    void cleanup() { stopProgram(); }

    void openingState() { QVERIFY(inOpeningState()); }

    // The title is written as it stands, whatever the project's version; it
    // fails here when the project's version moves, so that a new version
    // changes the title on purpose.
    void titleSaysTheProjectVersion()
    {
        QCOMPARE(form()->windowTitle(), QStringLiteral("Brolvax ver ") + QLatin1String(kProgramVersion));
    }

    // A title bar or task bar asks for a small size: it must get the square
    // drawn for that size, on every window, not a scaled-down large picture.
    void everyWindowShowsTheIconDrawnForEachSize_data()
    {
        // One data row for each size in the program's own list, so a size added there needs a
        // picture of its own in the resources.
        QTest::addColumn<int>("size");
        for (const int size : brolvax::ui::kProgramIconSizes)
            QTest::addRow("%d px", size) << size;
    }
    void everyWindowShowsTheIconDrawnForEachSize()
    {
        QFETCH(int, size);
        const QSize square(size, size);
        // Both pictures are brought to one format, because QImage takes two images of different
        // formats as unequal even when they look the same.
        const QImage drawn = QImage(QStringLiteral(":/brolvax/icon/%1.png").arg(size))
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // A picture that can't be read is a null image of size 0 x 0, so a missing file fails here
        // and not in a puzzling compare of pixels.
        QCOMPARE(drawn.size(), square);
        // The first move does nothing, as the main window is open already. The others go on from
        // the window before, without a return to the main window.
        const std::function<void()> moves[]
            = {[] {}, [this] { nav->showInformation(); }, [this] { nav->showCorrection(); }};
        for (const auto& move : moves) {
            move();
            const QWidget* window = nav->currentForTesting()->form();
            // pixmap() may scale a larger picture down when the size is missing, so the icon must
            // first be known to hold this very size.
            QVERIFY(window->windowIcon().availableSizes().contains(square));
            QCOMPARE(window->windowIcon().pixmap(square).toImage().convertToFormat(
                         QImage::Format_ARGB32_Premultiplied),
                drawn);
        }
    }

    void pictureKeepsTheCoupon()
    {
        const QImage picture = control<QLabel>(start::kCouponPicture)->pixmap().toImage();
        QCOMPARE(picture.convertToFormat(QImage::Format_ARGB32),
            QImage(QStringLiteral(":/brolvax/coupon.png")).convertToFormat(QImage::Format_ARGB32));
        // Two null images are equal, so the compare above would pass if neither picture could be
        // read; this one would not, as 0 > 0 is false.
        QVERIFY(picture.width() > picture.height());
    }

    void menuEntriesAreDirectCommands()
    {
        QMenuBar* bar = form()->menuBar();
        QVERIFY(bar);
        const QList<QAction*> actions = bar->actions();
        // Must stand before the loop, which reads five entries by index.
        QCOMPARE(actions.size(), 5);
        const QStringList names {start::kEndEntry, start::kCorrectionEntry, start::kInformationEntry,
            start::kStatisticsEntry, start::kChanceEntry};
        // The texts stay; Alt and the first letter reach each entry.
        const QStringList texts {"Avsluta", "Rätta", "Information", "Statistik", "Vinstchans"};
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(actions[i]->objectName(), names[i]);
            QCOMPARE(actions[i]->text(), "&" + texts[i]);
            // With no icon text of its own an action gives its text without the "&", so this
            // checks that the wording the player reads is unchanged.
            QCOMPARE(actions[i]->iconText(), texts[i]);
            // An entry with a menu would open it instead of acting at once.
            QVERIFY(!actions[i]->menu());
            // The first entry has no left neighbour. For the others the place is checked as well
            // as the order in the list, so the bar is laid out from left to right.
            if (i > 0)
                QVERIFY(
                    bar->actionGeometry(actions[i]).left() >= bar->actionGeometry(actions[i - 1]).right());
        }
        // "Statistik" and "Vinstchans" come last, and Alt+S and Alt+V reach them.
        QCOMPARE(QKeySequence::mnemonic(actions[3]->text()), QKeySequence(Qt::ALT | Qt::Key_S));
        QCOMPARE(QKeySequence::mnemonic(actions[4]->text()), QKeySequence(Qt::ALT | Qt::Key_V));
    }

    void controlGeometry_data()
    {
        // The row's tag is only a label for the report; the control is found by the object name in
        // the first column. The rectangle is left, top, width and height in twips.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("twips");
        QTest::newRow("Label14") << start::kGrundradHeading << QRect(240, 0, 1215, 300);
        QTest::newRow("Label19") << start::kLockHeading << QRect(1560, 0, 495, 375);
        QTest::newRow("Label24") << start::kRowsHeading << QRect(2160, 120, 2175, 255);
        QTest::newRow("List1") << start::kRowList << QRect(2040, 360, 2295, 2595);
        QTest::newRow("Label15") << start::kRowCountCaption << QRect(1920, 3120, 1695, 255);
        QTest::newRow("antalrader") << start::kRowCountLabel << QRect(3720, 3120, 615, 255);
        QTest::newRow("Command2") << start::kSaveRowsButton << QRect(1920, 3480, 2415, 375);
        QTest::newRow("Command1") << start::kCreateRowsButton << QRect(1920, 3960, 2415, 375);
        QTest::newRow("Command3") << start::kGrundradOkButton << QRect(240, 3960, 1215, 375);
        QTest::newRow("Label20") << start::kMinHeading << QRect(2640, 4560, 375, 255);
        QTest::newRow("Label21") << start::kMaxHeading << QRect(3960, 4560, 375, 255);
        QTest::newRow("Label16") << start::kEttorCaption << QRect(120, 4800, 1500, 255);
        QTest::newRow("Label17") << start::kKryssCaption << QRect(120, 5040, 1500, 255);
        QTest::newRow("Label18") << start::kTvaorCaption << QRect(120, 5280, 1495, 255);
        // The three lines of counts lie 240 twips apart, at 4800, 5040 and 5280, with a height of
        // 255, so neighbours share 15 twips.
        QTest::newRow("HScroll14") << start::kEttorMinSelector << QRect(1800, 4800, 735, 255);
        QTest::newRow("HScroll15") << start::kKryssMinSelector << QRect(1800, 5040, 735, 255);
        QTest::newRow("HScroll16") << start::kTvaorMinSelector << QRect(1800, 5280, 735, 255);
        QTest::newRow("HScroll17") << start::kEttorMaxSelector << QRect(3120, 4800, 735, 255);
        QTest::newRow("HScroll18") << start::kKryssMaxSelector << QRect(3120, 5040, 735, 255);
        QTest::newRow("HScroll19") << start::kTvaorMaxSelector << QRect(3120, 5280, 735, 255);
        QTest::newRow("antal_ettor_min") << start::kEttorMinLabel << QRect(2640, 4800, 375, 255);
        QTest::newRow("antal_kryss_min") << start::kKryssMinLabel << QRect(2640, 5040, 375, 255);
        QTest::newRow("antal_tvaor_min") << start::kTvaorMinLabel << QRect(2640, 5280, 375, 255);
        QTest::newRow("antal_ettor_max") << start::kEttorMaxLabel << QRect(3960, 4800, 375, 255);
        QTest::newRow("antal_kryss_max") << start::kKryssMaxLabel << QRect(3960, 5040, 375, 255);
        QTest::newRow("antal_tvaor_max") << start::kTvaorMaxLabel << QRect(3960, 5280, 375, 255);
        QTest::newRow("Label22") << start::kCountTextCaption << QRect(120, 5640, 1215, 255);
        QTest::newRow("t_antal_rader") << start::kCountEdit << QRect(1800, 5640, 735, 285);
        QTest::newRow("Picture1") << start::kCouponPicture << QRect(3480, 5640, 855, 345);
        // For the thirteen matches a few places stand for the rest. Lines are 240 twips apart,
        // with 120 more before a new block: match 1 is at 360, match 3 at 360 + 2 * 240 = 840, and
        // match 4, the first of block 2, at 840 + 240 + 120 = 1200. The same steps give 2520 for
        // match 9, 2880 for match 10 and 3600 for match 13.
        QTest::newRow("HScroll1") << start::signSelector(1) << QRect(240, 360, 615, 255);
        QTest::newRow("Label3") << start::signLabel(3) << QRect(1080, 840, 375, 255);
        QTest::newRow("Check4, first of block 2") << start::lockBox(4) << QRect(1560, 1200, 255, 255);
        QTest::newRow("HScroll9") << start::signSelector(9) << QRect(240, 2520, 615, 255);
        QTest::newRow("Label10, first of block 4") << start::signLabel(10) << QRect(1080, 2880, 375, 255);
        QTest::newRow("Check13") << start::lockBox(13) << QRect(1560, 3600, 255, 255);
    }
    void controlGeometry()
    {
        QFETCH(QString, name);
        QFETCH(QRect, twips);
        QWidget* w = control<QWidget>(name);
        QVERIFY(w);
        QCOMPARE(ui::twipsGeometry(w), twips);
        // The compare above is in twips; this one holds the widget's real geometry in pixels
        // against what twipsRect() makes of the same four numbers.
        QCOMPARE(w->geometry(), ui::twipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    }

    void selectorRanges()
    {
        for (int k = 1; k <= 13; ++k) {
            auto bar = control<QScrollBar>(start::signSelector(k));
            QCOMPARE(bar->orientation(), Qt::Horizontal);
            // Three positions, 0 to 2, for the three signs.
            QCOMPARE(bar->maximum(), 2);
        }
        // A sign can stand in all thirteen matches at the most, so no count needs to go higher.
        for (const QString& name : start::kCountSelectors)
            QCOMPARE(control<QScrollBar>(name)->maximum(), 13);
    }

    void signChangeShowsSign_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("sign");
        QTest::newRow("0") << 0 << "1";
        QTest::newRow("1") << 1 << "X";
        QTest::newRow("2") << 2 << "2";
    }
    void signChangeShowsSign()
    {
        QFETCH(int, value);
        QFETCH(QString, sign);
        // The selector opens at 0 and a scroll bar signals only a real change, so without this
        // step the row for 0 would move nothing and prove nothing.
        QVERIFY(setSign(7, 1));
        QVERIFY(setSign(7, value));
        QCOMPARE(control<QLabel>(start::signLabel(7))->text(), sign);
        // The neighbour keeps its sign, so the change reached the label of its own match only.
        QCOMPARE(control<QLabel>(start::signLabel(6))->text(), QString("1"));
    }

    // What a screen reader hears of the labels that show a value, through
    // the stages of the window.
    void valueLabelsSayWhatTheyShow()
    {
        auto spoken = [this](const QString& name) { return control<QLabel>(name)->accessibleName(); };
        // Gathers the six names in the order of kCountLabels: the three minimums, then the three
        // maximums.
        auto spokenCounts = [&] {
            QStringList names;
            for (const QString& label : start::kCountLabels)
                names << spoken(label);
            return names;
        };
        QCOMPARE(spoken(start::signLabel(1)), QString("Tecken match 1: 1"));
        QCOMPARE(spoken(start::signLabel(13)), QString("Tecken match 13: 1"));
        // Before the first "Grundrad OK" the count labels have no value to tell, so the name
        // stands alone, without a colon and a number.
        QCOMPARE(spoken(start::kEttorMinLabel), QString("Minsta antal ettor"));
        QCOMPARE(spoken(start::kRowCountLabel), QString("Antal rader som skapats"));

        QVERIFY(setSign(13, 2));
        QCOMPARE(spoken(start::signLabel(13)), QString("Tecken match 13: 2"));
        QVERIFY(pressGrundradOk());
        // The base row now has twelve "1" and one "2", yet the counts are 6, 3 and 4: the defaults
        // do not follow the row. Together they make 13, one for each match.
        QCOMPARE(spokenCounts(),
            QStringList({"Minsta antal ettor: 6", "Minsta antal kryss: 3", "Minsta antal tvåor: 4",
                "Högsta antal ettor: 6", "Högsta antal kryss: 3", "Högsta antal tvåor: 4"}));
        QVERIFY(setSelector(start::kTvaorMaxSelector, 9));
        QCOMPARE(spoken(start::kTvaorMaxLabel), QString("Högsta antal tvåor: 9"));
        QVERIFY(click(start::kCreateRowsButton));
        QCOMPARE(spoken(start::kRowCountLabel), QString("Antal rader som skapats: 28"));
    }

    void signChangeWithdrawsEverything()
    {
        QVERIFY(pressGrundradOk());
        QVERIFY(click(start::kCreateRowsButton));
        QVERIFY(tick(start::lockBox(12)));
        QVERIFY(tick(start::lockBox(1)));
        QVERIFY(setCountText("40"));
        const QStringList rows = listLines();
        const QString antal = control<QLabel>(start::kRowCountLabel)->text();
        // The locks and the count were changed after the rows were made, and the result is still
        // there. What hides it below is therefore the changed sign alone.
        QVERIFY(resultShown(true));

        QVERIFY(setSign(5, 1));  // match 5 clears the lock of match 12 too

        QVERIFY(settingsShown(false));
        QVERIFY(!shown(start::kCreateRowsButton));
        QVERIFY(resultShown(false));
        // All thirteen are looked at, since the changed match is neither of the two that were
        // locked.
        for (int k = 1; k <= 13; ++k)
            QVERIFY(!control<QCheckBox>(start::lockBox(k))->isChecked());
        // Hidden controls keep what they hold.
        QCOMPARE(listLines(), rows);
        QCOMPARE(control<QLabel>(start::kRowCountLabel)->text(), antal);
        QCOMPARE(control<QLineEdit>(start::kCountEdit)->text(), QString("40"));
        QCOMPARE(control<QLabel>(start::kEttorMinLabel)->text(), QString("6"));
        // grundrad stays as the last accepted "Grundrad OK" took it.
        QCOMPARE(start().rowArrays().grundrad[4], QString("1"));
    }

    void zeroOneZeroIsTwoChanges()
    {
        // The accepted presses in between bring the button back, so that each of the two changes
        // can be seen to hide it. Going back to the first sign is a change like any other and not
        // an undoing.
        QVERIFY(pressGrundradOk());
        QVERIFY(shown(start::kCreateRowsButton));
        QVERIFY(setSign(3, 1));
        QCOMPARE(control<QLabel>(start::signLabel(3))->text(), QString("X"));
        QVERIFY(pressGrundradOk());
        QVERIFY(shown(start::kCreateRowsButton));
        QVERIFY(setSign(3, 0));
        QCOMPARE(control<QLabel>(start::signLabel(3))->text(), QString("1"));
        QVERIFY(!shown(start::kCreateRowsButton));
        QVERIFY(settingsShown(false));
    }

    void grundradOkSetsDefaultsInOrder()
    {
        QStringList order;
        // The selectors and their labels lie in the same order in the two lists, so one index
        // finds both.
        for (int i = 0; i < 6; ++i) {
            auto bar = control<QScrollBar>(start::kCountSelectors[i]);
            auto label = control<QLabel>(start::kCountLabels[i]);
            // Connected after the window's own rule, so the label is already set.
            connect(bar, &QScrollBar::valueChanged, this,
                [&order, bar, label] { order << bar->objectName() + "=" + label->text(); });
        }
        QVERIFY(pressGrundradOk());
        // Each selector moves once, the minimums before the maximums. An entry such as
        // "HScroll14=6" also shows that the label had its new number when the signal reached the
        // test.
        QCOMPARE(order,
            QStringList(
                {"HScroll14=6", "HScroll15=3", "HScroll16=4", "HScroll17=6", "HScroll18=3", "HScroll19=4"}));
        QVERIFY(settingsShown(true));
        QVERIFY(shown(start::kCreateRowsButton));
        QVERIFY(resultShown(false));
        QVERIFY(messages.isEmpty());

        order.clear();
        QVERIFY(pressGrundradOk());  // defaults already in place: no change rule runs
        QVERIFY(order.isEmpty());
    }

    void secondPressKeepsResultGroup()
    {
        // The selectors already stand at their defaults at the second press, so none of them
        // signals a change and nothing takes the result away. The next test has the opposite case.
        QVERIFY(pressGrundradOk());
        QVERIFY(click(start::kCreateRowsButton));
        QVERIFY(resultShown(true));
        QVERIFY(pressGrundradOk());
        QVERIFY(resultShown(true));
    }

    void movedCountSelectorReturnsToDefault()
    {
        QVERIFY(pressGrundradOk());
        QVERIFY(click(start::kCreateRowsButton));
        // The default is 6, so this selector moves twice: to 8 here, and back to 6 at the last
        // press. Both moves hide the result.
        QVERIFY(setSelector(start::kEttorMinSelector, 8));
        QCOMPARE(control<QLabel>(start::kEttorMinLabel)->text(), QString("8"));
        QVERIFY(resultShown(false));
        // Brings the result out again, so that the last press has something to hide.
        QVERIFY(click(start::kCreateRowsButton));
        QVERIFY(resultShown(true));
        QVERIFY(pressGrundradOk());
        QCOMPARE(control<QScrollBar>(start::kEttorMinSelector)->value(), 6);
        QCOMPARE(control<QLabel>(start::kEttorMinLabel)->text(), QString("6"));
        QVERIFY(resultShown(false));
    }

    void locksSurviveGrundradOkAndCountChanges()
    {
        QVERIFY(pressGrundradOk());
        QVERIFY(tick(start::lockBox(2)));
        // The press that follows moves this selector back from 5 to its default 3, so the lock
        // outlives two changes of a count. Only a changed sign clears the locks.
        QVERIFY(setSelector(start::kKryssMaxSelector, 5));
        QVERIFY(pressGrundradOk());
        QVERIFY(control<QCheckBox>(start::lockBox(2))->isChecked());
    }

    void rowCountCheck_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("acceptedBefore");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("message");
        const QString notWhole = "Antal rader måste anges som ett heltal med siffror, till exempel 28. "
                                 "Ändra antalet och tryck på Grundrad OK igen.";
        // Each text is tried in both states, because a refusal must leave the button as it was:
        // hidden at the first press, shown after an accepted one.
        for (bool before : {false, true}) {
            // The tag goes into the row's name, which keeps the names of the two rounds apart.
            const char* tag = before ? " after an accepted press" : " at the first press";
            // The limit itself is allowed: 10000 passes here and 10001 is refused below.
            QTest::addRow("10000%s", tag) << "10000" << before << true << QString();
            QTest::addRow("blanks around%s", tag) << "  28 " << before << true << QString();
            // This check asks only for a whole number that is not above the limit, so zero and
            // negative numbers pass it.
            QTest::addRow("zero%s", tag) << "0" << before << true << QString();
            QTest::addRow("negative%s", tag) << "-5" << before << true << QString();
            QTest::addRow("10001%s", tag) << "10001" << before << false << kCapacity;
            // Twenty nines do not fit in 64 bits. The text is still a whole number, so the message
            // must be the one about the limit and not the one about digits.
            QTest::addRow("huge%s", tag) << "99999999999999999999" << before << false << kCapacity;
            QTest::addRow("empty%s", tag) << "" << before << false << notWhole;
            QTest::addRow("letters%s", tag) << "abc" << before << false << notWhole;
            QTest::addRow("digits and letters%s", tag) << "12x" << before << false << notWhole;
            // Counts the run refuses are refused here too.
            QTest::addRow("fraction%s", tag) << "28.5" << before << false << notWhole;
            QTest::addRow("decimal comma%s", tag) << "28,5" << before << false << notWhole;
            QTest::addRow("trailing point%s", tag) << "10000." << before << false << notWhole;
            // Wrong in two ways at once: it is no whole number and it is above 10000. The message
            // about whole numbers comes first.
            QTest::addRow("fraction above capacity%s", tag) << "10000.5" << before << false << notWhole;
        }
    }
    void rowCountCheck()
    {
        QFETCH(QString, text);
        QFETCH(bool, acceptedBefore);
        QFETCH(bool, accepted);
        QFETCH(QString, message);
        if (acceptedBefore) {
            // A "2" for match 1 differs from the opening "1", so the check at the end can tell
            // which press the base row came from.
            QVERIFY(setSign(1, 2));
            QVERIFY(pressGrundradOk());  // takes "2" as the sign of match 1
            QVERIFY(shown(start::kCreateRowsButton));
        }
        // A copy to hold the base row against after a refusal, which must not take the signs.
        const Signs before = start().rowArrays().grundrad;
        QVERIFY(setCountText(text));
        // Read after the text is typed and just before the press, so that a difference later on
        // comes from the press alone.
        const bool commandShownBefore = shown(start::kCreateRowsButton);
        // What the steps above may have brought up is dropped, so the count of messages is that of
        // the one press under test.
        messages.clear();

        QVERIFY(pressGrundradOk());

        QVERIFY(settingsShown(true));  // steps 1 and 2 stay done
        // The default for the highest number of "2" is in place even when the count is refused, so
        // the defaults are set before the count is looked at.
        QCOMPARE(control<QLabel>(start::kTvaorMaxLabel)->text(), QString("4"));
        if (accepted) {
            QVERIFY(messages.isEmpty());
            QVERIFY(shown(start::kCreateRowsButton));
            QCOMPARE(start().rowArrays().grundrad[0], acceptedBefore ? QString("2") : QString("1"));
        } else {
            // Checked before the list is read at index 0, which must not be done on an empty list.
            QCOMPARE(messages.size(), 1);
            QCOMPARE(messages[0], message);
            QCOMPARE(shown(start::kCreateRowsButton), commandShownBefore);
            QCOMPARE(start().rowArrays().grundrad, before);
        }
    }

    void refusedCountAfterSignChangeKeepsCommandHidden()
    {
        // The accepted press brings the button out, so that the sign change below has something to
        // hide and the refused press something it could wrongly bring back.
        QVERIFY(pressGrundradOk());
        QVERIFY(setCountText("20000"));
        QVERIFY(setSign(4, 1));  // hides the box, which keeps its text
        // The press reads the text left in the box while it was hidden, and so refuses the count
        // although nothing was typed after the sign change.
        QVERIFY(pressGrundradOk());
        QCOMPARE(control<QLineEdit>(start::kCountEdit)->text(), QString("20000"));
        QCOMPARE(messages, QStringList {kCapacity});
        QVERIFY(!shown(start::kCreateRowsButton));
    }

    void grundradTakesTheSigns()
    {
        // One position for each match, in order: 0 gives "1", 1 gives "X" and 2 gives "2". The
        // first three, 0, 1, 2, thus become "1X2", the start of the row expected below.
        const int values[13] = {0, 1, 2, 0, 0, 0, 1, 2, 0, 0, 2, 1, 0};
        for (int k = 1; k <= 13; ++k)
            QVERIFY(setSign(k, values[k - 1]));
        QVERIFY(pressGrundradOk());
        const Signs& g = start().rowArrays().grundrad;
        // The signs are joined into one text, so that a failure shows both rows whole and not just
        // the first match that differs.
        QString row;
        for (const QString& s : g)
            row += s;
        QCOMPARE(row, QString("1X2111X2112X1"));
    }
};

QTEST_MAIN(TestStartWindow)
#include "test_start_window.moc"
