// A label with an accessible name of its own keeps that name and offers what
// it shows as its accessible text, read afresh after every change, even when
// its text was set before its name; a label without one is named by its
// words; a picture stays as Qt offers it.
#include "ui/label_accessible.h"

#include <QAccessible>
#include <QLabel>
#include <QPixmap>
#include <QTest>

// The first test takes a table of labels through a single query each, the second keeps one text
// interface while its label changes, and the third checks a label that holds a pixmap. They all
// rely on the installation done once in initTestCase.
class TestLabelAccessible : public QObject {
    Q_OBJECT
private slots:
    // Has to come before the first query: Qt keeps the interface it has made for a widget, so a
    // label asked earlier would stay with the stock one.
    void initTestCase() { brolvax::ui::installLabelAccessibility(); }

    void namedLabelOffersItsText_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("offersText");
        QTest::addColumn<QString>("readName");

        QTest::newRow("count label") << "Antal rader som skapats"
                                     << "28" << true << "Antal rader som skapats";
        QTest::newRow("sign label") << "Tecken match 1"
                                    << "X" << true << "Tecken match 1";
        // The leading space belongs to the value, so the text must come back untrimmed: 13 signs
        // with a space before each make 26 characters.
        QTest::newRow("best row") << "Rad med mest rätt"
                                  << " 1 X 2 1 X 2 1 X 2 1 X 2 1" << true << "Rad med mest rätt";
        // It is the label's own name that decides whether text is offered, not the content: an
        // empty value still gives a text interface, with 0 characters.
        QTest::newRow("empty value") << "Mest rätt"
                                     << "" << true << "Mest rätt";
        QTest::newRow("plain label") << ""
                                     << "Ange grundrad" << false << "Ange grundrad";
        // With no name of its own the label is named by its words, and the markup must not end up
        // in that name.
        QTest::newRow("rich plain label") << ""
                                          << "<b>Ange</b> grundrad" << false << "Ange grundrad";
        QTest::newRow("rich value") << "Mest rätt"
                                    << "<b>7</b>" << true << "Mest rätt";
    }

    void namedLabelOffersItsText()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        QFETCH(bool, offersText);
        QFETCH(QString, readName);

        // The text is set in the constructor, before the name, so the label has no name yet when
        // its text arrives.
        QLabel label(shown);
        label.setAccessibleName(name);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&label);
        QVERIFY(iface);
        QCOMPARE(iface->text(QAccessible::Name), readName);
        QAccessibleTextInterface* text = iface->textInterface();
        // A null text interface is how a label says that it offers no text.
        QCOMPARE(text != nullptr, offersText);
        // Labels named by their own words are done here; what follows concerns the text interface
        // alone.
        if (!text)
            return;
        // What a person reads, without markup.
        const QString words = QString(shown).remove(QStringLiteral("<b>")).remove(QStringLiteral("</b>"));
        QCOMPARE(iface->role(), QAccessible::StaticText);
        // Counts what is read, not what is stored: "<b>7</b>" has 8 characters but must report 1.
        QCOMPARE(text->characterCount(), int(words.size()));
        QCOMPARE(text->text(0, text->characterCount()), words);
        QCOMPARE(iface->text(QAccessible::Value), words);
    }

    void textFollowsTheLabel()
    {
        QLabel label;
        label.setAccessibleName(QStringLiteral("Antal rader som skapats"));
        // Fetched once and used through every change below, so the interface has to look at the
        // label on each call and can't hold a copy of its text.
        QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(&label)->textInterface();
        QVERIFY(text);
        QCOMPARE(text->text(0, text->characterCount()), QString());
        label.setText(QStringLiteral("10000"));
        QCOMPARE(text->text(0, text->characterCount()), QString("10000"));
        // The end offset is exclusive: 1 to 3 in "10000" takes the characters at 1 and 2.
        QCOMPARE(text->text(1, 3), QString("00"));
    }

    void namedPictureIsNoText()
    {
        QLabel picture;
        QPixmap pixmap(8, 4);
        pixmap.fill(Qt::red);
        picture.setPixmap(pixmap);
        picture.setAccessibleName(QStringLiteral("Stryktipskupong"));
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&picture);
        QVERIFY(iface);
        // A name alone isn't enough to get a text interface; a label showing a pixmap has no words
        // to offer, yet it keeps its name.
        QVERIFY(!iface->textInterface());
        QCOMPARE(iface->text(QAccessible::Name), QString("Stryktipskupong"));
    }
};

QTEST_MAIN(TestLabelAccessible)
#include "test_label_accessible.moc"
