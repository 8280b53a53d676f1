#pragma once

#include <QString>
#include <QStringList>

namespace brolvax {

// The row count typed into t_antal_rader, as both "Grundrad OK" and
// "Skapa  rader" judge it. A count is taken when it is a whole number (blanks
// around it allowed) of at most 10000, since rader has room for no more.
// Zero and negative numbers are taken; they make no row.

// The message to show before a run, by the leading number of the count text;
// an empty text when the count needs no warning (below 2000).
QString countWarning(const QString& countText);

// Why a row count text cannot start a run, as the message "Skapa  rader"
// shows, or an empty text when the count is taken.
QString countRefusal(const QString& countText);

// The number of rows a taken count asks for; 0 for a refused count and for
// zero and negative numbers.
int requestedRows(const QString& countText);

// Whether a taken count is below 0: it asks for no row, and what shows the
// rows made shows 0 rather than the number typed. A typed 0 is not below.
bool isBelowZero(const QString& countText);

// What a button answers to the count text: whether it goes on, and the
// messages to show first, in this order.
struct RowCountAnswer {
    bool taken = false;
    QStringList messages;
    friend bool operator==(const RowCountAnswer&, const RowCountAnswer&) = default;
};

// "Grundrad OK" refuses what a run would refuse, with a message that tells
// the user to change the count and press the button again.
RowCountAnswer grundradOkAnswer(const QString& countText);

// "Skapa  rader": a refused count gets its refusal alone; a taken one its
// warning, if the run is long.
RowCountAnswer createRowsAnswer(const QString& countText);

}  // namespace brolvax
