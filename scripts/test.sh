#!/usr/bin/env bash
# Installs what is missing, builds and runs every test headless: first the
# Release build, then the same tests built with AddressSanitizer and
# UndefinedBehaviorSanitizer (build-sanitize/, only what the tests need), where
# a read after free, a double free or undefined behaviour fails the test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure --parallel 2

if [ ! -f build-sanitize/CMakeCache.txt ]; then
  cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAVIO_WERROR=ON -DTAVIO_SANITIZE=ON
fi
cmake --build build-sanitize --parallel --target tavio_tests
# Leaks are not looked for: the libraries under Qt keep their caches to the end.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=0:strict_init_order=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-sanitize --output-on-failure --parallel 2 --label-exclude sources
