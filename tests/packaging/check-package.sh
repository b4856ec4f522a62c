#!/bin/sh
# Validates the desktop entry and the metainfo, builds the Debian package and
# checks its file list, dependencies, changelog and manual pages, and that
# lintian reports nothing.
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
check "practice desktop entry validates" desktop-file-validate "$build/packaging/$id.practice.desktop"
check "practice desktop entry starts radix --practice" \
    grep -qx 'Exec=radix --practice' "$build/packaging/$id.practice.desktop"
check "practice desktop entry is named Radix: тренировка in Russian" \
    grep -qx 'Name\[ru\]=Radix: тренировка' "$build/packaging/$id.practice.desktop"
check "practice desktop entry is in Education" \
    grep -qx 'Categories=Education;' "$build/packaging/$id.practice.desktop"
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
    "./usr/share/applications/$id.practice.desktop" \
    "./usr/share/metainfo/$id.metainfo.xml" \
    "./usr/share/icons/hicolor/scalable/apps/$id.svg" \
    "./usr/share/icons/hicolor/48x48/apps/$id.png" \
    "./usr/share/icons/hicolor/128x128/apps/$id.png" \
    "./usr/share/icons/hicolor/256x256/apps/$id.png" \
    ./usr/share/doc/radix/copyright \
    ./usr/share/doc/radix/changelog.gz \
    ./usr/share/man/man1/radix.1.gz \
    ./usr/share/man/ru/man1/radix.1.gz; do
    check "package holds $path" sh -c "printf '%s\n' \"\$1\" | grep -qx \"\$2\"" sh "$files" "$path"
done

depends=$(dpkg-deb -f "$package" Depends 2>/dev/null)
echo "Depends: $depends"
for library in libqt6widgets6 libqt6gui6 libqt6core6 libzip4 libstdc++6; do
    check "package depends on $library" sh -c "printf '%s' \"\$1\" | grep -q \"\$2\"" sh "$depends" "$library"
done

recommends=$(dpkg-deb -f "$package" Recommends 2>/dev/null)
echo "Recommends: $recommends"
check "package recommends Qt's translations" sh -c "printf '%s' \"\$1\" | grep -q qt6-translations-l10n" sh "$recommends"

# The changelog's newest entry is the package's version and the metainfo's newest release.
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$package" "$unpacked" 2>/dev/null
version=$(dpkg-deb -f "$package" Version 2>/dev/null)
newest() { # field of the changelog's newest entry
    zcat "$unpacked/usr/share/doc/radix/changelog.gz" 2>/dev/null | dpkg-parsechangelog -l- -S "$1" 2>/dev/null
}
changelog_version=$(newest Version)
release_date=$(date -u -d "@$(newest Timestamp)" +%F 2>/dev/null)
check "changelog's newest version $changelog_version is the package's $version" \
    test -n "$version" -a "$changelog_version" = "$version"
check "metainfo's newest release is $version of $release_date" \
    grep -q "<release version=\"$version\" date=\"$release_date\">" "$unpacked/usr/share/metainfo/$id.metainfo.xml"

check "installed binary has no run path" sh -c "! readelf -d '$unpacked/usr/bin/radix' | grep -Eq '[(](RPATH|RUNPATH)[)]'"

# Each manual page renders without a warning and names every option that
# --help lists.
options=$("$unpacked/usr/bin/radix" --help | grep -oE -- '--[a-z][a-z-]+' | sort -u)
check "--help lists its options" test -n "$options"
for page in "$unpacked/usr/share/man/man1/radix.1.gz" "$unpacked/usr/share/man/ru/man1/radix.1.gz"; do
    rendered=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -E UTF-8 --warnings -l "$page" 2>&1 >/dev/null)
    check "${page#"$unpacked"} renders without warnings" test -z "$rendered"
    text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -E UTF-8 -l "$page" 2>/dev/null)
    for option in $options; do
        check "${page#"$unpacked"} describes $option" sh -c "printf '%s' \"\$1\" | grep -q -e \"\$2\"" sh "$text" "$option"
    done
done

# Lintian warns when it runs as root; it only reads the package file here, so
# root is harmless and is allowed.
lintian_options=""
[ "$(id -u)" -eq 0 ] && lintian_options=--allow-root
report=$(lintian $lintian_options "$package" 2>&1)
[ -n "$report" ] && printf 'lintian:\n%s\n' "$report"
check "lintian reports nothing" test -z "$report"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
