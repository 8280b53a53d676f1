// A save of other rows whose renames, second names or removals fail from
// one call on, as a failing disk makes every later call fail too, so that
// the save's own undo meets the same failure. Whatever the save says must
// be true, no byte of the day's earlier files may be lost, and a start
// afterwards leaves every set whole and from one save.

#include "file_fixture.h"
#include "files/file_writing.h"
#include "files/folder_lock.h"
#include "files/save_journal.h"
#include "saves_fixture.h"

#include <QDir>
#include <QTest>

#include <cerrno>
#include <csignal>

using namespace brolvax;
using namespace brolvax::test;

namespace {

const QString kNothingWritten
    = " Ingen av de tre filerna har skrivits, och dagens tidigare filer g05-14-2004.txt, "
      "s05-14-2004.txt och i05-14-2004.txt är oförändrade.";
const QString kUnfinishedOpening = "Sparningen av 05-14-2004 kunde varken göras klar eller ångras helt (";
const QString kUnfinishedEnd = "). Starta Brolvax igen, så görs den klar eller ångras; inga av dagens "
                               "tidigare filer har tagits bort.";

// Every file in the folder, hidden ones too, by its bytes.
QList<QByteArray> bytesInFolder(const WorkingDirectory& dir)
{
    QList<QByteArray> all;
    for (const QString& name : dir.entries()) {
        if (QFileInfo(name).isFile())
            all.append(fileBytes(name));
    }
    return all;
}

// The files of saves A and B that the folder no longer holds under any name.
QStringList earlierFilesLost(const WorkingDirectory& dir)
{
    const QList<QByteArray> there = bytesInFolder(dir);
    QStringList lost;
    for (const Save* save : {&kA, &kB}) {
        const QList<QByteArray> files = save->files();
        for (qsizetype i = 0; i < files.size(); ++i) {
            if (!there.contains(files[i]))
                lost.append(save->name + QString::number(i));
        }
    }
    return lost;
}

QStringList hiddenEntries(const WorkingDirectory& dir)
{
    QStringList hidden = dir.entries().filter(QRegularExpression("^\\."));
    hidden.removeOne(QString::fromLatin1(kLockName));
    return hidden;
}

}  // namespace

class TestSaveUndo : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        setFileCallFailureForTesting({});
        takeRecoveryNotices();
    }

    void everyCallFailingFromTheKthOn_data()
    {
        QTest::addColumn<FileCall>("call");
        QTest::newRow("rename") << FileCall::Rename;
        QTest::newRow("second name") << FileCall::Link;
        QTest::newRow("removal") << FileCall::Unlink;
    }
    void everyCallFailingFromTheKthOn()
    {
        QFETCH(FileCall, call);
        QMap<QString, int> told;
        for (int k = 1;; ++k) {
            WorkingDirectory dir;
            QVERIFY(kA.saveNow() && kB.saveNow());
            int calls = 0;
            setFileCallFailureForTesting(
                [&](FileCall made) { return made == call && ++calls >= k ? EIO : 0; });
            QStringList messages;
            const bool saved = kC.saveNow(messages);
            setFileCallFailureForTesting({});
            const QString which = QString("failing from call %1: %2").arg(k).arg(messages.join('\n'));
            const QString state = savesInFolder(dir.entries());

            QString kind;
            if (saved) {
                kind = "saved";
                QVERIFY2(messages.size() == 4 && messages[0].startsWith("Har sparat grundraden"),
                    qPrintable(which));
                QVERIFY2(state == "day C, (1) A, (2) B", qPrintable(which + "\n" + state));
            } else if (messages.size() == 1 && messages[0].endsWith(kNothingWritten)) {
                kind = "nothing written";
                QVERIFY2(state == "day B, (1) A", qPrintable(which + "\n" + state));
            } else if (messages.size() == 1 && messages[0].startsWith(kUnfinishedOpening)
                && messages[0].endsWith(kUnfinishedEnd)) {
                kind = "neither done nor undone";
            } else {
                QFAIL(qPrintable("an unexpected message, " + which));
            }
            ++told[kind];
            QVERIFY2(earlierFilesLost(dir).isEmpty(),
                qPrintable(which + "\nlost: " + earlierFilesLost(dir).join(' ')));

            // The next start, with a disk that works again.
            tidyWorkingFolder();
            const QString after = savesInFolder(dir.entries());
            const QString notices = [] {
                QStringList texts;
                for (const RecoveryNotice& notice : takeRecoveryNotices())
                    texts.append(notice.text);
                return texts.join('\n');
            }();
            if (kind == "saved")
                QVERIFY2(after == "day C, (1) A, (2) B", qPrintable(which + "\n" + after));
            else if (kind == "nothing written")
                QVERIFY2(after == "day B, (1) A", qPrintable(which + "\n" + after + "\n" + notices));
            else
                QVERIFY2(after == "day C, (1) A, (2) B" || after == "day B, (1) A",
                    qPrintable(which + "\n" + after));
            QVERIFY2(earlierFilesLost(dir).isEmpty(), qPrintable(which));
            QVERIFY2(hiddenEntries(dir).isEmpty(), qPrintable(which + "\n" + hiddenEntries(dir).join(' ')));
            if (calls < k)
                break;
        }
        qInfo() << told;
        if (call == FileCall::Rename)
            QVERIFY(told.value("neither done nor undone") > 0);
    }
};

QTEST_GUILESS_MAIN(TestSaveUndo)
#include "test_save_undo.moc"
