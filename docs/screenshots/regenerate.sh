#!/usr/bin/env bash
# Draws the main scene's screenshots anew (menu, a run, the bonus road, the pause dialog, the
# sponsor card, the free-keys dialog, both panels of the characters page and of the shop, the
# menu after a run, a run at Low effects, a crash the hoverboard takes, the new-high-score page,
# each normal scene),
# offscreen at the window's size. The menu is a new player's; the others are scripted visits
# of a player past the first-run guide (the scripts beside this file). Run after the look of
# the game changes.
#   docs/screenshots/regenerate.sh [ZANDECK]   (default: build/release/app/zandeck)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
zandeck="${1:-$root/build/release/app/zandeck}"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
"$zandeck" --screenshot "$here/menu.png" --frames 120
for shot in run bonus_road dialog sponsor_card free_keys characters hoverboards shop_items shop_upgrades \
            menu_after_run effects_low hoverboard_crash; do
  "$zandeck" sim --seed 3 --screen 540x960 --script "$here/$shot.sim" --screenshot "$here/$shot.png"
done
"$zandeck" sim --seed 2 --screen 540x960 --script "$here/new_high_score.sim" --screenshot "$here/new_high_score.png"
# Each normal scene twenty seconds into a run from its first piece.
scenes=(downtown harbour rail_yard old_town)
for i in "${!scenes[@]}"; do
  "$zandeck" sim --seed 3 --screen 540x960 --autopilot --scene "$i" --seconds 20 \
    --screenshot "$here/scene_${scenes[$i]}.png" > /dev/null
done
ls -l "$here"/*.png
