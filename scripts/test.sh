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
ctest --preset host

cmake --preset mingw-i686
cmake --build --preset mingw-i686 -j "$jobs"
ctest --preset mingw-i686
