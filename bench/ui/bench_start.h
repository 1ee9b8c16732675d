#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <benchmark/benchmark.h>

namespace treasure::bench {

// Offscreen unless the caller chose a platform: the figures must not need a display.
// Before the application is made.
inline void ChooseOffscreenPlatform() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// Google Benchmark takes its flags from what the application left of the arguments;
// false when any is left that neither knows.
inline bool InitializeBenchmarks(int &argc, char **argv) {
    benchmark::Initialize(&argc, argv);
    return !benchmark::ReportUnrecognizedArguments(argc, argv);
}

} // namespace treasure::bench
