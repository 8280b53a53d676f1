// A box of a match's per cent as the player types into it: the decimal
// comma and the decimal point read alike, as they do in a paste.

#include "windows/per_cent_box.h"

#include <QDoubleSpinBox>
#include <QTest>
#include <QWidget>

using namespace brolvax;

class TestPerCentBox : public QObject {
    Q_OBJECT

private slots:
    void readsWhatIsTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a decimal comma") << "1,5" << 1.5 << "1,5";
        QTest::newRow("a decimal point") << "1.5" << 1.5 << "1,5";
        QTest::newRow("a point before the only decimal") << "33.3" << 33.3 << "33,3";
        QTest::newRow("a point with no decimal after it") << "40." << 40.0 << "40,0";
        QTest::newRow("a whole number") << "45" << 45.0 << "45,0";
    }
    void readsWhatIsTyped()
    {
        QFETCH(QString, typed);
        QFETCH(double, value);
        QFETCH(QString, shown);
        QWidget window;
        QDoubleSpinBox* box = makePerCentBox(&window, "procent_1_1", "Dina procent match 1, 1");
        window.show();
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, typed);
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(box->value(), value);
        QCOMPARE(box->text(), shown);
    }
};

QTEST_MAIN(TestPerCentBox)
#include "test_per_cent_box.moc"
