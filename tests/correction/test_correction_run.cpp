// Correcting rows against the round's result: the result signs and their
// colours, the row texts, G, U, B, the best row and the texts the run shows.

#include "correction/correction_run.h"
#include "correction/result_entry.h"
#include "correction_fixture.h"

#include <QTest>

using namespace brolvax;
using namespace brolvax::test;

namespace {

// The sign of a match in a row text: the character after the match's blank,
// or an empty text when the row text is shorter.
QString signOfRowText(const QString& rowText, int match)
{
    const qsizetype index = 2 * match - 1;
    return index < rowText.size() ? QString(rowText.at(index)) : QString();
}

}  // namespace

Q_DECLARE_METATYPE(brolvax::ResultColour)

class TestCorrectionRun : public QObject {
    Q_OBJECT

private slots:
    void resultSignOfValue_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("sign");
        QTest::newRow("0 unfinished") << 0 << "E";
        QTest::newRow("1") << 1 << "1";
        QTest::newRow("2 cross") << 2 << "X";
        QTest::newRow("3 two") << 3 << "2";
    }
    void resultSignOfValue()
    {
        QFETCH(int, value);
        QFETCH(QString, sign);
        QCOMPARE(brolvax::resultSignOfValue(value), sign);
    }

    void colours_data()
    {
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("base");
        QTest::addColumn<ResultColour>("onChange");
        QTest::addColumn<ResultColour>("onLoad");
        using C = ResultColour;
        QTest::newRow("same sign") << "1"
                                   << "1" << C::LightGreen << C::LightGreen;
        QTest::newRow("cross against 1") << "X"
                                         << "1" << C::LightRed << C::ButtonFace;
        QTest::newRow("two against 1") << "2"
                                       << "1" << C::LightRed << C::ButtonFace;
        QTest::newRow("E against 1") << "E"
                                     << "1" << C::ButtonFace << C::ButtonFace;
        QTest::newRow("before any base row") << "X"
                                             << "" << C::LightRed << C::ButtonFace;
        // A base item is shown unchanged, whatever it holds. The change rule
        // keeps "E" on the button face against it; the load compares texts
        // alone and shows it green.
        QTest::newRow("E against base item E") << "E"
                                               << "E" << C::ButtonFace << C::LightGreen;
        QTest::newRow("1 against base item \" 1\"") << "1"
                                                    << " 1" << C::LightRed << C::ButtonFace;
    }
    void colours()
    {
        QFETCH(QString, result);
        QFETCH(QString, base);
        QFETCH(ResultColour, onChange);
        QFETCH(ResultColour, onLoad);
        QCOMPARE(colourOnChange(result, base), onChange);
        QCOMPARE(colourOnBaseRowLoad(result, base), onLoad);
    }

    void rowTexts()
    {
        const QString text = rowTextOf(signList("1X21X21X21X2X"));
        QCOMPARE(text, QString(" 1 X 2 1 X 2 1 X 2 1 X 2 X"));
        QCOMPARE(text.size(), 26);
        QCOMPARE(signOfRowText(text, 1), QString("1"));
        QCOMPARE(signOfRowText(text, 13), QString("X"));
        // An empty item (an empty line between row lines) shifts the signs
        // after it; what lies beyond the end is no sign.
        const QString shorter = rowTextOf(QStringList {"1", "", "X"});
        QCOMPARE(shorter, QString(" 1  X"));
        QCOMPARE(signOfRowText(shorter, 2), QString(" "));
        QCOMPARE(signOfRowText(shorter, 3), QString());

        // However many signs a row collected and however long they are, the
        // text that reaches the window and the result file is bounded.
        const QString kept = rowTextOf(signList("1X21X21X21X2X1X21X21X21X2X1X2"));
        QCOMPARE(kept.size(), kRowTextBound);
        QVERIFY(kept.startsWith(text));
        const QString longItem = rowTextOf(QStringList {"1", QString(1000 * 1000, 'X'), "2"});
        QCOMPARE(longItem, " 1 " + QString(kRowTextBound - 3, 'X'));
    }

    void outcome_data()
    {
        QTest::addColumn<QStringList>("rows");  // each row's signs as one text
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QList<int>>("counts");
        QTest::addColumn<int>("g");
        QTest::addColumn<int>("u");
        QTest::addColumn<int>("bestRow");
        QTest::addColumn<QString>("label20");
        QTest::addColumn<bool>("maxrattShown");
        QTest::addColumn<QString>("rattnu");
        QTest::addColumn<QString>("maxratt");

        const QString base = "1X21X21X21X21";
        QTest::newRow("all unfinished")
            << QStringList {"1X21X21X21X21", "2222222222222"} << base << "EEEEEEEEEEEEE" << QList<int> {0, 0}
            << 0 << 13 << 0 << "Mest rätt just nu" << true << "0"
            << "13";
        QTest::newRow("every match finished")
            << QStringList {"1111111111111", "1X21X21X21X21", "1X21X21X21X2X"} << base << "1X21X21X21X21"
            << QList<int> {5, 13, 12} << 13 << 0 << 1 << "Högsta antalet rätt du fick" << false << "13"
            << "13";
        QTest::newRow("some unfinished")
            << QStringList {"1X21X21X21X21"} << base << "1X2E1X21EX211" << QList<int> {4} << 4 << 2 << 0
            << "Mest rätt just nu" << true << "4"
            << "6";
        QTest::newRow("tie between the 3rd and the 8th row")
            << QStringList {"XXXXXXXXXXXXX", "11111XXXXXXXX", "1111111111XXX", "11111XXXXXXXX",
                   "XXXXXXXXXXXXX", "111XXXXXXXXXX", "11111XXXXXXXX", "XXX1111111111", "1XXXXXXXXXXXX"}
            << base << "1111111111111" << QList<int> {0, 5, 10, 5, 0, 3, 5, 10, 1} << 5 << 0 << 2
            << "Högsta antalet rätt du fick" << false << "10"
            << "10";
        // An "E" item after three signs restarts the count: the row holds 16
        // signs and only the first 13 count.
        QTest::newRow("row of more than 13 signs")
            << QStringList {"111XXXXXXXXXXXXX"} << base << "XXXXXXXXXXXXX" << QList<int> {10} << 4 << 0 << 0
            << "Högsta antalet rätt du fick" << false << "10"
            << "10";
        // A base-row file holding "E": an unfinished match is right neither
        // for the base row nor for any row.
        QTest::newRow("base row with E where the result is E")
            << QStringList {"1X21X21X21X21"} << "EX21X21X21X2E"
            << "EX21X21X21X2E" << QList<int> {11} << 11 << 2 << 0 << "Mest rätt just nu" << true << "11"
            << "13";
        QTest::newRow("no rows") << QStringList {} << base << "1X2EEEEEEEEEE" << QList<int> {} << 3 << 10
                                 << -1 << "Mest rätt just nu" << true << "0"
                                 << "10";
    }
    void outcome()
    {
        QFETCH(QStringList, rows);
        QFETCH(QString, base);
        QFETCH(QString, result);
        QFETCH(QList<int>, counts);
        QFETCH(int, g);
        QFETCH(int, u);
        QFETCH(int, bestRow);
        QFETCH(QString, label20);
        QFETCH(bool, maxrattShown);
        QFETCH(QString, rattnu);
        QFETCH(QString, maxratt);

        std::vector<QString> texts;
        for (const QString& row : rows)
            texts.push_back(rowTextOf(signList(row)));
        const CorrectionOutcome out = correctRows(texts, signsOf(base), signsOf(result));

        QCOMPARE(QList<int>(out.counts.begin(), out.counts.end()), counts);
        QCOMPARE(out.baseCorrect, g);
        QCOMPARE(out.unfinished, u);
        QCOMPARE(out.bestRow, bestRow);
        QCOMPARE(out.rowCountText, QString::number(rows.size()));
        QCOMPARE(out.baseCorrectText, " " + QString::number(g));
        QCOMPARE(out.unfinishedText, " " + QString::number(u));
        QCOMPARE(out.bestCaption, label20);
        QCOMPARE(out.reachableShown, maxrattShown);
        QCOMPARE(out.reachableCaption, maxrattShown ? QString("Antal rätt du kan få som max") : QString());
        QCOMPARE(out.bestText, rattnu);
        QCOMPARE(out.reachableText, maxratt);
        QCOMPARE(out.bestRowText, bestRow < 0 ? QString() : texts[bestRow]);
    }

    void listLines()
    {
        std::vector<QString> texts(12, rowTextOf(signList("1X21X21X21X21")));
        texts[0] = rowTextOf(signList("XXXXXXXXXXXXX"));
        const CorrectionOutcome out = correctRows(texts, signsOf("1X21X21X21X21"), signsOf("1X21X21EEEEEE"));
        QCOMPARE(talongLine(1, out.counts.front()), QString("Talong  1= 2"));
        QCOMPARE(talongLine(2, out.counts.at(1)), QString("Talong  2= 7"));
        QCOMPARE(talongLine(12, out.counts.back()), QString("Talong  12= 7"));
        // The longest line of a list of 10001 rows.
        QCOMPARE(talongLine(10001, 13), QString("Talong  10001= 13"));
    }
};

QTEST_GUILESS_MAIN(TestCorrectionRun)
#include "test_correction_run.moc"
