#!/usr/bin/env bash
# Installs what is missing (Debian, as root), then configures and builds in Release,
# warnings as errors (TAVIO_WERROR=OFF bash scripts/setup.sh for a build that only
# prints them).
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(build-essential cmake ninja-build qt6-base-dev libgtest-dev fonts-ipafont-gothic)
# fontconfig's headers: the caption face names the full face as its fallback.
packages+=(libfontconfig-dev)
# Cuts the caption font down to the program's characters at build time.
packages+=(fonttools)
# Qt's own texts (standard buttons, context menus) in Japanese.
packages+=(qt6-translations-l10n)
# lupdate and lrelease: the program's own English texts (translations/*.ts).
packages+=(qt6-l10n-tools)
# The practice timer's database: Qt SQL's CMake files come with qt6-base-dev,
# its SQLite driver is a package of its own.
packages+=(libqt6sql6-sqlite)
# The practice timer's graphs: Qt Charts, whose CMake files look for Qt OpenGL's,
# which Debian ships apart.
packages+=(qt6-charts-dev libqt6opengl6-dev)
# The script that writes the turn animation's pictures, run again by a test.
packages+=(python3)
# The desktop's validators, for the test of the installed tree.
packages+=(desktop-file-utils appstream)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y --no-install-recommends "${missing[@]}"
fi

if [ ! -f build/CMakeCache.txt ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAVIO_WERROR="${TAVIO_WERROR:-ON}"
elif [ -n "${TAVIO_WERROR-}" ]; then
  cmake -S . -B build -DTAVIO_WERROR="$TAVIO_WERROR"
fi
cmake --build build --parallel
