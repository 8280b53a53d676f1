#include "correction/correction_run.h"

#include "core/number_text.h"
#include "correction/result_entry.h"

#include <algorithm>

namespace brolvax {

QString rowText(const QStringList& signs)
{
    qsizetype size = 0;
    for (const QString& sign : signs)
        size += 1 + sign.size();
    size = std::min(size, kRowTextBound);
    QString text(size, Qt::Uninitialized);
    QChar* out = text.data();
    QChar* const end = out + size;
    for (const QString& sign : signs) {
        if (out == end)
            break;
        *out++ = QLatin1Char(' ');
        out = std::copy_n(sign.cbegin(), std::min(sign.size(), qsizetype(end - out)), out);
    }
    return text;
}

QString signOfRowText(const QString& rowText, int match)
{
    const qsizetype index = 2 * match - 1;
    return index < rowText.size() ? QString(rowText.at(index)) : QString();
}

void fillSignsOfRowText(const QString& rowText, Signs& signs)
{
    for (int k = 1; k <= kMatchCount; ++k) {
        const qsizetype index = 2 * k - 1;
        // A text of one character takes another in its own buffer.
        if (index < rowText.size())
            signs[k - 1] = rowText.at(index);
        else
            signs[k - 1].clear();
    }
}

int correctCount(const QString& rowText, const Signs& resultRow)
{
    int count = 0;
    for (int k = 1; k <= kMatchCount; ++k) {
        const qsizetype index = 2 * k - 1;
        if (index >= rowText.size())
            break;
        // An unfinished match adds nothing, whatever the row text holds there.
        const QString& result = resultRow[k - 1];
        if (result.size() == 1 && result != kUnfinished && rowText.at(index) == result.front())
            ++count;
    }
    return count;
}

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

namespace {

// Appends the signed form of a number that is not negative: a blank and
// the digits.
QChar* appendSigned(QChar* out, int number)
{
    char digits[12];
    int n = 0;
    do {
        digits[n++] = char('0' + number % 10);
        number /= 10;
    } while (number > 0);
    *out++ = QLatin1Char(' ');
    while (n > 0)
        *out++ = QLatin1Char(digits[--n]);
    return out;
}

}  // namespace

// "Talong " + signedForm(row) + "=" + signedForm(count), made in one go:
// the list makes a line each time it shows one.
QString talongLine(int row, int count)
{
    static constexpr char16_t kTalong[] = u"Talong ";
    QChar buffer[32];
    QChar* out = std::copy(std::begin(kTalong), std::end(kTalong) - 1, buffer);
    out = appendSigned(out, row);
    *out++ = QLatin1Char('=');
    out = appendSigned(out, count);
    return QString(buffer, out - buffer);
}

CorrectionOutcome correctRows(
    std::span<const QString> rowTexts, const Signs& baseTexts, const Signs& resultRow)
{
    CorrectionOutcome out;
    out.rowCount = static_cast<int>(rowTexts.size());
    out.baseCorrect = baseRowCorrectCount(baseTexts, resultRow);
    out.unfinished = unfinishedCount(resultRow);

    out.counts.reserve(rowTexts.size());
    for (int i = 0; i < out.rowCount; ++i) {
        const int count = correctCount(rowTexts[i], resultRow);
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
