#!/usr/bin/env bash
# Draws the golden pictures anew after a deliberate change of look (or a new Mesa, FreeType or
# font package): the renderer's own scenes (tests/golden/*.png, tests/engine/desktop) and the
# game's screens (tests/golden/scene/*.png, and tests/golden/shapes/*.png in four window shapes and
# four languages, tests/app/desktop). Look at the pictures before
# committing them.
#   tests/golden/regenerate.sh [BUILD_DIR]     (default: build/debug)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${1:-$root/build/debug}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$build" --target test_engine_desktop test_app_desktop
cd "$root"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null ZD_UPDATE_GOLDENS=1
"$build/tests/test_engine_desktop" --gtest_filter='Looks/*'
"$build/tests/test_app_desktop" --gtest_filter='Screens/*:Shapes/*'
ls -l "$root"/tests/golden/*.png "$root"/tests/golden/scene/*.png "$root"/tests/golden/shapes/*.png
