// Moving between the three windows, ending the program, and what the main
// window object keeps across closing and reopening.
#include "window_fixture.h"

#include "generation/random_source.h"
#include "windows/correction_window.h"
#include "windows/info_window.h"

#include <QAction>
#include <QDir>
#include <QUrl>

using namespace brolvax;

namespace {
// Counts the seedings of the program's engine.
class CountingRandomSource final : public RandomSource {
public:
    // The count lives with the caller, so the test can still read it after the window has taken
    // ownership of the source. The pointer must stay valid for as long as seed() may be called.
    explicit CountingRandomSource(int* seeds)
        : seeds_(seeds)
    {
    }
    void seed(std::uint64_t s) override
    {
        // The seed is counted and then passed on, so next() draws from a properly seeded engine
        // and only the number of calls is observed.
        ++*seeds_;
        engine_.seed(s);
    }
    double next() override { return engine_.next(); }

private:
    int* seeds_;
    EngineRandomSource engine_;
};
}  // namespace

// Qt Test runs init() and cleanup() around each test function and each data row, so every case
// begins with a newly started program. The tests move between windows by menu actions and buttons,
// then read nav->current() for the open window and endCalls for the ending of the program.
class TestNavigation : public WindowFixture {
    Q_OBJECT

    void makeRows()
    {
        // Match 2 gets X because every sign is 1 at opening. Later a kept base row, with "X" at
        // index 1, can be told from the reset label that shows "1".
        setSign(2, 1);
        pressGrundradOk();
        click("Command1");
        // One list line per row, and 28 is the count the box holds at opening. A failing QCOMPARE
        // marks the test as failed but returns from this helper only, so the calling test still
        // goes on.
        QCOMPARE(listLines().size(), 28);
    }
    void trigger(const char* action)
    {
        // No menu is opened on screen: QAction::trigger() emits the signal directly. The action
        // has to be a child of the form that is open, so a wrong name ends at the QVERIFY below
        // and not in a null call.
        auto a = form()->findChild<QAction*>(QLatin1String(action));
        QVERIFY(a);
        a->trigger();
    }
    // Looks at the controls only. The row arrays outlive the closing of the window, so the callers
    // compare those themselves.
    void checkMainWindowAsAtStart()
    {
        QCOMPARE(nav->current(), static_cast<Window*>(&start()));
        for (int k = 1; k <= 13; ++k)
            QCOMPARE(control<QLabel>(QStringLiteral("Label%1").arg(k))->text(), QString("1"));
        QCOMPARE(control<QScrollBar>("HScroll2")->value(), 0);
        QCOMPARE(control<QLineEdit>("t_antal_rader")->text(), QString("28"));
        QVERIFY(!shown("Command1") && !shown("Command2") && !shown("List1") && !shown("HScroll14"));
        // The list has to be emptied, not merely hidden: a hidden list that kept its 28 lines
        // would pass the check above and fail here.
        QVERIFY(listLines().isEmpty());
        QVERIFY(!control<QCheckBox>("Check3")->isChecked());
    }
    bool workDirEmpty()
    {
        // Without NoDotAndDotDot the entries "." and ".." would be listed and the folder would
        // never count as empty. AllEntries makes a stray subfolder count as well as a file.
        return QDir(workDir()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty();
    }

private slots:
    void init() { startProgram(); }
    void cleanup() { stopProgram(); }

    void informationAndBack()
    {
        makeRows();
        // A copy, taken before the window closes. A reference would follow the live arrays, and
        // the comparisons below would then compare them with themselves.
        const RowArrays kept = start().rowArrays();
        trigger("m_info");
        QCOMPARE(nav->current(), static_cast<Window*>(&nav->infoWindow()));
        QVERIFY(!start().isOpen());
        QCOMPARE(nav->infoWindow().form()->windowTitle(), QString());
        // Its title bar is empty, but a screen reader names it.
        QCOMPARE(nav->infoWindow().form()->accessibleName(), QString("Information"));

        // Both windows have a control called Command1. The information window is the open one
        // here, so its button is pressed and not "Skapa rader".
        click("Command1");  // "Tillbaka"
        checkMainWindowAsAtStart();
        QCOMPARE(start().rowArrays().grundrad, kept.grundrad);
        QCOMPARE(start().rowArrays().rader, kept.rader);
        // The opening sign is "1", so "X" shows that these are the arrays of makeRows() and not
        // newly filled ones.
        QCOMPARE(start().rowArrays().grundrad[1], QString("X"));
        QCOMPARE(endCalls, 0);
    }

    // The information window's texts, word for word, blanks at the end included.
    void informationTexts_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        QTest::newRow("Label2")
            << "Label2"
            << "Du skriver in din grundrad tex 10 tidningars tips. Utifrån denna rad slumpas "
               "det fram ett antal rader som kan ge 13 rätt om din grundrad har sex rätt mot "
               "omgångens rätta stryktips rad.";
        QTest::newRow("Label9")
            << "Label9"
            << "Programmet väljer slumpvis en av matcherna 1-3 och ändrar den till ett annat "
               "tecken än det som står i grundraden. Sedan ändras på samma sätt ett tecken i "
               "matcherna 4-6, i matcherna 7-9 och i matcherna 10-13.";
        QTest::newRow("Label5") << "Label5"
                                << "Att grundraden ska ha sex rätt är bestämt och kan inte ändras av dig.";
        QTest::newRow("Label3")
            << "Label3"
            << "Chansen till 13 rätt beror på hur många rader du väljer att skapa. Högst 10000 "
               "rader kan skapas.";
        QTest::newRow("Label6")
            << "Label6"
            << "Tipsraderna som du skapar kan du föra över till Svenska Spel för ett riktigt "
               "spel. Se Svenska Spel - Egna rader och du måste ha ett kontot hos Svenska "
               "Spel. ";
        QTest::newRow("Label8")
            << "Label8"
            << "Jag kan dock inte ta något ansvar över dina skapade tipsrader, överföringen "
               "till Svenska Spel eller hur Svenska Spel hanterar dina rader. ";
        QTest::newRow("Label7")
            << "Label7"
            << "Tipsradsfilen som kan föras över till Svenska Spel heter Smm-dd-åååå  och "
               "sparas som en text fil. Gmm-dd-åååå visar grundraden samt Imm-dd-åååå är en "
               "informationsfil.";
    }
    void informationTexts()
    {
        QFETCH(QString, label);
        QFETCH(QString, text);
        trigger("m_info");
        QCOMPARE(control<QLabel>(label)->text(), text);
    }

    // Below the texts, in the free band above "Tillbaka": the working folder
    // in full, and a button that opens it.
    void informationNamesTheWorkingFolder()
    {
        trigger("m_info");
        auto folder = control<QLineEdit>("arbetsmapp");
        QVERIFY(folder);
        QCOMPARE(folder->text(), QDir::currentPath());
        QVERIFY(folder->isReadOnly());
        QCOMPARE(control<QLabel>("arbetsmapp_text")->text(), QString("Dina filer sparas i mappen"));
        QCOMPARE(control<QPushButton>("oppna_mappen")->text(), QString("Öppna mappen"));
        // QRect::bottom() is top + height - 1, the last line covered. The strict comparisons below
        // therefore let a control touch its neighbour but not overlap it: with a last text line at
        // 1000, a top of 1001 passes and 1000 does not.
        const int lastTextBottom = ui::twipsGeometry(control("Label7")).bottom();
        const int tillbakaTop = ui::twipsGeometry(control("Command1")).top();
        for (const char* name : {"arbetsmapp_text", "arbetsmapp", "oppna_mappen"}) {
            const QRect place = ui::twipsGeometry(control(QLatin1String(name)));
            QVERIFY2(place.top() > lastTextBottom && place.bottom() < tillbakaTop, name);
        }
        // The keyboard starts at "Tillbaka", as before the folder was named.
        QCOMPARE(nav->infoWindow().form()->focusWidget(), control("Command1"));
    }

    void openFolder_data()
    {
        QTest::addColumn<bool>("opened");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("a file manager opens it") << true << QStringList();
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
        // The replacement records each request and returns the result the data row asks for, so no
        // real file manager starts. It refers to local variables and must not be called after this
        // function returns.
        nav->infoWindow().setFolderOpenerForTesting([&](const QUrl& url) {
            asked << url;
            return opened;
        });
        trigger("m_info");
        click("oppna_mappen");
        QCOMPARE(asked, QList<QUrl> {QUrl::fromLocalFile(QDir::currentPath())});
        // replaceInStrings() changes the list in place and returns it. The row for a successful
        // opening has an empty list, which stays empty and so demands that no message came.
        QCOMPARE(messages, shown.replaceInStrings("%folder", QDir::currentPath()));
        QVERIFY(nav->infoWindow().isOpen());
    }

    void correctionAndBack()
    {
        makeRows();
        const RowArrays kept = start().rowArrays();
        trigger("M_ra");
        QCOMPARE(nav->current(), static_cast<Window*>(&nav->correctionWindow()));
        QCOMPARE(
            nav->correctionWindow().form()->windowTitle(), QString("Rätta dina rader utifrån sparad fil"));
        click("C_tillbaka");
        checkMainWindowAsAtStart();
        QCOMPARE(start().rowArrays().rader, kept.rader);
        QCOMPARE(endCalls, 0);
    }

    void randomSourceSeededAtEveryOpening()
    {
        int seeds = 0;
        // The counter goes in after init() has opened the main window, so that first opening is
        // not counted. Each return from another window opens it again and seeds once more, which
        // gives 1 and then 2.
        start().setRandomSourceForTesting(std::make_unique<CountingRandomSource>(&seeds));
        trigger("m_info");
        click("Command1");
        QCOMPARE(seeds, 1);
        trigger("M_ra");
        click("C_tillbaka");
        QCOMPARE(seeds, 2);
    }

    void closeControlEndsProgram_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("main window") << "Start";
        QTest::newRow("information window") << "m_visa";
        QTest::newRow("correction window") << "M_ratta";
    }
    void closeControlEndsProgram()
    {
        QFETCH(QString, window);
        // Rows exist but are not saved, so the empty folder at the end shows that closing wrote
        // nothing even though there was something to write.
        makeRows();
        if (window == "m_visa")
            trigger("m_info");
        else if (window == "M_ratta")
            trigger("M_ra");
        QWidget* open = nav->current()->form();
        // "Start" matches neither branch above and leaves the main window open. This check makes
        // sure that the window to be closed is the one the row names.
        QCOMPARE(open->objectName(), window);
        open->close();
        QCOMPARE(endCalls, 1);
        QVERIFY(!nav->current());
        QVERIFY(workDirEmpty());
    }

    void avslutaEndsProgramWithoutWriting()
    {
        makeRows();
        trigger("m_end");
        QCOMPARE(endCalls, 1);
        QVERIFY(!start().isOpen());
        QVERIFY(workDirEmpty());
        // Unsaved rows bring no question or warning on the way out.
        QVERIFY(messages.isEmpty());
    }
};

QTEST_MAIN(TestNavigation)
#include "test_navigation.moc"
