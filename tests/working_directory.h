#pragma once

// A fresh, empty working directory for the lifetime of the object: the
// program reads and writes the current directory.

#include <QDir>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace brolvax::test {

class WorkingDirectory {
public:
    WorkingDirectory()
        : previous_(QDir::currentPath())
    {
        ok_ = dir_.isValid() && QDir::setCurrent(dir_.path());
    }
    ~WorkingDirectory() { QDir::setCurrent(previous_); }
    WorkingDirectory(const WorkingDirectory&) = delete;
    WorkingDirectory& operator=(const WorkingDirectory&) = delete;

    bool isValid() const { return ok_; }
    QString path() const { return dir_.path(); }
    // The names in the directory, sorted.
    QStringList entries() const
    {
        return QDir(dir_.path())
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    }

private:
    QString previous_;
    QTemporaryDir dir_;
    bool ok_ = false;
};

}  // namespace brolvax::test
