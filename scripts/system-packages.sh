#!/usr/bin/env bash
# Installs the Debian 12 packages the build and the tests need. Idempotent: asks apt only for
# what dpkg does not already report as installed.
set -euo pipefail

BUILD_PACKAGES=(
  build-essential cmake ninja-build ccache mold pkg-config git python3
  qt6-base-dev qt6-base-dev-tools qt6-declarative-dev qt6-declarative-dev-tools qt6-multimedia-dev
  qt6-5compat-dev qt6-svg-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n qt6-qpa-plugins
  qt6-image-formats-plugins qml-qt6 libgl-dev
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-templates qml6-module-qtquick-layouts
  qml6-module-qtquick-dialogs qml6-module-qtquick-window qml6-module-qtqml qml6-module-qtqml-models
  qml6-module-qtqml-workerscript qml6-module-qt-labs-platform qml6-module-qt-labs-settings qml6-module-qt-labs-folderlistmodel
  qml6-module-qtmultimedia qml6-module-qt5compat-graphicaleffects qml6-module-qtcore qml6-module-qtquick-shapes
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-pulseaudio gstreamer1.0-libav
  gstreamer1.0-plugins-bad libgstreamer1.0-dev
  qtkeychain-qt6-dev libsndfile1-dev libsamplerate0-dev libsoxr-dev libspeexdsp-dev libssl-dev libpulse-dev libx11-dev libxcb1-dev libcmark-gfm-dev libcmark-gfm-extensions-dev ffmpeg
)

TEST_PACKAGES=(
  qml6-module-qttest dbus dbus-x11 gnome-keyring libsecret-tools pulseaudio pulseaudio-utils xvfb xauth
  mesa-vulkan-drivers libvulkan1 vulkan-tools espeak-ng sox poppler-utils qpdf unzip libxml2-utils gstreamer1.0-tools
  python3-onnx python3-numpy zlib1g-dev libreoffice-writer-nogui fonts-wqy-microhei libglib2.0-bin
  fonts-noto-cjk trayer x11-utils xdotool x11-apps gdb cmark-gfm cmark python3-markdown pandoc
)

want=("${BUILD_PACKAGES[@]}")
[ "${1:-}" = "--with-tests" ] && want+=("${TEST_PACKAGES[@]}")

missing=()
for p in "${want[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

# Node's package manager fetches the pinned library sources; a machine may already have its own.
command -v npm >/dev/null 2>&1 || missing+=(nodejs npm)

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing ${#missing[@]} missing package(s): ${missing[*]}"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
