#!/usr/bin/env bash
# The real program under a virtual X server with a window manager (openbox), acted on as a user
# would: a click on the full-screen backdrop, a click on a disabled window, the window manager's
# close, minimise and restore. After each, a window of the program that takes input must be on top
# and active (or, after a minimise, the whole program minimised, nothing left waiting on screen).
#
#   wm.sh ZIRTA_EXECUTABLE OUT_DIR
#
# Windows are told apart by their X11 role, which is their form's name. OUT_DIR gets a picture of
# the screen after each action when ImageMagick's "import" is there. Exits 77 (skipped) when a
# tool it needs is not installed.
set -u
exe=${1:?zirta executable}
out=${2:?folder for the pictures}

for tool in xvfb-run openbox xdotool xprop; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "skipped: $tool is not installed"
        exit 77
    fi
done
if [ -z "${ZIRTA_WM_INSIDE:-}" ]; then
    exec env ZIRTA_WM_INSIDE=1 xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi

mkdir -p "$out"
rm -f "$out"/*.png
pids=()
cleanup() {
    local p
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
    wait 2>/dev/null
}
trap cleanup EXIT

shot=0
picture() { # picture NAME: the screen as the user sees it now
    shot=$((shot + 1))
    command -v import >/dev/null 2>&1 && import -window root "$out/$(printf %02d "$shot")-$1.png" 2>/dev/null
    return 0
}

# Polls CONDITION (a shell command) every 0.05 s for at most 10 s.
poll() {
    local end=$((SECONDS + 10))
    while [ "$SECONDS" -le "$end" ]; do
        eval "$1" && return 0
        sleep 0.05
    done
    return 1
}

ids() { xprop -root "$1" 2>/dev/null | sed -n 's/.*# //p' | tr -d ','; }
role() { xprop -id "$1" WM_WINDOW_ROLE 2>/dev/null | sed -n 's/.*= "\(.*\)"/\1/p'; }
# The window of a form (its role), among the windows the window manager manages.
win() {
    local w
    for w in $(ids _NET_CLIENT_LIST); do
        [ "$(role "$w")" = "$1" ] && { echo "$w"; return 0; }
    done
    return 1
}
# The program's windows bottom to top as ROLE (on screen) or ROLE- (minimised).
stacking() {
    local w s=""
    for w in $(ids _NET_CLIENT_LIST_STACKING); do
        s+=" $(xprop -id "$w" WM_WINDOW_ROLE WM_STATE 2>/dev/null |
               sed -n 's/^WM_WINDOW_ROLE(STRING) = "\(.*\)"/\1/p; s/^WM_WINDOW_ROLE:.*/?/p;
                       s/.*window state: Iconic/-/p' | tr -d '\n')"
    done
    echo "${s# }"
}
top() { stacking | tr ' ' '\n' | grep -v -- '-$' | tail -n 1; }
active() { role "$(ids _NET_ACTIVE_WINDOW)"; }
onTop() { [ "$(top)" = "$1" ] && [ "$(active)" = "$1" ]; }
allMinimised() { [ -n "$(stacking)" ] && [ -z "$(stacking | tr ' ' '\n' | grep -v -- '-$')" ]; }

failures=0
check() { # check DESCRIPTION CONDITION
    if poll "$2"; then
        echo "ok: $1 [$(stacking); active $(active)]"
    else
        echo "FAILED: $1 [$(stacking); active $(active)]"
        failures=$((failures + 1))
    fi
}
expectTop() { check "$2: $1 on top and active" "onTop $1"; picture "$3"; }
expectMinimised() { check "$1: the whole program minimised" allMinimised; picture "$2"; }

# A click at X Y on a window of the program that takes no input (the backdrop, a disabled window).
# The window manager activates it, then the program activates the window in front again: returns
# once the active window has changed twice (a property change each, seen by xprop -spy), so that
# the next action does not overtake the program's answer to this one.
clickAside() { # clickAside X Y
    local log=$out/active.log spy
    : >"$log"
    xprop -spy -root _NET_ACTIVE_WINDOW >"$log" 2>/dev/null &
    spy=$!
    poll '[ -s "$log" ]' # it has read the property once: it is listening
    xdotool mousemove "$1" "$2" click 1
    poll '[ "$(wc -l <"$log")" -ge 3 ]' || echo "the active window did not change twice"
    kill "$spy" 2>/dev/null
    wait "$spy" 2>/dev/null
    rm -f "$log"
}
dropDownOpen() {
    local w
    for w in $(xdotool search --onlyvisible --class zirta 2>/dev/null); do
        xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q DROPDOWN_MENU && return 0
    done
    return 1
}
# The first entry of the main window's menu bar opened by a click, then keys.
menu() {
    local id
    id=$(win Form0) || return 1
    xdotool mousemove --window "$id" 40 10 click 1
    poll dropDownOpen || return 1
    xdotool key "$@"
}

openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
if ! poll '[ -n "$(ids _NET_SUPPORTING_WM_CHECK)" ]'; then
    echo "the window manager did not start"
    exit 1
fi
"$exe" --quit-after 120000 >/dev/null 2>"$out/zirta.err" &
pids+=($!)

# At start the material dialog stands on the backdrop, in front of the main window.
expectTop FormAviso "start" start
clickAside 10 10
expectTop FormAviso "a click on the backdrop around the material dialog" backdrop-click-dialog
xdotool key alt+o
expectTop Form0 "its OK" main-window

# The help index disables the main window.
menu Left u
expectTop Form0Help "Ajuda > Ajuda do ZIRTA" help-index
clickAside 10 200
expectTop Form0Help "a click on the disabled main window" disabled-click
xdotool windowminimize "$(win Form0Help)"
expectMinimised "the help index minimised" help-minimised
xdotool windowactivate "$(win Form0Help)"
expectTop Form0Help "the help index restored" help-restored
xdotool key alt+F4
expectTop Form0 "the help index closed from its title bar" help-closed

# A module window on the backdrop.
menu Down Return
expectTop Form20 "Lajes macicas > Flexao simples" module
clickAside 10 10
expectTop Form20 "a click on the backdrop around the module window" backdrop-click-module
xdotool windowminimize "$(win Form20)"
expectMinimised "the module window minimised" module-minimised
xdotool windowactivate "$(win Form20)"
expectTop Form20 "the module window restored" module-restored

if [ "$failures" -ne 0 ]; then
    echo "$failures failed; pictures in $out"
    exit 1
fi
echo "pictures in $out"
