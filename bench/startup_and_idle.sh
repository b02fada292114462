#!/usr/bin/env bash
# Measures, on this machine, the time from launch to the main window shown, the peak memory and
# the CPU time of one minute of idle running. Runs the real program under Xvfb in scripted mode
# with a prepared save. Usage: bench/startup_and_idle.sh [build-dir] [idle-seconds]
set -euo pipefail
build=${1:-build}
idle=${2:-60}
binary=$(realpath "$build/bin/rivod")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home"

# A save as the Windows program writes it (CP932, CRLF), with no absence to replay.
now=$(date '+%Y/%m/%d %H:%M:%S')
printf '%s\r\n' '[PROFILE]' 'Name=bench' 'Mail=Error' 'Sex=?' 'Age=20' 'Type=bench' \
  '[PETPROFILE]' 'PetName=bench' 'MAXHP=50' 'HP=50' 'MAXMP=40' 'MP=40' 'HAPPY=80' 'MANPUKU=80' \
  '[TIME]' "START=$now" "LASTTIME=$now" '[PASSWORD]' 'PASSCODE2=0713' > "$work/home/user.ini"
: > "$work/answers"

xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
  set -euo pipefail
  work='"$work"'; binary='"$binary"'; idle='"$idle"'
  shown_ms=()
  for i in 1 2 3 4 5; do
    rm -f "$work/transcript"
    start=$(date +%s%N)
    RIVOD_HOME="$work/home" RIVOD_ANSWERS="$work/answers" RIVOD_TRANSCRIPT="$work/transcript" \
      RIVOD_QUIT_AFTER=1 "$binary" & pid=$!
    until grep -q "frmMipoMain	shown" "$work/transcript" 2>/dev/null; do sleep 0.002; done
    shown_ms+=($(( ($(date +%s%N) - start) / 1000000 )))
    wait $pid
  done
  echo "launch to main window shown (ms, 5 runs): ${shown_ms[*]}"

  RIVOD_HOME="$work/home" RIVOD_ANSWERS="$work/answers" RIVOD_TRANSCRIPT="$work/transcript" \
    RIVOD_QUIT_AFTER=$((idle + 10)) "$binary" & pid=$!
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
