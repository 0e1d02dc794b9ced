#!/usr/bin/env bash
# Checks the layers of src/ from its includes. From the bottom:
#   base/      plain values, text, the protocol    includes base/
#   rules/     the decisions, plain functions       includes base/, rules/
#   platform/  the seam to Windows                  ...and platform/
#   parts/     one per feature                      ...and parts/
#   backdrop/  the backdrop's sequences             ...and backdrop/
#   startup/   the start                            ...and startup/
#   win32/     the Win32 side of the seam, main     anything
# A file includes only its own folder and those below it, so no arrow runs
# back up and no two folders include each other. base/ and rules/ include
# nothing of the platform seam, nothing but src/ holds a source file, and
# nothing but win32/ sees windows.h.
#   layers.sh SRC_DIR
set -euo pipefail
src=$1
order=(base rules platform parts backdrop startup win32)
fail=0
level_of() {
    local i
    for i in "${!order[@]}"; do [ "${order[$i]}" = "$1" ] && { echo "$i"; return; }; done
    echo 99
}
for file in $(cd "$src" && find . -name '*.h' -o -name '*.cpp' | sed 's|^\./||' | sort); do
    folder=${file%%/*}
    level=$(level_of "$folder")
    if [ "$folder" = "$file" ] || [ "$level" -eq 99 ]; then
        echo "FAIL $file: in no known layer"; fail=1; continue
    fi
    while IFS= read -r included; do
        target=${included%%/*}
        target_level=$(level_of "$target")
        if [ "$target" = "$included" ] || [ "$target_level" -eq 99 ]; then
            continue  # a generated or resource header beside the build, e.g. "resource_ids.h"
        fi
        if [ "$target_level" -gt "$level" ]; then
            echo "FAIL $file includes $included: an arrow back up"; fail=1
        fi
        if [ "$level" -le 1 ] && [ "$target" = platform ]; then
            echo "FAIL $file includes $included: a pure file includes the platform seam"; fail=1
        fi
    done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$src/$file")
    if grep -Eq '^[[:space:]]*#[[:space:]]*include[[:space:]]*<(windows|winuser|winbase|windef)\.h>' "$src/$file" &&
       [ "$folder" != win32 ]; then
        echo "FAIL $file includes windows.h outside win32/"; fail=1
    fi
done
# No file name in two folders: a reader, or a tool that maps includes by
# path, would take the two for one.
while IFS= read -r name; do
    echo "FAIL $name is the name of a file in more than one folder of src/"; fail=1
done < <(cd "$src" && find . -name '*.h' -o -name '*.cpp' | xargs -n1 basename | sort | uniq -d)
[ $fail -eq 0 ] && echo "ok   every include runs down the layers: ${order[*]}; every file name once"
exit $fail
