#!/bin/sh
# Installs the Debian 12 packages the build, the program and its tests need,
# only those that are missing. Runs as root, or through sudo.
set -eu

PACKAGES="cmake make g++ pkg-config
qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite qt6-qpa-plugins
qt6-webengine-dev qt6-multimedia-dev qt6-charts-dev qt6-translations-l10n
libgl-dev libglx-dev libvulkan-dev
gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-tools
fonts-noto-cjk fonts-dejavu-core sqlite3 xvfb xauth imagemagick bsdextrautils
openbox x11-utils libsodium-dev libfontconfig-dev poppler-utils"

missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done

[ -z "$missing" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    SUDO=""
else
    SUDO="sudo"
fi
echo "Installing:$missing"
$SUDO apt-get update
# shellcheck disable=SC2086
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends $missing
