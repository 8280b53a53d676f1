/*
 * Finds the three numbers of each match in a pasted text, or says in a message why it cannot. The
 * text is cut into lines and items, and a line mixing per cent and odds is reduced to the kind
 * asked for. If exactly kMatchCount lines then hold three or more numbers, they are read as a
 * table and everything else is passed over; otherwise every item must be a number and the total
 * must be right. Ranges and sums are checked by pastedPerCent and perCentOfOdds.
 */
#include "core/pasted_numbers.h"

#include <QList>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <optional>

namespace brolvax {

namespace {

// One item of a pasted line, and its value where it is a number.
struct PastedItem {
    QString text;
    std::optional<double> value;
    bool marked() const { return value && text.endsWith(u'%'); }
};
using PastedLine = QList<PastedItem>;

std::optional<double> pastedNumber(QString item)
{
    // No sign and no exponent fit this form, so a value is never negative and a score such as
    // "2-1" stays a word.
    static const QRegularExpression form(QStringLiteral("^[0-9]+([.,][0-9]*)?%?$"));
    if (!form.match(item).hasMatch())
        return std::nullopt;
    if (item.endsWith(u'%'))
        item.chop(1);
    item.replace(u',', u'.');
    bool ok = false;
    const double value = item.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

// The items of one line; a "%" standing after a number belongs to it.
PastedLine lineItems(const QString& line)
{
    static const QRegularExpression between(QStringLiteral("[ \\t;\\x{00A0}]+"));
    PastedLine items;
    for (const QString& word : line.split(between, Qt::SkipEmptyParts)) {
        // "45 %" becomes one item with the text "45%", so it counts as marked; a second "%"
        // becomes an item of its own, without a value.
        if (word == u"%" && !items.isEmpty() && items.back().value && !items.back().text.endsWith(u'%')) {
            items.back().text += word;
            continue;
        }
        items.append({word, pastedNumber(word)});
    }
    return items;
}

// A line with three or more numbers marked "%" and three or more without
// keeps those of the kind pasted; the others are left out, as if they were
// not there. A match number in front of a line's per cent is no odds.
PastedLine ofKind(PastedLine line, PastedKind kind)
{
    const auto marked = [](const PastedItem& item) { return item.marked(); };
    const auto unmarked = [](const PastedItem& item) { return item.value && !item.marked(); };
    if (std::count_if(line.cbegin(), line.cend(), marked) < kSignCount
        || std::count_if(line.cbegin(), line.cend(), unmarked) < kSignCount)
        return line;
    // From "1 45% 28% 27% 2,10 3,40 3,50" per cent keeps 45, 28, 27 and odds keeps 1, 2.10, 3.40,
    // 3.50. Words are neither kind and stay.
    line.removeIf(kind == PastedKind::PerCent ? unmarked : marked);
    return line;
}

QList<PastedLine> pastedLines(const QString& text, PastedKind kind)
{
    static const QRegularExpression lineBreak(QStringLiteral("\\r\\n|\\r|\\n"));
    QList<PastedLine> lines;
    for (const QString& line : text.split(lineBreak, Qt::SkipEmptyParts))
        lines.append(ofKind(lineItems(line), kind));
    return lines;
}

QList<double> numbersOf(const PastedLine& line)
{
    QList<double> numbers;
    for (const PastedItem& item : line) {
        if (item.value)
            numbers.append(*item.value);
    }
    return numbers;
}

QList<const PastedLine*> linesOfThreeOrMore(const QList<PastedLine>& lines)
{
    // The pointers refer to elements of lines, which must outlive the table unchanged.
    QList<const PastedLine*> table;
    for (const PastedLine& line : lines) {
        if (numbersOf(line).size() >= kSignCount)
            table.append(&line);
    }
    return table;
}

// Counting from the end skips a match number in front: of 7, 45, 30, 25 the indexes 1 to 3 are
// read. The table must have kMatchCount lines, each with at least three numbers.
PastedNumbers lastThreeOfEach(const QList<const PastedLine*>& table)
{
    PastedNumbers numbers {};
    for (int match = 0; match < kMatchCount; ++match) {
        const QList<double> line = numbersOf(*table[match]);
        for (int code = 0; code < kSignCount; ++code)
            numbers[match * kSignCount + code] = line[line.size() - kSignCount + code];
    }
    return numbers;
}

QString foundText(const QString& word)
{
    constexpr qsizetype kShownLength = 20;
    return word.size() > kShownLength ? word.left(kShownLength) + QStringLiteral("…") : word;
}

// Every item a number, 39 of them; else what was found instead.
std::variant<PastedNumbers, QString> everyItem(const QList<PastedLine>& lines, qsizetype tableLines)
{
    PastedNumbers numbers {};
    qsizetype count = 0;
    for (const PastedLine& line : lines) {
        for (const PastedItem& item : line) {
            // With several lines that look like matches, the number of lines is reported rather
            // than the first word met: 12 rows with names give "12 rader".
            if (!item.value && tableLines > 1)
                return QStringLiteral(
                    "Texten att klistra in har %1 rader med minst tre tal, men det ska vara %2: "
                    "en rad för varje match, med procenten för 1, X och 2 sist på raden. "
                    "Inga procent har ändrats.")
                    .arg(tableLines)
                    .arg(kMatchCount);
            if (!item.value)
                return QStringLiteral(
                    "Texten att klistra in har \"%1\" som tal nummer %2; den ska bara ha tal "
                    "(med decimalkomma eller decimalpunkt). Inga procent har ändrats.")
                    .arg(foundText(item.text))
                    .arg(count + 1);
            // Counting goes on past the end of the array so that the message can give the full
            // total, while nothing is written outside it.
            if (count < kPastedNumberCount)
                numbers[count] = *item.value;
            ++count;
        }
    }
    if (count != kPastedNumberCount)
        return QStringLiteral("Texten att klistra in har %1 tal, men det ska vara %2: 1, X och 2 för var och "
                              "en av de %3 matcherna, i matchordning. Inga procent har ändrats.")
            .arg(count)
            .arg(kPastedNumberCount)
            .arg(kMatchCount);
    return numbers;
}

}  // namespace

std::variant<PastedNumbers, QString> pastedMatchNumbers(const QString& text, PastedKind kind)
{
    if (text.size() > kMostPastedLength)
        return kPastedTooLong;
    const QList<PastedLine> lines = pastedLines(text, kind);
    const QList<const PastedLine*> table = linesOfThreeOrMore(lines);
    // 39 numbers on one line, or one to a line, make a table of 1 or 0 lines and so go to
    // everyItem.
    if (table.size() == kMatchCount)
        return lastThreeOfEach(table);
    return everyItem(lines, table.size());
}

}  // namespace brolvax
