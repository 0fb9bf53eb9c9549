#!/usr/bin/env bash
# The window's frame times on Mesa's software renderer as the issue of a busy desktop would
# see them: under Xvfb at 1280x720, llvmpipe limited to eight threads on eight CPUs.
#   bench/window/window_frames.sh BUILD_DIR [FIRST_CPU]
set -euo pipefail
build=${1:?usage: window_frames.sh BUILD_DIR [FIRST_CPU]}
first=${2:-0}
bench="$build/bench/window/bench_window_frames"
[[ -x $bench ]] || { echo "no benchmark at $bench" >&2; exit 2; }
LP_NUM_THREADS=8 LIBGL_ALWAYS_SOFTWARE=1 taskset -c "$first-$((first + 7))" \
  xvfb-run -a -s "-screen 0 1280x720x24" "$bench"
