#!/bin/sh
# Validates the desktop entry and the metainfo, builds the Debian package and
# checks its file list and dependencies.
# Usage: check-package.sh BUILD_DIR APP_ID
set -u
build=$1
id=$2
passed=0 failed=0
check() { # description command...
    what=$1
    shift
    if "$@"; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "FAIL: $what"
    fi
}

check "desktop entry validates" desktop-file-validate "$build/packaging/$id.desktop"
check "metainfo validates" appstreamcli validate --no-net "$build/packaging/$id.metainfo.xml"

rm -f "$build"/radix_*.deb
check "cpack builds the package" sh -c "cd '$build' && cpack -G DEB >/dev/null"
package=$(ls "$build"/radix_*_*.deb 2>/dev/null | head -n 1)
check "package file is named radix_<version>_<arch>.deb" test -n "$package"
[ -n "$package" ] || package=/nonexistent

files=$(dpkg-deb -c "$package" 2>/dev/null | awk '{ print $6 }')
for path in \
    ./usr/bin/radix \
    "./usr/share/applications/$id.desktop" \
    "./usr/share/metainfo/$id.metainfo.xml" \
    "./usr/share/icons/hicolor/scalable/apps/$id.svg" \
    "./usr/share/icons/hicolor/48x48/apps/$id.png" \
    "./usr/share/icons/hicolor/128x128/apps/$id.png" \
    "./usr/share/icons/hicolor/256x256/apps/$id.png"; do
    check "package holds $path" sh -c "printf '%s\n' \"\$1\" | grep -qx \"\$2\"" sh "$files" "$path"
done

depends=$(dpkg-deb -f "$package" Depends 2>/dev/null)
echo "Depends: $depends"
for library in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6; do
    check "package depends on $library" sh -c "printf '%s' \"\$1\" | grep -q \"\$2\"" sh "$depends" "$library"
done

recommends=$(dpkg-deb -f "$package" Recommends 2>/dev/null)
echo "Recommends: $recommends"
check "package recommends Qt's translations" sh -c "printf '%s' \"\$1\" | grep -q qt6-translations-l10n" sh "$recommends"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
