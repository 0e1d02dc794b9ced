#!/usr/bin/env bash
# Installs what building and testing Velumbra needs on Debian 12, when it is
# missing: CMake, Python (for the release archive), clang-format (the
# layout check), clang 16 and its lld (velumbra.exe as it ships), clang
# (the second compiler on Linux and the fuzzer), GoogleTest, MinGW-w64 (i686), Wine with wine32:i386, Xvfb,
# Xephyr (two monitors for the tests), xprop (a work area for them),
# xcompmgr (translucency), for the screenshots xdotool and ImageMagick, and
# gnuplot for the benchmark's picture. As root it uses apt-get; otherwise it
# says what to install.
set -euo pipefail

packages=(cmake g++ python3 clang clang-format lld libclang-rt-14-dev clang-16 lld-16 googletest
          libgtest-dev
          libgmock-dev
          g++-mingw-w64-i686 binutils-mingw-w64-i686 g++-mingw-w64-x86-64
          wine wine32:i386 wine64 xvfb xauth xserver-xephyr x11-utils xcompmgr xdotool imagemagick
          gnuplot-nox)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
    cat >&2 <<MSG
Velumbra needs these Debian packages, which are not installed:
  ${missing[*]}
Install them as root with:
  dpkg --add-architecture i386 && apt-get update &&
  apt-get install --no-install-recommends ${missing[*]}
MSG
    exit 1
fi

echo "Installing: ${missing[*]}"
if ! dpkg --print-foreign-architectures | grep -qx i386; then
    dpkg --add-architecture i386
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update -q
apt-get install -y -q --no-install-recommends "${missing[@]}"
