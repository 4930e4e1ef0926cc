#!/usr/bin/env bash
# Installs what is missing, builds and starts TAVIO 333 in this folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
exec ./build/tavio333
