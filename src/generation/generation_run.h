#pragma once

#include "core/row_arrays.h"
#include "core/run_limits.h"
#include "generation/random_source.h"
#include "generation/row_acceptance.h"

#include <QString>
#include <QStringList>

#include <array>

namespace brolvax {

// What "Skapa  rader" reads from the window when it is clicked. Nothing can
// change the controls while the run goes on, so reading them once equals
// reading them at every attempt.
struct GenerationInput {
    std::array<bool, kMatchCount> locked {};  // Check1 .. Check13 ticked
    CountLimits limits {};  // leading numbers of the six count labels
    QString countText;  // text of t_antal_rader
};

// The stop messages, with K in signed form.
QString duplicateStopMessage(int klaraRader);
QString attemptStopMessage(int klaraRader);

struct GenerationOutcome {
    int klaraRader = 0;  // K
    bool stoppedForDuplicates = false;  // dubbletter > kMaxDubbletter at the end
    bool stoppedForAttempts = false;  // forsok > kMaxForsok at the end
    QStringList stopMessages;  // in the order to show them
    QStringList listRows;  // rader(0 .. K-1) for List1, empty entries skipped
    QString rowCountText;  // the count text after a complete run, K after a stop
};

// The end of a run of K rows: the stop messages for the counters as the run
// left them, the list (rader 0 .. K-1, empty entries skipped) and antalrader's
// text (K after a stop, else the count text).
GenerationOutcome endOfRun(const RowArrays& arrays, const GenerationInput& input, bool stopped,
    int klaraRader, int dubbletter, int forsok);

// The row loop of "Skapa  rader": rows 0 .. N-1 from grundrad, each made by
// attempts of seven changes that must pass the duplicate, count-limit and
// lock tests. Writes provrad, lasta_tecken, andrad and rader; never beyond
// rader's places. A count text that the row count rule refuses makes no row.
// grundrad holds the 13 signs "Grundrad OK" took; a grundrad with any other
// text (none taken yet) makes no row either, and draws nothing.
GenerationOutcome runGeneration(RowArrays& arrays, const GenerationInput& input, RandomSource& random);

}  // namespace brolvax
