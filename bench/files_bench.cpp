// The save command for 10000 rows and the reading of a 10000-row row file,
// each beside a deliberately naive way of doing the same work.

#include "core/row_arrays.h"
#include "core/tipsrad.h"
#include "files/encoding.h"
#include "files/row_file.h"
#include "files/save_command.h"
#include "made_up_rows.h"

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

// The bytes of the row file and the information file, without the disk.
void fileBytesOf10000(benchmark::State& state)
{
    const std::vector<QString> rader = test::madeUpRader(kRows, kRaderCapacity);
    const Signs base = grundrad();
    for (auto _ : state) {
        benchmark::DoNotOptimize(rowFileBytes(std::span(rader).first(kRows)));
        benchmark::DoNotOptimize(
            informationFileBytes("05-14-2004", base, std::span(rader).first(kRows), kLimits));
    }
}

// The information file the naive way: the whole text built by joining
// QStrings item by item, each sign cut out of its row string, encoded at
// the end.
void naiveInformationBytesOf10000(benchmark::State& state)
{
    const std::vector<QString> rader = test::madeUpRader(kRows, kRaderCapacity);
    const Signs base = grundrad();
    const auto quote = [](const QString& text) { return "\"" + text + "\""; };
    for (auto _ : state) {
        QString text = quote("05-14-2004") + "\r\n";
        for (int i = 0; i < kRows; ++i) {
            QStringList baseItems {quote(" ")};
            QStringList rowItems {quote(" ")};
            int counts[4] = {0, 0, 0, 0};
            for (int k = 1; k <= kMatchCount; ++k) {
                if (k == 4 || k == 7 || k == 10) {
                    baseItems << quote("   ");
                    rowItems << quote("   ");
                }
                const QString sign = rader[i].mid(2 * k, 1);
                baseItems << quote(base[k - 1]);
                rowItems << quote(sign);
                if (sign != base[k - 1])
                    ++counts[blockOfMatch(k) - 1];
            }
            rowItems << quote("     ") << QString::number(counts[0]) << quote(" ")
                     << QString::number(counts[1]) << quote(" ") << QString::number(counts[2]) << quote(" ")
                     << QString::number(counts[3]);
            text += baseItems.join(',') + "\r\n" + rowItems.join(',') + "\r\n" + quote(" ") + "\r\n";
        }
        benchmark::DoNotOptimize(toWindows1252(text));
    }
}

void readRowFileOf10000(benchmark::State& state)
{
    BenchDirectory dir;
    const std::vector<QString> rader = test::madeUpRader(kRows, kRaderCapacity);
    QFile file("s05-14-2004.txt");
    file.open(QIODevice::WriteOnly);
    file.write(rowFileBytes(std::span(rader).first(kRows)));
    file.close();
    for (auto _ : state) {
        const Reading<RowFileRows> reading = readRowFile("s05-14-2004.txt");
        if (reading.content.rows.size() != std::size_t(kRows))
            state.SkipWithError("the row file did not read back 10000 rows");
    }
}

// The rows the naive way: the whole file decoded, split into lines and the
// lines into items, every item a text of its own.
void naiveReadRowFileOf10000(benchmark::State& state)
{
    const std::vector<QString> rader = test::madeUpRader(kRows, kRaderCapacity);
    const QByteArray bytes = rowFileBytes(std::span(rader).first(kRows));
    for (auto _ : state) {
        const QStringList lines = fromWindows1252(bytes).split("\r\n");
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
        benchmark::DoNotOptimize(rows);
    }
}

}  // namespace

BENCHMARK(saveRowsOf10000)->Unit(benchmark::kMillisecond);
BENCHMARK(fileBytesOf10000)->Unit(benchmark::kMillisecond);
BENCHMARK(naiveInformationBytesOf10000)->Unit(benchmark::kMillisecond);
BENCHMARK(readRowFileOf10000)->Unit(benchmark::kMillisecond);
BENCHMARK(naiveReadRowFileOf10000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
