#pragma once

// A Qt Test class whose every test function runs in a fresh, empty working
// directory of its own: derive from it instead of QObject.

#include "working_directory.h"

#include <QObject>
#include <QTest>

#include <memory>

namespace brolvax::test {

class WorkingDirectoryTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        dir_ = std::make_unique<WorkingDirectory>();
        QVERIFY(dir_->isValid());
    }
    void cleanup() { dir_.reset(); }

protected:
    // The working directory of the test function that runs.
    std::unique_ptr<WorkingDirectory> dir_;
};

}  // namespace brolvax::test
