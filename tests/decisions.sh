#!/usr/bin/env bash
# Each decision stands once, in its latest words. An entry is a line "- ..." at the margin with the
# indented lines under it. Exits 1, naming the entries and the lines they stand on, where
#  - two entries anywhere in the file read the same word for word (line breaks and runs of blanks
#    aside): a copy an edit or a merge left behind, in one section or in two;
#  - one section (a "##" heading with every "###" heading inside it) holds two entries of one title
#    ("- **Title.**", letter case and the closing point or colon aside), under one sub-heading or two.
# One title in two sections is two decisions: each module's own "Core", "Windows" and "Report".
set -u
file=${1:?decisions file}
[ -r "$file" ] || { echo "cannot read $file"; exit 2; }

found=$(awk '
    # The entry read so far ends: its text, blanks squeezed, is compared with every entry before it.
    function endEntry(    text) {
        if (!start)
            return
        text = entry
        gsub(/[ \t]+/, " ", text)
        sub(/^ /, "", text)
        sub(/ $/, "", text)
        if (text in firstText)
            printf "one entry twice, word for word: lines %d and %d\n", firstText[text], start
        else
            firstText[text] = start
        start = 0
    }
    /^## / { endEntry(); section = $0; heading = $0; next }
    /^#/ { endEntry(); heading = $0; next }
    /^- / {
        endEntry()
        start = NR
        entry = $0
        if ($0 ~ /^- \*\*/) {
            title = $0
            sub(/^- \*\*/, "", title)
            sub(/\*\*.*/, "", title)
            sub(/[.:]$/, "", title)
            key = section SUBSEP tolower(title)
            if (key in firstTitle)
                printf "%s: \"%s\" at lines %d (%s) and %d (%s)\n", section, title, firstTitle[key],
                       firstHeading[key], NR, heading
            else {
                firstTitle[key] = NR
                firstHeading[key] = heading
            }
        }
        next
    }
    /^[ \t]+[^ \t]/ { if (start) entry = entry " " $0; next }
    /^[ \t]*$/ { next }
    { endEntry() }
    END { endEntry() }
' "$file")

if [ -n "$found" ]; then
    echo "Entries that stand twice in $file:"
    echo "$found" | sed 's/^/  /'
    exit 1
fi
echo "every entry of $file stands once"
