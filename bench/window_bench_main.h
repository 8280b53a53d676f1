#pragma once

// The main() of a benchmark program that opens the program's windows:
// offscreen unless a platform is chosen for the run, with the program's
// looks, so that what is measured is what a player's window does.

#include "ui/appearance.h"

#include <QApplication>

#include <benchmark/benchmark.h>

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
