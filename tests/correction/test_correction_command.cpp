// "Rätta enligt ovan angiven och inlämnad fil" with another program in the
// folder: the rows corrected are of the save whose base row was loaded, or
// nothing is corrected and the player is told to load it again.

#include "correction/correction_command.h"
#include "files/saves_fixture.h"

#include <QTest>

#include <sys/wait.h>
#include <unistd.h>

using namespace brolvax;
using namespace brolvax::test;

namespace {

const QString kResultName = QStringLiteral("r05-14-2004.txt");

// The save run by a second program in the same folder, to its end.
[[nodiscard]] bool savedByAnotherProgram(const Save& save)
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(save.saveNow() ? 0 : 1);
    int status = 0;
    return ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// What changes the folder between the load of the base row and the click.
[[nodiscard]] bool changeBetween(const QString& change)
{
    if (change == "a save of other rows")
        return savedByAnotherProgram(kB);
    if (change == "a save of the same rows")
        return savedByAnotherProgram(kA);
    if (change == "the base row rewritten in place") {
        QFile file("g" + kDay + ".txt");
        return file.open(QIODevice::ReadWrite) && file.write("\"2\"") == 3;
    }
    return change.isEmpty();
}

}  // namespace

class TestCorrectionCommand : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { takeRecoveryNotices(); }

    void correctsOneSave_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("typed");  // indatum at the click
        QTest::addColumn<QString>("corrected");  // the save whose rows are corrected, or "none"
        QTest::newRow("nothing between") << "" << kDay << "A";
        QTest::newRow("another program's save of other rows") << "a save of other rows" << kDay << "none";
        QTest::newRow("another program's save of the same rows")
            << "a save of the same rows" << kDay << "none";
        QTest::newRow("the base row rewritten in place")
            << "the base row rewritten in place" << kDay << "none";
        QTest::newRow("the kept set typed after another program's save")
            << "a save of other rows" << kDay + " (1)"
            << "A";
        QTest::newRow("the day typed again after loading its kept set")
            << "a save of other rows" << kDay << "B";
    }
    void correctsOneSave()
    {
        QFETCH(QString, change);
        QFETCH(QString, typed);
        QFETCH(QString, corrected);
        WorkingDirectory dir;
        QVERIFY(kA.saveNow());
        // The last row of the table loads the kept set once it is there.
        const bool loadTheKeptSet = corrected == "B";
        if (loadTheKeptSet)
            QVERIFY(changeBetween(change));
        const Result<LoadedBaseRow> load = loadBaseRowWithProof(loadTheKeptSet ? kDay + " (1)" : kDay);
        QVERIFY(load.ok());
        QCOMPARE(load.content.grundrad, kA.grundrad);
        if (!loadTheKeptSet)
            QVERIFY(changeBetween(change));

        const CorrectionInput input {typed, load.content.grundrad, kA.grundrad, &load.content};
        const CorrectionCommandOutcome command = correctSavedRows(input, kMay14);
        if (corrected == "none") {
            QVERIFY(command.rows.error);
            QCOMPARE(command.rows.error->message(),
                QString(
                    "Filerna för 05-14-2004 har ändrats sedan grundraden lästes in. Läs in grundraden igen "
                    "och rätta sedan."));
            QVERIFY(!QFileInfo::exists(kResultName));
            return;
        }
        QVERIFY(command.rows.ok());
        const Save& save = corrected == "A" ? kA : kB;
        QCOMPARE(command.rows.content.rowTexts.size(), save.rader.size());
        QCOMPARE(command.outcome.rowCount, int(save.rader.size()));
        QVERIFY(command.resultFile.written.ok());
        QVERIFY(QFileInfo::exists(kResultName));
    }
};

QTEST_GUILESS_MAIN(TestCorrectionCommand)
#include "test_correction_command.moc"
