#!/bin/sh
# Fails when a C++ file of the tree is not as .clang-format lays it out, naming
# the files; the fix is `clang-format -i` on them.
#
#     check-format.sh SOURCE_DIR
set -eu
cd "$1"
if ! command -v clang-format >/dev/null 2>&1; then
    echo "clang-format is missing: packaging/install-build-deps.sh installs it" >&2
    exit 1
fi
unformatted=""
for file in $(git ls-files '*.cpp' '*.h' 2>/dev/null || find engine ui tests bench -name '*.cpp' -o -name '*.h'); do
    if ! clang-format --dry-run --Werror "$file" >/dev/null 2>&1; then
        unformatted="$unformatted $file"
    fi
done
if [ -n "$unformatted" ]; then
    echo "Not laid out as .clang-format says (clang-format -i fixes them):" >&2
    for file in $unformatted; do
        echo "  $file" >&2
    done
    exit 1
fi
echo "every C++ file as .clang-format lays it out"
