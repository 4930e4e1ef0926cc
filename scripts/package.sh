#!/usr/bin/env bash
# Installs what is missing, builds, and makes the Debian package
# build/package/tavio333_VERSION_ARCH.deb; with --install, installs it too
# (with the Qt libraries and the font it needs). Debian, as root.
set -euo pipefail
cd "$(dirname "$0")/.."

install_it=false
case "${1-}" in
  "") ;;
  --install) install_it=true ;;
  *) echo "usage: bash scripts/package.sh [--install]" >&2; exit 2 ;;
esac

bash scripts/setup.sh
rm -f build/package/tavio333_*.deb
cpack -G DEB --config build/CPackConfig.cmake -B build/package
deb=$(ls build/package/tavio333_*.deb)
echo "package: $deb"

if $install_it; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get install -y "./$deb"
  echo "installed: start TAVIO 333 from the desktop's menu, or run tavio333-launch"
fi
