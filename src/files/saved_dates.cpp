/*
 * Turns a folder's file names into date texts by parsing each name, dropping impossible dates and
 * sorting on the parsed values, since month-first text would not sort by age across years.
 */
#include "files/saved_dates.h"

#include <QDate>
#include <QDir>
#include <QRegularExpression>

#include <algorithm>
#include <climits>
#include <vector>

namespace brolvax {

QStringList rowFileDateTexts(const QString& folder)
{
    // At most nine digits, so the copy number fits an int and stays below INT_MAX.
    static const QRegularExpression kRowFileName(
        QStringLiteral("^s((\\d\\d)-(\\d\\d)-(\\d\\d\\d\\d)(?: \\(([1-9]\\d{0,8})\\))?)\\.txt$"));
    struct Saved {
        QDate day;
        int number;  // INT_MAX for the day's own row file, the newest
        QString dateText;
    };
    std::vector<Saved> saved;
    const QStringList names = QDir(folder).entryList({QStringLiteral("s*.txt")}, QDir::Files);
    for (const QString& name : names) {
        const QRegularExpressionMatch match = kRowFileName.match(name);
        if (!match.hasMatch())
            continue;
        // The pattern alone lets 02-30-2004 through; QDate finds it invalid.
        const QDate day(match.captured(4).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
        if (!day.isValid())
            continue;
        const int number = match.captured(5).isEmpty() ? INT_MAX : match.captured(5).toInt();
        saved.push_back({day, number, match.captured(1)});
    }
    // With copies 1 and 2, a day gives its plain date text, then (2), then (1).
    std::sort(saved.begin(), saved.end(),
        [](const Saved& a, const Saved& b) { return a.day != b.day ? a.day > b.day : a.number > b.number; });
    QStringList dateTexts;
    for (const Saved& s : saved)
        dateTexts.append(s.dateText);
    return dateTexts;
}

}  // namespace brolvax
