#!/usr/bin/env bash
# Sets up a Debian 12 machine for the project and builds it.
#   tools/setup.sh run   install what is missing, build, start the program
#   tools/setup.sh test  install what is missing, build, run every test
set -euo pipefail
mode=${1:-test}
here=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$here/build}

packages=(
  build-essential cmake ninja-build ccache pkg-config
  qt6-base-dev qt6-svg-dev libgl-dev
  libsqlite3-dev sqlite3 libzip-dev libpugixml-dev libxlsxwriter-dev libgeos-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-noto-cjk qt6-translations-l10n
  libreoffice-writer-nogui poppler-utils libxml2-utils
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# Runs apt-get. While another installation holds the package manager's lock
# (automatic updates often do on a fresh machine), it waits for the lock
# instead of failing: a run refused for a held lock is tried again every ten
# seconds, saying what it waits for.
apt_get() {
  local log rc waited=0
  log=$(mktemp)
  while true; do
    set +e
    apt-get "$@" >"$log" 2>&1
    rc=$?
    set -e
    if [ "$rc" -ne 0 ] && grep -qE "Could not get lock|Unable to acquire the dpkg frontend lock|Unable to lock" "$log"; then
      if [ "$waited" -eq 0 ]; then
        echo "Another package installation holds the package manager's lock ($(grep -m1 -oE '/var/[^ ]*lock[^ .]*' "$log" || echo lock));"
        echo "waiting for it to finish before installing (checked every 10 s)..."
      fi
      waited=$((waited + 10))
      if [ $((waited % 60)) -eq 0 ]; then
        echo "still waiting for the package manager's lock ($((waited / 60)) min)..."
      fi
      sleep 10
      continue
    fi
    cat "$log"
    rm -f "$log"
    if [ "$waited" -gt 0 ] && [ "$rc" -eq 0 ]; then
      echo "The package manager's lock was freed; installation done."
    fi
    return "$rc"
  done
}

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt_get update -qq
  apt_get install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$build"

case "$mode" in
  run)
    exe="$build/bin/TERVAN13"
    if [ -x "$exe" ]; then
      exec "$exe" "${@:2}"
    else
      echo "The main program is not part of this build yet; everything else is built in $build."
    fi
    ;;
  test)
    cd "$build"
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)" --timeout 1800
    ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
