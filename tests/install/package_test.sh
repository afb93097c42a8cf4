#!/usr/bin/env bash
# Builds the Debian packages of the build and unpacks them into a scratch root: the files
# land where Debian's hierarchy expects, the packages declare their dependencies, and the
# server's unit passes systemd's own check where systemd-analyze is present.
#   package_test.sh BUILD_DIR WORK_DIR WITH_SERVER(0|1)
set -euo pipefail
build=$1
work=$2
with_server=$3
rm -rf "$work"
mkdir -p "$work/root"

fail() { echo "package test: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { tail -n 30 "$work/cpack.log"; fail "cpack failed"; }
game_deb=$(ls "$work"/out/zandeck_*.deb 2>/dev/null | head -n 1)
[ -n "$game_deb" ] || fail "no zandeck package was made"

dpkg-deb -x "$game_deb" "$work/root"
for f in usr/bin/zandeck usr/share/zandeck/track usr/share/zandeck/localisation/tables \
         usr/share/applications/zandeck.desktop usr/share/metainfo/org.example.zandeck.metainfo.xml \
         usr/share/icons/hicolor/256x256/apps/zandeck.png usr/share/man/man6/zandeck.6; do
  [ -e "$work/root/$f" ] || fail "the game package lacks /$f"
done
depends=$(dpkg-deb -f "$game_deb" Depends)
for lib in libsdl2 libopenal libsqlite3 libcurl libgl1-mesa-dri; do
  grep -q "$lib" <<<"$depends" || fail "the game package does not depend on $lib ($depends)"
done
[ "$(dpkg-deb -f "$game_deb" Package)" = zandeck ] || fail "the game package is not named zandeck"

if [ "$with_server" = 1 ]; then
  server_deb=$(ls "$work"/out/zandeck-server_*.deb 2>/dev/null | head -n 1)
  [ -n "$server_deb" ] || fail "no zandeck-server package was made"
  dpkg-deb -x "$server_deb" "$work/root"
  dpkg-deb -e "$server_deb" "$work/control"
  for f in usr/bin/zandeck-server lib/systemd/system/zandeck-server.service etc/zandeck-server/zandeck-server.conf \
           usr/share/man/man8/zandeck-server.8; do
    [ -e "$work/root/$f" ] || [ -e "$work/root/usr/$f" ] || fail "the server package lacks /$f"
  done
  grep -qx /etc/zandeck-server/zandeck-server.conf "$work/control/conffiles" || fail "the settings are not a conffile"
  [ -x "$work/control/postinst" ] || fail "the server package has no postinst"
  unit=$(ls "$work"/root/lib/systemd/system/zandeck-server.service "$work"/root/usr/lib/systemd/system/zandeck-server.service 2>/dev/null | head -n 1 || true)
  for key in 'User=zandeck-server' 'Restart=on-failure' 'ProtectSystem=strict' 'NoNewPrivileges=true' \
             'StateDirectory=zandeck-server'; do
    grep -qx "$key" "$unit" || fail "the unit lacks $key"
  done
  if command -v systemd-analyze >/dev/null; then
    # The unit as installed, its program pointing into the scratch root (verify checks that it
    # exists); the man page is not installed on this machine, so that line is expected.
    mkdir -p "$work/unit"
    sed "s|/usr/bin/zandeck-server|$work/root/usr/bin/zandeck-server|" "$unit" >"$work/unit/zandeck-server.service"
    out=$(systemd-analyze verify "$work/unit/zandeck-server.service" 2>&1 | grep -v "man zandeck-server(8)" || true)
    [ -z "$out" ] || fail "systemd-analyze verify: $out"
  fi
fi
echo "package test: passed"
