#!/usr/bin/env bash
# Sets up, builds and runs every test: the full build (Qt front end included), then the headless
# tests again in a build with AddressSanitizer and UndefinedBehaviorSanitizer, then the random
# user (zirta-explore) on that build with a few fixed seeds, and last the random user through the Qt
# front end on the full build.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
jobs=$(nproc)

# Both builds treat a compiler warning as an error, so that a new warning fails here. The full build
# is the plain one a user gets (every option at its default but the warnings): each file compiled on
# its own, so that a file that leans on another file's include or declaration fails here. The
# sanitizer build compiles each folder as one file, so that two files of a folder that define one
# internal name fail here; the Qt front end's folders, which the headless build has not, are compiled
# as one file a second time in the full build (ZIRTA_UNITY_CHECK). The pictures' tool (the target
# `screens`, built on demand) is built too.
scripts/build.sh build -DZIRTA_WERROR=ON -DZIRTA_UNITY_BUILD=OFF "-DZIRTA_UNITY_CHECK=src/qtbridge;tests/qtbridge"
cmake --build build --parallel "$jobs" --target zirta-screens
echo "== testes (build)"
ctest --test-dir build --output-on-failure --parallel "$jobs"

scripts/build.sh build-asan -DZIRTA_WERROR=ON -DZIRTA_UNITY_BUILD=ON -DZIRTA_GUI=OFF -DZIRTA_SANITIZE=ON -DZIRTA_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=Debug
echo "== testes com sanitizers (build-asan)"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure --parallel "$jobs"

# The random user on that build with fixed seeds, so that a failure here replays the same way on any
# machine (the finding's scenario is printed and written into build-asan/soak/). Sized to about two
# and a half minutes on two cores (50000 actions a seed took five, with the continuous beams' diagrams
# placed in fans); scripts/soak.sh with its defaults is the long soak.
scripts/soak.sh --build build-asan --seeds 1-4 --actions 25000 --jobs 4

# The random user through the Qt front end (off screen) on the full build, with fixed seeds: after
# every action the windows show what the model holds, and a share of the keys and clicks go in
# through Qt. About a minute on two cores.
scripts/soak.sh --build build --qt --seeds 1-2 --actions 150000 --jobs 2
