#pragma once

#include "core/row_arrays.h"
#include "generation/random_source.h"
#include "generation/row_acceptance.h"

#include <QString>
#include <QStringList>

#include <array>

namespace brolvax {

// A row whose count or lock checks failed more than this many times since the
// last accepted row stops the run.
inline constexpr int kMaxForsok = 500;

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
    bool stoppedForDuplicates = false;  // dubbletter > 4 at the end
    bool stoppedForAttempts = false;  // forsok > 500 at the end
    QStringList stopMessages;  // in the order to show them
    QStringList listRows;  // rader(0 .. K-1) for List1, empty entries skipped
    QString rowCountText;  // the count text after a complete run, K after a stop
};

// The row loop of "Skapa  rader": rows 0 .. N-1 from grundrad, each made by
// attempts of seven changes that must pass the duplicate, count-limit and
// lock tests. Writes provrad, lasta_tecken, andrad and rader; never beyond
// rader's 10001 places. A count text that the row count rule refuses makes
// no row.
GenerationOutcome runGeneration(RowArrays& arrays, const GenerationInput& input, RandomSource& random);

// The same run done literally, step by step on the texts of the row arrays
// (a row string built and tested at every attempt), with the given duplicate
// test. It leaves the same rows, messages and arrays and makes the same draws
// as the run above, which is faster. The run above falls back to it for a
// grundrad that is not 13 signs, which it cannot hold as sign codes; the
// tests check the fast run against it and the benchmark measures both.
GenerationOutcome runGeneration(
    RowArrays& arrays, const GenerationInput& input, RandomSource& random, DuplicateTest& duplicates);

}  // namespace brolvax
