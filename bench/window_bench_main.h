#pragma once

// The main() of a benchmark program that opens the program's windows:
// offscreen unless a platform is chosen for the run, with the program's
// looks, so that what is measured is what a player's window does.

#include "ui/appearance.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>

#include <benchmark/benchmark.h>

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
