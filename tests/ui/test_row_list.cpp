// The row list makes a line's text only when the line is shown or asked for,
// never all of them when it is filled; a screen reader hears the list and
// each of its lines as it hears a list of plain text items; new lines replace
// the old ones from the top.
#include "list_lines.h"
#include "ui/row_list.h"

#include <QAccessible>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>

using brolvax::ui::RowList;

namespace {

// Fills a RowList through showLines(), which takes a count and a function from row to text, and
// checks when that function is called, what the list shows and what a screen reader is told.
// lineOf() depends on the row alone, so a line's text can be worked out again and compared with
// what the list gives. The last test sets a QListWidget with the same lines beside it as the
// pattern to match.
constexpr int kRows = 10000;

// Row 0 ends in "1= 0", row 13 in "14= 13" and row 14 in "15= 0"; the number before the sign keeps
// lines apart where the remainder repeats.
QString lineOf(int row)
{
    return QStringLiteral("Talong  %1= %2").arg(row + 1).arg(row % 14);
}

}  // namespace

class TestRowList : public QObject {
    Q_OBJECT
private slots:
    void makesOnlyTheLinesShown()
    {
        RowList list(nullptr);
        list.resize(120, 290);
        int made = 0;
        list.showLines(kRows, [&made](int row) {
            ++made;
            return lineOf(row);
        });
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        // Paints at once, so the lines on view are made before the count is read.
        list.repaint();
        QCOMPARE(list.model()->rowCount(), kRows);
        // The lines on view and the one line all lines are measured by.
        QVERIFY2(made > 0 && made < 200, qPrintable(QString::number(made)));

        // Counted afresh, so the jump to the end is measured alone: passing thousands of lines
        // must not make their texts.
        made = 0;
        list.scrollToBottom();
        list.repaint();
        QVERIFY2(made > 0 && made < 200, qPrintable(QString::number(made)));
        QCOMPARE(shownLine(&list, kRows - 1), lineOf(kRows - 1));
    }

    void newLinesStartAtTheTop()
    {
        RowList list(nullptr);
        list.resize(120, 290);
        list.showLines(kRows, lineOf);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        list.scrollToBottom();
        // Shows that the list was off the top, without which the 0 at the end would prove nothing.
        QVERIFY(list.verticalScrollBar()->value() > 0);

        list.clear();
        QCOMPARE(list.model()->rowCount(), 0);
        list.showLines(3, [](int row) { return QStringLiteral("E,1,X,2,1,X,2,1,X,2,1,X,%1").arg(row); });
        // Lets pending layout work finish before the scroll bar and positions are read.
        QCoreApplication::processEvents();
        QCOMPARE(list.model()->rowCount(), 3);
        QCOMPARE(shownLine(&list, 2), QStringLiteral("E,1,X,2,1,X,2,1,X,2,1,X,2"));
        QCOMPARE(list.verticalScrollBar()->value(), 0);
        QCOMPARE(list.indexAt(QPoint(2, 2)).row(), 0);
    }

    void heardAsAListOfTexts_data()
    {
        QTest::addColumn<int>("line");
        QTest::newRow("first") << 0;
        QTest::newRow("second") << 1;
        // Rows count from 0, so 29 is the last of 30.
        QTest::newRow("last") << 29;
    }

    // The same 30 lines in this list and in a list of plain text items.
    void heardAsAListOfTexts()
    {
        QFETCH(int, line);
        QListWidget items;
        RowList rows(nullptr);
        // The casts give the braced list one element type. Name and size are set alike so that a
        // difference found later comes from the list itself.
        for (QAbstractItemView* view :
            {static_cast<QAbstractItemView*>(&items), static_cast<QAbstractItemView*>(&rows)}) {
            view->setAccessibleName(QStringLiteral("Rättade rader"));
            view->resize(120, 290);
        }
        for (int row = 0; row < 30; ++row)
            items.addItem(lineOf(row));
        rows.showLines(30, lineOf);
        items.show();
        rows.show();
        QVERIFY(QTest::qWaitForWindowExposed(&items));
        QVERIFY(QTest::qWaitForWindowExposed(&rows));

        QAccessibleInterface* expected = QAccessible::queryAccessibleInterface(&items);
        QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(&rows);
        QVERIFY(expected && heard);
        QCOMPARE(heard->role(), expected->role());
        QCOMPARE(heard->text(QAccessible::Name), expected->text(QAccessible::Name));
        QCOMPARE(heard->childCount(), expected->childCount());

        QAccessibleInterface* expectedLine = expected->child(line);
        QAccessibleInterface* heardLine = heard->child(line);
        QVERIFY(expectedLine && heardLine);
        QCOMPARE(heardLine->text(QAccessible::Name), lineOf(line));
        QCOMPARE(heardLine->text(QAccessible::Name), expectedLine->text(QAccessible::Name));
        QCOMPARE(heardLine->role(), expectedLine->role());
        QCOMPARE(heardLine->state().checkable, expectedLine->state().checkable);
        QCOMPARE(heardLine->state().selectable, expectedLine->state().selectable);
        QCOMPARE(heardLine->state().focusable, expectedLine->state().focusable);
        QCOMPARE(heardLine->state().invisible, expectedLine->state().invisible);
        QAccessibleActionInterface* expectedActions = expectedLine->actionInterface();
        QAccessibleActionInterface* heardActions = heardLine->actionInterface();
        // Either both have actions or neither has; after this, testing one pointer is enough for
        // both.
        QCOMPARE(heardActions != nullptr, expectedActions != nullptr);
        if (heardActions)
            QCOMPARE(heardActions->actionNames(), expectedActions->actionNames());
    }
};

QTEST_MAIN(TestRowList)
#include "test_row_list.moc"
