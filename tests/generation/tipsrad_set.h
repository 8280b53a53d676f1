#pragma once

// The row strings of one run kept by their row codes, as the generation run
// keeps its rows, for the literal run that holds its candidates as texts. A
// text that is no row string (the run never makes one) is kept by its text.

#include "core/signs.h"
#include "core/tipsrad.h"
#include "generation/row_codes.h"

#include <QSet>
#include <QString>

#include <optional>

namespace brolvax::test {

// The row code of a row string; nothing when the text is not a row string of
// three-valued signs.
inline std::optional<int> rowCode(const QString& tipsrad)
{
    if (tipsrad.size() != kTipsradLength || tipsrad.at(0) != QLatin1Char('E'))
        return std::nullopt;
    for (int k = 1; k <= kMatchCount; ++k) {
        if (tipsrad.at(2 * k - 1) != QLatin1Char(','))
            return std::nullopt;
    }
    return rowCodeAt(tipsrad, 2);
}

class TipsradSet {
public:
    bool contains(const QString& tipsrad) const
    {
        if (const auto code = rowCode(tipsrad))
            return codes_.containsCode(*code);
        return otherTexts_.contains(tipsrad);
    }
    void insert(const QString& tipsrad)
    {
        if (const auto code = rowCode(tipsrad))
            codes_.insertCode(*code);
        else
            otherTexts_.insert(tipsrad);
    }
    // Forgets every row, as a new run starts.
    void clear()
    {
        codes_ = RowCodeSet();
        otherTexts_.clear();
    }

private:
    RowCodeSet codes_;
    QSet<QString> otherTexts_;
};

}  // namespace brolvax::test
