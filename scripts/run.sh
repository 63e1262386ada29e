#!/usr/bin/env bash
# Sets up, builds the program alone (not the tests nor the benchmarks) and starts it in the folder it
# was started from; started from inside the source tree, it starts in the user's home folder, so that
# the files the user saves never land in the repository.
set -euo pipefail
here=$(pwd -P)
cd "$(dirname "$0")/.."
top=$(pwd -P)
scripts/deps.sh
cmake -S . -B build -G Ninja >/dev/null
cmake --build build --parallel "$(nproc)" --target zirta
case "$here/" in
  "$top/"*) here=${HOME:-/} ;;
esac
cd "$here"
exec "$top/build/bin/zirta" "$@"
