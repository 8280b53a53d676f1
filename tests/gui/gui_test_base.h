#pragma once

#include "ui/message.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

// What every window test shares: a temporary working directory (the program
// reads and writes the current directory) and a message recorder that answers
// OK at once and keeps the texts, and beside them their kinds, in order.
class GuiTestBase : public QObject {
    Q_OBJECT
protected:
    QStringList messages;
    QList<brolvax::ui::MessageKind> messageKinds;
    QString workDir() const { return dir_->path(); }

    void setUpBase()
    {
        messages.clear();
        messageKinds.clear();
        brolvax::ui::setMessageHandlerForTesting([this](const QString& text, brolvax::ui::MessageKind kind) {
            messages << text;
            messageKinds << kind;
        });
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        previousDir_ = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir_->path()));
    }
    void tearDownBase()
    {
        QDir::setCurrent(previousDir_);
        dir_.reset();
        brolvax::ui::setMessageHandlerForTesting({});
    }

private:
    std::unique_ptr<QTemporaryDir> dir_;
    QString previousDir_;
};
