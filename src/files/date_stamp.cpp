/*
 * Forms date stamps and file names and checks that a name stays in the working directory. fileName
 * joins its parts unchecked, so a name made from typed text has to pass isPlainFileName before it
 * is used.
 */
#include "files/date_stamp.h"

#include <QFile>

namespace brolvax {

QString dateStamp(const QDate& date)
{
    return QStringLiteral("%1-%2-%3")
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(date.year(), 4, 10, QLatin1Char('0'));
}

QString dateStamp(const Clock& today)
{
    return dateStamp(today());
}

QString fileName(QChar letter, const QString& dateText)
{
    return letter + dateText + QStringLiteral(".txt");
}

bool isPlainFileName(const QString& name)
{
    constexpr qsizetype kMaxNameBytes = 255;
    if (name.isEmpty() || name == u"." || name == u"..")
        return false;
    for (const QChar c : name) {
        if (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control)
            return false;
    }
    // Measured after encoding, since one character can take several bytes: "Å" takes two in UTF-8.
    return QFile::encodeName(name).size() <= kMaxNameBytes;
}

}  // namespace brolvax
