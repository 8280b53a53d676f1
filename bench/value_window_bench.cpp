// The window "Värde" in the real program, offscreen, over Vinstchans after
// 10000 rows were created, saved and corrected against a result with two
// matches unfinished: opening it to its figures before and during the round
// painted; and the turnover, a public box or the jackpot typed and left, to
// every figure shown again and painted.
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
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace brolvax;

// n rows created with every count allowed, saved and corrected against a
// result whose matches 4 and 8 are unfinished; Vinstchans open over the
// correction window, the round's turnover typed.
bool prepare(Navigator& nav, int n)
{
    if (!createSavedRows(nav, n, true))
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
template <typename Type> void typed(benchmark::State& state, Type type)
{
    Program program;
    if (!prepare(program.nav, int(state.range(0))))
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

}  // namespace

BENCHMARK(BM_OpenValue_CorrectedRowsDuringTheRound)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ValueTurnoverTyped)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ValueJackpotTyped)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ValuePublicBoxTyped)->Arg(10000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return runWindowBenchmarks(argc, argv);
}
