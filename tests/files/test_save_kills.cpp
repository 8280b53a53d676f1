// A save ended by a kill at every step of the file code, and the program
// started again: every day's files and every kept "(n)" set are whole and
// from one save, nothing hidden is left behind, and the next save works.

#include "file_fixture.h"
#include "files/base_row_file.h"
#include "files/information_file.h"
#include "files/row_file.h"
#include "files/save_command.h"
#include "files/save_journal.h"
#include "saves_fixture.h"

#include <QMap>
#include <QTest>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace brolvax;
using namespace brolvax::test;

namespace {

// The temporaries a whole journal in the folder names that are still there.
QStringList temporariesStillThere()
{
    QStringList names;
    for (const QByteArray& line : fileBytes(QString::fromLatin1(kJournalName)).split('\n')) {
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() == 10 && QFileInfo::exists(QString::fromLatin1(fields[1])))
            names.append(QString::fromLatin1(fields[1]));
    }
    return names;
}

int stepsOfSaveC()
{
    WorkingDirectory dir;
    kA.saveNow();
    kB.saveNow();
    int steps = 0;
    setFileStepHookForTesting([&steps] { ++steps; });
    kC.saveNow();
    setFileStepHookForTesting({});
    return steps;
}

}  // namespace

class TestSaveKills : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { std::signal(SIGXFSZ, SIG_IGN); }

    // The day holds save B and keeps A as "(1)"; save C of other rows, which
    // keeps B as "(2)", is killed at each of its steps (every temporary
    // written and synced, the journal, every copy and rename, the syncs and
    // removals). "lost": before the start, a temporary the journal names is
    // removed as well, so a step cannot be finished and the save is undone.
    void everyKillLeavesWholeSaves_data()
    {
        QTest::addColumn<bool>("lost");
        QTest::newRow("killed") << false;
        QTest::newRow("killed, a temporary lost") << true;
    }
    void everyKillLeavesWholeSaves()
    {
        QFETCH(bool, lost);
        const int steps = stepsOfSaveC();
        QVERIFY(steps > 20);
        QMap<QString, int> states;
        for (int k = 0; k < steps; ++k) {
            WorkingDirectory dir;
            QVERIFY(dir.isValid());
            QVERIFY(kA.saveNow() && kB.saveNow());
            QVERIFY2(killedAtStep(k), qPrintable(QString("step %1 was not reached").arg(k)));
            if (lost && !temporariesStillThere().isEmpty())
                QVERIFY(QFile::remove(temporariesStillThere().constLast()));

            tidyWorkingFolder();  // as the program does at start
            const QStringList entries = dir.entries();
            const QString state = savesInFolder(entries);
            QVERIFY2(state == "day B, (1) A" || state == "day C, (1) A, (2) B",
                qPrintable(QString("killed at step %1: %2").arg(k).arg(state)));
            QVERIFY2(!entries.first().startsWith('.'), qPrintable(entries.join(' ')));
            ++states[state];

            // The next save of other rows keeps only whole sets.
            QVERIFY(kD.saveNow());
            const QString next = savesInFolder(dir.entries());
            QVERIFY2(next == (state == "day B, (1) A" ? "day D, (1) A, (2) B" : "day D, (1) A, (2) B, (3) C"),
                qPrintable(QString("after step %1: %2").arg(k).arg(next)));
            QVERIFY(!dir.entries().first().startsWith('.'));
        }
        qInfo("%d kills: %d left the earlier save (day B, (1) A), %d the new one (day C, (1) A, (2) B)",
            steps, states.value("day B, (1) A"), states.value("day C, (1) A, (2) B"));
        if (!lost)
            QVERIFY(states.value("day C, (1) A, (2) B") > 0);
    }

    // A journal is renamed into place only when whole, so one found cut
    // short was damaged after it was written: it proves nothing, and is set
    // aside with the earlier files standing as they are.
    void aJournalCutShortIsSetAside()
    {
        // The last step before the first rename is the sync of the folder
        // that follows the journal; kill there, then cut the journal short.
        WorkingDirectory dir;
        QVERIFY(kA.saveNow() && kB.saveNow());
        int k = 0;
        for (; k < 100; ++k) {
            WorkingDirectory probe;
            QVERIFY(kA.saveNow() && kB.saveNow());
            QVERIFY(killedAtStep(k));
            if (QFileInfo(QString::fromLatin1(kJournalName)).size() > 0
                && temporariesStillThere().size() == 6)
                break;
        }
        QVERIFY(killedAtStep(k));
        const QByteArray journal = fileBytes(QString::fromLatin1(kJournalName));
        QVERIFY(journal.size() > 100);
        QVERIFY(putFile(QString::fromLatin1(kJournalName), journal.left(journal.size() / 2)));

        QCOMPARE(finishInterruptedSave(), JournalOutcome::SetAside);
        removeStrayTemporaries();
        QCOMPARE(savesInFolder(dir.entries()), QString("day B, (1) A"));
        QVERIFY(QFileInfo::exists(QString::fromLatin1(kFailedJournalName)));
    }

    // Only hidden files of the program's own temporary form go; a journal
    // naming anything else moves nothing: it proves nothing and is set aside.
    void onlyTheProgramsOwnLeftoversAreRemoved()
    {
        WorkingDirectory dir;
        const QStringList stray {".brolvax-tmp.g05-14-2004.txt.abcdefgh",
            ".brolvax-tmp.s05-14-2004 (3).txt.0123abcd", ".brolvax-tmp.r12-31-2026.txt.zzzzzzzz",
            ".brolvax-tmp..brolvax-journal.failed (2).files.abcdefgh"};
        const QStringList kept {".hidden", ".g05-14-2004.txt.abc", ".g05-14-2004.txt.ABCDEFGH", "notes.txt",
            ".notes.txt.abcdefgh", "g05-14-2004.txt", ".g05-14-2004.txt.abcdefgh",
            ".brolvax-tmp..brolvax-journal.failedX.files.abcdefgh"};
        for (const QString& name : stray + kept)
            QVERIFY(putFile(name, "x"));
        QVERIFY(QDir().mkdir(".brolvax-tmp.i05-14-2004.txt.folder00"));
        // A journal that would give the program's name to a file of the user's.
        QByteArray journal = "Brolvax sparar 1\nR\tnotes.txt\tg05-13-2004.txt\t\n";
        journal += "slut " + QByteArray::number(qChecksum(journal)) + "\n";
        QVERIFY(putFile(QString::fromLatin1(kJournalName), journal));

        tidyWorkingFolder();

        QStringList left = kept
            + QStringList {".brolvax-tmp.i05-14-2004.txt.folder00", ".brolvax-journal.failed",
                ".brolvax-journal.failed.files"};
        left.sort();
        QCOMPARE(dir.entries(), left);
        QCOMPARE(fileBytes("notes.txt"), QByteArray("x"));
    }

    // A save killed between its renames in a folder that takes no changes
    // when the program starts again (its rights taken away): the journal
    // waits, and the next start with the rights back finishes the save.
    void aJournalWaitsForAFolderThatRefusesChanges()
    {
        WorkingDirectory dir;
        QVERIFY(kA.saveNow() && kB.saveNow());
        int renames = 0;
        for (int k = 0; renames == 0 && k < 100; ++k) {
            WorkingDirectory probe;
            QVERIFY(kA.saveNow() && kB.saveNow());
            QVERIFY(killedAtStep(k));
            if (QFileInfo::exists("g05-14-2004 (2).txt"))
                renames = k;
        }
        QVERIFY(killedAtStep(renames));
        QVERIFY(QFileInfo::exists(QString::fromLatin1(kJournalName)));
        {
            OrdinaryUserInFolder user(0555);
            if (!user.isActive())
                QSKIP("the file rights of root cannot be given up here");
            QCOMPARE(finishInterruptedSave(), JournalOutcome::Left);
            removeStrayTemporaries();
        }
        QVERIFY(QFileInfo::exists(QString::fromLatin1(kJournalName)));

        tidyWorkingFolder();
        QCOMPARE(savesInFolder(dir.entries()), QString("day C, (1) A, (2) B"));
        QVERIFY(!dir.entries().first().startsWith('.'));
    }

    // Nothing to finish: a save leaves no journal, and a start finds none.
    void aFinishedSaveLeavesNoJournal()
    {
        WorkingDirectory dir;
        QVERIFY(kA.saveNow() && kB.saveNow());
        QCOMPARE(finishInterruptedSave(), JournalOutcome::None);
        QCOMPARE(savesInFolder(dir.entries()), QString("day B, (1) A"));
        QCOMPARE(dir.entries().size(), 6);
    }
};

QTEST_GUILESS_MAIN(TestSaveKills)
#include "test_save_kills.moc"
