#!/usr/bin/env bash
# The browser build end to end: serves build/web/ with a real zandeck-server on a loopback
# port, opens it in headless Chromium and reads what the page printed (window.zandeck's log,
# dumped with the page):
#   1. the seeded autopilot run (the golden run) ends with the recorded score, coins, length
#      and state hash, bit for bit the desktop's;
#   2. a save made in one page load is there after a reload (IndexedDB under /save);
#   3. the game played by touches (tests/web/play.py), its menu and run pictures within a
#      tolerance of the desktop program's (ZANDECK) at the same points; WEB_SHOTS=DIR keeps them.
#   tests/web/check-web.sh [ZANDECK_SERVER] [WEB_DIR] [ZANDECK]
# Needs make web (emscripten) and chromium-headless-shell; not part of ctest, so make test
# does not need them.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
server="${1:-$root/build/ci/server/zandeck-server}"
web="${2:-$root/build/web}"
zandeck="${3:-$root/build/ci/app/zandeck}"
browser="${CHROMIUM:-chromium-headless-shell}"
work="$(mktemp -d)"
pid=
cleanup() {
  if [ -n "$pid" ]; then
    kill "$pid" 2>/dev/null
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

# A free loopback port, then the server on it; bounded wait for it to answer.
port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])')
mkdir -p "$work/data"
"$server" --listen "127.0.0.1:$port" --data-dir "$work/data" --web-dir "$web" --no-access-log \
  >"$work/server.log" 2>&1 & pid=$!
for _ in $(seq 50); do
  bash -c "exec 3<>/dev/tcp/127.0.0.1/$port" 2>/dev/null && break
  sleep 0.1
done

# page QUERY: the page's log once main has ended (and the page's own reloads are over).
page() {
  python3 "$root/tests/web/page.py" --seconds 180 "http://127.0.0.1:$port/play/?$1"
}
fail() { echo "FAIL: $*"; exit 1; }

# The server hands out the page's files with their types, and nothing outside the folder or of
# another kind.
status() {
  python3 - "http://127.0.0.1:$port$1" <<'PY'
import sys, urllib.request, urllib.error
try:
    r = urllib.request.urlopen(sys.argv[1], timeout=10)
    print(r.status, r.headers.get("Content-Type"))
except urllib.error.HTTPError as e:
    print(e.code)
PY
}
[ "$(status /play/)" = "200 text/html; charset=utf-8" ] || fail "/play/ is not the page"
[ "$(status /play/index.wasm)" = "200 application/wasm" ] || fail "the wasm file is not served as wasm"
for bad in /play/../CMakeLists.txt /play/%2e%2e/index.html /play/.hidden.js /play/index.wasm.map; do
  [ "$(status "$bad")" = "404" ] || fail "$bad was served"
done

golden="$root/tests/app/golden-run.txt"
# The golden run's own script, handed to the page in its address.
script=$(python3 -c 'import sys, urllib.parse; print(urllib.parse.quote(open(sys.argv[1]).read(), safe=""))' \
  "$root/tests/app/golden-run.sim")
out=$(page "sim&--seed&7&--autopilot&script=$script")
echo "$out"
for key in seed seconds score coins revives end; do
  want=$(grep "^$key = " "$golden")
  grep -qxF "$want" <<<"$out" || fail "the browser's golden run differs: expected \"$want\""
done
grep -q '^exit = 0$' <<<"$out" || fail "the golden run did not end well"
# The state hash too: the page's float trigonometry gives glibc's results, so a seeded run
# plays out bit for bit as on the desktop.
grep -qxF "$(grep '^hash = ' "$golden")" <<<"$out" || fail "the browser's golden run differs from the desktop's state hash"
echo "state hash: the same as the desktop's"

# A preference written in one load is read back after the page loads again (the page itself
# reloads, with the second query, once the first run is saved).
enc() { python3 -c 'import sys,urllib.parse; print(urllib.parse.quote(sys.argv[1], safe=""))' "$1"; }
second="sim&--data-dir&/save&$(enc $'script=expect pref:WebCheck == 41\nget pref:SaveTotalUseGame\n')"
out=$(page "sim&--data-dir&/save&$(enc $'script=set pref:WebCheck 41\nwait 1\n')&$(enc "next=$second")")
echo "$out"
grep -q '^pref:SaveTotalUseGame = 2$' <<<"$out" || fail "the second load did not run on the first one's save"
grep -q '^exit = 0$' <<<"$out" || fail "the save did not survive the reload"

# The game itself, played by touches (tests/web/play.py), and its pictures beside the
# desktop's at the same points: the menu, and the run's first guide prompt. The browser draws
# the 3D scene at a lower resolution when the software driver is slow, and the track of a run
# is laid out by frames the browser times itself, so the run's picture has a wider tolerance.
python3 "$root/tests/web/play.py" "http://127.0.0.1:$port" "$work/shots" || fail "the game in the page"
"$zandeck" --screenshot "$work/shots/desktop-menu.png" --width 405 --height 720 --seed 7 --frames 90 >/dev/null 2>&1 ||
  fail "the desktop's menu picture"
"$zandeck" --screenshot "$work/shots/desktop-guide.png" --width 405 --height 720 --seed 7 --frames 300 \
  --at 1:press:ClickPlayGame >/dev/null 2>&1 || fail "the desktop's run picture"
python3 "$root/tests/web/compare.py" "$work/shots/desktop-menu.png" "$work/shots/web-menu.png" --mean 6 --share 0.03 ||
  fail "the menu in the browser differs from the desktop's"
python3 "$root/tests/web/compare.py" "$work/shots/desktop-guide.png" "$work/shots/web-guide.png" --mean 25 --share 0.25 ||
  fail "the run in the browser differs from the desktop's"
if [ -n "${WEB_SHOTS:-}" ]; then mkdir -p "$WEB_SHOTS" && cp "$work"/shots/*.png "$WEB_SHOTS/"; fi
echo "PASS"
