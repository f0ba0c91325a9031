#!/usr/bin/env bash
# Remakes the README's picture of the window: builds the program, lets it run a
# scenario offscreen and write its main window to docs/window.png.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
scenario=13
steps=30000

cmake -S "$here" -B "$here/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DQEB_BUILD_TESTS=OFF -DQEB_BUILD_BENCH=OFF >/dev/null
cmake --build "$here/build" -j "$(nproc)" --target qeb
mkdir -p "$here/docs"
QT_QPA_PLATFORM=offscreen "$here/build/src/qt/qeb" --scenario "$scenario" --steps "$steps" \
  --screenshot "$here/docs/window.png"
