#!/bin/sh
# Builds Radix and runs every test, headless. Run from the source tree's top.
set -eu

jobs=$(nproc)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"
