#!/usr/bin/env bash
# Records the seeded autopilot run that tests/app/GoldenRun.cmake checks.
#   tests/app/regenerate-golden-run.sh [ZANDECK]   (default: build/ci/app/zandeck)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
zandeck="${1:-$root/build/ci/app/zandeck}"
"$zandeck" sim --seed 7 --autopilot --script "$root/tests/app/golden-run.sim" > "$root/tests/app/golden-run.txt"
cat "$root/tests/app/golden-run.txt"
