#!/usr/bin/env bash
# Records a new owner's first minutes as PNG screenshots: registration by replayed actions, a few
# activities, a poke, the clock face, the layouts and the about window, on a virtual X server with
# a fixed clock and chosen draws. Usage: scripts/demo-first-minutes.sh [OUTPUT_DIR] (default demo/).
set -euo pipefail
cd "$(dirname "$0")/.."
out="$(realpath -m "${1:-demo}")"
bin=build/bin
[ -x "$bin/rivod" ] && [ -x "$bin/rivod-grab-screen" ] || bash scripts/build.sh
command -v Xvfb >/dev/null || { echo "Xvfb is missing: run scripts/install-debian-packages.sh" >&2; exit 1; }

work="$(mktemp -d)"
trap 'kill "${game:-}" "${xvfb:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir -p "$out" "$work/home"
rm -f "$out"/*.png

display=":$((90 + RANDOM % 100))"
Xvfb "$display" -screen 0 800x600x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.1; done
mkdir -m 700 "$work/runtime"
export DISPLAY="$display" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime"

# "君はだれ？", the form's greeting, "よろしいですか？"; then every box takes its default.
printf 'OK\nOK\nYes\n' >"$work/answers"
# The pet's eight personality scores and five statistics, its HP, MP and the rest.
{
  for v in 20 18 17 22 16 19 21 15 20 18 17 16 19; do printf '15\t23\t%s\n' "$v"; done
  printf '25\t75\t50\n25\t75\t40\n0\t3\t2\n65\t100\t90\n40\t100\t80\n'
} >"$work/random"
# Each "wait" line marks a moment to photograph (named by the comment before it).
cat >"$work/actions" <<'END'
wait	1
# shot: 01-first-profile-empty
wait	0.6
type	frmFirstProfile	Text1	はなこ
type	frmFirstProfile	Text2	hanako@example.jp
click	frmFirstProfile	Option2
type	frmFirstProfile	Text3	17
pick	frmFirstProfile	Combo1	=ちょっとしたアイドル
type	frmFirstProfile	Text4	ポチ
# shot: 02-first-profile-filled
wait	0.6
click	frmFirstProfile	Command1
wait	1.5
# shot: 03-first-greeting
wait	0.6
dblclick	frmMipoMain	Frame2
wait	0.5
# shot: 04-full-panel
wait	0.6
click	frmMipoMain	fldMENU_2
wait	3.5
# shot: 05-pampered
wait	0.6
click	frmMipoMain	Picture1
wait	0.2
# shot: 06-poked
wait	0.6
click	frmMipoMain	fldMENU_3
wait	3.5
# shot: 07-training
wait	0.6
click	frmMipoMain	Command11
wait	1.2
# shot: 08-clock-face
wait	0.6
dblclick	frmMipoMain	Label2
wait	1
# shot: 09-pet-panel-with-clock
wait	0.6
click	frmMipoMain	mnuMENUs_7
wait	1.5
# shot: 10-about
wait	0.6
close	frmSplash
END

RIVOD_HOME="$work/home" RIVOD_ANSWERS="$work/answers" RIVOD_TRANSCRIPT="$work/transcript" \
  RIVOD_ACTIONS="$work/actions" RIVOD_RANDOM="$work/random" RIVOD_NOW='2026/12/24 19:00:00' \
  RIVOD_QUIT_AFTER=24 "$bin/rivod" 2>"$work/stderr" &
game=$!

# A shot is taken as the "wait" line after its comment reaches the transcript: the waits before it
# give the window time to draw, the wait itself holds still while the shot is taken.
mapfile -t plan < <(awk -F'\t' '/^# shot: /{name=$0; sub(/^# shot: /,"",name); next}
  $1=="wait"{n++; if(name!=""){print n" "name; name=""}}' "$work/actions")
shot=0
deadline=$((SECONDS + 60))
while [ "$shot" -lt "${#plan[@]}" ] && kill -0 "$game" 2>/dev/null && [ "$SECONDS" -lt "$deadline" ]; do
  read -r ordinal name <<<"${plan[$shot]}"
  waits=$(grep -c $'^action\twait' "$work/transcript" 2>/dev/null || true)
  if [ "${waits:-0}" -ge "$ordinal" ]; then
    "$bin/rivod-grab-screen" "$out/$name.png"
    echo "  $out/$name.png"
    shot=$((shot + 1))
  else
    sleep 0.05
  fi
done
wait "$game" || true
if [ "$shot" -lt "${#plan[@]}" ]; then
  echo "the demo stopped after $shot of ${#plan[@]} screenshots; transcript:" >&2
  cat "$work/transcript" >&2
  exit 1
fi
cp "$work/transcript" "$out/transcript.txt"
echo "demo: ${#plan[@]} screenshots and the transcript in $out"
