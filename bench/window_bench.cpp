// The click on "Skapa  rader" in the real main window, offscreen: from the
// click to the filled list with 10000 rows, the list painted once.
#include "ui/appearance.h"
#include "ui/layout.h"
#include "ui/message.h"
#include "windows/navigator.h"
#include "windows/start_form.h"
#include "windows/start_window.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

#include <benchmark/benchmark.h>

namespace {

void BM_CreateRowsClick(benchmark::State& state)
{
    brolvax::ui::setMessageHandlerForTesting([](const QString&) {});
    brolvax::Navigator nav([] {});
    brolvax::ui::setLayoutScale(nav.neededLayoutScale());
    nav.showStart();
    brolvax::StartForm* form = nav.startWindow().controls();
    form->grundradOkButton->click();
    // Every count allowed, so the run makes all the rows it is asked for.
    for (int i = 0; i < 3; ++i) {
        form->countSelectors[i]->setValue(0);
        form->countSelectors[i + 3]->setValue(13);
    }
    form->countEdit->setText(QString::number(state.range(0)));
    for (auto _ : state) {
        form->createRowsButton->click();
        form->rowList->repaint();
        benchmark::DoNotOptimize(form->rowList->count());
    }
    if (form->rowList->count() != state.range(0))
        state.SkipWithError("the list does not hold the requested rows");
    brolvax::ui::setMessageHandlerForTesting({});
}
BENCHMARK(BM_CreateRowsClick)->Arg(28)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // Measured offscreen unless a platform is chosen for the run.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    brolvax::ui::applyAppearance();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
