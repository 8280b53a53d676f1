// The one step a window can take back: Ctrl+Z takes it back wherever the
// focus is in its window, before a text box's own undo of typing, once.

#include "windows/undo_step.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

using brolvax::UndoStep;

namespace {

// A window with a text box and a button, and its step.
struct SmallWindow {
    // Declared first because members initialise in declaration order and the three below take
    // form.get() as parent. The form then deletes them as its children, so they stay raw pointers.
    std::unique_ptr<QWidget> form = std::make_unique<QWidget>();
    QLineEdit* box = new QLineEdit(form.get());
    QPushButton* button = new QPushButton(QStringLiteral("Knapp"), form.get());
    UndoStep* step = new UndoStep(form.get());

    SmallWindow()
    {
        auto layout = new QVBoxLayout(form.get());
        layout->addWidget(box);
        layout->addWidget(button);
    }
};

void pressUndo(QWidget* where)
{
    QTest::keyClick(where, Qt::Key_Z, Qt::ControlModifier);
}

}  // namespace

class TestUndoStep : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs this with the test of the same name by its _data suffix and runs that test
    // once per row.
    void takesBackBeforeTheBoxsOwnUndo_data();
    void takesBackBeforeTheBoxsOwnUndo();
    void takesBackOnceThenLeavesTheKeyToTheBox();
    void aLaterStepReplacesTheEarlier();
    void eachWindowTakesBackItsOwn();
};

void TestUndoStep::takesBackBeforeTheBoxsOwnUndo_data()
{
    QTest::addColumn<bool>("inTheBox");
    QTest::newRow("the focus in a text box with typing to undo") << true;
    QTest::newRow("the focus on a button") << false;
}

void TestUndoStep::takesBackBeforeTheBoxsOwnUndo()
{
    QFETCH(bool, inTheBox);
    SmallWindow window;
    window.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.form.get()));
    window.box->setFocus();
    // Typing gives the box an undo of its own, so the key has two possible takers. The box's undo
    // would not produce "förut"; only the kept step does.
    QTest::keyClicks(window.box, QStringLiteral("12"));
    int takenBack = 0;
    window.step->keep([&] {
        ++takenBack;
        window.box->setText(QStringLiteral("förut"));
    });
    // The two pointer types have no common type in a conditional expression, so one side is cast
    // to QWidget*.
    pressUndo(inTheBox ? static_cast<QWidget*>(window.box) : window.button);
    QCOMPARE(takenBack, 1);
    QCOMPARE(window.box->text(), QStringLiteral("förut"));
    QVERIFY(!window.step->isKept());
}

void TestUndoStep::takesBackOnceThenLeavesTheKeyToTheBox()
{
    SmallWindow window;
    window.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.form.get()));
    int takenBack = 0;
    window.step->keep([&] { ++takenBack; });
    window.box->setFocus();
    // Typed after keep(), so this also shows that later typing does not drop the kept step.
    QTest::keyClicks(window.box, QStringLiteral("ab"));
    pressUndo(window.box);
    QCOMPARE(takenBack, 1);
    // The first Ctrl+Z must reach the step alone: "ab" is still whole although the box could have
    // undone it.
    QCOMPARE(window.box->text(), QStringLiteral("ab"));
    // Nothing kept: the box undoes its own typing.
    pressUndo(window.box);
    QCOMPARE(takenBack, 1);
    QCOMPARE(window.box->text(), QString());
    QVERIFY(!window.step->takeBack());
}

void TestUndoStep::aLaterStepReplacesTheEarlier()
{
    SmallWindow window;
    QStringList taken;
    window.step->keep([&] { taken << QStringLiteral("klistra"); });
    window.step->keep([&] { taken << QStringLiteral("jämna"); });
    QVERIFY(window.step->takeBack());
    QVERIFY(!window.step->takeBack());
    // Replacing drops the earlier step without running it, so "klistra" never enters the list.
    QCOMPARE(taken, QStringList {QStringLiteral("jämna")});
    window.step->keep([&] { taken << QStringLiteral("odds"); });
    window.step->forget();
    QVERIFY(!window.step->takeBack());
    // Still 1, from "jämna": forget() discards "odds" without calling it.
    QCOMPARE(taken.size(), 1);
}

void TestUndoStep::eachWindowTakesBackItsOwn()
{
    SmallWindow first;
    SmallWindow second;
    first.form->show();
    second.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(second.form.get()));
    bool firstTaken = false;
    bool secondTaken = false;
    first.step->keep([&] { firstTaken = true; });
    second.step->keep([&] { secondTaken = true; });
    // Both windows hold a step, so the one that runs must be chosen by the window that has the
    // key.
    pressUndo(second.box);
    QVERIFY(secondTaken);
    QVERIFY(!firstTaken);
    QVERIFY(first.step->isKept());
}

QTEST_MAIN(TestUndoStep)
#include "test_undo_step.moc"
