#!/bin/sh
# Builds Radix and runs every test, headless: the test suite, the same suite
# built with AddressSanitizer and UndefinedBehaviorSanitizer, and each fuzz
# target for a bounded time (RADIX_FUZZ_SECONDS, else the default of
# tests/fuzz/CMakeLists.txt). Each build treats warnings as errors. Runs from
# any folder: the builds go to the source tree's top.
set -eu
cd "$(dirname "$0")/.."

jobs=$(nproc)
# The OpenDocument tests convert with LibreOffice: here they fail without it
# rather than skip.
export RADIX_REQUIRE_LIBREOFFICE=1
# An unset RADIX_FUZZ_SECONDS drops a value left in the cache by an earlier run.
if [ -n "${RADIX_FUZZ_SECONDS:-}" ]; then
    fuzz_time=-DRADIX_FUZZ_SECONDS=$RADIX_FUZZ_SECONDS
else
    fuzz_time=-URADIX_FUZZ_SECONDS
fi

# ctest shows the output of failed tests only; a skipped one says why here.
show_skips() {
    grep -h "^SKIP: " "$1/Testing/Temporary/LastTest.log" 2>/dev/null || true
}

echo "== Test suite"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRADIX_WERROR=ON
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"
show_skips build

echo "== Test suite under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRADIX_SANITIZE=ON \
    -DRADIX_WERROR=ON
cmake --build build-sanitize -j"$jobs"
# The package is checked once, above.
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-sanitize --output-on-failure -j"$jobs" -E '^packaging$'
show_skips build-sanitize

echo "== Fuzz targets"
cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DRADIX_BUILD_UI=OFF -DRADIX_BUILD_TESTS=OFF -DRADIX_BUILD_FUZZERS=ON -DRADIX_WERROR=ON \
    "$fuzz_time"
cmake --build build-fuzz -j"$jobs"
echo "== Each fuzz target for $(sed -n 's/^RADIX_FUZZ_SECONDS:STRING=//p' build-fuzz/CMakeCache.txt) s"
ctest --test-dir build-fuzz --output-on-failure -j"$jobs"
