// The lines of Värde beside its figures: the mark of a value ratio above 1,
// and the one sentence that explains a figure.
#include "value/value_notes.h"
#include "value/value_text.h"

#include <QTest>

using namespace brolvax;

class TestValueNotes : public QObject {
    Q_OBJECT

private slots:
    void ratioMarkedAboveOne_data();
    void ratioMarkedAboveOne();
    void explainedFigures();
};

void TestValueNotes::ratioMarkedAboveOne_data()
{
    QTest::addColumn<double>("own");
    QTest::addColumn<double>("share");
    QTest::addColumn<QString>("text");
    QTest::newRow("above one") << 0.5 << 0.4 << "1,25 ▲";
    QTest::newRow("one") << 0.4 << 0.4 << "1,00";
    // Shown as 1,00, so not above 1 to the player either.
    QTest::newRow("just above one") << 0.4019 << 0.4 << "1,00";
    QTest::newRow("1,01 as shown") << 0.4041 << 0.4 << "1,01 ▲";
    QTest::newRow("below one") << 0.2 << 0.4 << "0,50";
    QTest::newRow("nobody plays it") << 0.2 << 0.0 << "–";
}

void TestValueNotes::ratioMarkedAboveOne()
{
    QFETCH(double, own);
    QFETCH(double, share);
    QFETCH(QString, text);
    const ShownRatio ratio = shownRatio(own, share);
    QCOMPARE(ratio.text, text);
    QCOMPARE(ratio.aboveOne, text.endsWith(kRatioAboveOneMark));
}

// The four figures a newcomer asks about have one sentence each.
void TestValueNotes::explainedFigures()
{
    for (const QString& name : {kWinChanceName, kStakeBackName, kReturnedName, QStringLiteral("Värdekvot")}) {
        const QString sentence = figureExplanation(name);
        QVERIFY2(sentence.endsWith(u'.') && sentence.count(u'.') == 1, qPrintable(name + ": " + sentence));
    }
    QVERIFY(figureExplanation(kExpectedWinTotalName).isEmpty());
}

QTEST_GUILESS_MAIN(TestValueNotes)
#include "test_value_notes.moc"
