#!/usr/bin/env bash
# Sets up a fresh Debian machine for Qeb, builds it, then either launches the
# simulator ("run") or runs every test ("test").
set -euo pipefail

mode=${1:-run}
here=$(cd "$(dirname "$0")/.." && pwd)
packages=(g++ cmake ninja-build qt6-base-dev libgtest-dev libgmock-dev libbenchmark-dev
          fonts-liberation2 fonts-dejavu-core)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ]; then
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
  else
    echo "Missing packages. Install them with:"
    echo "  sudo apt-get install -y ${missing[*]}"
    exit 1
  fi
fi

jobs=$(nproc)
case "$mode" in
  run)
    cmake -S "$here" -B "$here/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DQEB_BUILD_TESTS=OFF -DQEB_BUILD_BENCH=OFF
    cmake --build "$here/build" -j "$jobs" --target qeb
    exec "$here/build/src/qt/qeb"
    ;;
  test)
    cmake -S "$here" -B "$here/build-test" -G Ninja -DCMAKE_BUILD_TYPE=Release
    cmake --build "$here/build-test" -j "$jobs"
    QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} \
      ctest --test-dir "$here/build-test" --output-on-failure -j "$jobs"
    # The same behaviour once more under the address and undefined-behaviour checkers,
    # the Qt program and its offscreen window tests included. Qt's own libraries are
    # not checked; the leaks of the few that keep memory to the end are listed in
    # tools/lsan-suppressions.txt.
    cmake -S "$here" -B "$here/build-sanitize" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
      -DQEB_SANITIZE=ON -DQEB_BUILD_BENCH=OFF
    cmake --build "$here/build-sanitize" -j "$jobs"
    QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} \
      LSAN_OPTIONS="suppressions=$here/tools/lsan-suppressions.txt:print_suppressions=0" \
      ctest --test-dir "$here/build-sanitize" --output-on-failure -j "$jobs"
    ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
