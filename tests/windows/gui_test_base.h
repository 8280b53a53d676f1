#pragma once

#include "file_bytes.h"
#include "step_checks.h"
#include "working_directory.h"

#include "ui/message.h"

#include <QStringList>
#include <QTest>

#include <memory>

// What every window test shares: a temporary working directory (the program
// reads and writes the current directory) and a message recorder that answers
// OK at once and keeps the texts, and beside them their kinds and the
// descriptions a screen reader reads with them, in order.
class GuiTestBase : public QObject {
    Q_OBJECT
protected:
    QStringList messages;
    QList<brolvax::ui::MessageKind> messageKinds;
    QStringList messageDescriptions;
    QString workDir() const { return dir_->path(); }

    [[nodiscard]] bool setUpBase()
    {
        messages.clear();
        messageKinds.clear();
        messageDescriptions.clear();
        brolvax::ui::setMessageHandlerForTesting(
            [this](const QString& text, brolvax::ui::MessageKind kind, const QString& description) {
                messages << text;
                messageKinds << kind;
                messageDescriptions << description;
            });
        dir_ = std::make_unique<brolvax::test::WorkingDirectory>();
        STEP_VERIFY(dir_->isValid());
        return true;
    }
    void tearDownBase()
    {
        dir_.reset();
        brolvax::ui::setMessageHandlerForTesting({});
    }

private:
    std::unique_ptr<brolvax::test::WorkingDirectory> dir_;
};
