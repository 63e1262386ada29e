#!/usr/bin/env bash
# Starts the real program under a virtual X server, waits for its main window, saves a screenshot
# and checks that it ends cleanly: smoke.sh ZIRTA_EXECUTABLE SCREENSHOT.png
set -u
exe=${1:?zirta executable}
shot=${2:?screenshot file}
rm -f "$shot"
# The start-up window's timer shows the main window after 1.8 s; the picture is taken after 3 s,
# when the program also lists the windows it shows.
out=$(timeout 45 xvfb-run -a -s "-screen 0 1024x768x24" "$exe" --quit-after 3000 --screenshot "$shot")
status=$?
echo "$out"
if [ $status -ne 0 ]; then
    echo "zirta ended with status $status"
    exit 1
fi
if ! grep -Eq '^windows:.* Form0( |$)' <<<"$out"; then
    echo "the main window Form0 is not on screen"
    exit 1
fi
if [ ! -s "$shot" ]; then
    echo "no screenshot written to $shot"
    exit 1
fi
echo "screenshot: $shot"
