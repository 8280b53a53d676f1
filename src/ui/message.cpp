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
}  // namespace

void showMessage(const QString& text)
{
    if (testHandler()) {
        testHandler()(text);
        return;
    }
    QMessageBox box(
        QMessageBox::NoIcon, QStringLiteral("Brolvax"), text, QMessageBox::Ok, QApplication::activeWindow());
    box.setObjectName(QStringLiteral("brolvaxMessage"));
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
}

void setMessageHandlerForTesting(MessageHandler handler)
{
    testHandler() = std::move(handler);
}

}  // namespace brolvax::ui
