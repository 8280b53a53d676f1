// The save command "Spara raderna till disk": three files, three messages.

#include "file_fixture.h"
#include "files/base_row_file.h"
#include "files/information_file.h"
#include "files/row_file.h"
#include "files/save_command.h"

#include <QTest>

using namespace brolvax;
using namespace brolvax::test;

namespace {

const CountLimits kLimits {5, 2, 3, 7, 4, 5};

QString baseRowMessage(const QString& stamp)
{
    return "Har sparat grundraden i filen g" + stamp + ".txt klart";
}
QString rowMessage(const QString& stamp)
{
    return "Har sparat alla dina utvalda rader i filen s" + stamp + ".txt klart";
}
QString informationMessage(const QString& stamp)
{
    return "Har sparat din information om hur du valt dina rader i filen i" + stamp + ".txt klart";
}

// The messages the user is shown, in order, each closed at once, and what
// each reports.
struct MessageRecorder {
    QStringList texts;
    QList<SaveReport> reports;
    MessageSink sink()
    {
        return [this](const QString& text, SaveReport report) {
            texts.append(text);
            reports.append(report);
        };
    }
};

}  // namespace

class TestSaveCommand : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        dir_ = std::make_unique<WorkingDirectory>();
        QVERIFY(dir_->isValid());
    }

    void cleanup() { dir_.reset(); }

    void writesTheThreeFilesAndShowsTheirMessages_data()
    {
        QTest::addColumn<int>("n");
        QTest::newRow("a run stopped before its first row") << 0;
        QTest::newRow("28 rows") << 28;
    }
    void writesTheThreeFilesAndShowsTheirMessages()
    {
        QFETCH(int, n);
        std::vector<QString> rader = madeUpRader(kRaderCapacity);  // rows beyond n are of earlier runs
        const std::vector<QString> unchanged = rader;
        MessageRecorder messages;

        QVERIFY(saveRows(SaveInput {grundrad_, &rader, n, kLimits}, may14_, messages.sink()));

        QCOMPARE(dir_->entries(), (QStringList {"g05-14-2004.txt", "i05-14-2004.txt", "s05-14-2004.txt"}));
        QCOMPARE(fileBytes("g05-14-2004.txt"), baseRowFileBytes(grundrad_));
        QCOMPARE(fileBytes("s05-14-2004.txt"), rowFileBytes(rader, n));
        QCOMPARE(fileBytes("s05-14-2004.txt").size(), 15 + 29 * n);
        QCOMPARE(
            fileBytes("i05-14-2004.txt"), informationFileBytes("05-14-2004", grundrad_, rader, n, kLimits));
        QCOMPARE(fileBytes("i05-14-2004.txt").count("\r\n"), 9 + 3 * n);
        QCOMPARE(messages.texts,
            (QStringList {
                baseRowMessage("05-14-2004"), rowMessage("05-14-2004"), informationMessage("05-14-2004")}));
        QCOMPARE(messages.reports, QList<SaveReport>(3, SaveReport::Saved));
        QVERIFY(rader == unchanged);
    }

    // Seven stamps, each from a clock that has moved on a day since the last:
    // file name, message, file name, message, file name, first line, message.
    void everyStampIsTakenAtItsOwnMoment()
    {
        QDate day(2004, 5, 14);
        const Clock midnightEveryTime = [&day] {
            const QDate now = day;
            day = day.addDays(1);
            return now;
        };
        const std::vector<QString> rader = madeUpRader(3);
        MessageRecorder messages;

        QVERIFY(saveRows(SaveInput {grundrad_, &rader, 3, kLimits}, midnightEveryTime, messages.sink()));

        QCOMPARE(dir_->entries(), (QStringList {"g05-14-2004.txt", "i05-18-2004.txt", "s05-16-2004.txt"}));
        QCOMPARE(messages.texts,
            (QStringList {
                baseRowMessage("05-15-2004"), rowMessage("05-17-2004"), informationMessage("05-20-2004")}));
        QVERIFY(fileBytes("i05-18-2004.txt").startsWith("\"05-19-2004\"\r\n"));
        QCOMPARE(day, QDate(2004, 5, 21));
    }

    void aSecondSaveTheSameDayReplacesAllThree()
    {
        const std::vector<QString> longer = madeUpRader(40);
        std::vector<QString> shorter = longer;
        for (int i = 0; i < 28; ++i)
            shorter[i] = madeUpRow(500 + i);
        const Signs otherGrundrad = signsOf("2222222222222");
        MessageRecorder messages;

        QVERIFY(saveRows(SaveInput {grundrad_, &longer, 40, kLimits}, may14_, messages.sink()));
        QVERIFY(saveRows(SaveInput {otherGrundrad, &shorter, 28, kLimits}, may14_, messages.sink()));

        QCOMPARE(dir_->entries(), (QStringList {"g05-14-2004.txt", "i05-14-2004.txt", "s05-14-2004.txt"}));
        QCOMPARE(fileBytes("g05-14-2004.txt"), baseRowFileBytes(otherGrundrad));
        QCOMPARE(fileBytes("s05-14-2004.txt"), rowFileBytes(shorter, 28));
        QCOMPARE(readRowFile("s05-14-2004.txt").rows.size(), std::size_t(28));
        QCOMPARE(fileBytes("i05-14-2004.txt"),
            informationFileBytes("05-14-2004", otherGrundrad, shorter, 28, kLimits));
        QCOMPARE(messages.texts.size(), 6);
    }

    void aFileThatCannotBeWrittenEndsTheSave_data()
    {
        QTest::addColumn<QString>("blocked");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("files");
        const QString isFolder = ": det finns en mapp med det namnet";
        QTest::newRow("base-row file")
            << "g05-14-2004.txt" << QStringList {"Kunde inte spara filen g05-14-2004.txt" + isFolder}
            << QStringList {"g05-14-2004.txt"};
        QTest::newRow("row file") << "s05-14-2004.txt"
                                  << QStringList {baseRowMessage("05-14-2004"),
                                         "Kunde inte spara filen s05-14-2004.txt" + isFolder}
                                  << QStringList {"g05-14-2004.txt", "s05-14-2004.txt"};
        QTest::newRow("information file")
            << "i05-14-2004.txt"
            << QStringList {baseRowMessage("05-14-2004"), rowMessage("05-14-2004"),
                   "Kunde inte spara filen i05-14-2004.txt" + isFolder}
            << QStringList {"g05-14-2004.txt", "i05-14-2004.txt", "s05-14-2004.txt"};
    }
    void aFileThatCannotBeWrittenEndsTheSave()
    {
        QFETCH(QString, blocked);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, files);
        QVERIFY(QDir().mkdir(blocked));
        const std::vector<QString> rader = madeUpRader(5);
        MessageRecorder recorder;

        QVERIFY(!saveRows(SaveInput {grundrad_, &rader, 5, kLimits}, may14_, recorder.sink()));

        QCOMPARE(recorder.texts, messages);
        // Every file before the blocked one is reported saved, the blocked one failed.
        QList<SaveReport> reports(messages.size() - 1, SaveReport::Saved);
        reports << SaveReport::Failed;
        QCOMPARE(recorder.reports, reports);
        QCOMPARE(dir_->entries(), files);
        QVERIFY(QFileInfo(blocked).isDir());
    }

private:
    std::unique_ptr<WorkingDirectory> dir_;
    const Signs grundrad_ = signsOf("1X2111X2112X1");
    const Clock may14_ = [] { return QDate(2004, 5, 14); };
};

QTEST_GUILESS_MAIN(TestSaveCommand)
#include "test_save_command.moc"
