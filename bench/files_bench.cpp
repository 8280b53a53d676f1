// The save command for 10000 rows, the bytes of its row and information
// files and the reading of a 10000-row row file, the last two beside a
// deliberately naive way of doing the same work that checks their output.

#include "core/row_arrays.h"
#include "core/tipsrad.h"
#include "files/encoding.h"
#include "files/information_file.h"
#include "files/listing_lines.h"
#include "files/row_file.h"
#include "files/save_command.h"
#include "made_up_rows.h"
#include "row_file_rows.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace brolvax;

namespace {

constexpr int kRows = 10000;

Signs grundrad()
{
    Signs signs;
    for (int k = 0; k < kMatchCount; ++k)
        signs[k] = signFromCode(k % 3);
    return signs;
}

const CountLimits kLimits {4, 2, 3, 7, 5, 6};

// A working directory of its own for the files a benchmark writes.
class BenchDirectory {
public:
    BenchDirectory()
        : previous_(QDir::currentPath())
    {
        QDir::setCurrent(dir_.path());
    }
    ~BenchDirectory() { QDir::setCurrent(previous_); }

private:
    QString previous_;
    QTemporaryDir dir_;
};

void saveRowsOf10000(benchmark::State& state)
{
    BenchDirectory dir;
    const std::vector<QString> rader = test::madeUpRader(kRows, kRaderCapacity);
    const SaveInput input {grundrad(), std::span(rader).first(kRows), kLimits};
    const Clock today = [] { return QDate(2004, 5, 14); };
    const MessageSink noMessages = [](const QString&, SaveReport) {};
    for (auto _ : state)
        benchmark::DoNotOptimize(saveRows(input, today, noMessages));
}

// The row file and the information file the naive way, as a reference for
// their bytes: each file's whole text built by joining QStrings line by line
// and item by item, each sign cut out of its row string, encoded at the end.
QByteArray naiveRowFileBytes(std::span<const QString> rows)
{
    QString text = "\"Stryktips\"\r\n";
    for (const QString& row : rows)
        text += row + "\r\n";
    return toWindows1252(text + "\r\n");
}

QString quote(const QString& text)
{
    return "\"" + text + "\"";
}

QString naiveOpeningLines(const QString& stamp, const CountLimits& limits)
{
    const auto limitLine = [](const QString& least, int leastValue, const QString& most, int mostValue) {
        return QStringList {
            quote(least), quote(QString::number(leastValue)), quote(most), quote(QString::number(mostValue))}
            .join(',');
    };
    return QStringList {quote(stamp), quote(" "),
        limitLine("Antal 1:or min ", limits.ettorMin, "  Antal 1:or max ", limits.ettorMax),
        limitLine("Antal X min    ", limits.kryssMin, "  Antal X max    ", limits.kryssMax),
        limitLine("Antal 2:or min ", limits.tvaorMin, "  Antal 2:or max ", limits.tvaorMax), quote(" "),
        quote(kListingExplanation), quote(" "), quote(kListingHeading), QString()}
        .join("\r\n");
}

QByteArray naiveInformationBytes(
    const QString& stamp, const Signs& base, std::span<const QString> rows, const CountLimits& limits)
{
    QString text = naiveOpeningLines(stamp, limits);
    for (const QString& row : rows) {
        QStringList baseItems {quote(" ")};
        QStringList rowItems {quote(" ")};
        int counts[4] = {0, 0, 0, 0};
        for (int k = 1; k <= kMatchCount; ++k) {
            if (k == 4 || k == 7 || k == 10) {
                baseItems << quote("   ");
                rowItems << quote("   ");
            }
            const QString sign = row.mid(2 * k, 1);
            baseItems << quote(base[k - 1]);
            rowItems << quote(sign);
            if (sign != base[k - 1])
                ++counts[blockOfMatch(k) - 1];
        }
        rowItems << quote("     ") << QString::number(counts[0]) << quote(" ") << QString::number(counts[1])
                 << quote(" ") << QString::number(counts[2]) << quote(" ") << QString::number(counts[3]);
        text += baseItems.join(',') + "\r\n" + rowItems.join(',') + "\r\n" + quote(" ") + "\r\n";
    }
    return toWindows1252(text);
}

// The bytes of the row file and the information file, without the disk,
// checked against the naive reference.
void fileBytesOf10000(benchmark::State& state)
{
    const std::vector<QString> rader = test::madeUpRader(kRows, kRaderCapacity);
    const std::span<const QString> rows = std::span(rader).first(kRows);
    const Signs base = grundrad();
    QByteArray rowBytes;
    QByteArray informationBytes;
    for (auto _ : state) {
        rowBytes = rowFileBytes(rows);
        informationBytes = informationFileBytes("05-14-2004", base, rows, kLimits);
        benchmark::DoNotOptimize(rowBytes);
        benchmark::DoNotOptimize(informationBytes);
    }
    if (rowBytes != naiveRowFileBytes(rows)
        || informationBytes != naiveInformationBytes("05-14-2004", base, rows, kLimits))
        state.SkipWithError("the bytes differ from the naive reference");
}

// The naive reference of fileBytesOf10000.
void naiveFileBytesOf10000(benchmark::State& state)
{
    const std::vector<QString> rader = test::madeUpRader(kRows, kRaderCapacity);
    const std::span<const QString> rows = std::span(rader).first(kRows);
    const Signs base = grundrad();
    for (auto _ : state) {
        benchmark::DoNotOptimize(naiveRowFileBytes(rows));
        benchmark::DoNotOptimize(naiveInformationBytes("05-14-2004", base, rows, kLimits));
    }
}

// The information file alone, the larger of the two.
void informationFileBytesOf10000(benchmark::State& state)
{
    const std::vector<QString> rader = test::madeUpRader(kRows, kRaderCapacity);
    const std::span<const QString> rows = std::span(rader).first(kRows);
    const Signs base = grundrad();
    for (auto _ : state)
        benchmark::DoNotOptimize(informationFileBytes("05-14-2004", base, rows, kLimits));
}

// A row file of 10000 rows in a folder of its own.
class SavedRowFile {
public:
    SavedRowFile()
    {
        QFile file(kName);
        file.open(QIODevice::WriteOnly);
        file.write(rowFileBytes(test::madeUpRader(kRows)));
    }
    static inline const QString kName = QStringLiteral("s05-14-2004.txt");

private:
    BenchDirectory dir_;
};

// The rows the naive way, as a reference: the whole file read and decoded,
// split into lines and the lines into items, every item a text of its own.
std::vector<QStringList> naiveRowsOf(const QString& fileName)
{
    QFile file(fileName);
    file.open(QIODevice::ReadOnly);
    const QStringList lines = fromWindows1252(file.readAll()).split("\r\n");
    std::vector<QStringList> rows;
    QStringList row;
    for (int l = 1; l < lines.size(); ++l) {
        for (QString item : lines[l].split(',')) {
            if (item.startsWith('"'))
                item = item.mid(1, item.indexOf('"', 1) - 1);
            if (item == "E")
                continue;
            row.append(item);
            if (row.size() == kMatchCount) {
                rows.push_back(row);
                row.clear();
            }
        }
    }
    return rows;
}

// The reading of the row file from disk, each row taken as the texts of its
// signs, checked against the naive reference.
void readRowFileOf10000(benchmark::State& state)
{
    const SavedRowFile saved;
    std::vector<QStringList> rows;
    for (auto _ : state) {
        rows = test::readRowFile(SavedRowFile::kName).content.rows;
        benchmark::DoNotOptimize(rows);
    }
    if (rows.size() != std::size_t(kRows) || rows != naiveRowsOf(SavedRowFile::kName))
        state.SkipWithError("the rows differ from the naive reference");
}

// The naive reference of readRowFileOf10000.
void naiveReadRowFileOf10000(benchmark::State& state)
{
    const SavedRowFile saved;
    for (auto _ : state)
        benchmark::DoNotOptimize(naiveRowsOf(SavedRowFile::kName));
}

}  // namespace

BENCHMARK(saveRowsOf10000)->Unit(benchmark::kMillisecond);
BENCHMARK(fileBytesOf10000)->Unit(benchmark::kMillisecond);
BENCHMARK(naiveFileBytesOf10000)->Unit(benchmark::kMillisecond);
BENCHMARK(informationFileBytesOf10000)->Unit(benchmark::kMillisecond);
BENCHMARK(readRowFileOf10000)->Unit(benchmark::kMillisecond);
BENCHMARK(naiveReadRowFileOf10000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
