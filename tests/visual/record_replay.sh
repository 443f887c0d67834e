#!/usr/bin/env bash
# Plays the real window for about a minute on a virtual display, with xdotool, while recording: the
# welcome-back gold, a building's menu and a purchase in it, the camera keys, and a planet trip with
# taps in its mini-game. Then replays the recording headless and wants "identical", and
# replays it once more with the test-only switch that pays the first guest payment one gold more,
# which must be caught, naming the gold.
# Usage: record_replay.sh PROGRAM DATA_DIR TIME_SERVER HOTEL_SCRIPT WORK_DIR
set -euo pipefail
program=$1 data=$2 timeserver=$3 hotel=$4 work=$5
if [ -z "${DISPLAY:-}" ]; then exec xvfb-run -a -s "-screen 0 1280x720x24" "$0" "$@"; fi

rm -rf "$work"
mkdir -p "$work"
cd "$work"
export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config SDL_AUDIODRIVER=dummy
"$program" --headless --save hotel.db --data "$data" --script "$hotel" >/dev/null

"$timeserver" 180 >server.txt &
server=$!
game=""
trap 'kill "$server" 2>/dev/null || true; if [ -n "$game" ]; then kill "$game" 2>/dev/null || true; fi' EXIT
for _ in $(seq 50); do [ -s server.txt ] && break; sleep 0.1; done
url=$(head -1 server.txt)

"$program" --save hotel.db --data "$data" --time-server "$url" --record session.nir >game.log 2>&1 &
game=$!
win=""
for _ in $(seq 100); do
  win=$(xdotool search --name '^Nebula Inn$' 2>/dev/null | head -1 || true)
  [ -n "$win" ] && break
  sleep 0.1
done
[ -n "$win" ] || { echo "the window did not open"; cat game.log; exit 1; }
xdotool windowfocus --sync "$win" 2>/dev/null || true

click() { xdotool mousemove --sync "$1" "$2" click 1; sleep "${3:-0.6}"; }
key() { xdotool key "$1"; sleep "${2:-0.5}"; }
sleep 6                  # the network time, the loading scene, then the welcome-back screen
click 465 550 1          # collect the welcome-back gold
click 550 360 1.5        # the lobby: its menu rises
click 168 636 1          # a purchase: the first row's buy button
key Escape 1             # a key, recorded like any other
click 1204 310 1         # the menu's close button: the planet button is under the menu
click 1168 604 1         # the guide's words about the upgrade, if it speaks
click 1168 604 1
xdotool keydown Right; sleep 0.8; xdotool keyup Right    # the camera keys
click 1200 520 1.5       # the planet button
click 260 420 2          # a mining trip to the first planet
for _ in 1 2 3 4; do click 1168 604 1; done   # the guide's words on the way, then the drill runs
for i in $(seq 24); do click $((300 + (i * 97) % 700)) $((150 + (i * 53) % 300)) 0.5; done
click 1220 140 1         # the settings window (or a tap in the mine)
click 1166 104 1
sleep 2
kill -TERM "$game"
wait "$game" || true
game=""
[ -s session.nir ] || { echo "no recording was written"; cat game.log; exit 1; }
echo "recording: $(stat -c %s session.nir) bytes"

out=$("$program" --replay session.nir --data "$data")
echo "$out"
frames=$(sed -n 's/^replayed \([0-9]*\) frames, identical$/\1/p' <<<"$out")
[ -n "$frames" ] || { echo "the replay was not identical"; exit 1; }
[ "$frames" -ge 300 ] || { echo "only $frames frames were recorded"; exit 1; }

changed=$(NEBULA_TEST_ALTER_PAYMENT=1 "$program" --replay session.nir --data "$data" || true)
echo "changed game: $changed"
grep -q '^replay differs at frame [0-9]* (game time [0-9:.]*): the saved game differs: .*Dinero: ' <<<"$changed" ||
  { echo "the changed payment was not caught"; exit 1; }
