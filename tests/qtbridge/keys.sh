#!/usr/bin/env bash
# The real program under a virtual X server with a window manager (openbox): after a window that
# disabled a module window goes away, the module window takes keys again in the control the model
# holds the focus on. Circular slab: "Voltar" on the result window, then Enter opens it again.
# Tension member: "&Cancelar" on the report window, then Home and Delete empty the force box and Enter
# asks for a positive force.
#
#   keys.sh ZIRTA_EXECUTABLE
#
# The windows stand where the program centres them on a 1024x768 screen; the points clicked are
# taken there. Exits 77 (skipped) when a tool it needs is not installed.
set -u
exe=${1:?zirta executable}

. "$(dirname "$0")/xsession.sh"
requireTools
onVirtualScreen ZIRTA_KEYS_INSIDE "$@"

ids() { xprop -root "$1" 2>/dev/null | sed -n 's/.*# //p' | tr -d ','; }
role() { xprop -id "$1" WM_WINDOW_ROLE 2>/dev/null | sed -n 's/.*= "\(.*\)"/\1/p'; }
# The role of the active window ("" for a message box, which has none).
active() { local w; w=$(ids _NET_ACTIVE_WINDOW); [ -n "$w" ] && [ "$w" != 0x0 ] && role "$w"; }
activeIs() { [ "$(active)" = "$1" ]; }
# A window of the program without a role (a message box) is active.
boxActive() { local w; w=$(ids _NET_ACTIVE_WINDOW); [ -n "$w" ] && [ "$w" != 0x0 ] && [ -z "$(role "$w")" ]; }

# What a failed check prints of the screen.
seen() { echo "active $(active)"; }
click() { xdotool mousemove "$1" "$2" click 1; sleep 0.3; }

startWindowManager
"$exe" --quit-after 120000 >/dev/null 2>&1 &
pids+=($!)

check "start: the material dialog" "activeIs FormAviso"
xdotool key alt+o
check "its OK: the main window" "activeIs Form0"

# Circular slab: g 6, q 3, R 3, h 14, Enter; "Voltar"; Enter.
click 67 27   # "Lajes maciças"
click 95 114  # "Lajes circulares"
check "the circular slab" "activeIs Form24d"
for box in "434 384 6" "434 412 3" "706 268 3" "706 324 14"; do
    set -- $box
    click "$1" "$2"
    xdotool type "$3"
done
xdotool key Return
check "Enter: the result window" "activeIs Form24e"
click 410 552 # "Voltar"
check "Voltar: the data window" "activeIs Form24d"
xdotool key Return
check "Enter again: the result window" "activeIs Form24e"
click 410 552
check "Voltar: the data window" "activeIs Form24d"
xdotool key alt+F4
check "the data window closed: the main window" "activeIs Form0"

# Tension member: Mk 20, Nk 200, Enter; "Imprimir"; "&Cancelar"; Home, Delete x3, Enter.
click 249 27  # "Tirantes"
click 315 70  # "Armaduras simétricas"
check "the tension member" "activeIs Form19"
click 494 418
xdotool type 20
click 601 418
xdotool type 200
xdotool key Return
sleep 0.5
click 321 191 # "Imprimir" of the toolbar
check "Imprimir: the report window" "activeIs FormImprimir"
click 668 461 # "&Cancelar"
check "Cancelar: the module window" "activeIs Form19"
xdotool key Home Delete Delete Delete Return
check "the force box emptied, Enter: the message asking for Nk" boxActive
xdotool key Return
check "the message answered: the module window" "activeIs Form19"

if [ "$failures" -ne 0 ]; then
    echo "$failures failed"
    exit 1
fi
