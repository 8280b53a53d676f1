// The selector: typed value names set it as moving it would and ask for the
// focus to move on, arrow keys, Home and End still move it, and a screen
// reader gets the value's meaning, not its number.
#include "ui/selector.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QTest>

using brolvax::ui::Selector;

namespace {
// The position in the list is the value: 0 reads "1", 1 reads "X" and 2 reads "2", so typing 1
// gives the value 0.
const QStringList kSignTexts {"1", "X", "2"};
// The "E" in front shifts the signs up by one: here "1" is value 1, "X" is 2 and "2" is 3.
const QStringList kResultTexts {"E", "1", "X", "2"};

// Where there are texts, the maximum is the index of the last one: three texts go with 2, four
// with 3. A text added to a list needs its maximum raised in selectorKind too.
struct SelectorKind {
    QStringList texts;
    int maximum;
};
// Turns the "kind" column of a data row into what the selector is built from. A kind that matches
// neither name falls through to the count, so a misspelt one would be tested as 0 to 13.
SelectorKind selectorKind(const QString& kind)
{
    if (kind == "sign")
        return {kSignTexts, 2};
    if (kind == "result")
        return {kResultTexts, 3};
    // With no texts the number is its own meaning: 13 is read out as "13".
    return {{}, 13};  // count
}
}  // namespace

class TestSelector : public QObject {
    Q_OBJECT
private slots:
    // One row is one key press on a fresh selector: the value before, the key with its text and
    // modifiers, the value after and the signals expected. keys() fetches the columns by name and
    // type, so the two must change together.
    void keys_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("after");
        // "changed N" is the change notification the window's rule runs on,
        // "typed" the request to move the focus on.
        QTest::addColumn<QStringList>("events");

        // A value streamed into a row must have the exact type of its column, so keys and
        // modifiers go in as int and keys() casts them back.
        const int none = Qt::NoModifier;
        const int shift = Qt::ShiftModifier;
        // The events are compared in order: the change must be signalled before the request to
        // move the focus on.
        QTest::newRow("sign 1 from X")
            << "sign" << 1 << int(Qt::Key_1) << "1" << none << 0 << QStringList {"changed 0", "typed"};
        QTest::newRow("sign x") << "sign" << 0 << int(Qt::Key_X) << "x" << none << 1
                                << QStringList {"changed 1", "typed"};
        QTest::newRow("sign X") << "sign" << 0 << int(Qt::Key_X) << "X" << shift << 1
                                << QStringList {"changed 1", "typed"};
        QTest::newRow("sign 2") << "sign" << 0 << int(Qt::Key_2) << "2" << none << 2
                                << QStringList {"changed 2", "typed"};
        // The keypad sets a modifier of its own, which must not stop the key the way Ctrl and Alt
        // do below.
        QTest::newRow("sign 2 on keypad") << "sign" << 1 << int(Qt::Key_2) << "2" << int(Qt::KeypadModifier)
                                          << 2 << QStringList {"changed 2", "typed"};
        // The same sign again is no change, but the focus still moves on:
        // a row is typed as one key a match whatever it held.
        QTest::newRow("sign 1 on 1") << "sign" << 0 << int(Qt::Key_1) << "1" << none << 0
                                     << QStringList {"typed"};
        // "e" names a value among the results but not among the signs, so neither the value nor
        // the focus moves.
        QTest::newRow("sign e is no sign")
            << "sign" << 1 << int(Qt::Key_E) << "e" << none << 1 << QStringList {};
        QTest::newRow("sign 3 is no sign")
            << "sign" << 1 << int(Qt::Key_3) << "3" << none << 1 << QStringList {};
        // Ctrl+X carries the control character 0x18 as its text while the key is still Key_X;
        // neither may be taken for the sign X.
        QTest::newRow("sign Ctrl+X") << "sign" << 0 << int(Qt::Key_X) << "\x18" << int(Qt::ControlModifier)
                                     << 0 << QStringList {};
        // Alt leaves the text a plain "2", so the modifier alone tells this press from the typed
        // sign above.
        QTest::newRow("sign Alt+2") << "sign" << 0 << int(Qt::Key_2) << "2" << int(Qt::AltModifier) << 0
                                    << QStringList {};
        QTest::newRow("result e") << "result" << 2 << int(Qt::Key_E) << "e" << none << 0
                                  << QStringList {"changed 0", "typed"};
        QTest::newRow("result E on E")
            << "result" << 0 << int(Qt::Key_E) << "E" << shift << 0 << QStringList {"typed"};
        QTest::newRow("result 1") << "result" << 0 << int(Qt::Key_1) << "1" << none << 1
                                  << QStringList {"changed 1", "typed"};
        // The same key gives 2 here and 1 for a sign, since it is looked up in the selector's own
        // texts.
        QTest::newRow("result x") << "result" << 0 << int(Qt::Key_X) << "x" << none << 2
                                  << QStringList {"changed 2", "typed"};
        QTest::newRow("result X") << "result" << 3 << int(Qt::Key_X) << "X" << shift << 2
                                  << QStringList {"changed 2", "typed"};
        QTest::newRow("result 2") << "result" << 0 << int(Qt::Key_2) << "2" << none << 3
                                  << QStringList {"changed 3", "typed"};
        // A count has no names: digits do nothing, arrows move it.
        QTest::newRow("count 1") << "count" << 6 << int(Qt::Key_1) << "1" << none << 6 << QStringList {};
        // An arrow signals the change without "typed", so the focus stays for further steps.
        QTest::newRow("count Right") << "count" << 6 << int(Qt::Key_Right) << "" << none << 7
                                     << QStringList {"changed 7"};
        QTest::newRow("sign Right") << "sign" << 0 << int(Qt::Key_Right) << "" << none << 1
                                    << QStringList {"changed 1"};
        QTest::newRow("sign Up") << "sign" << 1 << int(Qt::Key_Up) << "" << none << 2
                                 << QStringList {"changed 2"};
        // 0 is the lowest value, so the step leads nowhere and no change is signalled.
        QTest::newRow("sign Left at 1")
            << "sign" << 0 << int(Qt::Key_Left) << "" << none << 0 << QStringList {};
        QTest::newRow("sign Down") << "sign" << 2 << int(Qt::Key_Down) << "" << none << 1
                                   << QStringList {"changed 1"};
        QTest::newRow("sign Home") << "sign" << 2 << int(Qt::Key_Home) << "" << none << 0
                                   << QStringList {"changed 0"};
        QTest::newRow("result End") << "result" << 0 << int(Qt::Key_End) << "" << none << 3
                                    << QStringList {"changed 3"};
    }
    // Builds the selector of the row's kind, sends it the one key and checks the value together
    // with the signals it gave.
    void keys()
    {
        QFETCH(QString, kind);
        QFETCH(int, before);
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(int, modifiers);
        QFETCH(int, after);
        QFETCH(QStringList, events);

        const SelectorKind k = selectorKind(kind);
        Selector selector(QStringLiteral("HScroll1"), k.maximum, nullptr);
        selector.setValueTexts(k.texts);
        // Set before the signals are connected; otherwise a start value other than 0 would be
        // recorded as a change of its own.
        selector.setValue(before);
        QStringList seen;
        connect(&selector, &Selector::valueChanged, [&](int v) { seen << QString("changed %1").arg(v); });
        connect(&selector, &Selector::valueTyped, [&] { seen << QStringLiteral("typed"); });

        // The text is passed beside the key instead of being derived from it, which lets a row
        // pair Key_X with "x", "X" or "\x18". The event goes straight to the widget, so it need
        // not be shown.
        QTest::sendKeyEvent(QTest::Click, &selector, Qt::Key(key), text, Qt::KeyboardModifiers(modifiers));

        QCOMPARE(selector.value(), after);
        // The position of the slider is held beside the value, and the two must agree after the
        // key.
        QCOMPARE(selector.sliderPosition(), after);
        QCOMPARE(seen, events);
    }

    // The value 1 is "X" for a sign but "1" for a result, so a mix-up of the two lists shows here.
    void accessibleValue_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("meaning");
        QTest::newRow("sign 1") << "sign" << 0 << "1";
        QTest::newRow("sign X") << "sign" << 1 << "X";
        QTest::newRow("sign 2") << "sign" << 2 << "2";
        QTest::newRow("result E") << "result" << 0 << "E";
        QTest::newRow("result 1") << "result" << 1 << "1";
        QTest::newRow("result X") << "result" << 2 << "X";
        QTest::newRow("result 2") << "result" << 3 << "2";
        QTest::newRow("count 0") << "count" << 0 << "0";
        QTest::newRow("count 13") << "count" << 13 << "13";
    }
    void accessibleValue()
    {
        QFETCH(QString, kind);
        QFETCH(int, value);
        QFETCH(QString, meaning);

        const SelectorKind k = selectorKind(kind);
        QWidget window;
        // The window owns the selector and deletes it at the end of the test.
        auto selector = new Selector(QStringLiteral("HScroll1"), k.maximum, &window);
        selector->setAccessibleName(QStringLiteral("Match 1"));
        selector->setValueTexts(k.texts);
        selector->setValue(value);

        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(selector);
        QVERIFY(accessible);
        QCOMPARE(accessible->role(), QAccessible::ScrollBar);
        QCOMPARE(accessible->text(QAccessible::Name), QString("Match 1"));
        QCOMPARE(accessible->text(QAccessible::Value), meaning);
        // The description carries the meaning too: it is what reaches a
        // screen reader over AT-SPI, which gets no value text from Qt.
        QCOMPARE(accessible->text(QAccessible::Description), meaning);
        // Beside the meaning, the numeric interface still gives the plain number and range: "X" of
        // a result is 2 of 3.
        QVERIFY(accessible->valueInterface());
        QCOMPARE(accessible->valueInterface()->currentValue().toInt(), value);
        QCOMPARE(accessible->valueInterface()->maximumValue().toInt(), k.maximum);
    }

    // Takes one selector through three ways of changing it: an arrow-type key, a typed name and a
    // value set through the accessibility interface. The description must follow each of them.
    void descriptionFollowsEveryChange()
    {
        QWidget window;
        auto selector = new Selector(QStringLiteral("HScroll5"), 3, &window);
        selector->setValueTexts(kResultTexts);
        // The texts alone must fill the description: the value is still 0 and no change has been
        // signalled.
        QCOMPARE(selector->accessibleDescription(), QString("E"));
        // End goes to the maximum 3, whose text is "2".
        QTest::keyClick(selector, Qt::Key_End);
        QCOMPARE(selector->accessibleDescription(), QString("2"));
        QTest::sendKeyEvent(QTest::Click, selector, Qt::Key_X, QStringLiteral("x"), Qt::NoModifier);
        QCOMPARE(selector->accessibleDescription(), QString("X"));
        // This is the way assistive technology sets a value; it bypasses the keys, so the
        // description cannot depend on key handling.
        QAccessible::queryAccessibleInterface(selector)->valueInterface()->setCurrentValue(1);
        QCOMPARE(selector->value(), 1);
        QCOMPARE(selector->accessibleDescription(), QString("1"));
    }
};

QTEST_MAIN(TestSelector)
#include "test_selector.moc"
