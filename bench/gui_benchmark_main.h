// The main of the benchmarks that build pages: label sizes need fonts, hence a GUI
// application; no window is shown.
#pragma once

#include <benchmark/benchmark.h>

#include <QGuiApplication>

inline int RunGuiBenchmarks(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
