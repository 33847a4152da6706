#!/bin/sh
# Configures and builds into build/: the given targets, or everything.
set -eu
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
if [ $# -gt 0 ]; then
  for target in "$@"; do set -- "$@" --target "$target"; shift; done
fi
cmake --build build -j"$(nproc)" "$@"
