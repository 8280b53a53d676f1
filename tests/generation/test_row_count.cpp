// The row count rule of "Grundrad OK" and "Skapa  rader": the warnings of a
// long run, the refusals, and what each button answers to a count text.
#include "generation/row_count.h"

#include <QTest>

using namespace brolvax;

namespace {

// The expected texts are compared whole, so a changed word or dot in a message fails here.
const QString kLiten = QStringLiteral("Kommer att ta en liten stund eftersom det är så många rader.....");
const QString kStund
    = QStringLiteral("Kommer att ta en stund eftersom det är jätte många rader..... Minst några "
                     "minuter men även beroende på din dators kapacitet.");
const QString kMinuter
    = QStringLiteral("Kommer att ta några minuter. Vänta är du snäll! Dock ej längre än 10 "
                     "minuter ska du behöva vänta. Beroende helt och hållet på din dators "
                     "kapacitet.");
const QString kNotWhole = QStringLiteral("Antal rader måste vara ett heltal, till exempel 28.");
// Grundrad OK has its own wording, which ends by asking for another press of that button. The
// other button answers the same counts with kNotWhole.
const QString kNotWholeAtGrundradOk
    = QStringLiteral("Antal rader måste anges som ett heltal med siffror, till exempel 28. Ändra "
                     "antalet och tryck på Grundrad OK igen.");
// The limit is written out in the text, so a new capacity means changing this message along with
// the rows at 10000 and 10001.
const QString kCapacity
    = QStringLiteral("10000 rader är max antal valda rader som du kan ange i denna version.");

}  // namespace

// Makes the answer struct usable as a column type in answers_data().
Q_DECLARE_METATYPE(brolvax::RowCountAnswer)

class TestRowCount : public QObject {
    Q_OBJECT
private slots:
    // countWarning steps at 2000, 5000 and 7000, and each step is tested from both sides: 4999
    // still gets kLiten, 5000 gets kStund.
    void warnings_data()
    {
        QTest::addColumn<QString>("countText");
        QTest::addColumn<QString>("warning");
        QTest::newRow("28") << "28" << QString();
        QTest::newRow("1999") << "1999" << QString();
        QTest::newRow("2000") << "2000" << kLiten;
        QTest::newRow("4999") << "4999" << kLiten;
        QTest::newRow("5000") << "5000" << kStund;
        QTest::newRow("6999") << "6999" << kStund;
        QTest::newRow("7000") << "7000" << kMinuter;
        // The capacity plays no part in the warning: 10001 is answered like 7000, and refusing it
        // is left to countRefusal.
        QTest::newRow("10001") << "10001" << kMinuter;
        // The fraction must not be rounded up, or 1999.5 would reach 2000 and bring kLiten.
        QTest::newRow("1999.5") << "1999.5" << QString();
        // A number at the start is enough for a warning, whatever words follow it. countRefusal is
        // stricter and turns down 12x.
        QTest::newRow("leading number") << "  2500 rader" << kLiten;
        QTest::newRow("letters") << "abc" << QString();
        QTest::newRow("empty") << "" << QString();
        // The minus sign counts: read as 8000, this would bring kMinuter.
        QTest::newRow("negative") << "-8000" << QString();
    }
    void warnings()
    {
        QFETCH(QString, countText);
        QFETCH(QString, warning);
        QCOMPARE(countWarning(countText), warning);
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("countText");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("28") << "28" << QString();
        QTest::newRow("blanks around") << "  28 " << QString();
        // Zero and negative counts are not refused; requestedRows turns them into 0 rows.
        QTest::newRow("0") << "0" << QString();
        QTest::newRow("negative") << "-5" << QString();
        QTest::newRow("10000") << "10000" << QString();
        QTest::newRow("10001") << "10001" << kCapacity;
        // The number is above 2^64, about 1.8 * 10^19, yet it is whole, so it has to be refused as
        // too large and not as unreadable. With a minus sign it is under the capacity and passes.
        QTest::newRow("beyond 64 bits") << "99999999999999999999" << kCapacity;
        QTest::newRow("far below zero") << "-99999999999999999999" << QString();
        QTest::newRow("fraction") << "2.5" << kNotWhole;
        // Being whole is judged before the capacity: 10000.5 breaks both rules and gets kNotWhole.
        QTest::newRow("fraction above capacity") << "10000.5" << kNotWhole;
        QTest::newRow("fraction comma") << "2,5" << kNotWhole;
        QTest::newRow("trailing letters") << "12x" << kNotWhole;
        QTest::newRow("letters") << "abc" << kNotWhole;
        QTest::newRow("empty") << "" << kNotWhole;
        QTest::newRow("blanks only") << "   " << kNotWhole;
    }
    void refusals()
    {
        QFETCH(QString, countText);
        QFETCH(QString, refusal);
        QCOMPARE(countRefusal(countText), refusal);
    }

    // Both buttons take the same counts; a refused count gets its refusal
    // alone, a taken one the warning of a long run before "Skapa  rader".
    void answers_data()
    {
        QTest::addColumn<QString>("countText");
        QTest::addColumn<RowCountAnswer>("grundradOk");
        QTest::addColumn<RowCountAnswer>("createRows");
        QTest::addColumn<int>("rows");
        // Taken without a message. Grundrad OK gives no warning of a long run, so 2000 and 10000
        // expect this from it and a warning only from createRowsAnswer.
        const RowCountAnswer taken {true, {}};
        const RowCountAnswer overCapacity {false, {kCapacity}};
        const RowCountAnswer notWholeAtOk {false, {kNotWholeAtGrundradOk}};
        const RowCountAnswer notWholeAtRun {false, {kNotWhole}};
        QTest::newRow("28") << "28" << taken << taken << 28;
        QTest::newRow("blanks around") << "  28 " << taken << taken << 28;
        QTest::newRow("0") << "0" << taken << taken << 0;
        QTest::newRow("negative") << "-5" << taken << taken << 0;
        QTest::newRow("2000") << "2000" << taken << RowCountAnswer {true, {kLiten}} << 2000;
        QTest::newRow("10000") << "10000" << taken << RowCountAnswer {true, {kMinuter}} << 10000;
        // countWarning by itself gives kMinuter for 10001, but here the refusal must come without
        // it.
        QTest::newRow("10001") << "10001" << overCapacity << overCapacity << 0;
        QTest::newRow("25 digits") << "1234567890123456789012345" << overCapacity << overCapacity << 0;
        QTest::newRow("25 digits below zero") << "-1234567890123456789012345" << taken << taken << 0;
        QTest::newRow("28.5") << "28.5" << notWholeAtOk << notWholeAtRun << 0;
        QTest::newRow("28,5") << "28,5" << notWholeAtOk << notWholeAtRun << 0;
        // A point with no digits after it already makes the text not whole, though its value would
        // be within the capacity.
        QTest::newRow("10000.") << "10000." << notWholeAtOk << notWholeAtRun << 0;
        QTest::newRow("7000.5") << "7000.5" << notWholeAtOk << notWholeAtRun << 0;
        QTest::newRow("abc") << "abc" << notWholeAtOk << notWholeAtRun << 0;
        QTest::newRow("empty") << "" << notWholeAtOk << notWholeAtRun << 0;
    }
    void answers()
    {
        QFETCH(QString, countText);
        QFETCH(RowCountAnswer, grundradOk);
        QFETCH(RowCountAnswer, createRows);
        QFETCH(int, rows);
        // The members are compared one at a time, so a failure shows whether the texts or the flag
        // differ.
        QCOMPARE(grundradOkAnswer(countText).messages, grundradOk.messages);
        QCOMPARE(grundradOkAnswer(countText).taken, grundradOk.taken);
        QCOMPARE(createRowsAnswer(countText).messages, createRows.messages);
        QCOMPARE(createRowsAnswer(countText).taken, createRows.taken);
        // 0 comes back both for a refused count and for a taken one of zero or below, so this
        // number alone does not tell whether the count was taken.
        QCOMPARE(requestedRows(countText), rows);
    }
};

QTEST_GUILESS_MAIN(TestRowCount)
#include "test_row_count.moc"
