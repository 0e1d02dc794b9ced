#!/usr/bin/env bash
# Checks the release archive: what it holds, its SHA-256 file as sha256sum
# reads it, the users' README in it, and that a second build of the same
# source, copied to another path, gives the same exe and the same archive,
# byte for byte.
#   release.sh SOURCE_DIR BUILD_DIR VERSION
set -euo pipefail
source=$1
build=$2
version=$3
name=velumbra-$version-win32
fail=0
check() {  # what, condition
    if eval "$2"; then echo "ok   $1"; else echo "FAIL $1"; fail=1; fi
}

cmake --build "$build" --target release >/dev/null
check "archive and its SHA-256 file written" "[ -s '$build/$name.zip' ] && [ -s '$build/$name.zip.sha256' ]"
check "sha256sum -c reads the SHA-256 file" "(cd '$build' && sha256sum -c '$name.zip.sha256' >/dev/null)"
unpacked=$build/release-check
rm -rf "$unpacked" && mkdir -p "$unpacked"
(cd "$unpacked" && cmake -E tar xf "$build/$name.zip")
readme=$unpacked/README.txt
check "the archive holds velumbra.exe, README.txt, LICENSE.txt" \
    "cmp -s '$unpacked/velumbra.exe' '$build/velumbra.exe' && [ -s '$readme' ] && [ -s '$unpacked/LICENSE.txt' ]"
check "README.txt is Windows text" "grep -q \$'\\r\$' '$readme'"
check "README.txt is the users': nothing about building" "! grep -qiE 'cmake|ctest|preset|debian|apt-get' '$readme'"
for switch in /r /rs /rh /close /? /terminals /class= /class=* /exclude= /keep= /monitor=console \
              /monitor=all /monitor=others /opacity= /fade= /hotkey= /color= shell:startup SmartScreen \
              "start \"\"" "Exit status" "errorlevel"; do
    check "README.txt tells of $switch" "grep -qF -- '$switch' '$readme'"
done

# The same source at another path, as a second clone is, built again in a
# tree of its own: nothing of where it was built may reach the bytes.
again=$build/reproduce
rm -rf "$again"
mkdir -p "$again/source-elsewhere"
tar -C "$source" --exclude=./build --exclude=./.git -cf - . | tar -C "$again/source-elsewhere" -xf -
cmake -S "$again/source-elsewhere" -B "$again/build" --preset mingw-i686 >/dev/null
cmake --build "$again/build" --target release >/dev/null
check "a second build from a copy elsewhere gives the same velumbra.exe" \
    "cmp -s '$build/velumbra.exe' '$again/build/velumbra.exe'"
check "and the same archive" "cmp -s '$build/$name.zip' '$again/build/$name.zip'"
rm -rf "$again" "$unpacked"
exit $fail
