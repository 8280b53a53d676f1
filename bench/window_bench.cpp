// The click on "Skapa  rader" in the real main window, offscreen: from the
// click to the filled list with 10000 rows, the list painted once, beside
// the run alone with the same rows. And the opening of the statistics window
// after 10000 rows were created, saved and corrected, to its figures and
// pictures painted once.
#include "ui/appearance.h"
#include "ui/layout.h"
#include "ui/message.h"
#include "windows/correction_form.h"
#include "windows/correction_window.h"
#include "windows/navigator.h"
#include "windows/start_form.h"
#include "windows/start_window.h"
#include "windows/statistics_window.h"

#include "files/date_stamp.h"
#include "generation/generation_run.h"
#include "generation/random_source.h"
#include "window_bench_main.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// The main window open, seeded, with the settings shown, every count
// allowed, so a run makes all the rows it is asked for.
brolvax::StartForm* readyToCreate(
    brolvax::Navigator& nav, int rows, brolvax::EngineRandomSource** random = nullptr)
{
    brolvax::EngineRandomSource& seeded = openStartSeeded(nav);
    if (random)
        *random = &seeded;
    brolvax::StartForm* form = nav.startWindow().controls();
    form->grundradOkButton->click();
    for (int i = 0; i < 3; ++i) {
        form->countSelectors[i]->setValue(0);
        form->countSelectors[i + 3]->setValue(13);
    }
    form->countEdit->setText(QString::number(rows));
    return form;
}

void BM_CreateRowsClick(benchmark::State& state)
{
    brolvax::ui::setMessageHandlerForTesting([](const QString&, brolvax::ui::MessageKind, const QString&) {});
    brolvax::Navigator nav([] {});
    brolvax::EngineRandomSource* random = nullptr;
    brolvax::StartForm* form = readyToCreate(nav, int(state.range(0)), &random);
    for (auto _ : state) {
        // The same rows at every click (a seeding is some 300 steps, under a
        // microsecond): a sequence going on from click to click would now
        // and then meet the duplicate stop.
        random->seed(kBenchmarkSeed);
        form->createRowsButton->click();
        form->rowList->repaint();
        if (form->rowList->model()->rowCount() != state.range(0)) {
            state.SkipWithError("the list does not hold the requested rows");
            break;
        }
    }
    brolvax::ui::setMessageHandlerForTesting({});
}
BENCHMARK(BM_CreateRowsClick)->Arg(28)->Arg(10000)->Unit(benchmark::kMillisecond);

// The run alone that the click above makes, with the window's grundrad and
// settings and the same seed, so the two side by side give what the window
// adds to it.
void BM_CreateRowsRun(benchmark::State& state)
{
    brolvax::Navigator nav([] {});
    readyToCreate(nav, int(state.range(0)));
    brolvax::RowArrays arrays = nav.startWindow().rowArrays();
    brolvax::GenerationInput input;
    input.countText = QString::number(state.range(0));
    input.limits = {0, 0, 0, 13, 13, 13};
    brolvax::EngineRandomSource random;
    for (auto _ : state) {
        random.seed(kBenchmarkSeed);
        const brolvax::GenerationOutcome outcome = brolvax::runGeneration(arrays, input, random);
        benchmark::DoNotOptimize(outcome.listRows.size());
        if (outcome.klaraRader != state.range(0)) {
            state.SkipWithError("the run did not make the requested rows");
            break;
        }
    }
}
BENCHMARK(BM_CreateRowsRun)->Arg(28)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_OpenStatistics(benchmark::State& state)
{
    const int n = int(state.range(0));
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    brolvax::ui::setMessageHandlerForTesting([](const QString&, brolvax::ui::MessageKind, const QString&) {});
    brolvax::Navigator nav([] {});

    // n rows created and saved, then corrected in the correction window.
    brolvax::StartForm* start = readyToCreate(nav, n);
    start->createRowsButton->click();
    start->saveRowsButton->click();
    nav.showCorrection();
    brolvax::CorrectionForm* correction = nav.correctionWindow().controls();
    correction->dateEdit->setText(brolvax::dateStamp(benchmarkDay()));
    correction->loadBaseRowButton->click();
    for (int k = 0; k < brolvax::kMatchCount; ++k)
        correction->resultSelectors[k]->setValue(k % 4);
    correction->correctButton->click();
    const auto& corrected = nav.correctionWindow().lastCorrection();
    if (nav.startWindow().klaraRaderForTesting() != n || !corrected || int(corrected->counts.size()) != n)
        state.SkipWithError("the rows were not all created and corrected");

    for (auto _ : state) {
        nav.showStatistics();
        nav.overForTesting()->form()->repaint();
        state.PauseTiming();
        nav.closeOver();
        leaveNothingQueued();
        state.ResumeTiming();
    }
    brolvax::ui::setMessageHandlerForTesting({});
    QDir::setCurrent(previous);
}
BENCHMARK(BM_OpenStatistics)->Arg(28)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return runWindowBenchmarks(argc, argv);
}
