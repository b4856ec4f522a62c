#!/bin/sh
# Installs the Debian packages needed to build, test and package Radix,
# skipping those already present. Elevates with sudo when not run as root.
set -eu

packages="
  cmake g++ make pkgconf
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools libgl-dev
  libzip-dev
  libgtest-dev libbenchmark-dev libgmp-dev bc libxml2-utils
  clang libclang-rt-dev clang-format
  fonts-liberation fonts-dejavu-core xvfb xauth x11-utils imagemagick poppler-utils unzip
  at-spi2-core dbus python3-gi gir1.2-atspi-2.0 xdotool
  openbox wmctrl weston qt6-wayland qt6-translations-l10n
  desktop-file-utils appstream dpkg-dev file lintian man-db
"
# For the tests alone: they open the OpenDocument files written in LibreOffice.
test_packages="libreoffice-writer-nogui libreoffice-calc-nogui"

missing=""
for package in $packages $test_packages; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $package"
    fi
done
[ -z "$missing" ] && exit 0

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}
echo "Installing:$missing"
as_root apt-get -o DPkg::Lock::Timeout=600 update -qq
# shellcheck disable=SC2086
as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends $missing
