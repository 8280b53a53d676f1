// Saves that meet something other than a kill: a second program in the
// folder, journals that are stale, cut short or no file at all, a refused
// temporary, a folder that cannot be synced, files of the user's that look
// like the program's own, and a folder removed and made again. After each,
// every day's set and every "(n)" set comes from one save, and no file the
// program did not make is gone.

#include "base_row_load.h"
#include "correction/saved_files.h"
#include "file_fixture.h"
#include "files/content_digest.h"
#include "files/folder_lock.h"
#include "files/journal_form.h"
#include "files/save_journal.h"
#include "files/working_folder.h"
#include "saves_fixture.h"
#include "step_checks.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <chrono>
#include <sys/stat.h>
#include <sys/types.h>
#include <thread>
#include <unistd.h>

using namespace brolvax;
using namespace brolvax::test;

namespace {

QString busyMessage()
{
    return "En annan Brolvax sparar just nu i mappen " + QDir::currentPath() + ". Försök igen om en stund.";
}

QString setAsideNotice(const QString& journalName)
{
    return "En avbruten sparning av 05-14-2004 kunde varken göras klar eller ångras. Dagens filer är orörda; "
           "journalen finns kvar som "
        + journalName + ".";
}

QString lockMessage()
{
    return "Det finns en .brolvax-lock i mappen " + QDir::currentPath()
        + " som inte är en vanlig fil. Ta bort den för att kunna spara.";
}

// The date texts of the day and of its kept sets whose base row and rows
// the correction window refuses to read, each with the message that says
// why; every other set there must read. Empty when all of them read.
QStringList heldBackSets(const QString& journalName)
{
    QStringList heldBack;
    for (const QString& dateText : {kDay, kDay + " (1)", kDay + " (2)", kDay + " (3)"}) {
        if (!QFileInfo::exists(fileName(u'g', dateText)))
            continue;
        const Result<Signs> baseRow = loadBaseRow(dateText);
        const Result<SavedRows> rows = readRowTexts(dateText);
        if (baseRow.ok() && rows.ok())
            continue;
        const QString expected = unfinishedMessage(journalName, dateText);
        if (!baseRow.error || baseRow.error->message() != expected || !rows.error
            || rows.error->message() != expected)
            return {"a read of " + dateText + " failed otherwise"};
        heldBack.append(dateText);
    }
    return heldBack;
}

const QString kLock = QString::fromLatin1(kLockName);

bool removeLock()
{
    return QFile::remove(kLock) || QDir().rmdir(kLock);
}

// Puts a lock file of the kind that is no regular file in the place of the
// one the saves made.
bool putLockOfKind(const QString& kind)
{
    if (!removeLock())
        return false;
    if (kind == "folder")
        return QDir().mkdir(kLock);
    if (kind == "pipe")
        return ::mkfifo(kLockName.constData(), 0644) == 0;
    return QFile::link(kind == "link" ? "g05-14-2004.txt" : "nowhere", kLock);
}

// What a failed save of day B's folder says after its reason.
const QString kNothingWritten
    = " Ingen av de tre filerna har skrivits, och dagens tidigare filer g05-14-2004.txt, "
      "s05-14-2004.txt och i05-14-2004.txt är oförändrade.";

// The hidden names in the folder (the lock file left out).
QStringList hiddenEntries(const WorkingDirectory& dir)
{
    return dir.entries().filter(QRegularExpression("^\\."));
}

// Every name in the folder with the file it names, to see that nothing was
// moved or removed.
QMap<QString, ino_t> inodesOf(const QStringList& names)
{
    QMap<QString, ino_t> inodes;
    for (const QString& name : names) {
        struct stat info { };
        if (::lstat(QFile::encodeName(name).constData(), &info) == 0)
            inodes.insert(name, info.st_ino);
    }
    return inodes;
}

// Day B with A kept as "(1)", then save C held (and ended) after its first
// copy or after its first new file: between its renames.
bool afterTheFirstCopy()
{
    return QFileInfo::exists("g05-14-2004 (2).txt");
}
bool afterTheFirstNewFile()
{
    return QFileInfo::exists("i05-14-2004 (2).txt") && fileBytes("g05-14-2004.txt") == kC.files()[0];
}

[[nodiscard]] bool killSaveC(const std::function<bool()>& when)
{
    HeldSave held(when);
    STEP_VERIFY(held.isHeld());
    held.killNow();
    STEP_VERIFY(QFileInfo::exists(kJournal));
    return true;
}

// A journal of the program's earlier version: a copy to "(1)" done, as its
// name shows, and a copy to "(2)" whose temporary is gone.
QByteArray staleEarlierJournal()
{
    QByteArray bytes = "Brolvax sparar 1\n";
    bytes += "K\t.g05-14-2004 (1).txt.k3j9x0aa\tg05-14-2004 (1).txt\t\n";
    bytes += "K\t.s05-14-2004 (2).txt.k3j9x0aa\ts05-14-2004 (2).txt\t\n";
    return bytes + "slut " + QByteArray::number(qChecksum(bytes)) + "\n";
}

// Empties the folder and puts the files of the snapshot back, each the same
// file (a hard link), so that their inodes are those the journal recorded.
bool restore(const QString& snapshot)
{
    for (const QString& name : QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (!QFile::remove(name))
            return false;
    }
    for (const QString& name : QDir(snapshot).entryList(QDir::Files | QDir::Hidden)) {
        if (::link(QFile::encodeName(snapshot + '/' + name).constData(), QFile::encodeName(name).constData())
            != 0)
            return false;
    }
    return true;
}

}  // namespace

class TestSaveRecovery : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { std::signal(SIGXFSZ, SIG_IGN); }
    void cleanup()
    {
        setFileCallFailureForTesting({});
        takeRecoveryNotices();
    }

    // A second program in the folder while save C is between its renames:
    // its start leaves the save alone, its save and its read of the day
    // wait, say so and do nothing; save C ends as it would alone.
    void aSecondProgramLeavesALiveSaveAlone()
    {
        WorkingDirectory dir;
        QVERIFY(kA.saveNow() && kB.saveNow());
        HeldSave held(afterTheFirstCopy);
        QVERIFY(held.isHeld());
        const QMap<QString, ino_t> during = inodesOf(dir.entries());

        tidyWorkingFolder();
        QCOMPARE(finishInterruptedSave(), JournalOutcome::Busy);
        QStringList messages;
        QVERIFY(!kD.saveNow(messages));
        QCOMPARE(messages, QStringList {busyMessage()});
        const Result<Signs> load = loadBaseRow(kDay);
        QVERIFY(load.error);
        QCOMPARE(load.error->message(), busyMessage());
        QCOMPARE(inodesOf(dir.entries()), during);

        QVERIFY(held.finish());
        QCOMPARE(savesInFolder(dir.entries()), QString("day C, (1) A, (2) B"));
        QCOMPARE(hiddenEntries(dir), QStringList());
        QCOMPARE(noticeTexts(), QStringList());
        QVERIFY(QFileInfo(QString::fromLatin1(kLockName)).isFile());
    }

    // A save that comes while another is under way waits for it, and then
    // keeps what that one saved.
    void aSaveWaitsForTheOtherProgramsSave()
    {
        WorkingDirectory dir;
        QVERIFY(kA.saveNow() && kB.saveNow());
        HeldSave held(afterTheFirstNewFile);
        QVERIFY(held.isHeld());
        std::thread other([&held] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            held.finish();
        });
        QStringList messages;
        const bool saved = kD.saveNow(messages);
        other.join();
        QVERIFY2(saved, qPrintable(messages.join('\n')));
        QCOMPARE(messages.size(), 4);
        QVERIFY(messages.last().startsWith("Dagens tidigare filer finns kvar som g05-14-2004 (3).txt"));
        QCOMPARE(savesInFolder(dir.entries()), QString("day D, (1) A, (2) B, (3) C"));
    }

    // A journal whose temporaries are gone proves nothing: it is set aside
    // (never over one set aside before), the folder stays as it is, the
    // player is told once, and the day is not read.
    void aStaleJournalIsSetAside_data()
    {
        QTest::addColumn<QByteArray>("journal");
        QTest::newRow("new files, temporaries and backups gone") << staleJournal(false);
        QTest::newRow("copies over the kept (1) set") << staleJournal(true);
        QTest::newRow("of the earlier version, a copy lost") << staleEarlierJournal();
    }
    void aStaleJournalIsSetAside()
    {
        QFETCH(QByteArray, journal);
        WorkingDirectory dir;
        QVERIFY(kA.saveNow() && kB.saveNow());
        const QMap<QString, ino_t> before = inodesOf(dir.entries());
        const QList<QByteArray> dayB = kB.files();

        for (const QString& failed : {kFailed, kFailed + " (2)"}) {
            QVERIFY(putFile(kJournal, journal));
            tidyWorkingFolder();
            QCOMPARE(noticeTexts(), QStringList {setAsideNotice(failed)});
            QCOMPARE(fileBytes(failed), journal);
            const Result<Signs> load = loadBaseRow(kDay);
            QVERIFY(load.error);
            QCOMPARE(load.error->message(), unfinishedMessage(kFailed));
            QCOMPARE(noticeTexts(), QStringList());
        }
        QCOMPARE(inodesOf(dir.entries().filter(QRegularExpression("^[gsi]"))), before);
        QCOMPARE(savesInFolder(dir.entries()), QString("day B, (1) A"));
        QCOMPARE(hiddenEntries(dir),
            (QStringList {kFailed, kFailed + " (2)", kFailed + " (2).files", kFailed + ".files"}));
    }

    // A journal brought back after later saves (by a sync tool, a backup, a
    // player renaming one set aside), its inodes and sizes those of the
    // files there now, as a file system gives inodes again: only content
    // proves a file, so it is set aside and every set stays as it is.
    void aStaleJournalWithItsInodesReused()
    {
        WorkingDirectory dir;
        QVERIFY(kA.saveNow() && kB.saveNow());
        QVERIFY(killSaveC(afterTheFirstNewFile));
        const QByteArray kept = fileBytes(kJournal);
        tidyWorkingFolder();
        QCOMPARE(noticeTexts(), QStringList {"En avbruten sparning av 05-14-2004 har gjorts klar."});
        QVERIFY(kD.saveNow());
        QCOMPARE(savesInFolder(dir.entries()), QString("day D, (1) A, (2) B, (3) C"));

        Journal journal = parseJournal(kept);
        QCOMPARE(journal.state, JournalState::Whole);
        for (Step& step : journal.steps) {
            struct stat now { };
            QCOMPARE(::lstat(step.final.constData(), &now), 0);
            FileMark& mark = step.kind == Step::Kind::Keep ? step.temporaryMark : step.backupMark;
            mark.inode = now.st_ino;
            mark.size = now.st_size;
        }
        const QMap<QString, ino_t> before = inodesOf(dir.entries());
        QVERIFY(putFile(kJournal, journalBytes(kDay, journal.steps)));
        tidyWorkingFolder();
        QCOMPARE(noticeTexts(), QStringList {setAsideNotice(kFailed)});
        QCOMPARE(savesInFolder(dir.entries()), QString("day D, (1) A, (2) B, (3) C"));
        QStringList entries = dir.entries();
        entries.removeOne(kFailed);
        entries.removeOne(kFailed + ".files");
        QCOMPARE(inodesOf(entries), before);
    }

    // Journals set aside are numbered without a last number: a thousand
    // there already, the next is set aside as the thousand and first.
    void aThousandJournalsSetAsideTakeOneMore()
    {
        WorkingDirectory dir;
        QVERIFY(kA.saveNow() && kB.saveNow());
        QVERIFY(putFile(kFailed, "set aside before"));
        for (int number = 2; number <= 1000; ++number)
            QVERIFY(putFile(kFailed + QString(" (%1)").arg(number), "set aside before"));
        QVERIFY(putFile(kJournal, staleJournal(false)));
        tidyWorkingFolder();
        QCOMPARE(noticeTexts(), QStringList {setAsideNotice(kFailed + " (1001)")});
        QCOMPARE(fileBytes(kFailed + " (1001)"), staleJournal(false));
        QVERIFY(!QFileInfo::exists(kJournal));
        QStringList messages;
        QVERIFY2(kC.saveNow(messages), qPrintable(messages.join('\n')));
    }

    // A journal set aside holds back the files it found, wherever they go
    // and only while they are there: the day saved anew reads again, the
    // earlier files a save of other rows keeps as "(n)" are held back under
    // their new name, and once the player removes the journal nothing is.
    // One that an earlier version set aside, without digests or a record,
    // holds back its day by date until a save of that day: the save records
    // the files it holds back and the copies it keeps of them, so the
    // refusal goes with those files in the same way.
    void aSetAsideJournalHoldsBackItsFiles_data()
    {
        QTest::addColumn<bool>("earlierForm");
        QTest::addColumn<QString>("then");
        QTest::addColumn<QString>("saves");
        QTest::addColumn<QStringList>("heldBack");
        for (const bool earlierForm : {false, true}) {
            const char* form = earlierForm ? "earlier form, " : "";
            const auto row = [&](const char* name) -> QTestData& {
                return QTest::addRow("%s%s", form, name) << earlierForm;
            };
            row("nothing more") << ""
                                << "day B, (1) A" << QStringList {kDay};
            row("a save of other rows") << "C"
                                        << "day C, (1) A, (2) B" << QStringList {kDay + " (2)"};
            row("two saves of other rows") << "CD"
                                           << "day D, (1) A, (2) B, (3) C" << QStringList {kDay + " (2)"};
            row("a save of the same rows") << "B"
                                           << "day B, (1) A" << QStringList();
            if (!earlierForm)
                row("the journal removed") << "-"
                                           << "day B, (1) A" << QStringList();
        }
    }
    void aSetAsideJournalHoldsBackItsFiles()
    {
        QFETCH(bool, earlierForm);
        QFETCH(QString, then);
        QFETCH(QString, saves);
        QFETCH(QStringList, heldBack);
        WorkingDirectory dir;
        QVERIFY(kA.saveNow() && kB.saveNow());
        if (earlierForm) {
            QVERIFY(putFile(kFailed, staleEarlierJournal()));
            QCOMPARE(heldBackSets(kFailed), QStringList {kDay});
        } else {
            QVERIFY(putFile(kJournal, staleJournal(false)));
            tidyWorkingFolder();
            QCOMPARE(noticeTexts(), QStringList {setAsideNotice(kFailed)});
        }

        for (const QChar step : then) {
            if (step == '-') {
                QVERIFY(QFile::remove(kFailed));
                continue;
            }
            const Save& save = kSaves[step.unicode() - 'A'];
            QStringList messages;
            QVERIFY2(save.saveNow(messages), qPrintable(messages.join('\n')));
            QVERIFY2(messages.size() == (step == 'B' ? 3 : 4), qPrintable(messages.join('\n')));
        }
        QCOMPARE(savesInFolder(dir.entries()), saves);
        QCOMPARE(heldBackSets(kFailed), heldBack);
        if (!earlierForm) {
            tidyWorkingFolder();
            QCOMPARE(heldBackSets(kFailed), heldBack);
        }
        // No record was lost (the earlier version wrote none): nothing more is told.
        QCOMPARE(noticeTexts(), QStringList());
    }

    // A save of other rows over the files a journal set aside, killed at
    // each of its steps and recovered: the unproven files are held back
    // wherever the recovery leaves them, as the day or as the kept "(2)" set,
    // and every other set reads.
    void aKilledSaveOverHeldBackFiles()
    {
        const auto setUp = [] {
            QVERIFY(kA.saveNow() && kB.saveNow());
            QVERIFY(putFile(kJournal, staleJournal(false)));
            tidyWorkingFolder();
            QCOMPARE(noticeTexts(), QStringList {setAsideNotice(kFailed)});
        };
        int steps = 0;
        {
            WorkingDirectory dir;
            setUp();
            setFileStepHookForTesting([&steps] { ++steps; });
            QVERIFY(kC.saveNow());
            setFileStepHookForTesting({});
        }
        QVERIFY(steps > 20);
        for (int k = 0; k < steps; ++k) {
            WorkingDirectory dir;
            setUp();
            QVERIFY(killedAtStep(k));
            tidyWorkingFolder();
            noticeTexts();
            const QString state = savesInFolder(dir.entries());
            const QStringList heldBack = state == "day B, (1) A" ? QStringList {kDay}
                : state == "day C, (1) A, (2) B"                 ? QStringList {kDay + " (2)"}
                                                                 : QStringList {"a mixed folder"};
            QVERIFY2(heldBackSets(kFailed) == heldBack,
                qPrintable(QString("killed at step %1: %2").arg(k).arg(state)));
        }
    }

    // A journal set aside whose record is lost (removed, emptied, or
    // damaged so that its lines name other files) holds back the sets that
    // hold one of its new files by their digests, wherever a later save of
    // other rows moves them, and the day saved anew reads; the files that
    // lines of a damaged record still name stay held back beside them. The
    // player is told once that the record was lost.
    void aSetAsideJournalWithoutItsRecord_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<bool>("linesRead");
        QTest::addColumn<bool>("told");
        QTest::newRow("record removed") << "removed" << false << true;
        QTest::newRow("record emptied") << "emptied" << false << true;
        QTest::newRow("a digit of every file changed") << "digits" << false << true;
        QTest::newRow("its first line changed") << "heading" << true << true;
        QTest::newRow("its last line cut") << "cut" << true << true;
        QTest::newRow("a file's line lost") << "line" << true << true;
        // The earlier version's record, without its first line and checks,
        // is read, and joined by the digests since nothing proves its lines.
        QTest::newRow("of the earlier form") << "earlier" << true << false;
    }
    void aSetAsideJournalWithoutItsRecord()
    {
        QFETCH(QString, damage);
        QFETCH(bool, linesRead);
        QFETCH(bool, told);
        // Beside the mixed day, the record named the earlier set the killed
        // save kept as "(2)".
        const QStringList kept = linesRead ? QStringList {kDay + " (2)"} : QStringList();
        WorkingDirectory dir;
        QVERIFY(kA.saveNow() && kB.saveNow());
        QVERIFY(killSaveC(afterTheFirstNewFile));
        QByteArray journal = fileBytes(kJournal);
        journal[journal.size() - 2] = journal[journal.size() - 2] == '0' ? '1' : '0';
        QVERIFY(putFile(kJournal, journal));
        tidyWorkingFolder();
        QCOMPARE(noticeTexts(), QStringList {setAsideNotice(kFailed)});
        const QString record = kFailed + ".files";
        QByteArray bytes = fileBytes(record);
        if (damage == "removed") {
            QVERIFY(QFile::remove(record));
        } else if (damage == "emptied") {
            bytes.clear();
        } else if (damage == "digits") {
            // The inode of every file one higher in its last digit: each line
            // still reads as a file, none of them one of the day's.
            QList<QByteArray> lines = bytes.split('\n');
            for (qsizetype i = 1; i < lines.size(); ++i) {
                const qsizetype end = lines[i].indexOf('\t', lines[i].indexOf('\t') + 1);
                if (end > 0)
                    lines[i][end - 1] = lines[i][end - 1] == '9' ? '8' : char(lines[i][end - 1] + 1);
            }
            bytes = lines.join('\n');
        } else if (damage == "heading") {
            bytes[0] = 'b';
        } else if (damage == "line") {
            QList<QByteArray> lines = bytes.split('\n');
            lines.removeAt(1);
            bytes = lines.join('\n');
        } else if (damage == "earlier") {
            // Without its first line and its checksum.
            const QList<QByteArray> lines = bytes.split('\n');
            bytes = lines.mid(1, lines.size() - 3).join('\n') + '\n';
        } else {
            bytes.chop(3);
        }
        if (damage != "removed")
            QVERIFY(putFile(record, bytes));
        QCOMPARE(heldBackSets(kFailed), QStringList {kDay} + kept);
        const QString lost = "Förteckningen " + record + " i mappen " + QDir::currentPath()
            + " över filerna från en sparning som inte blev klar har tagits bort eller skadats. Brolvax "
              "rättar "
              "inte de filer som journalen själv visar kommer från den sparningen; journalen "
            + kFailed + " finns kvar.";
        QCOMPARE(noticeTexts(), told ? QStringList {lost} : QStringList());

        QStringList messages;
        QVERIFY2(kD.saveNow(messages), qPrintable(messages.join('\n')));
        QCOMPARE(messages.size(), 4);
        // The mixed day went to "(3)".
        QCOMPARE(heldBackSets(kFailed), kept + QStringList {kDay + " (3)"});
        QCOMPARE(loadBaseRow(kDay).content, kD.grundrad);
        QCOMPARE(noticeTexts(), QStringList());
    }

    // A journal set aside without a record of its files (by the program's
    // earlier version) holds back the day it names and no other; one cut
    // before its day is set aside with the files of the days its
    // temporaries name, or of none: it never holds back every day.
    void aJournalSetAsideWithoutItsDay_data()
    {
        QTest::addColumn<QString>("journalName");
        QTest::addColumn<QByteArray>("journal");
        QTest::addColumn<QString>("temporary");
        QTest::addColumn<QStringList>("heldBack");
        QTest::newRow("set aside without a record")
            << kFailed << staleEarlierJournal() << QString() << QStringList {kDay};
        QTest::newRow("set aside without a record or a day")
            << kFailed << QByteArray("+05-1") << QString() << QStringList();
        QTest::newRow("cut before its day") << kJournal << QByteArray("+05-1") << QString() << QStringList();
        QTest::newRow("cut before its day, a temporary of a kept set")
            << kJournal << QByteArray("+05-1") << ".brolvax-tmp.i05-14-2004 (1).txt.abcdefgh"
            << QStringList {kDay + " (1)"};
        QTest::newRow("cut before its day, a result file's temporary")
            << kJournal << QByteArray("+05-1") << ".brolvax-tmp.r05-14-2004.txt.abcdefgh" << QStringList();
    }
    void aJournalSetAsideWithoutItsDay()
    {
        QFETCH(QString, journalName);
        QFETCH(QByteArray, journal);
        QFETCH(QString, temporary);
        QFETCH(QStringList, heldBack);
        WorkingDirectory dir;
        QVERIFY(kA.saveNow() && kB.saveNow());
        if (!temporary.isEmpty())
            QVERIFY(putFile(temporary, "left by a save"));
        QVERIFY(putFile(journalName, journal));
        tidyWorkingFolder();
        QVERIFY(QFileInfo::exists(kFailed));
        QCOMPARE(heldBackSets(kFailed), heldBack);
        QCOMPARE(savesInFolder(dir.entries()), QString("day B, (1) A"));
    }

    // A journal damaged after it was written (cut at every byte, every byte
    // changed, a line lost, doubled or moved, emptied) proves nothing, not
    // even by the lines that still read: it is set aside with every file as
    // it was, the player is told once, and the day is not read. The journal
    // as it was written finishes the save, so the damage alone decides.
    void aDamagedJournalIsSetAside_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<bool>("afterANewFile");
        QTest::newRow("cut, between the copies") << "cut" << false;
        QTest::newRow("cut, between the new files") << "cut" << true;
        QTest::newRow("a byte changed") << "byte" << true;
        QTest::newRow("a line lost, doubled or moved") << "line" << true;
        QTest::newRow("emptied") << "empty" << true;
    }
    void aDamagedJournalIsSetAside()
    {
        QFETCH(QString, damage);
        QFETCH(bool, afterANewFile);
        QTemporaryDir snapshot;
        WorkingDirectory dir;
        QVERIFY(kA.saveNow() && kB.saveNow());
        QVERIFY(killSaveC(afterANewFile ? afterTheFirstNewFile : afterTheFirstCopy));
        const QByteArray journal = fileBytes(kJournal);
        QVERIFY(QFile::remove(kJournal));
        for (const QString& name : dir.entries())
            QVERIFY(
                ::link(QFile::encodeName(name).constData(), QFile::encodeName(snapshot.path() + '/' + name))
                == 0);
        const QMap<QString, ino_t> killed = inodesOf(dir.entries());

        QList<QByteArray> damaged;
        if (damage == "cut") {
            for (qsizetype cut = 1; cut < journal.size(); ++cut)
                damaged.append(journal.left(cut));
        } else if (damage == "byte") {
            for (qsizetype at = 0; at < journal.size(); ++at) {
                QByteArray changed = journal;
                changed[at] = char(changed[at] ^ (at % 2 ? 0x01 : 0x10));
                damaged.append(changed);
            }
        } else if (damage == "line") {
            const QList<QByteArray> lines = journal.split('\n').mid(0, journal.count('\n'));
            for (qsizetype at = 0; at < lines.size(); ++at) {
                QList<QByteArray> lost = lines;
                lost.removeAt(at);
                QList<QByteArray> doubled = lines;
                doubled.insert(at, lines[at]);
                QList<QByteArray> moved = lines;
                moved.move(at, (at + 1) % lines.size());
                for (const QList<QByteArray>& changed : {lost, doubled, moved})
                    damaged.append(changed.join('\n') + '\n');
            }
        } else {
            damaged.append(QByteArray());
        }

        QVERIFY(restore(snapshot.path()));
        QVERIFY(putFile(kJournal, journal));
        tidyWorkingFolder();
        QCOMPARE(noticeTexts(), QStringList {"En avbruten sparning av 05-14-2004 har gjorts klar."});
        for (qsizetype i = 0; i < damaged.size(); ++i) {
            QVERIFY(restore(snapshot.path()));
            QVERIFY(putFile(kJournal, damaged[i]));
            tidyWorkingFolder();
            const QString which = QString("%1 %2: %3").arg(damage).arg(i).arg(noticeTexts().join(' '));
            QVERIFY2(QFileInfo::exists(kFailed), qPrintable(which));
            QStringList entries = dir.entries();
            entries.removeOne(kFailed);
            entries.removeOne(kFailed + ".files");
            QVERIFY2(inodesOf(entries) == killed, qPrintable(which));
            const Result<Signs> load = loadBaseRow(kDay);
            QVERIFY2(load.error && load.error->message() == unfinishedMessage(kFailed), qPrintable(which));
        }
    }

    // One refused creation of a temporary, at each of them in turn, in a
    // save of other rows: the save is refused whole, never written in place
    // without its copies, and its message is true.
    void aRefusedTemporaryRefusesTheSave()
    {
        WorkingDirectory dir;
        QVERIFY(kA.saveNow() && kB.saveNow());
        const QMap<QString, ino_t> before = inodesOf(dir.entries());
        int refusals = 0;
        for (int refused = 1;; ++refused) {
            int creations = 0;
            setFileCallFailureForTesting([&](FileCall call) {
                return call == FileCall::CreateTemporary && ++creations == refused ? EACCES : 0;
            });
            QStringList messages;
            const bool saved = kC.saveNow(messages);
            setFileCallFailureForTesting({});
            if (saved)
                break;
            ++refusals;
            QCOMPARE(messages.size(), 1);
            QVERIFY2(messages.first().endsWith(kNothingWritten), qPrintable(messages.first()));
            QCOMPARE(inodesOf(dir.entries()), before);
            QCOMPARE(savesInFolder(dir.entries()), QString("day B, (1) A"));
        }
        QCOMPARE(refusals, 6);  // the three new files and the three copies
        QCOMPARE(savesInFolder(dir.entries()), QString("day C, (1) A, (2) B"));
    }

    // A folder that cannot be synced: before the renames the save fails and
    // is undone; after them the save stands and a fifth message says so.
    void aFolderThatCannotBeSynced_data()
    {
        QTest::addColumn<int>("failingSync");
        QTest::newRow("before the renames") << 1;
        QTest::newRow("after the renames") << 2;
    }
    void aFolderThatCannotBeSynced()
    {
        QFETCH(int, failingSync);
        WorkingDirectory dir;
        QVERIFY(kA.saveNow() && kB.saveNow());
        const QMap<QString, ino_t> before = inodesOf(dir.entries());
        int syncs = 0;
        setFileCallFailureForTesting(
            [&](FileCall call) { return call == FileCall::SyncFolder && ++syncs == failingSync ? EIO : 0; });
        QStringList messages;
        const bool saved = kC.saveNow(messages);
        setFileCallFailureForTesting({});

        QCOMPARE(saved, failingSync == 2);
        if (!saved) {
            QCOMPARE(messages,
                QStringList {"Kunde inte spara filen .brolvax-journal i mappen " + QDir::currentPath()
                    + ": mappen kunde inte synkas till disken (" + qt_error_string(EIO) + ")."
                    + kNothingWritten});
            QCOMPARE(inodesOf(dir.entries()), before);
            return;
        }
        QCOMPARE(messages.size(), 5);
        QVERIFY(messages[3].startsWith("Dagens tidigare filer finns kvar som g05-14-2004 (2).txt"));
        QCOMPARE(messages[4],
            QString(
                "Filerna är skrivna, men mappen kunde inte synkas till disken. De kan gå förlorade vid ett "
                "strömavbrott."));
        QCOMPARE(savesInFolder(dir.entries()), QString("day C, (1) A, (2) B"));
        QCOMPARE(hiddenEntries(dir), QStringList());
    }

    // Names like the program's temporaries: only a regular file of the
    // user's own with the program's mark, beside one of its file names, that
    // no journal names, is removed, at start and before a save.
    void lookAlikeNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("removed");
        const QString own = ".brolvax-tmp.g05-14-2004.txt.abcdefgh";
        QTest::newRow("the program's own") << own << "file" << true;
        QTest::newRow("a result file's") << ".brolvax-tmp.r12-31-2026.txt.zzzzzzzz"
                                         << "file" << true;
        QTest::newRow("a kept set's") << ".brolvax-tmp.s05-14-2004 (3).txt.0123abcd"
                                      << "file" << true;
        QTest::newRow("the earlier version's form") << ".g05-14-2004.txt.k3j9x0aa"
                                                    << "file" << false;
        QTest::newRow("an original") << ".s05-14-2004.txt.original"
                                     << "file" << false;
        QTest::newRow("a backup") << ".g05-14-2004.txt.backup01"
                                  << "file" << false;
        QTest::newRow("capitals") << ".brolvax-tmp.g05-14-2004.txt.ABCDEFGH"
                                  << "file" << false;
        QTest::newRow("beside no file of the program's") << ".brolvax-tmp.notes.txt.abcdefgh"
                                                         << "file" << false;
        QTest::newRow("a link to a file outside") << own << "link" << false;
        QTest::newRow("a folder") << own << "folder" << false;
        QTest::newRow("another user's file") << own << "other user's" << false;
        QTest::newRow("named by a journal set aside") << own << "named" << false;
    }
    void lookAlikeNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(bool, removed);
        QTemporaryDir outside;
        const QString target = outside.filePath("target");
        QVERIFY(putFile(target, "outside"));
        WorkingDirectory dir;
        const QByteArray path = QFile::encodeName(name);
        if (kind == "link") {
            QVERIFY(QFile::link(target, name));
        } else if (kind == "folder") {
            QVERIFY(QDir().mkdir(name));
        } else {
            QVERIFY(putFile(name, "the user's"));
        }
        if (kind == "other user's" && (::geteuid() != 0 || ::chown(path.constData(), 65534, 65534) != 0))
            QSKIP("a file of another user can only be made by root");
        if (kind == "named") {
            const Step step {Step::Kind::Replace, path, "g05-14-2004.txt",
                FileMark {1, 1, digestOfFileBytes("x")}, {}, {}};
            QVERIFY(putFile(kFailed, journalBytes("05-13-2004", std::span(&step, 1))));
        }

        for (const char* when : {"at start", "after a save"}) {
            if (QByteArray(when) == "at start")
                tidyWorkingFolder();
            else
                QVERIFY(kA.saveNow());
            struct stat info { };
            QVERIFY2((::lstat(path.constData(), &info) != 0) == removed, when);
        }
        QCOMPARE(fileBytes(target), QByteArray("outside"));
    }

    // A journal that is a folder, a named pipe or a link stops every save
    // with its own message; the program leaves it where it is.
    void aJournalThatIsNotAFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a folder") << "folder";
        QTest::newRow("a named pipe") << "pipe";
        QTest::newRow("a link") << "link";
    }
    void aJournalThatIsNotAFile()
    {
        QFETCH(QString, kind);
        WorkingDirectory dir;
        QVERIFY(kA.saveNow() && kB.saveNow());
        if (kind == "folder")
            QVERIFY(QDir().mkdir(kJournal));
        else if (kind == "pipe")
            QCOMPARE(::mkfifo(kJournalName.constData(), 0644), 0);
        else
            QVERIFY(QFile::link("g05-14-2004.txt", kJournal));
        const QMap<QString, ino_t> before = inodesOf(dir.entries());

        tidyWorkingFolder();
        QStringList messages;
        QVERIFY(!kC.saveNow(messages));
        QCOMPARE(messages,
            QStringList {"Det finns en .brolvax-journal i mappen " + QDir::currentPath()
                + " som inte är en vanlig fil. Ta bort den för att kunna spara." + kNothingWritten});
        QCOMPARE(inodesOf(dir.entries()), before);
        QCOMPARE(noticeTexts(), QStringList());
    }

    // A lock file that is a folder, a named pipe or a link (to a day file,
    // or to nothing) can be no lock: a save says so and does nothing, a start
    // leaves a journal where it is and says why, and a read goes on only
    // where no journal waits. The program never removes it; once the player
    // has, the journal is recovered.
    void aLockThatIsNotAFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a folder") << "folder";
        QTest::newRow("a named pipe") << "pipe";
        QTest::newRow("a link to a day file") << "link";
        QTest::newRow("a link to nothing") << "dangling";
    }
    void aLockThatIsNotAFile()
    {
        QFETCH(QString, kind);
        WorkingDirectory dir;
        QVERIFY(kA.saveNow() && kB.saveNow());
        QVERIFY(putLockOfKind(kind));
        const QMap<QString, ino_t> before = inodesOf(dir.entries());

        QStringList messages;
        QVERIFY(!kC.saveNow(messages));
        QCOMPARE(messages, QStringList {lockMessage() + kNothingWritten});
        QCOMPARE(inodesOf(dir.entries()), before);
        QCOMPARE(loadBaseRow(kDay).content, kB.grundrad);

        QVERIFY(removeLock() && putFile(kLock, ""));
        QVERIFY(killSaveC(afterTheFirstNewFile));
        QVERIFY(putLockOfKind(kind));
        const QMap<QString, ino_t> lock = inodesOf({kLock});
        const QMap<QString, ino_t> killed = inodesOf(dir.entries());
        // A journal that cannot be looked at may be there all the same.
        setFileCallFailureOnPathForTesting([](FileCall call, const QByteArray& path) {
            return call == FileCall::LookAt && path == kJournalName ? EIO : 0;
        });
        tidyWorkingFolder();
        setFileCallFailureForTesting({});
        QCOMPARE(noticeTexts(), QStringList {lockMessage()});
        tidyWorkingFolder();
        QCOMPARE(noticeTexts(), QStringList {lockMessage()});
        QCOMPARE(finishInterruptedSave(), JournalOutcome::Unlocked);
        const Result<Signs> load = loadBaseRow(kDay + " (1)");
        QVERIFY(load.error);
        QCOMPARE(load.error->message(), lockMessage());
        QCOMPARE(inodesOf(dir.entries()), killed);
        QCOMPARE(noticeTexts(), QStringList());
        QCOMPARE(inodesOf({kLock}), lock);

        QVERIFY(removeLock());
        tidyWorkingFolder();
        QCOMPARE(noticeTexts(), QStringList {"En avbruten sparning av 05-14-2004 har gjorts klar."});
        QCOMPARE(savesInFolder(dir.entries()), QString("day C, (1) A, (2) B"));
    }

    // The player hears once of a save that a start or a read finished or
    // undid, and the read gives the day as the recovery left it.
    void aRecoveryIsToldOnce_data()
    {
        QTest::addColumn<bool>("temporaryLost");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<QString>("baseRow");
        QTest::newRow("finished") << false << "En avbruten sparning av 05-14-2004 har gjorts klar."
                                  << "XXXXXXXXXXXXX";
        QTest::newRow("undone")
            << true << "En avbruten sparning av 05-14-2004 har ångrats; dagens filer är som före den."
            << "2222222222222";
    }
    void aRecoveryIsToldOnce()
    {
        QFETCH(bool, temporaryLost);
        QFETCH(QString, notice);
        QFETCH(QString, baseRow);
        WorkingDirectory dir;
        QVERIFY(kA.saveNow() && kB.saveNow());
        QVERIFY(killSaveC(afterTheFirstNewFile));
        if (temporaryLost) {
            const QStringList temporaries
                = dir.entries().filter(QRegularExpression("^\\.brolvax-tmp\\.i05-14-2004\\.txt"));
            for (const QString& name : temporaries) {
                struct stat info { };
                if (::stat(QFile::encodeName(name).constData(), &info) == 0 && info.st_nlink == 1)
                    QVERIFY(QFile::remove(name));
            }
        }
        const Result<Signs> load = loadBaseRow(kDay);
        QVERIFY(load.ok());
        QCOMPARE(load.content, signsOf(baseRow));
        QCOMPARE(noticeTexts(), QStringList {notice});
        tidyWorkingFolder();
        QVERIFY(loadBaseRow(kDay).ok());
        QCOMPARE(noticeTexts(), QStringList());
    }

    // A journal left in a folder that refuses its steps: the player is told
    // once why it waits, and the day is not read until a run can finish it.
    void aDayWithAJournalLeftIsNotRead()
    {
        WorkingDirectory dir;
        QVERIFY(kA.saveNow() && kB.saveNow());
        QVERIFY(killSaveC(afterTheFirstNewFile));
        {
            OrdinaryUserInFolder user(0555);
            if (!user.isActive())
                QSKIP("the file rights of root cannot be given up here");
            const Result<Signs> load = loadBaseRow(kDay);
            QVERIFY(load.error);
            QCOMPARE(load.error->message(), unfinishedMessage(kJournal));
            QVERIFY(loadBaseRow("05-14-2004 (1)").ok());
        }
        QCOMPARE(loadBaseRow(kDay).content, kC.grundrad);
        const QStringList notices = noticeTexts();
        QCOMPARE(notices.size(), 2);
        QVERIFY2(
            notices[0].startsWith("En avbruten sparning av 05-14-2004 kunde inte göras klar eller ångras nu "
                                  "(s05-14-2004.txt: "),
            qPrintable(notices[0]));
        QCOMPARE(notices[1], QString("En avbruten sparning av 05-14-2004 har gjorts klar."));
    }

    // The working folder removed while the program runs and made again at
    // its path: the next save goes into the new one.
    void aFolderMadeAgainIsUsed()
    {
        WorkingDirectory dir;
        const QString folder = dir.path() + "/Brolvax";
        QVERIFY(enterWorkingFolder(QFile::encodeName(folder)).ok());
        QVERIFY(kA.saveNow());
        QVERIFY(QDir(folder).removeRecursively());
        QVERIFY(QDir().mkpath(folder));

        QStringList messages;
        QVERIFY2(kB.saveNow(messages), qPrintable(messages.join('\n')));
        QCOMPARE(workingFolder(), folder);
        QCOMPARE(fileBytes(folder + "/s05-14-2004.txt"), kB.files()[1]);
        QCOMPARE(messages.first(), QString("Har sparat grundraden i filen g05-14-2004.txt klart"));
    }

    // A link in the place of a day file is replaced as a link, and its
    // second name, a link too, goes with the journal; an undo gives the
    // link back.
    void aLinkInTheDaysPlace_data()
    {
        QTest::addColumn<bool>("undone");
        QTest::newRow("saved") << false;
        QTest::newRow("undone after a kill") << true;
    }
    void aLinkInTheDaysPlace()
    {
        QFETCH(bool, undone);
        QTemporaryDir outside;
        const QString target = outside.filePath("rows.txt");
        QVERIFY(putFile(target, "outside"));
        WorkingDirectory dir;
        QVERIFY(QFile::link(target, "s05-14-2004.txt"));
        if (undone) {
            QVERIFY(killSaveC([] {
                return QFileInfo("s05-14-2004.txt").isFile() && !QFileInfo("s05-14-2004.txt").isSymLink();
            }));
            const QStringList temporaries = dir.entries().filter(QRegularExpression("^\\.brolvax-tmp\\.i"));
            QCOMPARE(temporaries.size(), 1);
            QVERIFY(QFile::remove(temporaries.first()));
            tidyWorkingFolder();
            QCOMPARE(noticeTexts(),
                QStringList {
                    "En avbruten sparning av 05-14-2004 har ångrats; dagens filer är som före den."});
            QCOMPARE(QFileInfo("s05-14-2004.txt").symLinkTarget(), target);
        } else {
            QVERIFY(kA.saveNow());
            QCOMPARE(fileBytes("s05-14-2004.txt"), kA.files()[1]);
        }
        QCOMPARE(hiddenEntries(dir), QStringList());
        QCOMPARE(fileBytes(target), QByteArray("outside"));
    }
};

QTEST_GUILESS_MAIN(TestSaveRecovery)
#include "test_save_recovery.moc"
