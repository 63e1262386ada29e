#!/usr/bin/env bash
# The real program under a virtual X server with a window manager (openbox): after a window that
# disabled a module window goes away, the module window takes keys again in the control the model
# holds the focus on. Circular slab: "Voltar" on the result window, then Enter opens it again.
# Tension member: "&Cancelar" on the report window, then Home and Delete empty the force box and Enter
# asks for a positive force.
#
# Circular slab again: the support condition chosen from the keyboard (Tab to "&CALCULAR", Tab into
# the options at the one chosen, Down, Enter) shows the result window of the case chosen, as the
# mouse does; a Tab onto the default button "&CALCULAR" changes its picture (its own focus mark); the
# module's "Ajuda", and "Exibir" of the help index, show the help viewer with its title bar on screen
# at its first show. The main window's menu bar lights its first title after F10 and after a lone
# Alt. The help text of a long topic, chosen in the index by keys, scrolls by Page Down, Down and
# Ctrl+End and comes back by Home. The tension member's report preview, opened and left by Enter
# alone, keeps the keys.
#
#   keys.sh ZIRTA_EXECUTABLE WINDOW_PICTURE OUT_DIR
#
# WINDOW_PICTURE (zirta-window-picture) prints a digest of what a window shows; OUT_DIR gets the
# pictures compared. The windows stand where the program centres them on a 1024x768 screen; the
# points clicked are taken there. Exits 77 (skipped) when a tool it needs is not installed.
set -u
exe=${1:?zirta executable}
picture=${2:?window picture tool}
out=${3:?folder for the pictures}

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

# The window of a form (its role).
win() {
    local w
    for w in $(ids _NET_CLIENT_LIST); do
        [ "$(role "$w")" = "$1" ] && { echo "$w"; return 0; }
    done
    return 1
}
# steady NAME [same|differs OTHER]: the active window shows the same picture twice in a row (drawn
# and settled) and, when asked, the same picture as OTHER or another one; its digest is kept in
# OUT_DIR/NAME.sum and the picture in OUT_DIR/NAME.png. Polled by `check`, so that a picture taken
# before the program has answered the last key is taken again until the answer shows. The
# rectangles in `blank` (--blank X,Y,W,H of the picture tool; --crop keeps one alone) are left out of
# the picture: the text box holding the focus, whose caret blinks, where the step does not judge it.
blank=()
steady() {
    local w a b
    w=$(ids _NET_ACTIVE_WINDOW)
    a=$("$picture" "$w" "${blank[@]}" "$out/$1.png" 2>/dev/null) || return 1
    sleep 0.2
    b=$("$picture" "$w" "${blank[@]}" 2>/dev/null) || return 1
    [ "$a" = "$b" ] || return 1
    echo "$a" >"$out/$1.sum"
    case "${2:-}" in
        same) [ "$a" = "$(cat "$out/$3.sum")" ] ;;
        differs) [ "$a" != "$(cat "$out/$3.sum")" ] ;;
    esac
}
# The top edge of a form's frame (the window manager's title bar) on the screen, y >= 0.
frameTop() {
    local w y extents
    w=$(win "$1") || return 1
    y=$(xwininfo -id "$w" 2>/dev/null | sed -n 's/.*Absolute upper-left Y: *//p')
    extents=$(xprop -id "$w" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ' ')
    [ -n "$y" ] && [ -n "$extents" ] || return 1
    echo $((y - $(echo "$extents" | cut -d, -f3)))
}
frameTopOnScreen() { local t; t=$(frameTop "$1") && [ "$t" -ge 0 ]; }

# What a failed check prints of the screen.
seen() { echo "active $(active); help viewer's frame at y=$(frameTop FormAjuda)"; }
click() { xdotool mousemove "$1" "$2" click 1; }
# menu X Y X2 Y2: a title of the main window's menu bar clicked, then, once its drop-down is on
# screen, its entry.
menu() {
    click "$1" "$2"
    check "the menu at $1,$2 open" dropDownOpen
    click "$3" "$4"
}

mkdir -p "$out"
rm -f "$out"/*.png "$out"/*.sum
startWindowManager
# The program ends itself only after an hour, a bound for one left behind: the test ends it.
"$exe" --quit-after 3600000 >/dev/null 2>&1 &
pids+=($!)

check "start: the material dialog" "activeIs FormAviso"
xdotool key alt+o
check "its OK: the main window" "activeIs Form0"

# Circular slab: g 6, q 3, R 3, h 14, Enter; "Voltar"; Enter.
menu 67 27 95 114 # "Lajes maciças" > "Lajes circulares"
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

# The support condition: "Engastada" clicked, Enter; "Simplesmente apoiada" clicked, Enter: the
# pictures of the result window for both cases. Then from the keyboard: a click into h, Tab to
# "Simplesmente apoiada", Tab to "Engastada", Space, Tab to "&CALCULAR", Enter: the clamped case.
# The pointer rests on the backdrop while a result window shows (no button under it lit).
click 566 410 # "Engastada"
xdotool mousemove 5 5 key Return
check "Engastada clicked, Enter: the result window" "activeIs Form24e"
check "its picture" "steady clamped"
click 410 552
check "Voltar: the data window" "activeIs Form24d"
click 566 386 # "Simplesmente apoiada"
xdotool mousemove 5 5 key Return
check "Simplesmente apoiada clicked, Enter: the result window" "activeIs Form24e"
check "its picture, another than the clamped case's" "steady supported differs clamped"
click 410 552
check "Voltar: the data window" "activeIs Form24d"
click 434 412  # the variable load
xdotool mousemove 5 5
# The pictures of the button "&CALCULAR" (x 80-201, y 312-345 of the window) alone: the step judges
# its focus mark, and the variable load's box holds the focus and its blinking caret.
blank=(--crop 76,308,130,42)
check "the data window, the focus in a box" "steady unfocusedDefault"
xdotool key Tab
check "Tab onto CALCULAR: the default button shows the focus" "steady focusedDefault differs unfocusedDefault"
blank=()
xdotool key Tab Down Return
check "Tab, Tab into the options, Down to Engastada, Enter: the result window" "activeIs Form24e"
check "its picture, the clamped case's" "steady keyboard same clamped"
click 410 552
check "Voltar: the data window" "activeIs Form24d"

# The module's "Ajuda": the help viewer at the top right of the screen, its title bar on screen at
# its first show (the frame starts at Top, as after a minimise and restore).
click 419 188 # "Ajuda" of the toolbar
check "Ajuda: the help viewer" "activeIs FormAjuda"
check "its frame on screen" "frameTopOnScreen FormAjuda"
xdotool key alt+F4
check "the help viewer closed: the data window" "activeIs Form24d"
xdotool key alt+F4
check "the data window closed: the main window" "activeIs Form0"

# F10 and a lone Alt light the first title of the main window's menu bar; Escape puts it out.
xdotool mousemove 5 5
check "the main window, its menu bar unlit" "steady menuUnlit"
xdotool key F10
check "F10 lights a title" "steady menuF10 differs menuUnlit"
xdotool key Escape
check "Escape: the menu bar unlit again, as before" "steady menuAfterF10 same menuUnlit"
xdotool key alt
check "a lone Alt lights the same title" "steady menuAlt same menuF10"
xdotool key Escape
check "Escape after Alt: the main window" "activeIs Form0"

# The same from the help index: "Ajuda" > "Ajuda do ZIRTA", "Exibir".
menu 367 27 420 70 # "Ajuda" > "Ajuda do ZIRTA"
check "the help index" "activeIs Form0Help"
click 596 544 # "Exibir"
check "Exibir: the help viewer" "activeIs FormAjuda"
check "its frame on screen" "frameTopOnScreen FormAjuda"
xdotool key alt+F4
check "the help viewer closed: the help index" "activeIs Form0Help"

# "Pilares - Esforços devidos ao vento", chosen by keys (Shift+Tab back to the topics, End, two
# Ups), Enter: the help viewer, whose long text the keys scroll.
xdotool key shift+Tab End Up Up Return
check "the wind topic: the help viewer" "activeIs FormAjuda"
xdotool mousemove 5 5
check "its first page" "steady helpTop"
xdotool key Next
check "Page Down scrolls the text" "steady helpPage2 differs helpTop"
xdotool key Home
check "Home goes back to the start" "steady helpHome same helpTop"
xdotool key Down
check "Down scrolls a line" "steady helpLine differs helpTop"
xdotool key ctrl+End
check "Ctrl+End goes to the end, where Page Down went" "steady helpEnd same helpPage2"
xdotool key alt+F4
check "the help viewer closed: the help index" "activeIs Form0Help"
xdotool key alt+F4
check "the help index closed: the main window" "activeIs Form0"

# Tension member: Mk 20, Nk 200, Enter; "Imprimir"; "&Cancelar"; Home, Delete x3, Enter.
menu 249 27 315 70 # "Tirantes" > "Armaduras simétricas"
check "the tension member" "activeIs Form19"
click 494 418
xdotool type 20
click 601 418
xdotool type 200
# The toolbar's "Imprimir" (x 138-165, y 0-27 of the window) is enabled by the first calculation: the
# click waits for it.
blank=(--crop 138,0,28,28)
check "Imprimir disabled before a calculation" "steady printDisabled"
xdotool key Return
check "Enter: the calculation enables Imprimir" "steady printEnabled differs printDisabled"
blank=()
click 321 191 # "Imprimir" of the toolbar
check "Imprimir: the report window" "activeIs FormImprimir"
xdotool mousemove 5 5
# The title box (x 24-438, y 34-54 of the setup) holds the focus and its caret: left out of the
# pictures of the report window.
blank=(--blank 20,30,423,28)
check "its setup" "steady reportSetup"
# Enter in the title box: "Visualizar"; Enter again presses the preview's "Imprimir", which has the
# focus: the setup again, with the focus on "Im&primir".
xdotool key Return
check "Enter: the preview covers the screen" "steady reportPreview differs reportSetup"
xdotool key Tab Return
check "Tab, Enter: the setup again, with the focus on Im&primir" "steady reportSetupAgain differs reportPreview"
blank=()
xdotool key Tab Return
check "Tab to Cancelar, Enter: the module window" "activeIs Form19"
click 321 191 # "Imprimir" of the toolbar again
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
