#include "statistics/row_figures.h"

#include <algorithm>

namespace brolvax {

namespace {

// The code of a sign character, or -1 for anything else.
int codeOfChar(QChar c)
{
    switch (c.unicode()) {
    case u'1':
        return 0;
    case u'X':
        return 1;
    case u'2':
        return 2;
    default:
        return -1;
    }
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
