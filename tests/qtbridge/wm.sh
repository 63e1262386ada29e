#!/usr/bin/env bash
# The real program under a virtual X server with a window manager (openbox), acted on as a user
# would: a click on the full-screen backdrop, a click on a disabled window, the window manager's
# close, minimise and restore, Alt+Tab and activation from the window list (_NET_ACTIVE_WINDOW).
# After each, a window of the program that takes input must be on top and active (or, after a
# minimise, the whole program minimised, nothing left waiting on screen); where the program shows
# several windows, they must stand in the program's order, the backdrop below them all, and a
# maximised window must be maximised. The sequences where the window manager's timing decides are
# repeated (a wrong order that comes one time in four shows within eight repetitions).
#
#   wm.sh ZIRTA_EXECUTABLE OUT_DIR
#
# Windows are told apart by their X11 role, which is their form's name. OUT_DIR gets a picture of
# the screen after each action when ImageMagick's "import" is there. Exits 77 (skipped) when a
# tool it needs is not installed.
set -u
exe=${1:?zirta executable}
out=${2:?folder for the pictures}

. "$(dirname "$0")/xsession.sh"
requireTools
onVirtualScreen ZIRTA_WM_INSIDE "$@"

mkdir -p "$out"
rm -f "$out"/*.png
shot=0
picture() { # picture NAME: the screen as the user sees it now
    shot=$((shot + 1))
    command -v import >/dev/null 2>&1 && import -window root "$out/$(printf %02d "$shot")-$1.png" 2>/dev/null
    return 0
}

# The windows a property of the root window lists. (The checks are run often on a loaded machine:
# these helpers start as few processes as they can.)
ids() {
    local v
    v=$(xprop -root "$1" 2>/dev/null)
    case "$v" in *"# "*) v=${v#*# } && echo "${v//,/}" ;; esac
}
# The role of a window, kept in a file once read (a window keeps its role; the checks run in
# subshells, which could not keep it in a variable).
roles=$out/roles.txt
: >"$roles"
role() {
    local id r
    while read -r id r; do
        [ "$id" = "$1" ] && { echo "$r"; return 0; }
    done <"$roles"
    r=$(xprop -id "$1" WM_WINDOW_ROLE 2>/dev/null)
    case "$r" in *'= "'*) r=${r#*= \"} && r=${r%\"} && echo "$1 $r" >>"$roles" && echo "$r" ;; esac
}
# The window of a form (its role), among the windows the window manager manages.
win() {
    local w
    for w in $(ids _NET_CLIENT_LIST); do
        [ "$(role "$w")" = "$1" ] && { echo "$w"; return 0; }
    done
    return 1
}
# The program's windows bottom to top as ROLE (on screen) or ROLE- (minimised: not viewable).
stacking() {
    local w r s="" viewable id
    local -A known=()
    while read -r id r; do known[$id]=$r; done <"$roles"
    viewable=" $(xdotool search --onlyvisible --class zirta 2>/dev/null | tr '\n' ' ') "
    for w in $(ids _NET_CLIENT_LIST_STACKING); do
        r=${known[$w]:-}
        [ -n "$r" ] || r=$(role "$w")
        case "$viewable" in
            *" $((w)) "*) s+=" ${r:-?}" ;;
            *) s+=" ${r:-?}-" ;;
        esac
    done
    echo "${s# }"
}
# The windows on screen, bottom to top.
shown() {
    local w on=""
    for w in $(stacking); do
        case "$w" in *-) ;; *) on+=" $w" ;; esac
    done
    echo "${on# }"
}
top() { local on; on=$(shown); echo "${on##* }"; }
active() { role "$(ids _NET_ACTIVE_WINDOW)"; }
onTop() { [ "$(top)" = "$1" ] && [ "$(active)" = "$1" ]; }
allMinimised() {
    local w all
    all=$(stacking)
    [ -n "$all" ] || return 1
    for w in $all; do
        case "$w" in *-) ;; *) return 1 ;; esac
    done
}
# stands "ROLES bottom to top" ACTIVE: exactly these windows on screen, in this order.
stands() { [ "$(shown)" = "$1" ] && [ "$(active)" = "$2" ]; }
maximised() { xprop -id "$(win "$1")" _NET_WM_STATE 2>/dev/null | grep -q 'MAXIMIZED_VERT.*MAXIMIZED_HORZ\|MAXIMIZED_HORZ.*MAXIMIZED_VERT'; }

# What a failed check prints of the screen.
seen() { echo "$(stacking); active $(active)"; }
expectTop() { check "$2: $1 on top and active" "onTop $1"; picture "$3"; }
expectMinimised() {
    check "$1: the whole program minimised" allMinimised
    [ -n "${2:-}" ] && picture "$2"
    return 0
}
# expectStanding "ROLES" ACTIVE DESCRIPTION [PICTURE]
expectStanding() {
    check "$3: $1, $2 active" "stands '$1' '$2'"
    [ -n "${4:-}" ] && picture "$4"
    return 0
}
expectMaximised() { check "$2: $1 maximised" "maximised $1"; }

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
# Runs a command that acts through the window manager (a key of its own, a request to it), then
# returns once the window manager has answered it (the active window or the stacking changed), so
# that a check that follows waits for the program's answer and is not passed by the state before.
act() {
    local log=$out/act.log spy
    : >"$log"
    xprop -spy -root _NET_ACTIVE_WINDOW _NET_CLIENT_LIST_STACKING >"$log" 2>/dev/null &
    spy=$!
    poll '[ "$(wc -l <"$log")" -ge 2 ]' # it has read both properties once: it is listening
    "$@"
    poll '[ "$(wc -l <"$log")" -ge 3 ]' || echo "the window manager did not answer: $*"
    kill "$spy" 2>/dev/null
    wait "$spy" 2>/dev/null
    rm -f "$log"
}
altTab() { xdotool key alt+Tab; }
# The first entry of the main window's menu bar opened by a click, then keys. Keys that reach the
# menu before it holds the keyboard are lost, and it stays open: it is closed and opened again.
menu() { menuAt 40 "$@"; }
# The same with the entry of the menu bar at X.
menuAt() {
    local id try x=$1
    shift
    id=$(win Form0) || return 1
    for try in 1 2 3; do
        xdotool mousemove --window "$id" "$x" 10 click 1
        poll dropDownOpen || return 1
        xdotool key "$@"
        poll '! dropDownOpen' && return 0
        xdotool key Escape Escape
        poll '! dropDownOpen'
    done
    return 1
}

startWindowManager
start() {
    : >"$roles" # a new run of the program may get the window numbers of the one before
    # The program ends itself only after an hour, a bound for one left behind: the test ends it.
    "$exe" --quit-after 3600000 >/dev/null 2>>"$out/zirta.err" &
    program=$!
    pids+=("$program")
}
start

repeats=8
# At start the material dialog stands on the backdrop, in front of the main window.
expectTop FormAviso "start" start
clickAside 10 10
expectTop FormAviso "a click on the backdrop around the material dialog" backdrop-click-dialog
# The material dialog minimised takes the program along; restored (from the window list, or by
# Alt+Tab), every window comes back in order, the maximised main window and backdrop maximised.
atStart="Form0 Form0b FormTip FormAviso"
for i in $(seq "$repeats"); do
    act xdotool windowminimize "$(win FormAviso)"
    expectMinimised "[$i] the material dialog minimised"
    if [ $((i % 2)) -eq 1 ]; then
        act xdotool windowactivate "$(win FormAviso)"
        how="from the window list"
    else
        act altTab
        how="by Alt+Tab"
    fi
    expectStanding "$atStart" FormAviso "[$i] the material dialog restored $how"
    expectMaximised Form0 "[$i] the material dialog restored $how"
    expectMaximised Form0b "[$i] the material dialog restored $how"
done
picture dialog-restored
xdotool key alt+o
expectTop Form0 "its OK" main-window
expectMaximised Form0 "its OK"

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
xdotool key alt+F4
expectTop Form0 "the module window closed from its title bar" module-closed

# A module window brought back over its result window by the user: a new calculation brings the
# result window forward again, with its new values.
menuAt 190 Down Return
expectTop Form35 "Pilares > Situacoes de calculo" situations
xdotool mousemove --window "$(win Form35)" 636 373 click 1 # Fk
xdotool type 100
xdotool key Return
expectTop Form35c "its Enter" situations-result
act xdotool windowactivate "$(win Form35)"
expectTop Form35 "the module window activated from the window list" situations-over-result
xdotool key Return
expectTop Form35c "its Enter again" situations-result-again

# The circular slab's result window and its report window over the disabled module window, in a
# second run of the program: in this run, keys sent to the main window's menu right after the
# module window was closed with Alt+F4 were not taken by the opened menu (a click on its entry
# was), which a person trying the same steps by hand did not meet.
kill "$program"
wait "$program" 2>/dev/null
start
expectTop FormAviso "the second start" second-start
xdotool key alt+o
expectTop Form0 "its OK" second-main-window
menu Down Down Down Down Return
expectTop Form24d "Lajes macicas > Lajes circulares" circular-slab
for field in "200 210 6" "200 238 3" "472 94 3" "472 150 14"; do # g, q, R, h
    set -- $field
    xdotool mousemove --window "$(win Form24d)" "$1" "$2" click 1
    xdotool type "$3"
done
xdotool key Return
expectTop Form24e "its Enter" circular-slab-result
xdotool key alt+p
report="Form0b Form24d Form24e FormImprimir"
expectStanding "$report" FormImprimir "its Imprimir" circular-slab-report
# The disabled module window minimised and the program brought back by Alt+Tab, then a click on
# the backdrop: nothing buried.
for i in $(seq "$repeats"); do
    act xdotool windowminimize "$(win Form24d)"
    expectMinimised "[$i] the disabled module window minimised"
    act altTab
    expectStanding "$report" FormImprimir "[$i] the program restored by Alt+Tab"
    clickAside 10 10
    expectStanding "$report" FormImprimir "[$i] a click on the backdrop"
done
picture report-backdrop-click
# Alt+Tab onto the backdrop or a disabled window, and each of them activated from the window list.
for i in $(seq "$repeats"); do
    act altTab
    expectStanding "$report" FormImprimir "[$i] Alt+Tab"
    for form in Form0b Form24d Form24e; do
        act xdotool windowactivate "$(win "$form")"
        expectStanding "$report" FormImprimir "[$i] $form activated from the window list"
    done
done
picture report-activations
xdotool key alt+c
expectStanding "Form0b Form24d Form24e" Form24e "the report window's Cancelar" report-cancelled

if [ "$failures" -ne 0 ]; then
    echo "$failures failed; pictures in $out"
    exit 1
fi
echo "pictures in $out"
