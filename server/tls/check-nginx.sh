#!/usr/bin/env bash
# Puts nginx-zandeck.conf in front of a real zandeck-server with a throwaway self-signed
# certificate and checks a post, a list, an avatar and a promotion image over HTTPS on
# loopback. Needs nginx (Debian nginx-light), openssl and curl.
#   server/tls/check-nginx.sh [path/to/zandeck-server]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bin=${1:-$here/../../build/ci/server/zandeck-server}
work=$(mktemp -d)
server_pid=
cleanup() {
  [ -f "$work/nginx.pid" ] && kill "$(cat "$work/nginx.pid")" 2>/dev/null || true
  [ -n "$server_pid" ] && kill -TERM "$server_pid" 2>/dev/null && wait "$server_pid" || true
  rm -rf "$work"
}
trap cleanup EXIT

openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=localhost \
  -keyout "$work/privkey.pem" -out "$work/fullchain.pem" 2>/dev/null
"$bin" --listen 127.0.0.1:0 --data-dir "$work" --forwarded-for >"$work/server.out" 2>&1 &
server_pid=$!
for _ in $(seq 100); do grep -q listening "$work/server.out" && break; sleep 0.05; done
port=$(sed -n 's/.*:\([0-9]*\) (.*/\1/p' "$work/server.out")
tls_port=$((20000 + RANDOM % 20000))

# The snippet as shipped, with this run's addresses and certificate.
sed -e "s|127.0.0.1:8631|127.0.0.1:$port|" -e "s|listen 443 ssl|listen 127.0.0.1:$tls_port ssl|" \
    -e "s|/etc/ssl/zandeck|$work|g" "$here/nginx-zandeck.conf" >"$work/zandeck.conf"
cat >"$work/nginx.conf" <<CONF
pid $work/nginx.pid;
error_log $work/error.log;
events {}
http {
  access_log off;
  client_body_temp_path $work/body; proxy_temp_path $work/proxy;
  fastcgi_temp_path $work/fcgi; uwsgi_temp_path $work/uwsgi; scgi_temp_path $work/scgi;
  include $work/zandeck.conf;
}
CONF
nginx -c "$work/nginx.conf" -p "$work"
for _ in $(seq 100); do [ -f "$work/nginx.pid" ] && break; sleep 0.05; done

url=https://localhost:$tls_port
curl_() { curl -s --cacert "$work/fullchain.pem" --resolve "localhost:$tls_port:127.0.0.1" "$@"; }
post=$(curl_ -H 'X-Real-IP: 10.0.0.1' --data 'table=useZandeck&idUser=d1&name=Ann&avatar=Null&score=42&country=PK&win=0&lose=0&fail=0' "$url/PostScoreZD.php")
list=$(curl_ --data 'table=useZandeck&limit=30' "$url/GetScoreZD.php")
avatar=$(curl_ -o /dev/null -w '%{http_code} %{content_type}' "$url/avatars/001.png")
image=$(curl_ -o /dev/null -w '%{http_code} %{content_type}' "$url/inst/1.jpg")
echo "post: $post | list: $list | avatar: $avatar | image: $image"
if ! { [ "$post" = Done ] && [ "$list" = "Ann;Null;42" ] && [ "$avatar" = "200 image/png" ] &&
       [ "$image" = "200 image/jpeg" ]; }; then
  echo "nginx snippet: FAILED"; cat "$work/error.log"; exit 1
fi
echo "nginx snippet: OK"
