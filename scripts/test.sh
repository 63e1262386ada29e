#!/usr/bin/env bash
# Sets up, builds and runs every test: the full build (Qt front end included), then the headless
# tests again in a build with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
jobs=$(nproc)

scripts/build.sh build
echo "== testes (build)"
ctest --test-dir build --output-on-failure --parallel "$jobs"

scripts/build.sh build-asan -DZIRTA_GUI=OFF -DZIRTA_SANITIZE=ON -DZIRTA_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=Debug
echo "== testes com sanitizers (build-asan)"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure --parallel "$jobs"
