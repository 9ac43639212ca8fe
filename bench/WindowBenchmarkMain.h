#pragma once

// The main of a benchmark over the real windows on the offscreen platform: the application object
// first, then the fixture opened once; the benchmarks reach it through the pointer given, which
// is cleared again before the fixture goes.

#include "TApplication.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>

// Fixture is made after the application object and has `bool open()`.
template <typename Fixture>
int runWindowBenchmarks(int argc, char** argv, Fixture*& opened, const char* whyNotOpened)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    TApplication application(argc, argv);
    // The recovery copies of what the benchmarks edit go to a folder of their own, never among
    // the user's, where the next start of the editor would offer them.
    const QTemporaryDir state;
    qputenv("XDG_STATE_HOME", QFile::encodeName(state.path()));
    auto fixture = std::make_unique<Fixture>();
    if (!fixture->open()) {
        std::fprintf(stderr, "%s\n", whyNotOpened);
        return 1;
    }
    opened = fixture.get();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    opened = nullptr;
    return 0;
}

// The wall-clock time of one piece of work, for benchmarks that time only part of an iteration.
template <typename Work>
double secondsOf(Work&& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
