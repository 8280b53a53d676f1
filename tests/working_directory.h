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
    // The names in the directory, sorted; without the lock file
    // ".brolvax-lock" that every save makes and leaves, which holds nothing.
    QStringList entries() const
    {
        QStringList names
            = QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
        names.removeOne(QStringLiteral(".brolvax-lock"));
        return names;
    }

private:
    QString previous_;
    QTemporaryDir dir_;
    bool ok_ = false;
};

}  // namespace brolvax::test
