#pragma once

#include "files/result.h"

#include <QString>
#include <QStringList>

namespace brolvax {

// The date texts of the row files in the working folder, newest first, as the
// correction window's date box offers them: "05-14-2004" for
// s05-14-2004.txt and "05-14-2004 (1)" for a copy a later save of that day
// kept. A day's own row file is its newest save, then its copies from the
// highest number down. Names that are not a row file of a real date are
// left out. A read of the working folder that failed gives the date texts
// of the names read before it and the read's error, "Kunde inte läsa mappen
// MAPP (ORSAK).": a list cut short is told.
struct SavedDates {
    QStringList dateTexts;
    Result<> folderRead;
};

SavedDates rowFileDateTexts();

}  // namespace brolvax
