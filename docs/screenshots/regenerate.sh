#!/usr/bin/env bash
# Draws the main scene's screenshots anew (menu, a run, the bonus road, the pause dialog, the
# sponsor card, the free-keys dialog, both panels of the characters page and of the shop, the
# menu after a run, a run at Low effects, a crash the hoverboard takes, the new-high-score page,
# each normal scene; the menu and a run in a landscape window; the settings dialog in Arabic
# and Japanese; the start-up scene, the promotion views and the share dialog), offscreen at the
# window's size.
# The menu is a new player's; the others are scripted visits of a player past the first-run
# guide (the scripts beside this file). Run after the look of the game changes.
#   docs/screenshots/regenerate.sh [ZANDECK]   (default: build/release/app/zandeck)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
zandeck="${1:-$root/build/release/app/zandeck}"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
"$zandeck" --screenshot "$here/menu.png" --frames 120
"$zandeck" --screenshot "$here/menu_landscape.png" --frames 120 --width 1280 --height 720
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
"$zandeck" sim --seed 3 --screen 1280x720 --script "$here/run.sim" --screenshot "$here/run_landscape.png"
# Language numbers of the scene texts: 5 Arabic, 7 Japanese.
"$zandeck" sim --seed 3 --screen 540x960 --language 5 --script "$here/settings.sim" --screenshot "$here/settings_ar.png"
"$zandeck" sim --seed 3 --screen 540x960 --language 7 --script "$here/settings.sim" --screenshot "$here/settings_ja.png"
# The start-up scene: the consent question, then the loading bar once it is answered.
"$zandeck" --screenshot "$here/consent.png" --startup --frames 10
"$zandeck" --screenshot "$here/loading_bar.png" --startup --frames 200 --at 20:press:ConsentYes
# The first launch against a server of our own: its /geo, catalogue and pictures.
server="$(dirname "$zandeck")/../server/zandeck-server"
scratch="$(mktemp -d)"
"$server" --listen 127.0.0.1:0 --data-dir "$scratch" --no-access-log --address-rate 0 > "$scratch/out" &
server_pid=$!
trap 'kill $server_pid; rm -rf "$scratch"' EXIT
for _ in $(seq 50); do grep -q listening "$scratch/out" 2>/dev/null && break; sleep 0.1; done
port="$(sed -n 's/.*127\.0\.0\.1:\([0-9]*\).*/\1/p' "$scratch/out" | head -1)"
for shot in language_panel menu_japanese banner; do
  "$zandeck" sim --seed 2 --startup --server "http://127.0.0.1:$port" --script "$here/$shot.sim" --screenshot "$here/$shot.png"
done
"$zandeck" sim --seed 2 --startup --own-interstitial --server "http://127.0.0.1:$port" \
  --script "$here/interstitial.sim" --screenshot "$here/interstitial.png"
# The share dialog and the promotion views, in a tall and a wide window.
for shot in share menu_promotion pause_promotion; do
  "$zandeck" sim --seed 2 --startup --server "http://127.0.0.1:$port" --script "$here/$shot.sim" --screenshot "$here/$shot.png"
done
for shot in share_ko menu_promotion results_rate language_menu; do
  "$zandeck" sim --seed 2 --startup --server "http://127.0.0.1:$port" --screen 1280x720 \
    --script "$here/$shot.sim" --screenshot "$here/${shot}_landscape.png"
done
ls -l "$here"/*.png
