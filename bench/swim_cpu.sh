#!/bin/sh
# How much of one core the pet's swim takes, under a headless X server.
#
#   bench/swim_cpu.sh [BUILD_DIR] [SECONDS]
#
# 1. bench_swim measures one step (the swim rule and the window move) and the share of a core
#    the real main window takes while it swims, against an idle window and an empty 5 ms timer.
# 2. The real program is started on a prepared save whose swimming button is shown; the button
#    is clicked through the X test extension and the process's CPU time is read from /proc over
#    SECONDS of swimming, then over SECONDS/2 of idling after a fresh start.
# The X server's own CPU time is reported too. Needs Xvfb, xwininfo and python3.
set -eu

build=$(cd "${1:-build}" && pwd)
seconds=${2:-20}
fail() { echo "swim_cpu: $*" >&2; exit 1; }
for program in rivod bench_swim; do
    [ -x "$build/bin/$program" ] || fail "$build/bin/$program is missing: build it first"
done
for tool in Xvfb xwininfo python3; do
    command -v "$tool" >/dev/null || fail "$tool is needed"
done
work=$(mktemp -d)
xvfb_pid=
rivod_pid=
cleanup() {
    [ -n "$rivod_pid" ] && kill "$rivod_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT INT TERM

# An X server on a free display of its own.
Xvfb -displayfd 1 -screen 0 1280x800x24 -nolisten tcp >"$work/display" 2>/dev/null &
xvfb_pid=$!
# Each wait below has a time limit and gives up as soon as what it waits for has ended.
tries=0
while [ ! -s "$work/display" ]; do
    kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb ended while starting"
    tries=$((tries + 1))
    [ "$tries" -le 100 ] || fail "Xvfb did not start within 10 s"
    sleep 0.1
done
export DISPLAY=":$(cat "$work/display")"
export QT_QPA_PLATFORM=xcb

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
hz=$(getconf CLK_TCK)
percent() { awk -v t="$1" -v s="$2" -v hz="$hz" 'BEGIN { printf "%.1f", 100 * t / hz / s }'; }

echo "== bench_swim (real main window, in-process)"
status=0
RIVOD_SWIM_SECONDS=$seconds timeout $((3 * seconds + 60)) "$build/bin/bench_swim" stepCost swimCpuShare \
    >"$work/bench_swim.log" 2>&1 || status=$?
grep -E 'RESULT|msecs|QINFO' "$work/bench_swim.log" || true
[ "$status" -eq 0 ] || { cat "$work/bench_swim.log" >&2; fail "bench_swim failed or timed out (status $status)"; }

# Clicks the middle of a window's child, by the window's absolute position on the screen.
click() {
    python3 - "$1" "$2" <<'PY'
import ctypes, sys
x11 = ctypes.CDLL("libX11.so.6")
xtst = ctypes.CDLL("libXtst.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
display = ctypes.c_void_p(x11.XOpenDisplay(None))
xtst.XTestFakeMotionEvent(display, -1, int(sys.argv[1]), int(sys.argv[2]), 0)
xtst.XTestFakeButtonEvent(display, 1, 1, 0)
xtst.XTestFakeButtonEvent(display, 1, 0, 0)
x11.XFlush(display)
x11.XCloseDisplay(display)
PY
}

start_rivod() {
    rm -rf "$work/home"
    RIVOD_SWIM_SAVE="$work/home" "$build/bin/bench_swim" prepareSwimmerSave >"$work/prepare.log" 2>&1 \
        || { cat "$work/prepare.log" >&2; fail "bench_swim could not prepare the save"; }
    : >"$work/answers"
    RIVOD_HOME="$work/home" RIVOD_ANSWERS="$work/answers" RIVOD_TRANSCRIPT="$work/transcript" \
        "$build/bin/rivod" >/dev/null 2>"$work/rivod.log" &
    rivod_pid=$!
    tries=0
    until xwininfo -name 'ミルポコ' 2>/dev/null | grep -q IsViewable; do
        if ! kill -0 "$rivod_pid" 2>/dev/null; then
            status=0
            wait "$rivod_pid" || status=$?
            rivod_pid=
            cat "$work/rivod.log" >&2
            fail "rivod ended (status $status) before showing its main window"
        fi
        tries=$((tries + 1))
        [ "$tries" -le 75 ] || fail "rivod showed no main window within 15 s"
        sleep 0.2
    done
    sleep 1
}

window_corner() {
    xwininfo -name 'ミルポコ' | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x, y}'
}

echo "== real program, swimming"
start_rivod
set -- $(window_corner)
# The swimming button lies at 312,204 (59 x 22 pixels) in the full panel.
click $(($1 + 341)) $(($2 + 215))
sleep 0.5
before=$(cpu_ticks "$rivod_pid"); xbefore=$(cpu_ticks "$xvfb_pid")
# Where the window is at each quarter of the time, to see that it swam all along.
path=$(window_corner | tr ' ' ,)
for quarter in 1 2 3 4; do
    sleep "$(awk -v s="$seconds" 'BEGIN { print s / 4 }')"
    path="$path -> $(window_corner | tr ' ' ,)"
done
after=$(cpu_ticks "$rivod_pid"); xafter=$(cpu_ticks "$xvfb_pid")
echo "window positions (px): $path"
echo "rivod: $(percent $((after - before)) "$seconds") % of one core; Xvfb: $(percent $((xafter - xbefore)) "$seconds") %"
kill "$rivod_pid"; wait "$rivod_pid" 2>/dev/null || true; rivod_pid=

echo "== real program, idle"
start_rivod
idle=$((seconds / 2))
before=$(cpu_ticks "$rivod_pid"); xbefore=$(cpu_ticks "$xvfb_pid")
sleep "$idle"
after=$(cpu_ticks "$rivod_pid"); xafter=$(cpu_ticks "$xvfb_pid")
echo "rivod: $(percent $((after - before)) "$idle") % of one core; Xvfb: $(percent $((xafter - xbefore)) "$idle") %"
