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
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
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
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)" --timeout 600
    ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
