#!/usr/bin/env bash
# Every test: installs what is missing, builds the Linux side and runs its
# unit tests, then builds velumbra.exe and runs the end-to-end tests under
# Wine on an Xvfb screen that the tests start and stop themselves.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
jobs=$(nproc)

cmake --preset host
cmake --build --preset host -j "$jobs"
ctest --preset host --no-tests=error

# The unit tests again and a bounded fuzzing run, under AddressSanitizer and
# UndefinedBehaviorSanitizer.
cmake --preset fuzz
cmake --build --preset fuzz -j "$jobs"
ctest --preset fuzz --no-tests=error

# A second compiler on each side, and a 64-bit build that keeps the code
# 64-bit clean: they must build without a warning. (The mingw-i686 tree
# builds velumbra.exe with clang, which ships, and with GCC.)
cmake --preset host-clang
cmake --build --preset host-clang -j "$jobs"
ctest --preset host-clang --no-tests=error
cmake --preset mingw-x86_64
cmake --build --preset mingw-x86_64 -j "$jobs"

cmake --preset mingw-i686
cmake --build --preset mingw-i686 -j "$jobs"
ctest --preset mingw-i686 --no-tests=error
