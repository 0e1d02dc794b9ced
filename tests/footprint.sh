#!/usr/bin/env bash
# Checks what velumbra.exe needs to load: a 32-bit GUI program of subsystem
# version 4.0 that imports from KERNEL32, USER32 and GDI32 alone (no C
# runtime), and never RegisterShellHookWindow (looked up at run time instead);
# with a limit, no larger than that many bytes.
#   footprint.sh EXE OBJDUMP [LIMIT]
set -euo pipefail
exe=$1
objdump=$2
limit=${3:-}
headers=$("$objdump" -p "$exe")
fail=0
check() {  # what, condition
    if eval "$2"; then echo "ok   $1"; else echo "FAIL $1"; fail=1; fi
}
dlls=$(grep 'DLL Name:' <<<"$headers" | awk '{print tolower($3)}' | sort -u | tr '\n' ' ')
check "file format pei-i386" "grep -q 'file format pei-i386' <<<\"\$headers\""
check "GUI subsystem" "grep -Eq '^Subsystem[[:space:]]+00000002' <<<\"\$headers\""
check "subsystem version 4.0" \
    "grep -Eq '^MajorSubsystemVersion[[:space:]]+4$' <<<\"\$headers\" && grep -Eq '^MinorSubsystemVersion[[:space:]]+0$' <<<\"\$headers\""
for dll in $dlls; do
    check "imports from $dll only among the system's own" \
        "[[ \$dll =~ ^(kernel32|user32|gdi32)\\.dll$ ]]"
done
check "RegisterShellHookWindow not imported" "! grep -q 'RegisterShellHookWindow' <<<\"\$headers\""
check "SHELL32 not imported" "! grep -qi 'shell32' <<<\"\$(grep 'DLL Name:' <<<\"\$headers\")\""
size=$(stat -c %s "$exe")
if [ -n "$limit" ]; then
    check "$size bytes, within $limit" "[ $size -le $limit ]"
fi
echo "size: $size bytes; imports: $dlls"
exit $fail
