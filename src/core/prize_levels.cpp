/*
 * Joins the counts of kPrizeRights into one Swedish phrase, so the text follows that table.
 */
#include "core/prize_levels.h"

namespace brolvax {

QString prizeRightsList(bool atLeast)
{
    QString list = QString::number(kPrizeRights[0]);
    for (int level = 1; level < kPrizeRightCount; ++level) {
        const bool last = level == kPrizeRightCount - 1;
        list += last ? QStringLiteral(" och ") : QStringLiteral(", ");
        // Said once, before 12, "minst" covers the counts after it too.
        if (atLeast && level == 1)
            list += QStringLiteral("minst ");
        list += QString::number(kPrizeRights[level]);
    }
    return list;
}

}  // namespace brolvax
