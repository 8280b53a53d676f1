#include "statistics/row_figures.h"

#include <algorithm>

namespace brolvax {

namespace {

// Sign codes by character, -1 for anything that is no sign: a table, since
// the signs of made rows follow no pattern a branch could learn.
constexpr std::array<signed char, 128> kCodeOfChar = [] {
    std::array<signed char, 128> codes {};
    codes.fill(-1);
    codes['1'] = 0;
    codes['X'] = 1;
    codes['2'] = 2;
    return codes;
}();

int codeOfChar(QChar c)
{
    return c.unicode() < kCodeOfChar.size() ? kCodeOfChar[c.unicode()] : -1;
}

}  // namespace

RowFigures rowFigures(const GenerationSummary& run, const std::vector<QString>& rader)
{
    RowFigures figures;
    figures.run = run;
    figures.rowCount = std::clamp(run.klaraRader, 0, static_cast<int>(rader.size()));
    for (int i = 0; i < kMatchCount; ++i) {
        figures.matches[i].baseCode = codeOfSign(run.grundrad[i]);
        figures.matches[i].locked = run.locked[i];
    }

    for (int r = 0; r < figures.rowCount; ++r) {
        const QString& row = rader[r];
        const qsizetype size = row.size();
        const QChar* signs = row.constData();
        std::array<int, kSignCount> perRow {};
        // The sign of match k stands at index 2k of the row string.
        for (int k = 1; k <= kMatchCount && 2 * k < size; ++k) {
            const int code = codeOfChar(signs[2 * k]);
            if (code < 0)
                continue;
            ++figures.matches[k - 1].rows[code];
            ++perRow[code];
        }
        for (int code = 0; code < kSignCount; ++code)
            ++figures.spread[code][perRow[code]];
    }
    return figures;
}

}  // namespace brolvax
