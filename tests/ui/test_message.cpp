// The one message function shows a real modal box: title "Brolvax", the
// text, a single OK button, the warning icon for a failure or refusal and
// none for a success, and it returns once OK is pressed (Enter does it).
#include "ui/appearance.h"
#include "ui/message.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

using brolvax::ui::MessageKind;

// Drives real message boxes from inside their own event loop. showMessage() does not return until
// its box is closed, so the box tests first queue a zero timer, whose lambda runs while the box is
// open, copies what it shows into local variables and presses Return. The values are compared
// after showMessage() has returned. The last test puts a handler in the box's place and so needs
// neither timer nor key press.
class TestMessage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { brolvax::ui::applyAppearance(); }

    void showsModalBoxAndWaitsForOk()
    {
        QString title, text;
        int buttons = 0;
        bool closedByEnter = false;
        QTimer::singleShot(0, [&] {
            auto box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // A failure here leaves only the lambda; the test function goes on once showMessage()
            // returns.
            QVERIFY(box);
            title = box->windowTitle();
            text = box->text();
            buttons = int(box->buttons().size());
            // Sent to the box rather than to its button, so it is the box that has to pass Return
            // on to OK.
            QTest::keyClick(box, Qt::Key_Return);
            // Set inside the lambda and checked outside, it shows that showMessage() waited for
            // the box: a call that returned at once would leave it false.
            closedByEnter = true;
        });
        brolvax::ui::showMessage(
            QStringLiteral("Har sparat grundraden i filen g05-14-2004.txt klart"), MessageKind::Information);
        QVERIFY(closedByEnter);
        QCOMPARE(title, QString("Brolvax"));
        QCOMPARE(text, QString("Har sparat grundraden i filen g05-14-2004.txt klart"));
        QCOMPARE(buttons, 1);
        QVERIFY(!QApplication::activeModalWidget());
    }

    // A NUL in the text, as a pasted text may hold, is shown as ␀ and the
    // text goes on after it.
    void aNulIsShownNotAnEnd()
    {
        QString text;
        QTimer::singleShot(0, [&] {
            auto box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            text = box->text();
            QTest::keyClick(box, Qt::Key_Return);
        });
        brolvax::ui::showMessage(QStringLiteral("Texten att klistra in har \"4") + QChar(0)
                + QStringLiteral("5\" som tal nummer 1."),
            MessageKind::Warning);
        // The escape takes exactly four hex digits, so this is U+2400 followed by the character 5.
        // It stands in the NUL's place, one character for one.
        QCOMPARE(text, QString("Texten att klistra in har \"4\u24005\" som tal nummer 1."));
    }

    void iconTellsTheKind_data()
    {
        QTest::addColumn<MessageKind>("kind");
        QTest::addColumn<int>("icon");
        QTest::newRow("information") << MessageKind::Information << int(QMessageBox::NoIcon);
        QTest::newRow("warning") << MessageKind::Warning << int(QMessageBox::Warning);
    }
    void iconTellsTheKind()
    {
        QFETCH(MessageKind, kind);
        QFETCH(int, icon);
        // No QMessageBox::Icon has the value -1, so a box that was never read fails in both rows.
        int shownIcon = -1;
        bool iconPainted = false;
        QTimer::singleShot(0, [&] {
            auto box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            shownIcon = int(box->icon());
            // icon() gives only the setting; the pixmap tells whether there is a picture to show.
            iconPainted = !box->iconPixmap().isNull();
            QTest::keyClick(box, Qt::Key_Return);
        });
        brolvax::ui::showMessage(
            QStringLiteral("Kunde inte spara filen s05-14-2004.txt: det finns en mapp med det namnet"), kind);
        QCOMPARE(shownIcon, icon);
        QCOMPARE(iconPainted, icon != int(QMessageBox::NoIcon));
    }

    void longWordStaysOnScreen()
    {
        // 1 + 250 + 4 = 255 characters without a space to wrap at, so the box would grow with the
        // name if nothing broke it.
        const QString name = QStringLiteral("g") + QString(250, QChar('1')) + QStringLiteral(".txt");
        int width = 0;
        int screenWidth = 0;
        QString shown;
        QTimer::singleShot(0, [&] {
            auto box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            width = box->frameGeometry().width();
            screenWidth = box->screen()->availableGeometry().width();
            shown = box->text();
            QTest::keyClick(box, Qt::Key_Return);
        });
        brolvax::ui::showMessage(
            QStringLiteral("Kunde inte läsa filen ") + name + QStringLiteral(": filen finns inte"),
            MessageKind::Warning);
        // Both widths would be 0 and pass if no box was read; the empty text then fails the
        // comparison below.
        QVERIFY2(width <= screenWidth, qPrintable(QString("%1 > %2").arg(width).arg(screenWidth)));
        // Nothing but invisible break opportunities is added to the text.
        QCOMPARE(shown.remove(QChar(0x200B)),
            QStringLiteral("Kunde inte läsa filen ") + name + ": filen finns inte");
    }

    // What the window behind now shows travels as the box's description, for
    // a screen reader to read with the text; a message without one has none.
    void descriptionIsReadWithTheText_data()
    {
        QTest::addColumn<QString>("description");
        QTest::newRow("with figures")
            << QStringLiteral("Antal rader som har rättats: 4\nMest rätt just nu: 12");
        QTest::newRow("without") << QString();
    }
    void descriptionIsReadWithTheText()
    {
        QFETCH(QString, description);
        // A start value that neither row expects, so the row without a description cannot pass
        // unread.
        QString read = QStringLiteral("<no box>");
        QTimer::singleShot(0, [&] {
            auto box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            read = box->accessibleDescription();
            QTest::keyClick(box, Qt::Key_Return);
        });
        brolvax::ui::showMessage(QStringLiteral("Har sparat din information i filen r03-02-2024.txt klart"),
            MessageKind::Information, description);
        QCOMPARE(read, description);
    }

    void recorderTakesTheBoxesPlace()
    {
        QStringList seen;
        brolvax::ui::setMessageHandlerForTesting([&](const QString& t, MessageKind kind, const QString&) {
            seen << t + (kind == MessageKind::Warning ? " (warning)" : " (information)");
        });
        brolvax::ui::showMessage("a", MessageKind::Warning);
        brolvax::ui::showMessage("b", MessageKind::Information);
        // Taken away before the comparison, which returns on failure, and before seen is
        // destroyed: the handler holds a reference to it.
        brolvax::ui::setMessageHandlerForTesting({});
        QCOMPARE(seen, (QStringList {"a (warning)", "b (information)"}));
    }
};

QTEST_MAIN(TestMessage)
#include "test_message.moc"
