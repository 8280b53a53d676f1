#pragma once

#include "core/count_limits.h"
#include "core/signs.h"
#include "core/tipsrad.h"

#include <QSet>
#include <QString>

#include <optional>
#include <vector>

namespace brolvax {

// Each count between its minimum and its maximum, both included. Compared in
// this order, the first failing comparison failing the test: ettor, kryss and
// tvåor against their minimums, then against their maximums.
bool passesCountLimits(const SignCounts& counts, const CountLimits& limits);

// Every match whose lasta_tecken entry is not empty keeps that sign in the row.
bool passesLockTest(const QString& tipsrad, const Signs& lasta_tecken);

// 3^13: the number of different rows.
inline constexpr int kRowCodeCount = 1'594'323;

// The code of a row string, 0 .. 3^13 - 1, the sign code of match k weighted
// by 3^(k-1); nothing when the text is not a row string of three-valued signs.
// Two row strings have the same code exactly when they are the same text.
std::optional<int> rowCode(const QString& tipsrad);

// The rows of one run, kept so that the duplicate test answers from a table
// instead of comparing the candidate with every earlier row. It gives the
// same answers as that comparison. A text that is no row string (generation
// never makes one) is kept by its text.
class RowCodeSet {
public:
    RowCodeSet();

    bool contains(const QString& tipsrad) const;
    void insert(const QString& tipsrad);
    // The same by a row's code (0 .. 3^13 - 1), for a run that keeps its
    // candidates as sign codes.
    bool containsCode(int code) const { return present_[code]; }
    void insertCode(int code);
    // Forgets every row; costs as many steps as rows were inserted.
    void clear();

private:
    std::vector<bool> present_;
    std::vector<int> insertedCodes_;
    QSet<QString> otherTexts_;
};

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

// The run's duplicate test: the rows' codes in a RowCodeSet.
class CodeSetDuplicateTest final : public DuplicateTest {
public:
    void startRun() override { rows_.clear(); }
    bool isDuplicate(const std::vector<QString>& rader, int r) override { return rows_.contains(rader[r]); }
    void rowAccepted(const std::vector<QString>& rader, int r) override { rows_.insert(rader[r]); }

private:
    RowCodeSet rows_;
};

}  // namespace brolvax
