// The window "Vinstchans" in the real program, offscreen: opening it over
// the main window after 10000 rows were created, to its figures, table and
// picture painted once; opening it from the correction window after those
// rows were corrected against a result with unfinished matches; and a
// per-cent box changed, to the figures shown again and painted.
#include "ui/appearance.h"
#include "ui/layout.h"
#include "ui/message.h"
#include "windows/chance_form.h"
#include "windows/chance_window.h"
#include "windows/correction_form.h"
#include "windows/correction_window.h"
#include "windows/navigator.h"
#include "windows/start_form.h"
#include "windows/start_window.h"

#include "files/date_stamp.h"
#include "window_bench_main.h"

#include <QApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace brolvax;

// n rows created with every count allowed and saved; with `corrected` also
// corrected against a result whose matches 4 and 8 are unfinished, the
// correction window left open.
bool prepare(Navigator& nav, int n, bool corrected)
{
    ui::setLayoutScale(nav.neededLayoutScale());
    nav.showStart();
    StartForm* start = nav.startWindow().controls();
    start->grundradOkButton->click();
    for (int i = 0; i < 3; ++i) {
        start->countSelectors[i]->setValue(0);
        start->countSelectors[i + 3]->setValue(13);
    }
    start->countEdit->setText(QString::number(n));
    start->createRowsButton->click();
    start->saveRowsButton->click();
    if (!corrected)
        return nav.startWindow().klaraRader() == n;
    nav.showCorrection();
    CorrectionForm* correction = nav.correctionWindow().controls();
    correction->dateEdit->setText(dateStamp(systemToday()));
    correction->loadBaseRowButton->click();
    for (int k = 0; k < kMatchCount; ++k)
        correction->resultSelectors[k]->setValue(k == 3 || k == 7 ? 0 : 1 + k % 3);
    correction->correctButton->click();
    const auto& last = nav.correctionWindow().lastCorrection();
    return last && int(last->counts.size()) == n;
}

void openChance(benchmark::State& state, bool corrected)
{
    const int n = int(state.range(0));
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    ui::setMessageHandlerForTesting([](const QString&, ui::MessageKind, const QString&) {});
    Navigator nav([] {});
    if (!prepare(nav, n, corrected))
        state.SkipWithError("the rows were not all created and corrected");
    for (auto _ : state) {
        nav.showChance();
        nav.chanceWindow().form()->repaint();
        state.PauseTiming();
        nav.chanceWindow().controls()->backButton->click();
        leaveNothingQueued();
        if (corrected && !nav.correctionWindow().isOpen())
            nav.showCorrection();
        state.ResumeTiming();
    }
    ui::setMessageHandlerForTesting({});
    QDir::setCurrent(previous);
}

void BM_OpenChance_CreatedRows(benchmark::State& state)
{
    openChance(state, false);
}

void BM_OpenChance_CorrectedRowsDuringTheRound(benchmark::State& state)
{
    openChance(state, true);
}

void BM_ChancePerCentTyped(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    ui::setMessageHandlerForTesting([](const QString&, ui::MessageKind, const QString&) {});
    Navigator nav([] {});
    if (!prepare(nav, int(state.range(0)), true))
        state.SkipWithError("the rows were not all created and corrected");
    nav.showChance();
    ChanceForm* form = nav.chanceWindow().controls();
    int step = 0;
    for (auto _ : state) {
        form->perCentBoxes[step % kMatchCount][0]->setValue(20 + step % 50);
        ++step;
        form->repaint();
    }
    ui::setMessageHandlerForTesting({});
    QDir::setCurrent(previous);
}

}  // namespace

BENCHMARK(BM_OpenChance_CreatedRows)->Arg(28)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenChance_CorrectedRowsDuringTheRound)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChancePerCentTyped)->Arg(10000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return runWindowBenchmarks(argc, argv);
}
