// Every message of the windows has its kind: a failure or a refusal is a
// warning (the box shows the warning icon), a success or a notice is
// information. Each case is a few steps of the user's work and the kinds of
// the messages they bring, in order.
#include "window_fixture.h"

#include "windows/correction_window.h"

#include <QDate>
#include <QDir>

using namespace brolvax;
using namespace brolvax::test;

class TestMessageKinds : public WindowFixture {
    Q_OBJECT

    // "count TEXT", "grundrad ok", "skapa", "spara", "lock all", "block NAME"
    // (a folder where the file should go), "remove NAME", "correction",
    // "date TEXT", "load", "correct".
    [[nodiscard]] bool step(const QString& step)
    {
        const QString arg = step.section(' ', 1);
        if (step.startsWith("count "))
            return setCountText(arg);
        if (step == "grundrad ok")
            return pressGrundradOk();
        if (step == "skapa")
            return click(start::kCreateRowsButton);
        if (step == "spara")
            return click(start::kSaveRowsButton);
        if (step == "lock all") {
            for (int k = 1; k <= 13; ++k)
                STEP_VERIFY(tick(start::lockBox(k)));
            return true;
        }
        if (step.startsWith("block "))
            return QDir().mkdir(arg);
        if (step.startsWith("remove "))
            return QFile::remove(arg);
        if (step == "correction") {
            nav->showCorrection();
            return true;
        }
        if (step.startsWith("date "))
            return enterText(correction::kDateEdit, arg);
        if (step == "load")
            return click(correction::kLoadBaseRowButton);
        if (step == "correct")
            return click(correction::kCorrectButton);
        qWarning("no such step: %s", qPrintable(step));
        return false;
    }

private slots:
    void init()
    {
        QVERIFY(startProgram());
        start().setClockForTesting([] { return QDate(2004, 5, 14); });
        nav->correctionWindow().setClockForTesting([] { return QDate(2004, 5, 14); });
    }
    void cleanup() { stopProgram(); }

    void kinds_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("kinds");
        const QStringList saved {"grundrad ok", "skapa", "spara"};
        const QStringList loaded = saved + QStringList {"correction", "date 05-14-2004", "load"};

        QTest::newRow("count over the capacity")
            << QStringList {"count 10001", "grundrad ok"} << QStringList {"warning"};
        QTest::newRow("count not a number")
            << QStringList {"count tjugo", "grundrad ok"} << QStringList {"warning"};
        QTest::newRow("count refused by Skapa rader")
            << QStringList {"grundrad ok", "count 2,5", "skapa"} << QStringList {"warning"};
        QTest::newRow("notice of a long run")
            << QStringList {"count 2000", "grundrad ok", "skapa"} << QStringList {"information"};
        QTest::newRow("run stopped") << QStringList {"grundrad ok", "lock all", "skapa"}
                                     << QStringList {"warning"};
        QTest::newRow("three files saved")
            << saved << QStringList {"information", "information", "information"};
        // Nothing is saved, and so nothing reported saved, until all three
        // files can be written.
        QTest::newRow("row file not written")
            << QStringList {"block s05-14-2004.txt"} + saved << QStringList {"warning"};
        QTest::newRow("date that names no file here")
            << QStringList {"correction", "date ../05-14-2004", "load"} << QStringList {"warning"};
        QTest::newRow("no base-row file")
            << QStringList {"correction", "date 05-14-2004", "load"} << QStringList {"warning"};
        QTest::newRow("no row file") << loaded + QStringList {"remove s05-14-2004.txt", "correct"}
                                     << QStringList {"information", "information", "information", "warning"};
        QTest::newRow("result file written")
            << loaded + QStringList {"correct"}
            << QStringList {"information", "information", "information", "information"};
        QTest::newRow("result file not written")
            << loaded + QStringList {"block r05-14-2004.txt", "correct"}
            << QStringList {"information", "information", "information", "warning"};
    }
    void kinds()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, kinds);
        for (const QString& s : steps)
            QVERIFY(step(s));
        QStringList seen;
        for (ui::MessageKind kind : messageKinds)
            seen << (kind == ui::MessageKind::Warning ? "warning" : "information");
        QCOMPARE(messages.size(), messageKinds.size());
        QVERIFY2(seen == kinds, qPrintable(messages.join(" | ") + " -> " + seen.join(", ")));
    }
};

QTEST_MAIN(TestMessageKinds)
#include "test_message_kinds.moc"
