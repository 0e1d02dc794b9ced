#!/usr/bin/env bash
# The release archive, from this repository: installs what is missing,
# builds velumbra.exe and writes velumbra-VERSION-win32.zip (velumbra.exe,
# the users' README.txt, LICENSE.txt) and its .sha256 beside it; prints
# where they are. The same source gives the same bytes.
#   scripts/release.sh
set -euo pipefail
source "$(dirname "$0")/lib.sh"
build_preset mingw-i686 release
ls "$PWD"/build/mingw-i686/velumbra-*-win32.zip "$PWD"/build/mingw-i686/velumbra-*-win32.zip.sha256
