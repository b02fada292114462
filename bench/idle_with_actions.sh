#!/usr/bin/env bash
# Measures the CPU time of an idle pet with and without a finished actions file, side by side:
# once its last action is done, the replay of the owner's actions must cost nothing.
# Usage: bench/idle_with_actions.sh [build-dir] [idle-seconds]
set -euo pipefail
build=${1:-build}
idle=${2:-60}
binary=$(realpath "$build/bin/rivod")
[ -x "$binary" ] || { echo "idle_with_actions: $binary is missing: build rivod first" >&2; exit 1; }
command -v xvfb-run >/dev/null || { echo "idle_with_actions: xvfb-run is needed (package xvfb)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

. "$(dirname "$0")/bench_save.sh"
for run in plain actions; do
  mkdir -p "$work/$run"
  write_bench_save "$work/$run/user.ini"
done
: > "$work/answers"
printf 'click\tfrmMipoMain\tfldMENU_3\nread\tfrmMipoMain\tfldPETname\n' > "$work/actions.txt"

xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
  set -euo pipefail
  work='"$work"'; binary='"$binary"'; idle='"$idle"'
  # Waits at most 15 s for a line in a transcript; fails at once if the program ends before it.
  await_line() {
    local deadline=$(( $(date +%s) + 15 ))
    until grep -q "$2" "$3" 2>/dev/null; do
      kill -0 "$1" 2>/dev/null || { echo "idle_with_actions: rivod ended before \"$2\"" >&2; exit 1; }
      [ "$(date +%s)" -lt "$deadline" ] || { kill "$1"; echo "idle_with_actions: no \"$2\" within 15 s" >&2; exit 1; }
      sleep 0.01
    done
  }
  RIVOD_HOME="$work/plain" RIVOD_ANSWERS="$work/answers" RIVOD_TRANSCRIPT="$work/t-plain" \
    RIVOD_QUIT_AFTER=$((idle + 10)) "$binary" 2>/dev/null & plain=$!
  RIVOD_HOME="$work/actions" RIVOD_ANSWERS="$work/answers" RIVOD_TRANSCRIPT="$work/t-actions" \
    RIVOD_ACTIONS="$work/actions.txt" RIVOD_QUIT_AFTER=$((idle + 10)) "$binary" 2>/dev/null & actions=$!
  await_line $plain "frmMipoMain	shown" "$work/t-plain"
  await_line $actions "^control	frmMipoMain	fldPETname" "$work/t-actions"
  sleep 3
  ticks() { awk "{print \$14 + \$15}" /proc/$1/stat; }
  p0=$(ticks $plain); a0=$(ticks $actions)
  sleep "$idle"
  p1=$(ticks $plain); a1=$(ticks $actions)
  hz=$(getconf CLK_TCK)
  awk -v a="$p0" -v b="$p1" -v hz="$hz" -v s="$idle" \
    "BEGIN { printf \"idle CPU over %d s without actions:        %.2f s = %.3f %% of one core\n\", s, (b - a) / hz, 100 * (b - a) / hz / s }"
  awk -v a="$a0" -v b="$a1" -v hz="$hz" -v s="$idle" \
    "BEGIN { printf \"idle CPU over %d s, actions file finished: %.2f s = %.3f %% of one core\n\", s, (b - a) / hz, 100 * (b - a) / hz / s }"
  wait $plain $actions
'
