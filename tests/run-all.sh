#!/bin/sh
# Builds Radix and runs every test, headless: the test suite, the same suite
# built with AddressSanitizer and UndefinedBehaviorSanitizer, and each fuzz
# target for a bounded time. Run from the source tree's top.
set -eu

jobs=$(nproc)
fuzz_seconds=${RADIX_FUZZ_SECONDS:-20}

echo "== Test suite"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

echo "== Test suite under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRADIX_SANITIZE=ON
cmake --build build-sanitize -j"$jobs"
# The package is checked once, above.
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-sanitize --output-on-failure -j"$jobs" -E '^packaging$'

echo "== Fuzz targets, ${fuzz_seconds} s each"
cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DRADIX_BUILD_UI=OFF -DRADIX_BUILD_TESTS=OFF -DRADIX_BUILD_FUZZERS=ON \
    -DRADIX_FUZZ_SECONDS="$fuzz_seconds"
cmake --build build-fuzz -j"$jobs"
ctest --test-dir build-fuzz --output-on-failure -j"$jobs"
