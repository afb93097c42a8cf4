#!/usr/bin/env bash
# Draws the main scene's screenshots anew (menu, a run, the bonus road, the pause dialog),
# offscreen at the window's size, as a new player. Run after the look of the game changes.
#   docs/screenshots/regenerate.sh [ZANDECK]   (default: build/release/app/zandeck)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
zandeck="${1:-$root/build/release/app/zandeck}"
out="$root/docs/screenshots"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
"$zandeck" --screenshot "$out/menu.png" --frames 120
"$zandeck" --screenshot "$out/run.png" --frames 300 --at 120:press:ClickPlayGame
# Item kind 16 is the bonus road.
"$zandeck" --screenshot "$out/bonus_road.png" --frames 480 --at 120:press:ClickPlayGame --at 270:item:16
"$zandeck" --screenshot "$out/dialog.png" --frames 300 --at 120:press:ClickPlayGame --at 270:press:ButtonPauseGameClick
