#!/usr/bin/env bash
# Plays the whole guide in the real window on a virtual display, with the mouse and keys only, from a
# new save: the language, the opening, the room lesson, then quits through the pause menu (Escape) and
# comes back four hours later (a time server that runs ahead), collects the hotel's gold and plays
# the upgrade lesson, the drill lesson, the warehouse, the greenhouse, the dig, the planting (a gem
# ripens the pot), the harvest, the wood machine (a gem finishes the wood) and the furniture
# machine's first chest. After each lesson the saved game (read beside the running window) must
# hold that lesson's flag; a screenshot of each stage is kept in WORK_DIR for a person to look at.
# The view is put back where it starts (the zone switch, twice) before each tap on the ship's deck.
# Usage: tutorial_window.sh PROGRAM DATA_DIR TIME_SERVER WORK_DIR
set -euo pipefail
program=$1 data=$2 timeserver=$3 work=$4
if [ -z "${DISPLAY:-}" ]; then exec xvfb-run -a -s "-screen 0 1280x720x24" "$0" "$@"; fi

rm -rf "$work"
mkdir -p "$work"
cd "$work"
export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config SDL_AUDIODRIVER=dummy
server="" game=""
trap 'if [ -n "$server" ]; then kill "$server" 2>/dev/null || true; fi; if [ -n "$game" ]; then kill "$game" 2>/dev/null || true; fi' EXIT

stored() { sqlite3 -readonly hotel.db "select value from saved_values where key = '$1'" 2>/dev/null || true; }
count() { local v; v=$(stored "$1"); echo "${v:-0}"; }  # a key not saved yet counts 0
# Pictures for a person to look at, where the display's grabber and a converter are installed.
shot() { if command -v xwd >/dev/null && command -v convert >/dev/null; then xwd -root -silent | convert xwd:- "$1.png"; fi; }
# No --sync: it waits for a motion event that never comes when the pointer is already there.
click() { xdotool mousemove "$1" "$2" sleep 0.05 click 1; sleep "${3:-0.6}"; }
fail() { echo "FAILED: $1"; shot failed; tail -20 game.log; exit 1; }
# The lesson's flag must be saved within a few seconds.
expect_stored() {
  for _ in $(seq 40); do [ "$(stored "$1")" = "$2" ] && return 0; sleep 0.25; done
  fail "$3: the save holds $1 = '$(stored "$1")', not $2"
}
guide() { click 1168 116 "${1:-0.8}"; }          # the guide's continue button, at the top
guide_low() { click 1168 604 "${1:-0.8}"; }      # ... at the bottom, over the crystal field
zone() { click 1190 630 3; }                     # hotel / ship
deck() { zone; zone; }                           # the ship's deck as it opens
close_panel() { click 1204 308 1.5; }            # an area panel's close button

launch() {  # TIME_AHEAD_SECONDS
  server=""
  "$timeserver" 900 "$1" >server.txt &
  server=$!
  for _ in $(seq 50); do [ -s server.txt ] && break; sleep 0.1; done
  "$program" --save hotel.db --data "$data" --time-server "$(head -1 server.txt)" >>game.log 2>&1 &
  game=$!
  local win=""
  for _ in $(seq 100); do
    win=$(xdotool search --name '^Nebula Inn$' 2>/dev/null | head -1 || true)
    [ -n "$win" ] && break
    sleep 0.1
  done
  [ -n "$win" ] || fail "the window did not open"
  xdotool windowfocus --sync "$win" 2>/dev/null || true
  sleep 6
}

# ---- first session: the opening and the room lesson
launch 0
click 640 433 3                        # English
[ "$(stored Idioma)" = 1 ] || fail "the language was not saved"
guide; guide; shot 01_opening
zone; guide; guide 2                   # down to the hotel, the last words
click 640 540 2                        # today's gift
expect_stored Primero 1 "the opening"
for _ in $(seq 90); do
  [ "$(stored Dinero)" != "700.0" ] && [ -n "$(stored Dinero)" ] && break
  sleep 1
done
click 560 320 2; shot 02_room_lesson   # room 0, the marked one
for _ in 1 2 3 4; do guide; done
guide 2
expect_stored TutoHabitacion 1 "the room lesson"
xdotool key Escape; sleep 1; shot 03_pause
click 640 482 1                        # quit
for _ in $(seq 50); do kill -0 "$game" 2>/dev/null || break; sleep 0.2; done
kill -0 "$game" 2>/dev/null && fail "the pause menu's quit did not end the game"
game=""
kill "$server" 2>/dev/null || true

# ---- four hours later: the gold, then the lessons of the ship
launch 14460
click 640 540 1.5                      # a new day's gift, when the four hours crossed midnight
click 465 550 2                        # collect the hotel's gold
shot 04_welcome_back
click 350 420 2                        # the lobby
for _ in $(seq 8); do click 400 636 0.5; done   # the chairs' gold, step by step, to the last step
shot 05_upgrade_lesson
guide 1
expect_stored TutoMejora 1 "the upgrade lesson"
close_panel
zone
click 1200 520 2; shot 06_planets      # the planet button
click 230 420 3                        # the first planet's crystal field
for _ in 1 2 3 4; do guide_low 0.7; done
# The drill's run: held in the middle, where the lesson's crystals rise; quick taps break the big ones.
passed=""
for _ in 1 2 3; do
  for _ in $(seq 360); do xdotool mousemove 640 400 click 1; sleep 0.08; done
  sleep 3
  if [ "$(count Mineral0)" != 0 ]; then passed=1; break; fi
  shot 07_drill_again
  guide_low 0.3                        # the guide's words, and the run again
done
[ -n "$passed" ] || fail "three runs of the drill lesson mined too little"
shot 07_drill_haul
click 640 512 3.5                      # the haul's OK: back to the ship
expect_stored TutoTaladro 1 "the drill lesson"
deck
click 660 260 2; shot 08_warehouse     # the warehouse
guide 1
expect_stored TutoAlmacen 1 "the warehouse lesson"
close_panel
deck
click 600 450 2; shot 09_greenhouse    # the greenhouse
guide 1
expect_stored TutoGuiaSemillas 1 "the greenhouse lesson"
close_panel
click 1200 520 2                       # the planets: the seeds tab is chosen for the player
click 230 420 3; shot 10_dig
guide; guide; guide 1
# Shots over the whole rock, row by row, a shot's effect apart (closer taps are not shots), until a
# seed is found and the battery is spent: a tap on rock already gone costs nothing, so the sweep digs
# on where it stopped. Every 16 taps, the guide's button (clear of the rock): its words after a dig
# that found nothing fill the battery again; and once a seed was found, the dig's end panel's OK.
n=0
for _ in 1 2 3 4; do
  for y in 80 130 180 230 280 330 380 430 480 530 580 630; do
    for x in 530 590 650 710 760; do
      click $x $y 0.45
      n=$((n + 1))
      [ $((n % 16)) = 0 ] || continue
      guide 0.3
      seeds=$(( $(count Semilla0) + $(count Semilla1) ))
      if [ "$seeds" -gt 0 ]; then shot 11_dig_end; click 770 490 3.5; fi
      [ "$(stored TutoSemilla)" = 1 ] && break 3
    done
  done
done
expect_stored TutoSemilla 1 "the dig lesson"
expect_stored TutoInvernadero 2 "the dig lesson"
deck
click 600 450 2; shot 12_planting      # the greenhouse: the seed in the list
# Plant it: the seed stands in its kind's slot of the list, the first or the second.
for x in 80 146; do click $x 386 1.5; [ "$(stored TutoInvernadero)" = 3 ] && break; done
click 300 570 1.5                      # water
expect_stored TutoInvernadero 3 "the planting lesson"
guide 1
click 415 432 1.5                      # a gem ripens the pot
shot 13_ripe
click 140 570 1.5                      # collect, where the guide points
expect_stored TutoInvernadero 4 "the harvest lesson"
guide 1
close_panel
deck
click 780 365 2; shot 14_wood_machine  # the wood machine
click 220 510 1.5                      # its first slot: the plants
for y in 380 444 508 570 632; do
  click 350 $y 1                       # the kind that was harvested is the one that takes
  [ "$(stored TutoMaqMad)" = 1 ] && break
done
expect_stored TutoMaqMad 1 "the wood machine's plant"
click 220 510 1.5                      # a gem finishes the wood
click 220 510 1.5                      # collect it
shot 15_wood
guide 1
close_panel
deck
click 885 310 2; shot 16_furniture     # the furniture machine
click 280 510 2                        # the first chest
expect_stored TutoMaqMue 1 "the furniture lesson"
shot 17_end
echo "the guide was played to its end"
