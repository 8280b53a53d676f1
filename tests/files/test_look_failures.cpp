// Saves and reads of a day that meet a name, a record or the folder that
// cannot be looked at: the look fails with EIO, not with "no such file".
// Such a failure stops the save or the read and is told; it never stands
// for a file that is not there or a folder that has no more names.

#include "base_row_load.h"
#include "correction/saved_files.h"
#include "file_fixture.h"
#include "files/folder_entry.h"
#include "files/unproven_files.h"
#include "saves_fixture.h"

#include <QDir>
#include <QTest>

#include <cerrno>
#include <csignal>

using namespace brolvax;
using namespace brolvax::test;

namespace {

const QString kRecord = kFailed + ".files";

// Counts the looks at one name and makes the k-th of them (from 1) fail
// with EIO; k 0 only counts.
class FailedLook {
public:
    FailedLook(const QString& name, int k)
    {
        setFileCallFailureOnPathForTesting(
            [this, path = QFile::encodeName(name), k](FileCall call, const QByteArray& at) {
                if (call != FileCall::LookAt || at != path)
                    return 0;
                return ++looks_ == k ? EIO : 0;
            });
    }
    ~FailedLook() { setFileCallFailureForTesting({}); }
    FailedLook(const FailedLook&) = delete;
    FailedLook& operator=(const FailedLook&) = delete;

    int looks() const { return looks_; }

private:
    int looks_ = 0;
};

// Makes every call of the kind fail with EIO, on the given names, or on any
// where none is given.
class FailedCalls {
public:
    explicit FailedCalls(FileCall kind, const QStringList& names = {})
    {
        setFileCallFailureOnPathForTesting([kind, names](FileCall call, const QByteArray& at) {
            return call == kind && (names.isEmpty() || names.contains(QFile::decodeName(at))) ? EIO : 0;
        });
    }
    ~FailedCalls() { setFileCallFailureForTesting({}); }
    FailedCalls(const FailedCalls&) = delete;
    FailedCalls& operator=(const FailedCalls&) = delete;
};

QString ioError()
{
    return qt_error_string(EIO);
}

// Day B with A kept as "(1)", and a journal set aside that holds back B.
[[nodiscard]] bool heldBackDayB()
{
    if (!kA.saveNow() || !kB.saveNow() || !putFile(kJournal, staleJournal(false)))
        return false;
    tidyWorkingFolder();
    return noticeTexts().size() == 1 && QFileInfo::exists(kRecord);
}

// The message of each read of the date text, the base row's and the rows',
// or "read" for a read that worked.
QStringList readMessages(const QString& dateText)
{
    const Result<Signs> baseRow = loadBaseRow(dateText);
    const Result<SavedRows> rows = readRowTexts(dateText);
    return {baseRow.error ? baseRow.error->message() : "read", rows.error ? rows.error->message() : "read"};
}

}  // namespace

class TestLookFailures : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { std::signal(SIGXFSZ, SIG_IGN); }
    void cleanup()
    {
        setFileCallFailureForTesting({});
        takeRecoveryNotices();
    }

    // A save of other rows over day A, with one look at a file of the day
    // or at a name of its kept set failing, for every look it makes there:
    // either it saves and keeps A whole as "(1)", and says both, or it
    // writes nothing and says so. Day A is never replaced unkept.
    void aFailedLookAtTheDayStopsTheSave_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* name :
            {"g05-14-2004.txt", "s05-14-2004.txt", "i05-14-2004.txt", "s05-14-2004 (1).txt"})
            QTest::newRow(name) << QString(name);
    }
    void aFailedLookAtTheDayStopsTheSave()
    {
        QFETCH(QString, name);
        int looks = 0;
        {
            WorkingDirectory dir;
            QVERIFY(kA.saveNow());
            FailedLook counted(name, 0);
            QVERIFY(kB.saveNow());
            looks = counted.looks();
        }
        QVERIFY(looks > 0);
        for (int k = 1; k <= looks; ++k) {
            WorkingDirectory dir;
            QVERIFY(kA.saveNow());
            QStringList messages;
            bool saved = false;
            {
                FailedLook failed(name, k);
                saved = kB.saveNow(messages);
            }
            const QString state = savesInFolder(dir.entries());
            const QString told = QString("look %1: %2 | %3").arg(k).arg(state, messages.join(" | "));
            if (saved) {
                QVERIFY2(state == "day B, (1) A" && messages.size() == 4, qPrintable(told));
                QVERIFY2(
                    messages.last().startsWith("Dagens tidigare filer finns kvar som"), qPrintable(told));
            } else {
                QVERIFY2(state == "day A" && messages.size() == 1, qPrintable(told));
                QVERIFY2(messages.first().contains(ioError()), qPrintable(told));
                QVERIFY2(
                    messages.first().contains(" Ingen av de tre filerna har skrivits"), qPrintable(told));
            }
        }
    }

    // The look at the day's row file that tells whether there are earlier
    // rows to keep: its failure is told in the words of a file not kept.
    void aRowFileThatCannotBeLookedAtIsNotReplaced()
    {
        WorkingDirectory dir;
        QVERIFY(kA.saveNow());
        QStringList messages;
        {
            // The first look is the new row file's own, the second the one
            // that decides what is kept.
            FailedLook failed("s05-14-2004.txt", 2);
            QVERIFY(!kB.saveNow(messages));
        }
        QCOMPARE(messages,
            QStringList {"Kunde inte spara filen s05-14-2004.txt i mappen " + QDir::currentPath()
                + ": den tidigare filen med det namnet kunde inte sparas undan, och den ersätts inte (det "
                  "gick "
                  "inte att se efter om filen finns ("
                + ioError()
                + ")). Ingen av de tre filerna har skrivits, och dagens tidigare filer g05-14-2004.txt, "
                  "s05-14-2004.txt och i05-14-2004.txt är oförändrade."});
        QCOMPARE(savesInFolder(dir.entries()), QString("day A"));
    }

    // A day held back by a journal set aside, met by a failure to look at
    // what holds it back: the folder's names, the journal's record, or the
    // day's own files. Its reads are refused with the failure, a save of
    // other rows over it writes nothing, and once the failure is gone it is
    // held back as before.
    void aFailedLookNeverLiftsAHoldBack_data()
    {
        QTest::addColumn<int>("call");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("readMessage");
        QTest::addColumn<bool>("withRecord");
        const QString notSeen = ": det gick inte att se efter om filen finns (" + ioError() + ").";
        const QString notRead = ": filen kunde inte läsas.";
        const auto row
            = [](const char* what, FileCall call, const QString& name, const QString& message,
                  bool withRecord) { QTest::newRow(what) << int(call) << name << message << withRecord; };
        row("the folder's names", FileCall::ReadFolder, QString(),
            "Kunde inte läsa mappen %1 (" + ioError() + ").", true);
        row("a look at the record", FileCall::LookAt, kRecord,
            "Kunde inte läsa filen " + kRecord + " i mappen %1" + notSeen, true);
        row("a read of the record", FileCall::ReadFile, kRecord,
            "Kunde inte läsa filen " + kRecord + " i mappen %1" + notRead, true);
        row("a look at the day's row file", FileCall::LookAt, "s05-14-2004.txt",
            "Kunde inte läsa filen s05-14-2004.txt i mappen %1" + notSeen, true);
        // Set aside by the program's earlier version, without a record: the
        // journal itself names the day.
        row("a look at a journal without its record", FileCall::LookAt, kFailed,
            "Kunde inte läsa filen " + kFailed + " i mappen %1" + notSeen, false);
        row("a read of a journal without its record", FileCall::ReadFile, kFailed,
            "Kunde inte läsa filen " + kFailed + " i mappen %1" + notRead, false);
    }
    void aFailedLookNeverLiftsAHoldBack()
    {
        QFETCH(int, call);
        QFETCH(QString, name);
        QFETCH(QString, readMessage);
        QFETCH(bool, withRecord);
        WorkingDirectory dir;
        QVERIFY(heldBackDayB());
        if (!withRecord)
            QVERIFY(QFile::remove(kRecord));
        const QString refusal = readMessage.arg(QDir::currentPath());
        {
            FailedCalls failed(FileCall(call), name.isEmpty() ? QStringList() : QStringList {name});
            QCOMPARE(readMessages(kDay), (QStringList {refusal, refusal}));
            // A save of other rows takes the refusal with it only through
            // the record.
            if (withRecord) {
                QStringList messages;
                QVERIFY(!kC.saveNow(messages));
                QCOMPARE(messages.size(), 1);
                QVERIFY2(messages.first().contains(" Ingen av de tre filerna har skrivits"),
                    qPrintable(messages.first()));
            }
        }
        QCOMPARE(savesInFolder(dir.entries()), QString("day B, (1) A"));
        // Once the failure is gone, the record holds the day back as before;
        // a journal without one holds back only the files its own digests
        // prove, and day B's are none of them.
        const QString heldBack = unfinishedMessage(kFailed);
        const QStringList after
            = withRecord ? QStringList {heldBack, heldBack} : QStringList {"read", "read"};
        QCOMPARE(readMessages(kDay), after);
        QCOMPARE(readMessages(kDay + " (1)"), (QStringList {"read", "read"}));
    }

    // A journal found while the files of its day cannot be looked at stays
    // where it is, and the player is told why: a record without those files
    // would let them read as any. Once they can be, it is set aside with
    // them recorded.
    void aJournalWhoseFilesCannotBeLookedAtStays()
    {
        WorkingDirectory dir;
        QVERIFY(kA.saveNow() && kB.saveNow());
        QVERIFY(putFile(kJournal, staleJournal(false)));
        {
            FailedCalls failed(FileCall::LookAt, {"g05-14-2004.txt", "s05-14-2004.txt"});
            tidyWorkingFolder();
            QVERIFY(QFileInfo::exists(kJournal));
            QVERIFY(!QFileInfo::exists(kRecord));
            const QStringList left = noticeTexts();
            QCOMPARE(left.size(), 1);
            QVERIFY2(left.first().contains(ioError() + "). Journalen .brolvax-journal finns kvar"),
                qPrintable(left.first()));
        }
        const QString heldBack = unfinishedMessage(kFailed);
        QCOMPARE(readMessages(kDay), (QStringList {heldBack, heldBack}));
        const QStringList setAside = noticeTexts();
        QCOMPARE(setAside.size(), 1);
        QVERIFY2(setAside.first().endsWith("journalen finns kvar som .brolvax-journal.failed."),
            qPrintable(setAside.first()));
        QVERIFY(QFileInfo::exists(kRecord));
    }

    // A journal's name that cannot be looked at is no absence of a journal:
    // it stays with everything it names, the player is told once why, and
    // the day is not read; once it can be looked at, it is decided on.
    void aJournalThatCannotBeLookedAtStays()
    {
        WorkingDirectory dir;
        QVERIFY(kA.saveNow() && kB.saveNow());
        QVERIFY(putFile(kJournal, staleJournal(false)));
        {
            FailedCalls failed(FileCall::LookAt, {kJournal});
            QCOMPARE(finishInterruptedSave(), JournalOutcome::Left);
            QCOMPARE(finishInterruptedSave(), JournalOutcome::Left);
            QCOMPARE(noticeTexts(),
                QStringList {"En avbruten sparning kunde inte göras klar eller ångras nu (.brolvax-journal: "
                    + ioError()
                    + "). Journalen .brolvax-journal finns kvar med allt den nämner, och dagens filer läses "
                      "inte förrän Brolvax har gjort klart den vid en senare start."});
            QCOMPARE(fileBytes(kJournal), staleJournal(false));
            QVERIFY(!QFileInfo::exists(kFailed));
            const QString unseen = "Kunde inte läsa filen .brolvax-journal i mappen " + QDir::currentPath()
                + ": det gick inte att se efter om filen finns (" + ioError() + ").";
            QCOMPARE(readMessages(kDay), (QStringList {unseen, unseen}));
            noticeTexts();
        }
        QCOMPARE(finishInterruptedSave(), JournalOutcome::SetAside);
        QCOMPARE(noticeTexts().size(), 1);
        const QString heldBack = unfinishedMessage(kFailed);
        QCOMPARE(readMessages(kDay), (QStringList {heldBack, heldBack}));
    }
};

QTEST_GUILESS_MAIN(TestLookFailures)
#include "test_look_failures.moc"
