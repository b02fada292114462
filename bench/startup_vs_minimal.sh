#!/usr/bin/env bash
# Start-up and peak memory of rivod against the least a Qt Widgets program does, side by side in
# one run under a headless X server.
#
#   bench/startup_vs_minimal.sh [BUILD_DIR] [RUNS]      (defaults: build 15)
#
# The yardstick (bench/minimal_window) is built into BUILD_DIR/bench-minimal with the compiler
# and build type of BUILD_DIR. Each run starts, in turns that alternate their order, rivod on a
# fresh copy of a save as the Windows program writes it (so it reaches its main window with no
# box), the yardstick showing one line of text, and the yardstick as an empty window. Every
# program is timed the same way, from outside (bench/launch_to_window.py): from launch until its
# window is first drawn on the X server, and until it is mapped, with the CPU time it has used by
# the first drawing; its peak memory (VmHWM) is read 2 s after the window shows. A session bus is started when dbus-daemon is there, as on a
# desktop: without one every Qt program forks dbus-launch while it starts.
# Prints the medians of each program and rivod's ratios to the yardstick.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-build}" && pwd)
runs=${2:-15}
rivod="$build/bin/rivod"
fail() { echo "startup_vs_minimal: $*" >&2; exit 1; }
[ -x "$rivod" ] || fail "$rivod is missing: build rivod first"
for tool in Xvfb python3 iconv cmake; do
    command -v "$tool" >/dev/null || fail "$tool is needed"
done

# The yardstick, with the generator, compiler and build type rivod was built with.
cache_value() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt" 2>/dev/null || true; }
configure=(-DCMAKE_BUILD_TYPE="$(cache_value CMAKE_BUILD_TYPE)")
generator=$(cache_value CMAKE_GENERATOR)
[ -z "$generator" ] || configure+=(-G "$generator")
compiler=$(cache_value CMAKE_CXX_COMPILER)
[ -z "$compiler" ] || configure+=(-DCMAKE_CXX_COMPILER="$compiler")
minimal_build="$build/bench-minimal"
cmake -S "$here/minimal_window" -B "$minimal_build" "${configure[@]}" >"$build/bench-minimal.log" 2>&1 \
    && cmake --build "$minimal_build" >>"$build/bench-minimal.log" 2>&1 \
    || fail "the minimal window did not build; see $build/bench-minimal.log"
minimal="$minimal_build/minimal_window"

work=$(mktemp -d)
xvfb_pid=
bus_pid=
cleanup() {
    [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT INT TERM

# Waits at most 10 s for a file that a background process writes when it is ready.
await_file() {
    for _ in $(seq 100); do
        [ -s "$1" ] && return 0
        kill -0 "$2" 2>/dev/null || fail "$3 ended while starting"
        sleep 0.1
    done
    fail "$3 did not start within 10 s"
}

Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
await_file "$work/display" "$xvfb_pid" Xvfb
export DISPLAY=":$(cat "$work/display")"
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
if command -v dbus-daemon >/dev/null; then
    dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$work/bus" >/dev/null 2>&1 &
    bus_pid=$!
    await_file "$work/bus" "$bus_pid" dbus-daemon
    export DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus")
    bus_note="with a session bus"
else
    unset DBUS_SESSION_BUS_ADDRESS
    bus_note="without a session bus (no dbus-daemon)"
fi

# A save as the Windows program writes it (CP932, CRLF); its statistics give the checksum 84A.
now=$(date '+%Y/%m/%d %H:%M:%S')
printf '%s\r\n' '[PROFILE]' 'Name=たろう' 'Mail=taro@example.jp' 'Sex=♂' 'Age=20' 'Type=ふつうのひと' \
    '[PETPROFILE]' 'OTAKU=20' 'SUKEBE=18' 'UTAGURIA=17' 'YANTYA=22' 'WILD=16' 'MAJIME=19' 'AMAENBOU=21' \
    'NAMAKEMONO=15' 'TYPE=やんちゃ' 'PetName=ミルク' 'POWER=20' 'DEFENSE=18' 'SPEED=17' 'LUCK=16' \
    'MAXHP=50' 'MAXMP=40' 'HP=45' 'MP=40' 'CONDITION=2' 'BRAIN=19' 'VER=1.52' 'MANPUKU=80' 'HAPPY=90' \
    'ALCOHOL=0' 'JUNK=0' 'MODEL=ぴこにゃん' \
    '[TIME]' 'START=2026/12/01 10:00:00' "LASTTIME=$now" 'SEC=5' 'MIN=10' 'HOUR=3' \
    '[POSITION]' 'Left=1500' 'Top=1500' 'Mode=True' \
    '[COUNT]' 'EVENT=3' 'TYPEo=0' 'TYPEs=0' 'TYPEu=0' 'TYPEy=4' 'TYPEw=2' 'TYPEm=0' 'TYPEa=0' 'TYPEn=0' \
    'JUNK=0' 'KINDAN=0' 'BATTLE=0' 'BATTLEWIN=0' \
    '[ONTYPE]' 'TYPE=5' '[PASSWORD]' 'PASSCODE2=84A' | iconv -f UTF-8 -t CP932 >"$work/user.ini"
: >"$work/answers"

measure() { # name, then launch_to_window's arguments; appends its line of figures to $work/name
    local name=$1
    shift
    python3 "$here/launch_to_window.py" --timeout 15 --hold 2 "$@" >>"$work/$name" \
        || fail "$name did not start; see the message above"
}
run_rivod() {
    rm -rf "$work/home"
    mkdir "$work/home"
    cp "$work/user.ini" "$work/home/"
    (
        export RIVOD_HOME="$work/home" RIVOD_ANSWERS="$work/answers"
        measure rivod --title 'ミルポコ' -- "$rivod"
    )
}
run_label() { measure label --title 'minimal window' -- "$minimal" --label; }
run_empty() { measure empty --title 'minimal window' -- "$minimal"; }

echo "$runs runs under Xvfb $bus_note; load average $(cut -d' ' -f1-3 /proc/loadavg)"
for i in $(seq "$runs"); do
    if [ $((i % 2)) -eq 1 ]; then
        run_rivod; run_label; run_empty
    else
        run_empty; run_label; run_rivod
    fi
    printf '.' >&2
done
echo >&2

python3 - "$work" <<'PY'
import statistics, sys
work = sys.argv[1]
names = {"rivod": "rivod", "label": "minimal window, one label", "empty": "minimal window, empty"}
# Per program: medians of (first drawing, mapped, CPU to first drawing, peak kB), fastest drawing.
figures = {}
for name in names:
    rows = [list(map(float, line.split())) for line in open(f"{work}/{name}")]
    figures[name] = [statistics.median(column) for column in zip(*rows)] + [min(row[0] for row in rows)]
print(f"{'medians':28}{'to window drawn':>17}{'(fastest)':>11}{'to mapped':>11}{'CPU to drawn':>14}{'peak memory':>13}")
for name, (drawn, mapped, cpu, peak, fastest) in figures.items():
    print(f"{names[name]:28}{drawn:14.1f} ms{fastest:8.1f} ms{mapped:8.1f} ms{cpu:11.1f} ms{peak / 1024:10.1f} MB")
drawn, mapped, cpu, peak, fastest = figures["rivod"]
for name in ("label", "empty"):
    d, m, c, p, f = figures[name]
    print(f"rivod / {names[name]}: launch to window drawn {drawn / d:.2f}x (fastest {fastest / f:.2f}x), "
          f"mapped {mapped / m:.2f}x, CPU {cpu / c:.2f}x, peak memory (VmHWM) {peak / p:.2f}x")
PY
