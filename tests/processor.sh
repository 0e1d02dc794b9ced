#!/usr/bin/env bash
# Checks that velumbra.exe runs on the oldest processor its oldest systems
# run on, an i486 (Windows 95 and 98): its code holds no instruction that
# came later. A Pentium added CMPXCHG8B, RDTSC and RDMSR; the Pentium Pro
# CMOV, FCMOV, FCOMI, SYSENTER and the long NOP (0F 1F); MMX, 3DNow! and SSE
# their registers and their own instructions. Any of them ends the program
# with an illegal instruction there.
#   processor.sh EXE OBJDUMP
set -euo pipefail
exe=$1
objdump=$2
listing=$("$objdump" -d --no-show-raw-insn -j .text "$exe")
instructions=$(grep -cE '^ +[0-9a-f]+:' <<<"$listing" || true)
later='(cmov|fcmov|fcomi|fucomi|cmpxchg8b|rdtsc|rdpmc|rdmsr|wrmsr|sysenter|sysexit|syscall|sysret|emms|femms|prefetch|movnti|clflush|[lms]fence|fxsave|fxrstor|ldmxcsr|stmxcsr|popcnt|lzcnt|tzcnt|movbe|crc32)'
found=$(grep -E "^ +[0-9a-f]+:[[:space:]]+(${later}[a-z]*|nop[lwq]?[[:space:]]+[^[:space:]]+)([[:space:]]|$)|%[xy]?mm[0-9]" <<<"$listing" || true)
if [ "$instructions" -lt 1000 ]; then
    echo "FAIL the disassembly holds $instructions instructions: nothing was read"
    exit 1
fi
if [ -n "$found" ]; then
    echo "FAIL instructions an i486 lacks, $(wc -l <<<"$found") of them:"
    head -n 20 <<<"$found"
    exit 1
fi
echo "ok   $instructions instructions, each one an i486 runs"
