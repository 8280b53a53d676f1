// A label that shows a value says it with what it is, through the
// accessibility interface a screen reader reads.
#include "ui/spoken_value.h"

#include <QAccessible>
#include <QLabel>
#include <QTest>

using namespace brolvax::ui;

// The name is read through the accessibility interface and not from the label's own property, so
// the tests check what a screen reader is given.
class TestSpokenValue : public QObject {
    Q_OBJECT

    static QString spokenName(QLabel* label)
    {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(label);
        // Without an interface the result is empty, which fails the comparison, as each expected
        // text here holds at least the name.
        return accessible ? accessible->text(QAccessible::Name) : QString();
    }

private slots:
    void saysNameAndValue_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("count of rows") << "Antal rader som skapats"
                                       << "28"
                                       << "Antal rader som skapats: 28";
        QTest::newRow("sign") << "Tecken match 13"
                              << "X"
                              << "Tecken match 13: X";
        // The value starts with a space, as does " 4" below. The spoken text has a single space
        // after the colon, while the label keeps the value as given.
        QTest::newRow("best row") << "Rad med mest rätt"
                                  << " 1 X 2 1 X 2 1 X 2 1 X 2 1"
                                  << "Rad med mest rätt: 1 X 2 1 X 2 1 X 2 1 X 2 1";
        QTest::newRow("signed count") << "Antal rätt mot grundraden"
                                      << " 4"
                                      << "Antal rätt mot grundraden: 4";
        // With no value the name stands alone, without a colon.
        QTest::newRow("empty") << "Antal rätt du kan få som max"
                               << ""
                               << "Antal rätt du kan få som max";
    }
    void saysNameAndValue()
    {
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(QString, spoken);
        QLabel label;
        setValueName(&label, name);
        showValue(&label, value);
        QCOMPARE(spokenName(&label), spoken);
        // The text on view must stay exactly the value, leading space included.
        QCOMPARE(label.text(), value);
    }

    // Whichever comes first, the name or the value, and whenever either changes.
    void followsEveryChange()
    {
        QLabel label;
        // The value comes before any name here, so it has to be kept until setValueName joins the
        // two.
        showValue(&label, QStringLiteral("12"));
        setValueName(&label, QStringLiteral("Rad med mest rätt just nu"));
        QCOMPARE(spokenName(&label), QString("Rad med mest rätt just nu: 12"));
        // A new name must replace the old one and keep the value 12, not be added to the earlier
        // spoken text.
        setValueName(&label, QStringLiteral("Högsta antalet rätt du fick"));
        QCOMPARE(spokenName(&label), QString("Högsta antalet rätt du fick: 12"));
        showValue(&label, QStringLiteral("13"));
        QCOMPARE(spokenName(&label), QString("Högsta antalet rätt du fick: 13"));
        // A null value takes the colon and the old "13" away again.
        showValue(&label, QString());
        QCOMPARE(spokenName(&label), QString("Högsta antalet rätt du fick"));
    }
};

QTEST_MAIN(TestSpokenValue)
#include "test_spoken_value.moc"
