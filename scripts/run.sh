#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it; arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build/release -j"$(nproc)" --target velmo
# Until the game has its boot scene, a plain start opens the menu.
if [ $# -eq 0 ] && [ ! -f assets/Scenes/Boot.json ]; then set -- --scene Menu; fi
exec build/release/src/game/velmo "$@"
