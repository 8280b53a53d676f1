// The correction run over a row file of 10000 rows: reading the row file,
// correcting every row, and writing the result file; once as the logic does
// it, once through the click on "Rätta enligt ovan angiven och inlämnad fil"
// in the real window (offscreen, message boxes answered at once), and the
// result file beside a naive way of writing its lines.

#include "base_row_load.h"
#include "core/tipsrad.h"
#include "correction/correction_run.h"
#include "correction/result_file.h"
#include "correction/saved_files.h"
#include "files/base_row_file.h"
#include "files/file_writing.h"
#include "files/line_writer.h"
#include "files/listing_lines.h"
#include "files/row_file.h"
#include "made_up_rows.h"
#include "row_texts.h"
#include "signs_text.h"
#include "ui/appearance.h"
#include "ui/layout.h"
#include "ui/message.h"
#include "window_bench_main.h"
#include "windows/correction_form.h"
#include "windows/correction_window.h"
#include "windows/navigator.h"
#include "working_directory.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <variant>
#include <vector>

using namespace brolvax;

namespace {

const QString kDate = QStringLiteral("05-14-2004");
const QString kResult = QStringLiteral("1X2E1X21EX211");

// A fresh working directory with the base-row file and a row file of n rows.
class SavedFiles {
public:
    explicit SavedFiles(int n)
    {
        const bool written = writeWholeFile(QStringLiteral("g") + kDate + QStringLiteral(".txt"),
                                 baseRowFileBytes(signsOf(QStringLiteral("1X2111X2112X1"))))
                                 .ok()
            && writeWholeFile(
                QStringLiteral("s") + kDate + QStringLiteral(".txt"), rowFileBytes(test::madeUpRader(n)))
                   .ok();
        if (!written)
            std::abort();
    }

private:
    test::WorkingDirectory folder_;
};

QDate today()
{
    return QDate(2004, 5, 15);
}

void BM_CorrectionRun(benchmark::State& state)
{
    const int n = int(state.range(0));
    SavedFiles files(n);
    const Result<Signs> base = loadBaseRow(kDate);
    const Signs result = signsOf(kResult);
    for (auto _ : state) {
        const Result<SavedRows> reading = readRowTexts(kDate);
        const std::vector<QString>& rowTexts = reading.content.rowTexts;
        const CorrectionOutcome outcome = correctRows(rowTexts, base.content, result);
        const ResultListing listing {base.content, rowTexts, outcome.counts, result, outcome.unfinished};
        const ResultFileOutcome resultFile = writeResultFile(listing, today);
        if (resultFile.written.error || outcome.rowCount != n)
            state.SkipWithError("the run did not correct every row");
        benchmark::DoNotOptimize(outcome.best);
    }
}
BENCHMARK(BM_CorrectionRun)->Arg(28)->Arg(10000)->Unit(benchmark::kMillisecond);

// The click in the real window, to the filled list painted once.
void BM_CorrectionClick(benchmark::State& state)
{
    const int n = int(state.range(0));
    SavedFiles files(n);
    ui::setMessageHandlerForTesting([](const QString&, ui::MessageKind, const QString&) {});
    Navigator nav([] {});
    ui::setLayoutScale(nav.neededLayoutScale());
    nav.correctionWindow().setClockForTesting(today);
    nav.showCorrection();
    CorrectionForm* form = nav.correctionWindow().controls();
    form->dateEdit->setText(kDate);
    form->loadBaseRowButton->click();
    const QString order = QStringLiteral("E1X2");
    for (int k = 0; k < kMatchCount; ++k)
        form->resultSelectors[k]->setValue(int(order.indexOf(kResult.at(k))));
    for (auto _ : state) {
        form->correctButton->click();
        form->correctedList->repaint();
        benchmark::DoNotOptimize(form->correctedList->model()->rowCount());
    }
    if (form->correctedList->model()->rowCount() != n || form->rowCountLabel->text() != QString::number(n))
        state.SkipWithError("the list does not hold every row");
    ui::setMessageHandlerForTesting({});
}
BENCHMARK(BM_CorrectionClick)->Arg(28)->Arg(10000)->Unit(benchmark::kMillisecond);

// 10000 corrected rows, as the result file gets them from a run.
struct CorrectedRows {
    std::vector<QString> rowTexts;
    Signs base = signsOf(QStringLiteral("1X2111X2112X1"));
    Signs result = signsOf(kResult);
    CorrectionOutcome outcome;
    ResultListing listing;

    // The listing points into the rows above, so it is never copied.
    CorrectedRows(const CorrectedRows&) = delete;
    CorrectedRows()
    {
        for (const QString& rad : test::madeUpRader(10000))
            rowTexts.push_back(rowTextOf(rad.mid(2).split(QLatin1Char(','))));
        outcome = correctRows(rowTexts, base, result);
        listing = ResultListing {base, rowTexts, outcome.counts, result, outcome.unfinished};
    }
};

// The result file's bytes for 10000 rows, as the run makes them: the
// grundrad line and the opening of the result line made once.
void BM_ResultFileBytes(benchmark::State& state)
{
    const CorrectedRows corrected;
    const ResultListing& listing = corrected.listing;
    for (auto _ : state)
        benchmark::DoNotOptimize(resultFileBytes(kDate, listing));
}
BENCHMARK(BM_ResultFileBytes)->Unit(benchmark::kMillisecond);

// The same bytes made naively: every line built item by item as texts, the
// grundrad line and the result signs made again for every row.
void BM_ResultFileBytesNaive(benchmark::State& state)
{
    const CorrectedRows corrected;
    const ResultListing& listing = corrected.listing;
    const std::vector<QString>& rowTexts = corrected.rowTexts;
    const Signs& base = corrected.base;
    const Signs& result = corrected.result;
    const CorrectionOutcome& outcome = corrected.outcome;
    const int n = static_cast<int>(rowTexts.size());
    const QByteArray fast = resultFileBytes(kDate, listing);
    QByteArray naive;
    for (auto _ : state) {
        LineWriter out;
        out.plain(kDate);
        out.plain(QStringLiteral(" "));
        out.plain(kListingExplanation);
        out.plain(QStringLiteral(" "));
        out.plain(kListingHeading);
        for (int i = 0; i < n; ++i) {
            // Each item a text in quotes or a bare number, a comma between.
            using NaiveItem = std::variant<QString, int>;
            const auto quotedLine = [&out](const std::vector<NaiveItem>& items) {
                for (std::size_t j = 0; j < items.size(); ++j) {
                    if (j > 0)
                        out.appendComma();
                    if (const int* number = std::get_if<int>(&items[j]))
                        out.appendText(QString::number(*number));
                    else
                        out.appendQuotedItem(std::get<QString>(items[j]));
                }
                out.endLine();
            };
            std::vector<NaiveItem> baseItems {QStringLiteral(" ")};
            std::vector<NaiveItem> rowItems {QStringLiteral(" ")};
            Signs row;
            for (int k = 0; k < kMatchCount; ++k) {
                row[k] = rowTexts[i].mid(2 * k + 1, 1);
                if (k == 3 || k == 6 || k == 9) {
                    baseItems.push_back(QStringLiteral("   "));
                    rowItems.push_back(QStringLiteral("   "));
                }
                baseItems.push_back(base[k]);
                rowItems.push_back(row[k]);
            }
            rowItems.push_back(QStringLiteral("     "));
            std::array<int, kBlockCount> counts {};
            for (int k = 0; k < kMatchCount; ++k) {
                if (row[k] != base[k])
                    ++counts[blockOfMatch(k + 1) - 1];
            }
            for (int b = 0; b < kBlockCount; ++b) {
                if (b > 0)
                    rowItems.push_back(QStringLiteral(" "));
                rowItems.push_back(counts[b]);
            }
            quotedLine(baseItems);
            quotedLine(rowItems);
            out.plain(resultLine(result, outcome.counts[i], outcome.unfinished));
            out.plain(QStringLiteral(" "));
        }
        naive = out.takeBytes();
        benchmark::DoNotOptimize(naive);
    }
    if (naive != fast)
        state.SkipWithError("the naive bytes differ");
}
BENCHMARK(BM_ResultFileBytesNaive)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return runWindowBenchmarks(argc, argv);
}
