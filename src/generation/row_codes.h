#pragma once

#include "core/signs.h"

#include <vector>

namespace brolvax {

// The rows of one run by their row codes (0 .. 3^13 - 1), kept so that the
// duplicate test answers from a table instead of comparing the candidate with
// every earlier row; two rows are the same exactly when their codes are. A
// run starts with a set of its own.
class RowCodeSet {
public:
    RowCodeSet()
        : present_(kRowCodeCount, false)
    {
    }

    bool containsCode(int code) const { return present_[code]; }
    void insertCode(int code) { present_[code] = true; }

private:
    std::vector<bool> present_;
};

}  // namespace brolvax
