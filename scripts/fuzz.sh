#!/usr/bin/env bash
# A longer fuzzing run of the command-line path than the tests make, under
# AddressSanitizer and UndefinedBehaviorSanitizer.
#   scripts/fuzz.sh [SECONDS]   (default 600)
set -euo pipefail
source "$(dirname "$0")/lib.sh"
seconds=${1:-600}
build_preset fuzz velumbra_fuzz
dir=build/fuzz/tests/fuzz
mkdir -p "$dir/found" "$dir/artifacts"
"$dir/velumbra_fuzz" -max_total_time="$seconds" -max_len=140000 -print_final_stats=1 \
    -artifact_prefix="$dir/artifacts/" "$dir/found" tests/fuzz/corpus "$dir/seeds"
