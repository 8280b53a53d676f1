// The value lines the library makes, for the end-to-end case to check the
// program's copied text against. Reads from standard input, a value a line:
// the turnover and the jackpot; the result so far (13 signs, E where a match
// is unfinished) or "-" for the created rows; the date of the corrected rows
// or "-"; the 39 own per cent; the 39 public per cent; then the rows, 13
// signs each. Writes the lines of the value text, the rows by value last.
#include "chance/outcomes.h"
#include "value/value_text.h"

#include <QTextStream>

#include <cstdio>

using namespace brolvax;

namespace {

Signs signsOfLine(const QString& line)
{
    Signs signs;
    for (int i = 0; i < kMatchCount; ++i)
        signs[i] = line.mid(i, 1);
    return signs;
}

PerCent perCentOfLine(const QString& line)
{
    const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
    PerCent perCent {};
    for (int w = 0; w < words.size() && w < kMatchCount * kSignCount; ++w)
        perCent[w / kSignCount][w % kSignCount] = words[w].toDouble();
    return perCent;
}

}  // namespace

int main()
{
    QTextStream in(stdin);
    const QStringList money = in.readLine().split(u' ');
    const QString result = in.readLine().trimmed();
    const QString date = in.readLine().trimmed();
    const PerCent own = perCentOfLine(in.readLine());
    const PerCent shares = perCentOfLine(in.readLine());
    std::vector<Signs> rows;
    for (QString line = in.readLine(); !line.isNull(); line = in.readLine()) {
        if (!line.trimmed().isEmpty())
            rows.push_back(signsOfLine(line.trimmed()));
    }
    std::vector<int> codes;
    for (const Signs& row : rows) {
        if (const std::optional<int> code = rowCodeOf(row))
            codes.push_back(*code);
    }
    const RowSetValue set(codes);
    const RoundMoney round {money.value(0).toLongLong(), money.value(1).toLongLong()};
    ValueTextInput input;
    if (date != u"-")
        input.correctedDate = date;
    input.rowCount = set.rowCount();
    input.turnover = round.turnover;
    input.jackpot = round.jackpot;
    std::optional<ValueReading> listed = set.reading(signChances(own), signChances(shares), round);
    if (listed)
        input.figures = listed->figures;
    if (result != u"-") {
        const Signs resultRow = signsOfLine(result);
        input.unfinished
            = static_cast<int>(std::count(resultRow.begin(), resultRow.end(), QStringLiteral("E")));
        if (input.unfinished > 0) {
            listed = set.reading(givenResults(signChances(own), resultRow), signChances(shares), round);
            if (listed)
                input.duringTheRound = listed->figures;
        }
    }
    // Raderna efter värde, by the figures with the results so far where
    // there are any.
    if (listed) {
        input.rowCodes = codes;
        input.rowValues = listed->rowValues;
    }
    QTextStream out(stdout);
    out << valueLines(input).join(u'\n') << u'\n';
    return 0;
}
