#!/usr/bin/env bash
# Line coverage of the headless program, per area and per layer, for one run of the scenario files
# or of the random user. A tool to look with: no test checks its figures.
#
#   scripts/coverage.sh scenarios                        every scenario file of tests/scenarios
#   scripts/coverage.sh explore --actions N SEED...      zirta-explore with each seed (3 at a time)
#
# It builds the headless program with gcov counters into build-cov/ (or $ZIRTA_COV_DIR), zeroes
# the counters, runs, and prints the table (gcovr from Debian, installed when missing). The table
# is also written to <build dir>/coverage-<what>.txt.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
dir=${ZIRTA_COV_DIR:-build-cov}

usage() {
  sed -n '2,8p' "$0" | sed 's/^# \{0,1\}//'
  exit 2
}
[ $# -ge 1 ] || usage
what=$1; shift
actions=1000000
seeds=()
case "$what" in
  scenarios) [ $# -eq 0 ] || usage ;;
  explore)
    while [ $# -gt 0 ]; do
      case "$1" in
        --actions) [ $# -ge 2 ] || usage; actions=$2; shift 2 ;;
        --seed) [ $# -ge 2 ] || usage; seeds+=("$2"); shift 2 ;;
        *) seeds+=("$1"); shift ;;
      esac
    done
    [ ${#seeds[@]} -gt 0 ] || seeds=(1) ;;
  *) usage ;;
esac

scripts/deps.sh
if ! command -v gcovr >/dev/null; then
  echo "Instalando: gcovr"
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends gcovr
fi

cmake -S . -B "$dir" -G Ninja -DZIRTA_GUI=OFF -DZIRTA_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS="--coverage -O0" -DCMAKE_EXE_LINKER_FLAGS="--coverage" >/dev/null
cmake --build "$dir" --parallel 3 --target zirta-scenario zirta-explore
find "$dir" -name '*.gcda' -delete

export ZIRTA_DATA_DIR="$root/data"
if [ "$what" = scenarios ]; then
  label=scenarios
  mapfile -t files < <(find tests/scenarios -name '*.scn' | sort)
  "$dir/bin/zirta-scenario" "${files[@]}" | tail -n 1
else
  label="explore-$(IFS=-; echo "${seeds[*]}")-$actions"
  # Three at a time: the counters of runs that end together are merged under a file lock.
  running=0
  for seed in "${seeds[@]}"; do
    # Progress goes to a log; the last line says "no finding" or names the finding (its replay in $dir).
    "$dir/bin/zirta-explore" --seed "$seed" --actions "$actions" --out "$dir" 2>"$dir/zirta-explore-seed-$seed.log" |
      sed -n 1p &
    running=$((running + 1))
    if [ "$running" -ge 3 ]; then wait -n || true; running=$((running - 1)); fi
  done
  wait || true
fi

json="$dir/coverage-$label.json"
gcovr -r "$root" --object-directory "$dir" -j 3 --filter "$root/src/" --json-summary "$json" "$dir/src" >/dev/null
python3 - "$json" "$label" <<'EOF' | tee "$dir/coverage-$label.txt"
import json, sys
from collections import defaultdict

files = json.load(open(sys.argv[1]))["files"]
areas, layers, parts = defaultdict(lambda: [0, 0]), defaultdict(lambda: [0, 0]), defaultdict(lambda: [0, 0])
structural = {"beams", "columns", "frames", "slabs"}
# The test tools are not the program.
tools = {"scenario", "explore", "qtbridge"}
layer_of = {"core": "core", "windows": "windows", "reports": "reports",
            "shared": "core", "app": "windows", "program": "windows", "report": "reports", "files": "files",
            "toolkit": "toolkit"}
total = [0, 0]
for f in files:
    parts_of_path = f["filename"].split("/")
    if parts_of_path[0] == "src":
        parts_of_path = parts_of_path[1:]
    area = parts_of_path[0] if len(parts_of_path) > 1 else "main"
    if area in tools:
        continue
    sub = parts_of_path[1] if area in structural and len(parts_of_path) > 2 else None
    layer = layer_of.get(sub if sub else area, "windows")
    n, c = f["line_total"], f["line_covered"]
    for table, key in ((areas, area), (layers, layer)):
        table[key][0] += n
        table[key][1] += c
    if sub:
        parts[area + "/" + sub][0] += n
        parts[area + "/" + sub][1] += c
    total[0] += n
    total[1] += c

def row(name, nc):
    n, c = nc
    print(f"  {name:<18}{c:>8}{n:>8}{(100.0 * c / n if n else 0):>8.1f} %")

print(f"Line coverage, {sys.argv[2]} (covered, lines, %)")
print("area")
for k in sorted(areas):
    row(k, areas[k])
print("area/layer")
for k in sorted(parts):
    row(k, parts[k])
print("layer (core: */core and shared; windows: */windows, app and program; reports: */reports and report)")
for k in ("core", "windows", "reports", "files", "toolkit"):
    row(k, layers[k])
row("total", total)
EOF
