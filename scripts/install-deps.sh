#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test, if any are missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config python3
  libbullet-dev          # physics
  libsdl2-dev            # window, input, main loop
  libepoxy-dev           # OpenGL function loading
  libgl1-mesa-dri        # software OpenGL for offscreen rendering
  libopenal-dev          # audio
  libsqlite3-dev         # key-value store
  libcurl4-openssl-dev   # web requests
  nlohmann-json3-dev     # JSON
  libglm-dev             # vector math
  zlib1g-dev             # CRC-32 of OBJ files, which ties each mesh cache to its source
  libstb-dev             # images, fonts, ogg decoding
  vorbis-tools           # the music tool encodes the menu music to Ogg Vorbis and decodes it to check it
  python3-numpy          # the music tool's synthesis, the track tool's textures, skies and grade tables
  fonts-dejavu-core      # the UI font
  libgtest-dev libgmock-dev libbenchmark-dev
  libcpp-httplib-dev     # loopback HTTP server for tests
  tzdata                 # time zones for the notification fire-time tests
  xvfb xauth             # a display for window tests and the window benchmark
  valgrind               # instruction counts of the race benchmark where perf has no counter
  python3-pil            # the asset tools draw and encode their pictures with Pillow
  librlottie-dev         # plays the menu's Lottie animations (the level-up celebration)
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all packages present"
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
