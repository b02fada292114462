#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game. Extra arguments go to rivod.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/install-debian-packages.sh
bash scripts/build.sh
exec build/bin/rivod "$@"
