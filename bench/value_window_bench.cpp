// The window "Värde" in the real program, offscreen, over Vinstchans after
// 10000 rows were created, saved and corrected against a result with two
// matches unfinished: opening it to its figures before and during the round
// painted; and the turnover, a public box or the jackpot typed and left, to
// every figure shown again and painted. For 10000 created rows: a public box
// typed, to the figures, the rows by value and the picture painted; and
// "Behåll raderna" keeping half of them, to Vinstchans and Värde shown again.
#include "ui/layout.h"
#include "ui/message.h"
#include "windows/chance_window.h"
#include "windows/correction_form.h"
#include "windows/correction_window.h"
#include "windows/navigator.h"
#include "windows/start_form.h"
#include "windows/start_window.h"
#include "windows/value_form.h"
#include "windows/value_window.h"

#include "files/date_stamp.h"
#include "window_bench_main.h"

#include <QDir>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace brolvax;

// n rows created with every count allowed, saved and corrected against a
// result whose matches 4 and 8 are unfinished; Vinstchans open over the
// correction window, the round's turnover typed.
bool prepare(Navigator& nav, int n, bool corrected = true)
{
    if (!createSavedRows(nav, n, corrected))
        return false;
    nav.round().turnoverText = QStringLiteral("25000000");
    nav.showChance();
    return true;
}

// A program in a working folder of its own, for one benchmark.
struct Program {
    QTemporaryDir dir;
    QString previous = QDir::currentPath();
    Navigator nav {[] {}};

    Program()
    {
        QDir::setCurrent(dir.path());
        ui::setMessageHandlerForTesting([](const QString&, ui::MessageKind, const QString&) {});
    }
    ~Program()
    {
        ui::setMessageHandlerForTesting({});
        QDir::setCurrent(previous);
    }
};

void BM_OpenValue_CorrectedRowsDuringTheRound(benchmark::State& state)
{
    Program program;
    if (!prepare(program.nav, int(state.range(0))))
        state.SkipWithError("the rows were not all created and corrected");
    for (auto _ : state) {
        program.nav.showValue();
        program.nav.valueWindowForTesting().form()->repaint();
        state.PauseTiming();
        program.nav.valueWindowForTesting().controls()->backButton->click();
        leaveNothingQueued();
        state.ResumeTiming();
    }
}

// What is typed into a box, then the box left: every figure again.
template <typename Type> void typed(benchmark::State& state, Type type, bool corrected = true)
{
    Program program;
    if (!prepare(program.nav, int(state.range(0)), corrected))
        state.SkipWithError("the rows were not all created and corrected");
    program.nav.showValue();
    ValueForm* form = program.nav.valueWindowForTesting().controls();
    int step = 0;
    for (auto _ : state) {
        type(form, step++);
        form->repaint();
    }
}

void BM_ValueTurnoverTyped(benchmark::State& state)
{
    typed(state, [](ValueForm* form, int step) {
        form->turnoverBox->setText(QString::number(20'000'000 + step % 7 * 1'000'000));
        emit form->turnoverBox->editingFinished();
    });
}

void BM_ValueJackpotTyped(benchmark::State& state)
{
    typed(state, [](ValueForm* form, int step) {
        form->jackpotBox->setText(QString::number(step % 5 * 1'000'000));
        emit form->jackpotBox->editingFinished();
    });
}

void BM_ValuePublicBoxTyped(benchmark::State& state)
{
    typed(state, [](ValueForm* form, int step) {
        form->publicBoxes[step % kMatchCount][0]->setValue(20 + step % 50);
    });
}

void BM_ValuePublicBoxTyped_CreatedRows(benchmark::State& state)
{
    typed(
        state,
        [](ValueForm* form, int step) { form->publicBoxes[step % kMatchCount][0]->setValue(20 + step % 50); },
        false);
}

// Half the rows kept, then (untimed) taken back with Ctrl+Z for the next round.
void BM_KeepBestRows(benchmark::State& state)
{
    Program program;
    const int n = int(state.range(0));
    if (!prepare(program.nav, n, false))
        state.SkipWithError("the rows were not all created");
    program.nav.showValue();
    ValueWindow& value = program.nav.valueWindowForTesting();
    ValueForm* form = value.controls();
    for (auto _ : state) {
        form->keepBox->setValue(n / 2);
        form->keepButton->click();
        form->repaint();
        state.PauseTiming();
        if (program.nav.startWindow().klaraRaderForTesting() != n / 2)
            state.SkipWithError("the best half was not kept");
        value.takeBackStepForTesting();
        leaveNothingQueued();
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(BM_OpenValue_CorrectedRowsDuringTheRound)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ValueTurnoverTyped)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ValueJackpotTyped)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ValuePublicBoxTyped)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ValuePublicBoxTyped_CreatedRows)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeepBestRows)->Arg(10000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return runWindowBenchmarks(argc, argv);
}
