#!/usr/bin/env bash
# Starts the real program under a virtual X server, waits for its main window, saves a screenshot
# and checks that it ends cleanly: smoke.sh ZIRTA_EXECUTABLE SCREENSHOT.png
set -u
exe=${1:?zirta executable}
shot=${2:?screenshot file}
# The start-up window's timer shows the main window 1.8 s after it is shown; the program lists the
# windows it shows and takes the picture when --quit-after ends it. On a loaded machine the start-up
# window may come late, and the main window after the moment asked: the program is run again with
# twice the time, up to 48 s, so that what is judged is the main window shown, not the machine's
# speed. A run that fails, or whose main window never shows, fails the test.
for ms in 3000 6000 12000 24000 48000; do
    rm -f "$shot"
    out=$(timeout $((ms / 1000 + 60)) xvfb-run -a -s "-screen 0 1024x768x24" "$exe" --quit-after "$ms" --screenshot "$shot")
    status=$?
    echo "$out"
    if [ $status -ne 0 ]; then
        echo "zirta ended with status $status"
        exit 1
    fi
    grep -Eq '^windows:.* Form0( |$)' <<<"$out" && break
    echo "the main window Form0 is not on screen after $ms ms"
done
if ! grep -Eq '^windows:.* Form0( |$)' <<<"$out"; then
    echo "the main window Form0 is not on screen"
    exit 1
fi
if [ ! -s "$shot" ]; then
    echo "no screenshot written to $shot"
    exit 1
fi
echo "screenshot: $shot"
