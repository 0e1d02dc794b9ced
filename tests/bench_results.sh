#!/usr/bin/env bash
# The benchmark's results in docs/ are of today's benchmark: they hold every
# row it prints (bench/rows.txt, which a run's own check reads too).
#   bench_results.sh SOURCE_DIR
set -euo pipefail
source=$1
results=$source/docs/benchmark-results.md
fail=0
while IFS= read -r row; do
    case $row in '' | '#'*) continue ;; esac
    grep -qF -- "$row" "$results" || { echo "FAIL no row \"$row\" in docs/benchmark-results.md"; fail=1; }
done <"$source/bench/rows.txt"
[ $fail -eq 0 ] && echo "ok   docs/benchmark-results.md holds every row the benchmark prints"
exit $fail
