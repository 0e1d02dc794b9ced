#!/usr/bin/env bash
# Installs what building and testing Velumbra needs on Debian 12, when it is
# missing: each package that holds a program the build or the tests call,
# named by release, so that no other release's tool on the PATH stands in
# (tests/install_check.py proves it of every configured tree). As root it
# uses apt-get; otherwise it says what to install.
#   scripts/install-deps.sh [--list]   (--list: print the packages, install nothing)
set -euo pipefail

packages=(
    cmake
    python3 python3.11-minimal             # the release archive, the help's packer, the checks
    python3-jsonschema python3-yaml        # the package managers' manifests read back
    g++ g++-12 gcc-12 binutils-x86-64-linux-gnu  # the Linux side and its unit tests
    clang-14 llvm-14 lld-14 libclang-rt-14-dev   # the second compiler on Linux, the fuzzer
    clang-format-14                        # the layout check
    googletest libgtest-dev libgmock-dev
    clang-16 lld-16 llvm-16                # velumbra.exe as it ships: compiler, linker, archiver
    g++-mingw-w64-i686-win32 gcc-mingw-w64-i686-win32 binutils-mingw-w64-i686  # the harness, GCC's exe
    g++-mingw-w64-x86-64-win32 gcc-mingw-w64-x86-64-win32 binutils-mingw-w64-x86-64  # 64-bit clean
    wine libwine wine32:i386 wine64        # the tests under Wine, in a 32-bit prefix, whose
    libxinerama1:i386 libxrandr2:i386      # ...own X driver reads the monitors through these
    xvfb xserver-xephyr x11-utils xcompmgr  # their screens: one, more monitors, translucency
    xdotool imagemagick-6.q16              # keys held, windows raised, pictures
    gnuplot-nox                            # the benchmark's picture
)

# --list: the packages, one line, and nothing else (the install check reads it).
if [ "${1:-}" = --list ]; then
    echo "${packages[@]}"
    exit 0
fi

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
