#!/bin/bash
# The game in its window under Xvfb, played through real X input (xdotool: keys, mouse
# drags and clicks), and what its run's replay says headless. Whatever the frame times on
# this machine were, the replay holds them, so the checks are exact; time only bounds how
# long the game may take to get somewhere.
#
#   WindowReplay.sh ZANDECK WORKDIR SAVES_SCRIPT MODE
#
# MODE "hash": the state the window's run ended in (its "run kept" line) is the state the
# kept file's headless replay ends in. MODE "watch-again": the results page's WATCH AGAIN
# plays that run in the window, to the same end.
set -u
zandeck=$1 work=$2 saves=$3 mode=$4
width=540 height=960

fail() { echo "FAIL: $*" >&2; [ -f "$work/game.log" ] && grep -v '^\[warning\] HTTP\|PROMO' "$work/game.log" | tail -20 >&2; exit 1; }

rm -rf "$work" && mkdir -p "$work" || exit 1
data=$work/data
"$zandeck" sim --data-dir "$data" --seed 3 --script "$saves" >"$work/saves.log" 2>&1 || fail "the saves script failed"

game_pid= xvfb_pid=
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number.
Xvfb -displayfd 3 -screen 0 1024x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=:$(head -1 "$work/display")
export SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null

"$zandeck" --seed 5 --data-dir "$data" --width $width --height $height 2>"$work/game.log" &
game_pid=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Zandeck$' | head -1)
[ -n "$window" ] || fail "the window did not open"

# Waits (at most $1 seconds) for a line of the game's log matching $2, running $3 meanwhile.
until_logged() {
    local seconds=$1 pattern=$2 action=${3:-true} start=$SECONDS
    while ! grep -q "$pattern" "$work/game.log"; do
        kill -0 "$game_pid" 2>/dev/null || fail "the game ended early"
        [ $((SECONDS - start)) -lt "$seconds" ] || fail "no \"$pattern\" within $seconds s"
        $action
    done
}

# The start-up scene's loading bar, the menu (a click or the up key plays), the run (keys
# and drags move the runner) until something is in the way and the save-me box runs out.
play() {
    xdotool mousemove --window "$window" 270 700 click 1
    sleep 0.3
    xdotool key Up
    sleep 0.3
    xdotool key Left
    sleep 0.3
    xdotool mousemove --window "$window" 200 700 mousedown 1 mousemove_relative -- 160 0 mouseup 1
    sleep 0.3
    xdotool key space
}
until_logged 300 'REPLAY: run kept in' play
kept=$(grep -m1 'REPLAY: run kept in' "$work/game.log")
file=$(sed -E 's/.*run kept in (.*) \(score.*/\1/' <<<"$kept")
window_hash=$(sed -E 's/.*state hash ([0-9a-f]+)\).*/\1/' <<<"$kept")
echo "window: $kept"

# The results page: a tap goes past the high-score page, then WATCH AGAIN (its place in this
# window shape) plays the run; 4 plays it four times as fast.
watch_again() {
    xdotool mousemove --window "$window" 77 820 click 1
    sleep 1
}
if [ "$mode" = watch-again ]; then
    until_logged 60 'REPLAY: watching' watch_again
    xdotool key 4
    until_logged 300 'REPLAY: watched to the end'
    watched=$(grep -m1 'REPLAY: watched to the end' "$work/game.log")
    echo "watched: $watched"
    watched_hash=$(sed -E 's/.*state hash ([0-9a-f]+)\).*/\1/' <<<"$watched")
    [ "$watched_hash" = "$window_hash" ] || fail "watched again it ends in $watched_hash, the run ended in $window_hash"
fi

# Closing the window ends the game well.
kill -TERM "$game_pid"
wait "$game_pid"
status=$?
game_pid=
[ $status -eq 0 ] || fail "the game exited with $status"

"$zandeck" replay "$file" --headless >"$work/replay.out" 2>"$work/replay.log" || fail "replay: $(tail -1 "$work/replay.log")"
cat "$work/replay.out"
replay_hash=$(sed -n 's/^hash = //p' "$work/replay.out")
grep -q '^run_ended = yes' "$work/replay.out" || fail "the replay stops before the run's end"
[ "$replay_hash" = "$window_hash" ] || fail "headless the replay ends in $replay_hash, the window's run in $window_hash"
echo "same state: $window_hash"
