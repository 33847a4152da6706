#!/bin/sh
# Builds every test with AddressSanitizer (leaks included) and UndefinedBehaviorSanitizer into
# build-sanitize/ and runs them all. Any report fails its test. Slow: run by hand, not in CI.
set -eu
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPAVONA_SANITIZE=ON \
  -DPAVONA_BENCHMARKS=OFF >/dev/null
cmake --build build-sanitize -j"$(nproc)"
cd build-sanitize
export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1:check_initialization_order=1"
export UBSAN_OPTIONS="print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$(pwd)/../scripts/leak-suppressions.txt"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
