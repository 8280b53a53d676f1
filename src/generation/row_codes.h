#pragma once

#include "core/signs.h"

#include <QSet>
#include <QString>

#include <optional>
#include <vector>

namespace brolvax {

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

}  // namespace brolvax
