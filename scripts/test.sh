#!/usr/bin/env bash
# Installs what is missing, builds the game twice (optimised, and with ASan + UBSan) and runs
# every test in both builds, then the tests of code on two threads under ThreadSanitizer;
# warnings are errors here. A plain Release build of the game binary checks that the standard
# optimised build compiles too.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc)

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMO_WERROR=ON
cmake --build build/release -j"$jobs"
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELMO_SANITIZE=ON -DVELMO_BUILD_BENCH=OFF \
  -DVELMO_WERROR=ON
cmake --build build/asan -j"$jobs"
cmake -S . -B build/opt -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMO_WERROR=ON -DVELMO_BUILD_TESTS=OFF \
  -DVELMO_BUILD_BENCH=OFF
cmake --build build/opt -j"$jobs" --target velmo
# Only the tests of code that really runs on two threads, so this build stays small.
cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELMO_SANITIZE_THREAD=ON -DVELMO_BUILD_BENCH=OFF \
  -DVELMO_WERROR=ON
tsan_tests=(ads_admob_queue_tests ads_admob_backend_tests)
cmake --build build/tsan -j"$jobs" --target "${tsan_tests[@]}"

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$PWD/scripts/lsan.supp:print_suppressions=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

status=0
echo "== tests (release)"
ctest --test-dir build/release --output-on-failure -j"$jobs" || status=1
echo "== tests (asan+ubsan)"
ctest --test-dir build/asan --output-on-failure -j"$jobs" || status=1
echo "== thread tests (tsan)"
for name in "${tsan_tests[@]}"; do
  binary=$(find build/tsan/tests -type f -name "$name" | head -n 1)
  TSAN_OPTIONS="${TSAN_OPTIONS:-halt_on_error=1}" "$binary" || status=1
done
exit $status
