// The prize boxes of the statistics window: what a row pays at 13, 12, 11
// and 10 right, typed in, and the winnings and the net the window shows once
// every match of the corrected round is finished.

#include "signs_text.h"
#include "window_fixture.h"

#include "files/base_row_file.h"
#include "files/row_file.h"
#include "statistics/winnings.h"
#include "windows/correction_window.h"
#include "windows/statistics_form.h"
#include "windows/statistics_window.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>

using namespace brolvax;
using namespace brolvax::test;

class TestStatisticsPrizes : public WindowFixture {
    Q_OBJECT

    StatisticsForm* statistics() { return nav->statisticsWindow().controls(); }

    [[nodiscard]] bool correctSavedRows(const QString& result)
    {
        STEP_VERIFY(correctSavedDay(kSaved, kGrundrad, kSavedRows, result));
        STEP_VERIFY(click(correction::kBackButton));
        return true;
    }

    void typePrize(int level, const QString& text)
    {
        QLineEdit* box = statistics()->prizeBoxes[level];
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    }

private slots:
    void init() { QVERIFY(startProgram()); }
    void cleanup() { stopProgram(); }

    void winnings_data();
    void winnings();
    void prizesStayAndAreCopied();
};

void TestStatisticsPrizes::winnings_data()
{
    QTest::addColumn<QString>("result");
    QTest::addColumn<QStringList>("prizes");  // as typed, 13 right first
    QTest::addColumn<QString>("vinst");  // empty: not counted yet
    QTest::addColumn<QString>("netto");
    // 13, 12, 10 and 3 right: one row at 13, one at 12, one at 10.
    QTest::newRow("nothing typed: the stake lost") << kGrundrad << QStringList {"", "", "", ""} << "0 kr"
                                                   << "-4 kr";
    QTest::newRow("each level its prize")
        << kGrundrad << QStringList {"1000000", "3500", "250", "40"} << "1003540 kr"
        << "1003536 kr";
    QTest::newRow("a letter is not taken") << kGrundrad << QStringList {"12a", "", "", "7"} << "19 kr"
                                           << "15 kr";
    // The box takes digits only: what it shows is what the winnings count.
    QTest::newRow("group separators are not taken")
        << kGrundrad << QStringList {"1,255,000", "", "", ""} << "1255000 kr"
        << "1254996 kr";
    QTest::newRow("a blank or a minus is not taken")
        << kGrundrad << QStringList {"5 000", "-3", "", ""} << "5003 kr"
        << "4999 kr";
    QTest::newRow("a match unfinished")
        << "1X2111X2112XE" << QStringList {"1000", "100", "10", "1"} << QString() << QString();
}

void TestStatisticsPrizes::winnings()
{
    QFETCH(QString, result);
    QFETCH(QStringList, prizes);
    QFETCH(QString, vinst);
    QFETCH(QString, netto);
    QVERIFY(correctSavedRows(result));
    QVERIFY(openStatistics());
    for (int level = 0; level < kPrizeLevelCount - 1; ++level) {
        QVERIFY(!statistics()->prizeBoxes[level]->isHidden());
        QCOMPARE(statistics()->prizeBoxes[level]->accessibleName(), prizeName(level));
        typePrize(level, prizes[level]);
    }
    const bool counted = !vinst.isEmpty();
    QCOMPARE(!statistics()->vinstFigure.value->isHidden(), counted);
    QCOMPARE(!statistics()->nettoFigure.value->isHidden(), counted);
    QCOMPARE(!statistics()->winningsNote->isHidden(), !counted);
    QCOMPARE(statistics()->winningsNote->text(), kWinningsWhileUnfinished);
    if (counted) {
        QCOMPARE(statistics()->vinstFigure.value->text(), vinst);
        QCOMPARE(statistics()->nettoFigure.value->text(), netto);
    }
}

void TestStatisticsPrizes::prizesStayAndAreCopied()
{
    QVERIFY(correctSavedRows(kGrundrad));
    QVERIFY(openStatistics());
    typePrize(0, "5000");
    typePrize(3, "30");
    QTest::mouseClick(statistics()->backButton, Qt::LeftButton);
    QVERIFY(openStatistics());
    QCOMPARE(statistics()->prizeBoxes[0]->text(), "5000");
    QCOMPARE(statistics()->prizeBoxes[1]->text(), QString());
    QCOMPARE(statistics()->vinstFigure.value->text(), "5030 kr");
    QTest::mouseClick(statistics()->copyButton, Qt::LeftButton);
    QVERIFY(QGuiApplication::clipboard()->text().endsWith("Högsta antalet rätt du fick: 13\n"
                                                          "Utdelning 13 rätt: 5000 kr\n"
                                                          "Utdelning 12 rätt: 0 kr\n"
                                                          "Utdelning 11 rätt: 0 kr\n"
                                                          "Utdelning 10 rätt: 30 kr\n"
                                                          "Vinst: 5030 kr\n"
                                                          "Netto: 5026 kr\n"));
}

QTEST_MAIN(TestStatisticsPrizes)
#include "test_statistics_prizes.moc"
