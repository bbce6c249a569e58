#!/usr/bin/env bash
# A real X display for the runs that need a window manager's frames, places
# and focus: Xvfb on a display number of its own (it picks a free one, so
# that parallel runs on one machine do not meet) with openbox on it.
#   bash xserver.sh start DIR   starts both; DIR/display then holds the
#                               display number, DIR/pids their processes
#   bash xserver.sh stop DIR    stops them and removes those files
#   bash xserver.sh run DIR COMMAND...
#                               starts both, runs the command, stops both
#                               whatever way it ends, with its status
# The screen is 1024 x 768 unless XSERVER_SCREEN gives another size
# ("1920x1080").
set -euo pipefail

mode="$1"
dir="$2"
size="${XSERVER_SCREEN:-1024x768}"

# Waits up to 20 seconds for a test to hold; false after that.
waitfor() {
    for _ in $(seq 200); do
        if "$@"; then return 0; fi
        sleep 0.1
    done
    return 1
}

havedisplay() { [ -s "$dir/display" ] && grep -q '^[0-9]' "$dir/display"; }

# openbox names itself on the root window once it manages the screen.
havewm() { DISPLAY=":$(head -1 "$dir/display")" xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

stop() {
    if [ -f "$dir/pids" ]; then
        while read -r pid; do
            kill "$pid" 2>/dev/null || true
        done < "$dir/pids"
        while read -r pid; do
            for _ in $(seq 50); do
                kill -0 "$pid" 2>/dev/null || break
                sleep 0.1
            done
            kill -9 "$pid" 2>/dev/null || true
        done < "$dir/pids"
    fi
    rm -f "$dir/pids" "$dir/display"
}

# One try at both; false (and nothing left running) when either did not
# come up.
startonce() {
    mkdir -p "$dir"
    stop
    # The display number comes on descriptor 3 once the server listens.
    setsid Xvfb -displayfd 3 -screen 0 "${size}x24" -dpi 96 -nolisten tcp \
        3> "$dir/display" > "$dir/xvfb.log" 2>&1 < /dev/null &
    echo $! > "$dir/pids"
    if ! waitfor havedisplay; then
        echo "Xvfb did not start:" >&2; cat "$dir/xvfb.log" >&2; stop; return 1
    fi
    DISPLAY=":$(head -1 "$dir/display")" setsid openbox --sm-disable \
        > "$dir/openbox.log" 2>&1 < /dev/null &
    echo $! >> "$dir/pids"
    if ! waitfor havewm; then
        echo "openbox did not start:" >&2; cat "$dir/openbox.log" >&2; stop; return 1
    fi
}

# Under a load of parallel runs a server now and then loses the display
# number it announced to another one starting or stopping beside it, and
# the window manager finds no display there: the pair is started again.
start() {
    for _ in 1 2 3; do
        if startonce; then
            echo "display :$(head -1 "$dir/display")"
            return 0
        fi
    done
    exit 1
}

case "$mode" in
start)
    start
    ;;
stop)
    stop
    ;;
run)
    shift 2
    start
    trap stop EXIT
    "$@"
    ;;
*)
    echo "usage: xserver.sh start|stop DIR, or run DIR COMMAND..." >&2; exit 2
    ;;
esac
