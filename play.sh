#!/usr/bin/env bash
# Installs what is missing, builds the game and the test driver, and starts the game with the given options.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
source "$root/scripts/common.sh"

install_packages $(game_packages)
build release fablerun fablerun-drive
exec "$root/build/release/fablerun" "$@"
