#!/usr/bin/env bash
# Measures, on this machine, the time from launch to the main window shown, the peak memory and
# the CPU time of one minute of idle running. Runs the real program under Xvfb in scripted mode
# with a prepared save. Usage: bench/startup_and_idle.sh [build-dir] [idle-seconds]
set -euo pipefail
build=${1:-build}
idle=${2:-60}
binary=$(realpath "$build/bin/rivod")
[ -x "$binary" ] || { echo "startup_and_idle: $binary is missing: build rivod first" >&2; exit 1; }
command -v xvfb-run >/dev/null || { echo "startup_and_idle: xvfb-run is needed (package xvfb)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home"

. "$(dirname "$0")/bench_save.sh"
write_bench_save "$work/home/user.ini"
: > "$work/answers"

xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
  set -euo pipefail
  work='"$work"'; binary='"$binary"'; idle='"$idle"'
  # Waits at most 15 s for the main window; fails at once if the program ends before it.
  await_main_window() {
    local deadline=$(( $(date +%s) + 15 ))
    until grep -q "frmMipoMain	shown" "$work/transcript" 2>/dev/null; do
      if ! kill -0 "$1" 2>/dev/null; then
        wait "$1" && status=0 || status=$?
        echo "startup_and_idle: rivod ended (status $status) before showing its main window" >&2
        exit 1
      fi
      if [ "$(date +%s)" -ge "$deadline" ]; then
        kill "$1" 2>/dev/null || true
        echo "startup_and_idle: rivod showed no main window within 15 s" >&2
        exit 1
      fi
      sleep 0.002
    done
  }
  shown_ms=()
  for i in 1 2 3 4 5; do
    rm -f "$work/transcript"
    start=$(date +%s%N)
    RIVOD_HOME="$work/home" RIVOD_ANSWERS="$work/answers" RIVOD_TRANSCRIPT="$work/transcript" \
      RIVOD_QUIT_AFTER=1 "$binary" & pid=$!
    await_main_window $pid
    shown_ms+=($(( ($(date +%s%N) - start) / 1000000 )))
    wait $pid
  done
  echo "launch to main window shown (ms, 5 runs): ${shown_ms[*]}"

  rm -f "$work/transcript"
  RIVOD_HOME="$work/home" RIVOD_ANSWERS="$work/answers" RIVOD_TRANSCRIPT="$work/transcript" \
    RIVOD_QUIT_AFTER=$((idle + 10)) "$binary" & pid=$!
  await_main_window $pid
  sleep 5
  ticks() { awk "{print \$14 + \$15}" /proc/$pid/stat; }
  t0=$(ticks)
  sleep "$idle"
  t1=$(ticks)
  hz=$(getconf CLK_TCK)
  peak=$(awk "/VmHWM/ {print \$2}" /proc/$pid/status)
  echo "peak memory (VmHWM): $((peak / 1024)) MB"
  awk -v a="$t0" -v b="$t1" -v hz="$hz" -v s="$idle" \
    "BEGIN { cpu = (b - a) / hz; printf \"idle CPU over %d s: %.2f s = %.3f %% of one core\n\", s, cpu, 100 * cpu / s }"
  wait $pid
'
