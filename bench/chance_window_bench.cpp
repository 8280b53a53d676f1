// The window "Vinstchans" in the real program, offscreen: opening it over
// the main window after 10000 rows were created, to its figures, table and
// picture painted once; opening it from the correction window after those
// rows were corrected against a result with unfinished matches; each the
// first opening after the rows were made, which works out what they are
// worth, and an opening again with the same rows, which shows what the
// window kept. And a per-cent box changed, to the figures shown again and
// painted.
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

#include <memory>

namespace {

using namespace brolvax;

// A program of its own, in a working folder of its own, with the rows of
// createSavedRows().
class PreparedProgram {
public:
    PreparedProgram(int n, bool corrected)
        : previous_(enter(dir_))
    {
        ready_ = createSavedRows(nav_, n, corrected);
    }
    ~PreparedProgram() { QDir::setCurrent(previous_); }

    Navigator& nav() { return nav_; }
    bool ready() const { return ready_; }

private:
    // The folder made the working folder before the program is made; the
    // one before it.
    static QString enter(const QTemporaryDir& dir)
    {
        const QString previous = QDir::currentPath();
        QDir::setCurrent(dir.path());
        return previous;
    }

    QTemporaryDir dir_;
    QString previous_;
    Navigator nav_ {[] {}};
    bool ready_ = false;
};

// "Tillbaka", and the window it came from open again as it was.
void leaveChance(Navigator& nav, bool corrected)
{
    nav.chanceWindow().controls()->backButton->click();
    leaveNothingQueued();
    if (corrected && !nav.correctionWindow().isOpen())
        nav.showCorrection();
}

// The first opening after the rows were made: a new program for every
// opening, made while the timing stands still.
void openChanceFirst(benchmark::State& state, bool corrected)
{
    ui::setMessageHandlerForTesting([](const QString&, ui::MessageKind, const QString&) {});
    std::unique_ptr<PreparedProgram> program;
    for (auto _ : state) {
        state.PauseTiming();
        program.reset();
        leaveNothingQueued();
        program = std::make_unique<PreparedProgram>(int(state.range(0)), corrected);
        if (!program->ready()) {
            state.SkipWithError("the rows were not all created and corrected");
            break;
        }
        state.ResumeTiming();
        program->nav().showChance();
        program->nav().chanceWindow().form()->repaint();
    }
    program.reset();
    ui::setMessageHandlerForTesting({});
}

// Openings again with the same rows.
void openChanceAgain(benchmark::State& state, bool corrected)
{
    ui::setMessageHandlerForTesting([](const QString&, ui::MessageKind, const QString&) {});
    {
        PreparedProgram program(int(state.range(0)), corrected);
        if (!program.ready())
            state.SkipWithError("the rows were not all created and corrected");
        for (auto _ : state) {
            program.nav().showChance();
            program.nav().chanceWindow().form()->repaint();
            state.PauseTiming();
            leaveChance(program.nav(), corrected);
            state.ResumeTiming();
        }
    }
    ui::setMessageHandlerForTesting({});
}

void BM_OpenChance_CreatedRows(benchmark::State& state)
{
    openChanceFirst(state, false);
}

void BM_OpenChance_CorrectedRowsDuringTheRound(benchmark::State& state)
{
    openChanceFirst(state, true);
}

void BM_OpenChanceAgain_CreatedRows(benchmark::State& state)
{
    openChanceAgain(state, false);
}

void BM_OpenChanceAgain_CorrectedRowsDuringTheRound(benchmark::State& state)
{
    openChanceAgain(state, true);
}

void BM_ChancePerCentTyped(benchmark::State& state)
{
    ui::setMessageHandlerForTesting([](const QString&, ui::MessageKind, const QString&) {});
    {
        PreparedProgram program(int(state.range(0)), true);
        if (!program.ready())
            state.SkipWithError("the rows were not all created and corrected");
        program.nav().showChance();
        ChanceForm* form = program.nav().chanceWindow().controls();
        int step = 0;
        for (auto _ : state) {
            form->perCentBoxes[step % kMatchCount][0]->setValue(20 + step % 50);
            ++step;
            form->repaint();
        }
    }
    ui::setMessageHandlerForTesting({});
}

}  // namespace

BENCHMARK(BM_OpenChance_CreatedRows)->Arg(28)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenChance_CorrectedRowsDuringTheRound)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenChanceAgain_CreatedRows)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenChanceAgain_CorrectedRowsDuringTheRound)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChancePerCentTyped)->Arg(10000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return runWindowBenchmarks(argc, argv);
}
