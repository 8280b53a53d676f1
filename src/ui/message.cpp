#include "ui/message.h"

#include <QApplication>
#include <QMessageBox>

namespace brolvax::ui {

namespace {
MessageHandler& testHandler()
{
    static MessageHandler handler;
    return handler;
}

// The box wraps its text only between words; a file name made from a long
// typed date is one long word. A zero-width space every few dozen characters
// lets such a word wrap too, and shows nothing.
QString wrappable(const QString& text)
{
    constexpr int kLongestRun = 40;
    QString out;
    out.reserve(text.size() + text.size() / kLongestRun);
    int run = 0;
    for (const QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        if (run > kLongestRun) {
            out += QChar(0x200B);
            run = 1;
        }
        out += c;
    }
    return out;
}

// A NUL ends a text where the window system takes it, so one in the text
// (a pasted text may hold any character) is shown by its picture, ␀.
QString visible(QString text)
{
    return text.replace(QChar(0), QChar(0x2400));
}
}  // namespace

void showMessage(const QString& message, MessageKind kind, const QString& description)
{
    const QString text = visible(message);
    if (testHandler()) {
        testHandler()(text, kind, description);
        return;
    }
    const QMessageBox::Icon icon = kind == MessageKind::Warning ? QMessageBox::Warning : QMessageBox::NoIcon;
    QMessageBox box(
        icon, QStringLiteral("Brolvax"), wrappable(text), QMessageBox::Ok, QApplication::activeWindow());
    box.setObjectName(QStringLiteral("brolvaxMessage"));
    box.setAccessibleDescription(description);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
}

void setMessageHandlerForTesting(MessageHandler handler)
{
    testHandler() = std::move(handler);
}

}  // namespace brolvax::ui
