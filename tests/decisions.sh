#!/usr/bin/env bash
# Each decision stands once, in its latest words: no section of the decisions (a "##" heading, or a
# "###" heading inside it) holds two entries of one title ("- **Title.**", letter case and the
# closing point aside). Exits non-zero with the titles found twice and the lines they stand on.
set -u
file=${1:?decisions file}
[ -r "$file" ] || { echo "cannot read $file"; exit 2; }

found=$(awk '
    /^##+ / { section = $0; next }
    /^- \*\*/ {
        title = $0
        sub(/^- \*\*/, "", title)
        sub(/\*\*.*/, "", title)
        sub(/[.:]$/, "", title)
        key = section SUBSEP tolower(title)
        if (key in first)
            printf "%s: \"%s\" at lines %d and %d\n", section, title, first[key], NR
        else
            first[key] = NR
    }
' "$file")

if [ -n "$found" ]; then
    echo "Entries of one title twice in one section of $file:"
    echo "$found" | sed 's/^/  /'
    exit 1
fi
echo "every entry of $file stands once in its section"
