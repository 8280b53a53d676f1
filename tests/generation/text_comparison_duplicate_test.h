#pragma once

#include "generation/row_acceptance.h"

#include <QString>

#include <vector>

namespace brolvax::test {

// The duplicate test done the slow way, comparing the candidate's text with
// every earlier row of the run: what the row code set is checked and
// measured against.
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

}  // namespace brolvax::test
