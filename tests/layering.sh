#!/usr/bin/env bash
# Checks the include rules between layers. Exits non-zero with the offending lines.
set -u
src=${1:?source folder}
status=0
report() { echo "$1"; echo "$2" | sed 's/^/  /'; status=1; }

qt=$(grep -rnE '^\s*#\s*include\s*<Q' "$src" --include='*.h' --include='*.cpp' \
     | grep -v "^$src/qtbridge/" | grep -v "^$src/main.cpp:")
[ -n "$qt" ] && report "Qt include outside src/qtbridge and src/main.cpp:" "$qt"

core_dirs=$(find "$src" -type d -name core; echo "$src/shared")
pure=$(for d in $core_dirs; do
         [ -d "$d" ] && grep -rnE '^\s*#\s*include\s*"(toolkit|app|files|report|qtbridge|scenario|program)/|^\s*#\s*include\s*"[^"]*/windows/|^\s*#\s*include\s*"[^"]*/reports/' "$d"
       done)
[ -n "$pure" ] && report "Toolkit or window include in a core or in src/shared:" "$pure"

tk=$(grep -rnE '^\s*#\s*include\s*"(app|files|report|beams|columns|frames|slabs|qtbridge|scenario|program|shared)/' "$src/toolkit" 2>/dev/null)
[ -n "$tk" ] && report "The toolkit depends on nothing of ours:" "$tk"

[ $status -eq 0 ] && echo "layering rules hold"
exit $status
