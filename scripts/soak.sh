#!/usr/bin/env bash
# A long soak of the random user (zirta-explore): seeds run in parallel on one build, each for a number
# of actions; each seed's finding is printed with its replay, and the soak fails on any.
#
#   scripts/soak.sh [--build DIR] [--seeds FIRST-LAST] [--actions M] [--jobs J] [--qt]
#
# --build build (the default) is the release build; --build build-asan is the sanitizer build
# (AddressSanitizer and UndefinedBehaviorSanitizer, leaks included). A build folder that does not exist
# yet is configured as scripts/test.sh configures it; then only the random user is built. Defaults:
# seeds 1-16, 4000000 actions a seed, as many seeds at once as the machine has cores. Logs and
# replays go to DIR/soak/: zirta-explore-seed-N.log, and for a finding zirta-explore-seed-N.scn (the
# last actions; the whole run in zirta-explore-seed-N-full.scn), which
# `DIR/bin/zirta-explore --replay FILE` runs again with the same checks. --qt runs the random user with
# the Qt front end attached (zirta-explore --qt: off screen, on a build with the Qt front end, the
# release build); its logs and replays go to DIR/soak-qt/, replayed by `zirta-explore --qt --replay FILE`.
set -euo pipefail
cd "$(dirname "$0")/.."

dir=build
seeds=1-16
actions=4000000
jobs=$(nproc)
qt=
while [ $# -gt 0 ]; do
  case "$1" in
    --build) dir=$2; shift 2 ;;
    --seeds) seeds=$2; shift 2 ;;
    --actions) actions=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    --qt) qt=--qt; shift ;;
    *) echo "uso: scripts/soak.sh [--build DIR] [--seeds PRIMEIRA-ÚLTIMA] [--actions M] [--jobs J] [--qt]" >&2; exit 2 ;;
  esac
done
first=${seeds%-*}
last=${seeds#*-}

if [ ! -f "$dir/CMakeCache.txt" ]; then
  scripts/deps.sh
  case "$dir" in
    *asan*) cmake -S . -B "$dir" -G Ninja -DZIRTA_GUI=OFF -DZIRTA_SANITIZE=ON -DZIRTA_BENCHMARKS=OFF \
              -DCMAKE_BUILD_TYPE=Debug >/dev/null ;;
    *) cmake -S . -B "$dir" -G Ninja >/dev/null ;;
  esac
fi
out="$dir/soak${qt:+-qt}"
mkdir -p "$out"
if ! cmake --build "$dir" --parallel "$(nproc)" --target zirta-explore > "$out/build.log" 2>&1; then
  cat "$out/build.log"
  exit 1
fi
export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

echo "== usuário aleatório${qt:+ pela interface Qt}: sementes $first a $last, $actions ações cada, $jobs de cada vez ($dir)"
start=$SECONDS
# One seed: its log, then a line "seed N status" for the summary.
run_seed() {
  local seed=$1
  local status=0
  "$dir/bin/zirta-explore" $qt --seed "$seed" --actions "$actions" --scenarios tests/scenarios --out "$out" \
    > "$out/zirta-explore-seed-$seed.log" 2>&1 || status=$?
  echo "seed $seed $status"
}
export -f run_seed
export dir actions out qt
results=$(seq "$first" "$last" | xargs -P "$jobs" -I{} bash -c 'run_seed {}')

failed=0
for seed in $(seq "$first" "$last"); do
  status=$(awk -v s="$seed" '$2 == s { print $3 }' <<<"$results")
  log="$out/zirta-explore-seed-$seed.log"
  if [ "$status" = "0" ]; then
    echo "semente $seed: $(tail -n 1 "$log" | sed 's/^zirta-explore: seed [0-9]*, //')"
  else
    failed=1
    echo "semente $seed: ACHADO (saída $status)"
    grep -v -E ' program starts$' "$log" || true
  fi
done
echo "== $((SECONDS - start)) s"
exit "$failed"
