#!/usr/bin/env bash
# Installs the build into a scratch prefix and plays the installed game from another folder:
# the content must come from the prefix, and the desktop entry, AppStream file, icons and man
# page must be valid where a desktop looks for them.
#   install_test.sh BUILD_DIR WORK_DIR
set -euo pipefail
build=$1
work=$2
rm -rf "$work"
mkdir -p "$work/elsewhere"
prefix=$work/prefix

fail() { echo "install test: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >"$work/install.log"

cd "$work/elsewhere"
version=$("$prefix/bin/zandeck" --version)
echo "$version"
grep -qx "content: $prefix/share/zandeck" <<<"$version" || fail "the installed game does not read its installed content"
"$prefix/bin/zandeck" --headless --frames 120 --data-dir "$work/data-headless" | grep -q '^frames=120 ' ||
  fail "the installed headless run did not finish"
"$prefix/bin/zandeck" sim --autopilot --seconds 30 --data-dir "$work/data-sim" >"$work/sim.txt" ||
  fail "the installed autopilot run failed"
grep -q '^hash = ' "$work/sim.txt" || fail "the installed autopilot run printed no summary"

if [ -x "$prefix/bin/zandeck-server" ]; then
  "$prefix/bin/zandeck-server" --version | grep -q '^zandeck-server [0-9]' || fail "the installed server does not say its version"
fi

desktop-file-validate "$prefix/share/applications/zandeck.desktop"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/org.example.zandeck.metainfo.xml" >"$work/appstream.txt" ||
  { cat "$work/appstream.txt"; fail "the AppStream file is not valid"; }
for size in 16 24 32 48 64 128 256 512; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/zandeck.png
  [ -s "$icon" ] || fail "no ${size}px icon"
  file "$icon" | grep -q "PNG image data, $size x $size" || fail "the ${size}px icon is not a ${size}px PNG"
done
page=$prefix/share/man/man6/zandeck.6
[ -s "$page" ] || fail "no man page"
warnings=$(groff -man -ww -z "$page" 2>&1) || true
[ -z "$warnings" ] || fail "the man page has faults: $warnings"
echo "install test: passed"
