#pragma once

// The main() of a benchmark program that opens the program's windows:
// offscreen unless a platform is chosen for the run, with the program's
// looks, so that what is measured is what a player's window does. And the
// opening of the main window they share: the same rows and the same day at
// every run.

#include "files/date_stamp.h"
#include "generation/random_source.h"
#include "ui/appearance.h"
#include "ui/layout.h"
#include "windows/correction_form.h"
#include "windows/correction_window.h"
#include "windows/navigator.h"
#include "windows/start_form.h"
#include "windows/start_window.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDate>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <benchmark/benchmark.h>

#include <memory>

// The day the window benchmarks save and correct on.
inline QDate benchmarkDay()
{
    return QDate(2024, 6, 1);
}

// Opens the main window at the program's layout scale with a random source
// of a fixed seed: the opening seeds the window's own source from the
// clock, and about 3 in 1000 of those seeds stop a run of 10000 rows early
// at the duplicate stop. The engine put in its place is the program's own,
// so the runs draw as fast as the program's; it is handed back, to be
// seeded again. Both windows that write files keep one day, so a run over
// midnight corrects what it saved.
constexpr std::uint64_t kBenchmarkSeed = 20240601;
inline brolvax::EngineRandomSource& openStartSeeded(brolvax::Navigator& nav)
{
    brolvax::ui::setLayoutScale(nav.neededLayoutScale());
    nav.startWindow().setClockForTesting(benchmarkDay);
    nav.correctionWindow().setClockForTesting(benchmarkDay);
    nav.showStart();
    auto random = std::make_unique<brolvax::EngineRandomSource>(kBenchmarkSeed);
    brolvax::EngineRandomSource& seeded = *random;
    nav.startWindow().setRandomSourceForTesting(std::move(random));
    return seeded;
}

// n rows created with every count allowed and saved, on the seeded main
// window; with `corrected` also corrected against a result whose matches 4
// and 8 are unfinished, the correction window left open.
inline bool createSavedRows(brolvax::Navigator& nav, int n, bool corrected)
{
    using namespace brolvax;
    openStartSeeded(nav);
    StartForm* start = nav.startWindow().controls();
    start->grundradOkButton->click();
    for (int i = 0; i < 3; ++i) {
        start->countSelectors[i]->setValue(0);
        start->countSelectors[i + 3]->setValue(kMatchCount);
    }
    start->countEdit->setText(QString::number(n));
    start->createRowsButton->click();
    start->saveRowsButton->click();
    if (!corrected)
        return nav.startWindow().klaraRaderForTesting() == n;
    nav.showCorrection();
    CorrectionForm* correction = nav.correctionWindow().controls();
    correction->dateEdit->setText(dateStamp(benchmarkDay()));
    correction->loadBaseRowButton->click();
    for (int k = 0; k < kMatchCount; ++k)
        correction->resultSelectors[k]->setValue(k == 3 || k == 7 ? 0 : 1 + k % 3);
    correction->correctButton->click();
    const auto& last = nav.correctionWindow().lastCorrection();
    return last && int(last->counts.size()) == n;
}

// Delivers every event the last iteration posted, the deletion of the
// closed forms among them. Outside an event loop sendPostedEvents() keeps
// DeferredDelete back, and events left queued would pile up from iteration
// to iteration, each new one posted slower than the last.
inline void leaveNothingQueued()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

inline int runWindowBenchmarks(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    brolvax::ui::applyAppearance();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
