#pragma once

// The generation run done literally, step by step on the texts of the row
// arrays: at every attempt provrad is copied from grundrad and lasta_tecken
// set from the locks, the seven changes are made on provrad's texts, the row
// string is built into rader(r) and tested there. It is the reference the
// program's run on sign codes is checked against (the same rows, messages,
// arrays and draws) and measured beside.

#include "core/run_limits.h"
#include "core/tipsrad.h"
#include "generation/generation_run.h"
#include "generation/row_count.h"
#include "seven_change_steps.h"
#include "signs_text.h"
#include "tipsrad_set.h"

#include <algorithm>
#include <vector>

namespace brolvax::test {

// Every match whose lasta_tecken entry is not empty keeps that sign in the row.
inline bool passesLockTest(const QString& tipsrad, const Signs& lasta_tecken)
{
    for (int k = 1; k <= kMatchCount; ++k) {
        const QString& locked = lasta_tecken[k - 1];
        if (locked.isEmpty())
            continue;
        if (signOfMatch(tipsrad, k) != locked)
            return false;
    }
    return true;
}

// The duplicate test of a run: does rader(r) equal one of rader(0..r-1)?
class DuplicateTest {
public:
    virtual ~DuplicateTest() = default;
    // A new run begins: no earlier rows.
    virtual void startRun() = 0;
    virtual bool isDuplicate(const std::vector<QString>& rader, int r) = 0;
    // rader(r) has been accepted as a row of the run.
    virtual void rowAccepted(const std::vector<QString>& rader, int r) = 0;
};

// The duplicate test done the slow way, comparing the candidate's text with
// every earlier row of the run.
class TextComparisonDuplicateTest final : public DuplicateTest {
public:
    void startRun() override { }
    bool isDuplicate(const std::vector<QString>& rader, int r) override
    {
        for (int earlier = 0; earlier < r; ++earlier) {
            if (rader[earlier] == rader[r])
                return true;
        }
        return false;
    }
    void rowAccepted(const std::vector<QString>&, int) override { }
};

// The duplicate test by the rows' codes in a row code set.
class CodeSetDuplicateTest final : public DuplicateTest {
public:
    void startRun() override { rows_.clear(); }
    bool isDuplicate(const std::vector<QString>& rader, int r) override { return rows_.contains(rader[r]); }
    void rowAccepted(const std::vector<QString>& rader, int r) override { rows_.insert(rader[r]); }

private:
    TipsradSet rows_;
};

inline GenerationOutcome runLiteralGeneration(
    RowArrays& arrays, const GenerationInput& input, RandomSource& random, DuplicateTest& duplicates)
{
    const int n = std::min({requestedRows(input.countText), kMaxRequestedRows, int(arrays.rader.size())});
    Signs locks;
    for (int i = 0; i < kMatchCount; ++i)
        locks[i] = input.locked[i] ? arrays.grundrad[i] : QString();
    duplicates.startRun();
    int dubbletter = -1;
    int forsok = 0;
    bool stopped = false;
    int klaraRader = n;

    for (int r = 0; r < n && !stopped; ++r) {
        for (;;) {
            arrays.provrad = arrays.grundrad;
            arrays.lasta_tecken = locks;
            arrays.andrad.fill(0);
            makeSevenChanges(arrays.provrad, arrays.andrad, random);
            QString& candidate = arrays.rader[r];
            candidate = makeTipsrad(arrays.provrad);

            ++dubbletter;
            const bool duplicate = duplicates.isDuplicate(arrays.rader, r);
            if (dubbletter > kMaxDubbletter) {
                stopped = true;
                break;
            }
            if (duplicate)
                continue;
            dubbletter = -1;

            const SignCounts counts = signCounts(candidate);
            if (forsok > kMaxForsok) {
                stopped = true;
                break;
            }
            if (!passesCountLimits(counts, input.limits) || !passesLockTest(candidate, arrays.lasta_tecken)) {
                ++forsok;
                continue;
            }

            forsok = 0;
            duplicates.rowAccepted(arrays.rader, r);
            break;
        }
        if (stopped)
            klaraRader = r;
    }
    return endOfRun(arrays, input, stopped, klaraRader, dubbletter, forsok);
}

}  // namespace brolvax::test
