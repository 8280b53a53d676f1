// Moving between the three windows, ending the program, and what the main
// window object keeps across closing and reopening.
#include "window_fixture.h"

#include "files/folder_lock.h"
#include "generation/random_source.h"
#include "windows/correction_window.h"
#include "windows/info_window.h"

#include <QAction>
#include <QCursor>
#include <QDir>
#include <QGuiApplication>
#include <QUrl>

using namespace brolvax;
using namespace brolvax::test;

namespace {
// Counts the seedings of the program's engine.
class CountingRandomSource final : public RandomSource {
public:
    // The counter is borrowed: the test hands the source away in a unique_ptr and afterwards reads
    // its own int, which must outlive the calls of seed().
    explicit CountingRandomSource(int* seeds)
        : seeds_(seeds)
    {
    }
    void seed(std::uint64_t s) override
    {
        // Counts first and then passes the seed on, so the numbers drawn are still those of the
        // real engine and the test changes nothing but the count.
        ++*seeds_;
        engine_.seed(s);
    }
    double next() override { return engine_.next(); }

private:
    int* seeds_;
    EngineRandomSource engine_;
};
}  // namespace

// The helpers return bool because a failed QVERIFY leaves only the function it stands in; the test
// slot wraps each helper call in QVERIFY, so that a failed step ends the whole test.
class TestNavigation : public WindowFixture {
    Q_OBJECT

    [[nodiscard]] bool makeRows()
    {
        // An "X" for match 2 makes this base row differ from the thirteen "1" of the opening
        // state, so a test can tell a kept row from a fresh one. It has to come before "Grundrad
        // OK", which takes the signs and brings out the button clicked next.
        STEP_VERIFY(setSign(2, 1));
        STEP_VERIFY(pressGrundradOk());
        STEP_VERIFY(click(start::kCreateRowsButton));
        // The count box is left alone here, so the run makes the 28 rows it offers at the start.
        STEP_COMPARE(listLines().size(), 28);
        return true;
    }
    [[nodiscard]] bool trigger(const QString& action)
    {
        // findChild gives null when no entry bears the name. The check then fails with that name,
        // where the call of trigger() would crash.
        auto a = form()->findChild<QAction*>(action);
        STEP_VERIFY2(a, qPrintable(action));
        a->trigger();
        return true;
    }
    // Only what the window shows is held against the opening state here. The rows behind it are
    // meant to survive, and the callers compare rowArrays() themselves.
    [[nodiscard]] bool mainWindowAsAtStart()
    {
        STEP_COMPARE(nav->currentForTesting(), static_cast<Window*>(&start()));
        for (int k = 1; k <= 13; ++k)
            STEP_COMPARE(control<QLabel>(start::signLabel(k))->text(), QString("1"));
        STEP_COMPARE(control<QScrollBar>(start::signSelector(2))->value(), 0);
        STEP_COMPARE(control<QLineEdit>(start::kCountEdit)->text(), QString("28"));
        // The count selector speaks for the settings and the list for the result; the two buttons
        // are looked at by themselves.
        STEP_VERIFY(!shown(start::kCreateRowsButton) && !shown(start::kSaveRowsButton)
            && !shown(start::kRowList) && !shown(start::kEttorMinSelector));
        STEP_VERIFY(listLines().isEmpty());
        STEP_VERIFY(!control<QCheckBox>(start::lockBox(3))->isChecked());
        return true;
    }
    bool workDirEmpty()
    {
        // Without NoDotAndDotDot the list would hold "." and ".." and never be empty.
        return QDir(workDir()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty();
    }

private slots:
    void init() { QVERIFY(startProgram()); }
    // QTest runs this after each test and each data row, failed ones too, so the next one starts
    // with a program of its own.
    void cleanup() { stopProgram(); }

    // While a save or a read waits for another program's lock, every
    // window shows the busy cursor; once the wait ends it is as before.
    void aWaitForTheLockShowsTheBusyCursor()
    {
        // Setting a signal gives back the one set before. Putting in an empty one is thus the way
        // to get hold of the program's own, which the test then calls by hand without any real
        // lock.
        const LockWaitSignal program = setLockWaitSignal({});
        QVERIFY(program);
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
        program(true);
        QVERIFY(QGuiApplication::overrideCursor());
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);
        // Override cursors lie on a stack in Qt, so no cursor at all afterwards shows that the
        // wait took off just what it had put on.
        program(false);
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
        // The program's signal goes back in, as an empty one has stood in its place since the
        // first line of the test.
        setLockWaitSignal(program);
    }

    void informationAndBack()
    {
        QVERIFY(makeRows());
        // Taken as a copy before the window closes, so that the later compares are with the old
        // values and not with whatever the window holds by then.
        const RowArrays kept = start().rowArrays();
        QVERIFY(trigger(start::kInformationEntry));
        // The cast gives both sides the same pointer type, which the QCOMPARE template asks for.
        QCOMPARE(nav->currentForTesting(), static_cast<Window*>(&nav->infoWindowForTesting()));
        QVERIFY(!start().isOpen());
        QCOMPARE(nav->infoWindowForTesting().form()->windowTitle(), QString());
        // Its title bar is empty, but a screen reader names it.
        QCOMPARE(nav->infoWindowForTesting().form()->accessibleName(), QString("Information"));

        QVERIFY(click(info::kBackButton));
        QVERIFY(mainWindowAsAtStart());
        QCOMPARE(start().rowArrays().grundrad, kept.grundrad);
        QCOMPARE(start().rowArrays().rader, kept.rader);
        // Index 1 is match 2, set to "X" by makeRows(). It shows that the rows compared above were
        // real ones and not two equal sets of defaults.
        QCOMPARE(start().rowArrays().grundrad[1], QString("X"));
        QCOMPARE(endCalls, 0);
    }

    // The information window's texts, word for word, blanks at the end included.
    void informationTexts_data()
    {
        // Adjacent literals are joined with nothing between them, so a blank at the end of a line
        // in these rows is part of the text.
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        QTest::newRow("what the program does")
            << info::kWhatTheProgramDoesText
            << "Du skriver in din grundrad tex 10 tidningars tips. Utifrån denna rad slumpas "
               "det fram ett antal rader som kan ge 13 rätt om din grundrad har sex rätt mot "
               "omgångens rätta stryktips rad.";
        QTest::newRow("how the rows are changed")
            << info::kHowRowsAreChangedText
            << "Programmet väljer slumpvis en av matcherna 1-3 och ändrar den till ett annat "
               "tecken än det som står i grundraden. Sedan ändras på samma sätt ett tecken i "
               "matcherna 4-6, i matcherna 7-9 och i matcherna 10-13.";
        QTest::newRow("six right is fixed")
            << info::kSixRightIsFixedText
            << "Att grundraden ska ha sex rätt är bestämt och kan inte ändras av dig.";
        QTest::newRow("the chance of 13 right")
            << info::kChanceOfThirteenText
            << "Chansen till 13 rätt beror på hur många rader du väljer att skapa. Högst 10000 "
               "rader kan skapas.";
        QTest::newRow("handing the rows in")
            << info::kHandingInText
            << "Tipsraderna som du skapar kan du föra över till Svenska Spel för ett riktigt "
               "spel. Se Svenska Spel - Egna rader och du måste ha ett kontot hos Svenska "
               "Spel. ";
        QTest::newRow("no responsibility")
            << info::kNoResponsibilityText
            << "Jag kan dock inte ta något ansvar över dina skapade tipsrader, överföringen "
               "till Svenska Spel eller hur Svenska Spel hanterar dina rader. ";
        QTest::newRow("the saved files")
            << info::kSavedFileNamesText
            << "Tipsradsfilen som kan föras över till Svenska Spel heter Smm-dd-åååå  och "
               "sparas som en text fil. Gmm-dd-åååå visar grundraden samt Imm-dd-åååå är en "
               "informationsfil.";
    }
    void informationTexts()
    {
        QFETCH(QString, label);
        QFETCH(QString, text);
        QVERIFY(trigger(start::kInformationEntry));
        QCOMPARE(control<QLabel>(label)->text(), text);
    }

    // Below the texts, in the free band above "Tillbaka": the working folder
    // in full, and a button that opens it.
    void informationNamesTheWorkingFolder()
    {
        QVERIFY(trigger(start::kInformationEntry));
        auto folder = control<QLineEdit>(info::kFolderEdit);
        QVERIFY(folder);
        QCOMPARE(folder->text(), QDir::currentPath());
        QVERIFY(folder->isReadOnly());
        QCOMPARE(control<QLabel>(info::kFolderCaption)->text(), QString("Dina filer sparas i mappen"));
        QCOMPARE(control<QPushButton>(info::kOpenFolderButton)->text(), QString("Öppna mappen"));
        // bottom() of a QRect is top + height - 1, so the strict compares let neighbours touch but
        // not overlap: a text at 100 with height 50 ends at 149, and a box at 150 passes.
        const int lastTextBottom = ui::twipsGeometry(control(info::kSavedFileNamesText)).bottom();
        const int tillbakaTop = ui::twipsGeometry(control(info::kBackButton)).top();
        for (const QString& name : {info::kFolderCaption, info::kFolderEdit, info::kOpenFolderButton}) {
            const QRect place = ui::twipsGeometry(control(name));
            QVERIFY2(place.top() > lastTextBottom && place.bottom() < tillbakaTop, qPrintable(name));
        }
        // The keyboard starts at "Tillbaka", as before the folder was named.
        QCOMPARE(nav->infoWindowForTesting().form()->focusWidget(), control(info::kBackButton));
    }

    void openFolder_data()
    {
        QTest::addColumn<bool>("opened");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("a file manager opens it") << true << QStringList();
        // "%folder" stands in for the working folder, which is known only when the test runs.
        QTest::newRow("nothing to open it with")
            << false
            << QStringList {"Kunde inte öppna mappen %folder: det finns inget program här som visar mappar. "
                            "Dina filer ligger där ändå."};
    }
    void openFolder()
    {
        QFETCH(bool, opened);
        QFETCH(QStringList, shown);
        QList<QUrl> asked;
        // Takes the place of the real opening: it notes the address and answers as the data row
        // says. It holds references to locals, so it may be called only while this test runs.
        nav->infoWindowForTesting().setFolderOpenerForTesting([&](const QUrl& url) {
            asked << url;
            return opened;
        });
        QVERIFY(trigger(start::kInformationEntry));
        QVERIFY(click(info::kOpenFolderButton));
        QCOMPARE(asked, QList<QUrl> {QUrl::fromLocalFile(QDir::currentPath())});
        // replaceInStrings changes the list in place and returns it; an empty list stays empty,
        // which is the case of no message.
        QCOMPARE(messages, shown.replaceInStrings("%folder", QDir::currentPath()));
        QVERIFY(nav->infoWindowForTesting().isOpen());
    }

    void correctionAndBack()
    {
        QVERIFY(makeRows());
        const RowArrays kept = start().rowArrays();
        QVERIFY(trigger(start::kCorrectionEntry));
        QCOMPARE(nav->currentForTesting(), static_cast<Window*>(&nav->correctionWindow()));
        QCOMPARE(
            nav->correctionWindow().form()->windowTitle(), QString("Rätta dina rader utifrån sparad fil"));
        QVERIFY(click(correction::kBackButton));
        QVERIFY(mainWindowAsAtStart());
        QCOMPARE(start().rowArrays().rader, kept.rader);
        QCOMPARE(endCalls, 0);
    }

    void randomSourceSeededAtEveryOpening()
    {
        int seeds = 0;
        // Put in while the main window is already open, so the opening done by init() is not
        // counted. The counts 1 and 2 also show that the window keeps this source when it closes.
        start().setRandomSourceForTesting(std::make_unique<CountingRandomSource>(&seeds));
        QVERIFY(trigger(start::kInformationEntry));
        QVERIFY(click(info::kBackButton));
        QCOMPARE(seeds, 1);
        QVERIFY(trigger(start::kCorrectionEntry));
        QVERIFY(click(correction::kBackButton));
        QCOMPARE(seeds, 2);
    }

    void closeControlEndsProgram_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("main window") << start::kWindow;
        QTest::newRow("information window") << info::kWindow;
        QTest::newRow("correction window") << correction::kWindow;
    }
    void closeControlEndsProgram()
    {
        QFETCH(QString, window);
        // With rows made there is something unsaved, so the empty folder at the end says that
        // closing writes nothing.
        QVERIFY(makeRows());
        if (window == info::kWindow)
            QVERIFY(trigger(start::kInformationEntry));
        else if (window == correction::kWindow)
            QVERIFY(trigger(start::kCorrectionEntry));
        // Taken before the closing, since no window is current afterwards to ask for its form.
        QWidget* open = nav->currentForTesting()->form();
        QCOMPARE(open->objectName(), window);
        open->close();
        QCOMPARE(endCalls, 1);
        QVERIFY(!nav->currentForTesting());
        QVERIFY(workDirEmpty());
    }

    void avslutaEndsProgramWithoutWriting()
    {
        QVERIFY(makeRows());
        QVERIFY(trigger(start::kEndEntry));
        QCOMPARE(endCalls, 1);
        QVERIFY(!start().isOpen());
        QVERIFY(workDirEmpty());
        // No question or notice about the unsaved rows either.
        QVERIFY(messages.isEmpty());
    }
};

// The class is declared in a source file, so the moc output has to be included below it.
QTEST_MAIN(TestNavigation)
#include "test_navigation.moc"
