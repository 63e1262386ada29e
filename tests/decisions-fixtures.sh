#!/usr/bin/env bash
# The decisions check (decisions.sh) run on small files: each file whose first line reads
# "<!-- finds: TEXT -->" holds an entry planted twice, and the check must fail (exit 1) naming it
# with TEXT; every other file holds each entry once, and the check must pass.
set -u
check=${1:?decisions check}
dir=${2:?folder of decision files}
status=0
for file in "$dir"/*.md; do
    name=$(basename "$file")
    output=$(bash "$check" "$file")
    code=$?
    expected=$(sed -n '1s/^<!-- finds: \(.*\) -->$/\1/p' "$file")
    if [ -n "$expected" ]; then
        if [ $code -ne 1 ] || ! grep -qF -- "$expected" <<<"$output"; then
            echo "$name: the check should fail (exit 1) naming $expected; it exited $code with:"
            echo "$output" | sed 's/^/  /'
            status=1
        fi
    elif [ $code -ne 0 ]; then
        echo "$name: the check should pass; it exited $code with:"
        echo "$output" | sed 's/^/  /'
        status=1
    fi
done
[ $status -eq 0 ] && echo "the decisions check finds every planted entry and passes the others"
exit $status
