#!/usr/bin/env bash
# The cost of a headless race per race second: the 4-car debug race of a scene (city_velmo
# unless given), every car on the computer driver, seed 1. Counts user-space instructions with
# `perf stat` where the machine has the counter, under callgrind otherwise; both ignore how
# busy the machine is. Also times a plain run for race seconds per wall second.
#   bench/race/race_instructions.sh BUILD_DIR [SCENE] [SEED]
set -euo pipefail

build=${1:?usage: race_instructions.sh BUILD_DIR [SCENE] [SEED]}
scene=${2:-city_velmo}
seed=${3:-1}
velmo="$build/src/game/velmo"
[[ -x $velmo ]] || { echo "no game binary at $velmo" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A fresh store each run: the race saves its results, and a saved record changes the next race.
args=(--headless --autopilot --seed "$seed" --scene "$scene" --seconds 900 --data-dir "$work/data")

start=$(date +%s.%N)
"$velmo" "${args[@]}" --log "$work/race.log" >/dev/null 2>&1
rm -rf "$work/data"
end=$(date +%s.%N)
frames=$(sed -n 's/.*\[App\] Stopped after \([0-9]*\) frames.*/\1/p' "$work/race.log")
[[ -n $frames ]] || { echo "the race did not run to its end" >&2; exit 1; }
race_s=$(awk -v f="$frames" 'BEGIN { printf "%.2f", f / 60 }')

if perf stat -x, -e instructions:u true 2>&1 | grep -q '^[0-9]'; then
  counter=perf
  instructions=$(perf stat -x, -e instructions:u "$velmo" "${args[@]}" 2>&1 >/dev/null | grep instructions |
                 cut -d, -f1)
else
  counter=callgrind
  valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.out" "$velmo" "${args[@]}" \
    >/dev/null 2>"$work/callgrind.err"
  instructions=$(sed -n 's/^summary: \([0-9]*\).*/\1/p' "$work/callgrind.out")
fi

awk -v s="$race_s" -v a="$start" -v b="$end" -v i="$instructions" -v c="$counter" -v scene="$scene" 'BEGIN {
  printf "scene %s, %s race seconds\n", scene, s
  printf "race seconds per wall second: %.1f (wall %.3f s)\n", s / (b - a), b - a
  printf "instructions (%s): %.3f G, per race second: %.1f M\n", c, i / 1e9, i / s / 1e6
}'
