# What the tests of the real program under a window manager share (sourced by wm.sh and keys.sh):
# the tools they need, the virtual X server they run in, openbox, and a poll of a condition.

# Exits 77 (skipped) when a tool the test needs is not installed.
requireTools() {
    local tool
    for tool in xvfb-run openbox xdotool xprop; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "skipped: $tool is not installed"
            exit 77
        fi
    done
}

# Runs the calling script again inside a virtual 1024x768 X server, unless it already runs there.
# MARK is the variable that says so (one per script, so that one test may start the other).
onVirtualScreen() { # onVirtualScreen MARK "$@"
    local mark=$1
    shift
    if [ -z "${!mark:-}" ]; then
        exec env "$mark=1" xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
    fi
}

# The processes started by the test, stopped when it ends.
pids=()
cleanup() {
    local p
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
    wait 2>/dev/null
}
trap cleanup EXIT

# Polls CONDITION (a shell command) every 0.05 s until it holds. The bound, 30 s, only ends a wait
# for what never comes: a passing check waits for its condition however slow the machine, and no
# check is judged by how long it took.
poll() {
    local end=$((SECONDS + 30))
    while [ "$SECONDS" -le "$end" ]; do
        eval "$1" && return 0
        sleep 0.05
    done
    return 1
}

# check DESCRIPTION CONDITION: polls CONDITION; a failure is counted and printed with what the
# test's own `seen` says of the screen.
failures=0
check() {
    if poll "$2"; then
        echo "ok: $1"
    else
        echo "FAILED: $1 [$(seen)]"
        failures=$((failures + 1))
    fi
}

# A drop-down menu of the program is on screen.
dropDownOpen() {
    local w
    for w in $(xdotool search --onlyvisible --class zirta 2>/dev/null); do
        xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q DROPDOWN_MENU && return 0
    done
    return 1
}

# Starts openbox and waits until it manages the screen.
startWindowManager() {
    openbox --sm-disable >/dev/null 2>&1 &
    pids+=($!)
    if ! poll '[ -n "$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n "s/.*# //p")" ]'; then
        echo "the window manager did not start"
        exit 1
    fi
}
