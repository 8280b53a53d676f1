#include "chance/outcomes.h"

namespace brolvax {

namespace {

template <typename CodeOf> ChanceRows chanceRows(qsizetype count, CodeOf codeOf)
{
    ChanceRows rows;
    rows.codes.reserve(static_cast<std::size_t>(count));
    for (qsizetype r = 0; r < count; ++r) {
        if (const std::optional<int> code = codeOf(r))
            rows.codes.push_back(*code);
        else
            ++rows.leftOut;
    }
    return rows;
}

}  // namespace

ChanceRows chanceRowsOfTipsrader(std::span<const QString> rader)
{
    // "E," then the signs with a comma between them: the signs at 2, 4, ..., 26.
    return chanceRows(
        static_cast<qsizetype>(rader.size()), [&](qsizetype r) { return rowCodeAt(rader[r], 2); });
}

ChanceRows chanceRowsOfRowTexts(std::span<const QString> rowTexts)
{
    // A blank before every sign: the signs at 1, 3, ..., 25.
    return chanceRows(
        static_cast<qsizetype>(rowTexts.size()), [&](qsizetype r) { return rowCodeAt(rowTexts[r], 1); });
}

}  // namespace brolvax
