#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it from the boot scene; arguments go to
# the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build/release -j"$(nproc)" --target velmo
exec build/release/src/game/velmo "$@"
