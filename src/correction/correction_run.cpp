#include "correction/correction_run.h"

#include "core/number_text.h"
#include "correction/result_entry.h"
#include "files/encoding.h"

#include <algorithm>
#include <array>

namespace brolvax {

namespace {

// Each sign after one blank, the whole at most kRowTextBound characters;
// copy(sign, count, out) puts the first count characters of a sign at out
// and returns their end.
template <typename Range, typename Copy> QString rowTextOf(const Range& signs, Copy copy)
{
    qsizetype size = 0;
    for (const auto& sign : signs)
        size += 1 + sign.size();
    size = std::min(size, kRowTextBound);
    QString text(size, Qt::Uninitialized);
    QChar* out = text.data();
    QChar* const end = out + size;
    for (const auto& sign : signs) {
        if (out == end)
            break;
        *out++ = QLatin1Char(' ');
        out = copy(sign, std::min(sign.size(), qsizetype(end - out)), out);
    }
    return text;
}

}  // namespace

QString rowText(RowSignBytes signs)
{
    return rowTextOf(signs, [](QByteArrayView sign, qsizetype count, QChar* out) {
        return decodeWindows1252(sign.first(count), out);
    });
}

namespace {

// The result row as a row's signs are compared with it: per match the one
// character a sign must be to be right, or none for an unfinished match or
// a result that is no one character. Made once for all rows of a run.
class ResultSigns {
public:
    explicit ResultSigns(const Signs& resultRow)
    {
        for (int i = 0; i < kMatchCount; ++i) {
            const QString& result = resultRow[i];
            counts_[i] = result.size() == 1 && result != kUnfinished;
            sign_[i] = counts_[i] ? result.front().unicode() : 0;
        }
    }

    int correctCount(QStringView rowText) const
    {
        // The sign of match k stands at 2k - 1; an unfinished match adds
        // nothing, whatever the row text holds there.
        const int matches = int(std::min<qsizetype>(kMatchCount, rowText.size() / 2));
        int count = 0;
        for (int i = 0; i < matches; ++i)
            count += counts_[i] && rowText[2 * i + 1].unicode() == sign_[i];
        return count;
    }

private:
    std::array<char16_t, kMatchCount> sign_ {};
    std::array<bool, kMatchCount> counts_ {};
};

}  // namespace

int baseRowCorrectCount(const Signs& baseTexts, const Signs& resultRow)
{
    int count = 0;
    for (int i = 0; i < kMatchCount; ++i) {
        if (resultRow[i] != kUnfinished && resultRow[i] == baseTexts[i])
            ++count;
    }
    return count;
}

int unfinishedCount(const Signs& resultRow)
{
    int count = 0;
    for (const QString& sign : resultRow) {
        if (sign == kUnfinished)
            ++count;
    }
    return count;
}

QString talongLine(int row, int count)
{
    return QStringLiteral("Talong ") + signedForm(row) + QLatin1Char('=') + signedForm(count);
}

CorrectionOutcome correctRows(
    std::span<const QString> rowTexts, const Signs& baseTexts, const Signs& resultRow)
{
    CorrectionOutcome out;
    out.rowCount = static_cast<int>(rowTexts.size());
    out.baseCorrect = baseRowCorrectCount(baseTexts, resultRow);
    out.unfinished = unfinishedCount(resultRow);

    const ResultSigns result(resultRow);
    out.counts.reserve(rowTexts.size());
    for (int i = 0; i < out.rowCount; ++i) {
        const int count = result.correctCount(rowTexts[i]);
        out.counts.push_back(count);
        // Only a higher count moves the best row, so a tie keeps the first.
        if (out.bestRow < 0 || count > out.best) {
            out.best = count;
            out.bestRow = i;
        }
    }

    out.rowCountText = QString::number(out.rowCount);
    out.baseCorrectText = signedForm(out.baseCorrect);
    out.unfinishedText = signedForm(out.unfinished);
    out.reachableShown = out.unfinished > 0;
    out.bestCaption = out.reachableShown ? kMostRightNow : kMostRightAtAll;
    if (out.reachableShown)
        out.reachableCaption = kMostReachable;
    out.bestText = QString::number(out.best);
    out.reachableText = QString::number(out.unfinished + out.best);
    if (out.bestRow >= 0)
        out.bestRowText = rowTexts[out.bestRow];
    return out;
}

}  // namespace brolvax
