#!/bin/sh
# Builds one fuzz target with clang (into build-fuzz/) and runs it for SECONDS:
#   scripts/fuzz.sh document_round_trip|window_sequence|template_import|png_halved_read SECONDS [options...]
# The corpus starts from the sample skin's pages (exported as templates for template_import) and
# grows in build-fuzz/corpus/TARGET; an input that fails is written to build-fuzz/findings/TARGET/.
# Run niced on a shared machine.
set -eu
if [ $# -lt 2 ]; then
  echo "usage: $0 TARGET SECONDS [libFuzzer options...]" >&2
  exit 2
fi
target=$1
seconds=$2
shift 2
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh --fuzz
cmake -S . -B build-fuzz -DPAVONA_FUZZ=ON -DBUILD_TESTING=OFF -DPAVONA_BENCHMARKS=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target "fuzz_$target" pavona-fuzz-seeds

corpus=build-fuzz/corpus/$target
findings=build-fuzz/findings/$target
if [ ! -d "$corpus" ]; then
  mkdir -p "$corpus"
  build-fuzz/fuzz/pavona-fuzz-seeds "$corpus" "$target"
fi
mkdir -p "$findings"
export QT_QPA_PLATFORM=offscreen
export LSAN_OPTIONS="suppressions=$(pwd)/scripts/leak-suppressions.txt"
dictionary=fuzz/skin.dict
if [ "$target" = png_halved_read ]; then
  dictionary=fuzz/png.dict
fi
exec "build-fuzz/fuzz/fuzz_$target" -max_total_time="$seconds" -dict="$dictionary" \
  -artifact_prefix="$findings/" "$@" "$corpus"
