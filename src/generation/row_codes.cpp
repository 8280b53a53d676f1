/*
 * Turns row texts into table indexes and keeps a set of rows as one flag per code, with a text set
 * for whatever has no code.
 */
#include "generation/row_codes.h"

#include "core/tipsrad.h"

namespace brolvax {

std::optional<int> rowCode(const QString& tipsrad)
{
    // The length is tested first because at() needs an index inside the text.
    if (tipsrad.size() != kTipsradLength || tipsrad.at(0) != QLatin1Char('E'))
        return std::nullopt;
    for (int k = 1; k <= kMatchCount; ++k) {
        if (tipsrad.at(2 * k - 1) != QLatin1Char(','))
            return std::nullopt;
    }
    return rowCodeAt(tipsrad, 2);
}

RowCodeSet::RowCodeSet()
    : present_(kRowCodeCount, false)
{
}

bool RowCodeSet::contains(const QString& tipsrad) const
{
    if (const auto code = rowCode(tipsrad))
        return present_[*code];
    return otherTexts_.contains(tipsrad);
}

void RowCodeSet::insert(const QString& tipsrad)
{
    if (const auto code = rowCode(tipsrad))
        insertCode(*code);
    else
        otherTexts_.insert(tipsrad);
}

void RowCodeSet::insertCode(int code)
{
    // The test keeps a repeated code out of insertedCodes_, and clear() resets just the flags
    // listed there.
    if (!present_[code]) {
        present_[code] = true;
        insertedCodes_.push_back(code);
    }
}

void RowCodeSet::clear()
{
    for (const int code : insertedCodes_)
        present_[code] = false;
    insertedCodes_.clear();
    otherTexts_.clear();
}

}  // namespace brolvax
