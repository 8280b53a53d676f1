#pragma once

// Helpers shared by the correction tests: rows and result rows written as
// 13-character texts ("1X2E..."), and a clock that yields the days it is
// given, one a call.

#include "core/signs.h"
#include "files/date_stamp.h"

#include <QDate>
#include <QDir>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace brolvax::test {

// "1X2E1X21EX211" as 13 texts of one character each.
inline Signs signs13(const QString& text)
{
    Signs signs;
    for (int i = 0; i < kMatchCount && i < text.size(); ++i)
        signs[i] = QString(text.at(i));
    return signs;
}

// The signs of a row as the reader yields them, one text per character.
inline QStringList signList(const QString& text)
{
    QStringList list;
    for (const QChar c : text)
        list << QString(c);
    return list;
}

// Yields the days in turn, the last one for every further call; counts calls.
struct ScriptedClock {
    std::shared_ptr<int> calls = std::make_shared<int>(0);
    QList<QDate> days;

    Clock clock() const
    {
        return [calls = calls, days = days] {
            const int i = (*calls)++;
            return days.at(qMin(i, int(days.size()) - 1));
        };
    }
};

// A fresh, empty working directory for the lifetime of the object.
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
    QStringList entries() const
    {
        return QDir(dir_.path())
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    }

private:
    QTemporaryDir dir_;
    QString previous_;
    bool ok_ = false;
};

}  // namespace brolvax::test
