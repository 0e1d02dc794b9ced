#!/usr/bin/env bash
# Checks that every C++ file of the repository is as .clang-format lays it
# out: lists each file clang-format would change, and fails if there is one.
#   format.sh SOURCE_DIR [CLANG_FORMAT]
set -euo pipefail
cd "$1"
clang_format=${2:-clang-format}
fail=0
while IFS= read -r file; do
    if ! "$clang_format" --dry-run -Werror "$file" >/dev/null 2>&1; then
        echo "FAIL $file: clang-format would change it"; fail=1
    fi
done < <(find src tests bench -name '*.cpp' -o -name '*.h' | sort)
[ $fail -eq 0 ] && echo "ok   every C++ file is laid out as .clang-format says"
exit $fail
