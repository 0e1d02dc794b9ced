"""Packs a text for velumbra.exe, which shows it whole and seldom ("/?"):
writes a C++ header that holds the text as written, for the tests, and
packed, for the program (src/rules/packed_text.h reads it back).

The packing: a byte below 128 is itself (the text is ASCII); a byte from
128 on and the one after it copy earlier text: its length, 3 to 18, less 3
in bits 3 to 6 of the first byte, and how far back, 1 to 2048, less 1 in
bits 0 to 2 of the first byte (high) and the second. Each copy is chosen so
that the whole is as short as this packing makes it, and the same text
always packs the same, so that the release is reproducible.

usage: pack_text.py TEXT VERSION NAME HEADER
  TEXT, with @VERSION@ replaced by VERSION, goes into HEADER as kNAME (the
  text) and kNAMEPacked (the bytes).
"""
import sys

SHORTEST = 3
LONGEST = SHORTEST + 15
FURTHEST = 2048


def pack(text):
    size = len(text)
    # cost[i]: the fewest bytes that pack text[i:]; step[i]: the first item.
    cost = [0] * (size + 1)
    step = [None] * (size + 1)
    # Where each three bytes occur: a copy begins only where they recur.
    seen = {}
    for i in range(size - SHORTEST + 1):
        seen.setdefault(text[i:i + SHORTEST], []).append(i)
    for i in range(size - 1, -1, -1):
        cost[i] = cost[i + 1] + 1
        step[i] = None
        for j in seen.get(text[i:i + SHORTEST], []):
            back = i - j
            if back <= 0 or back > FURTHEST:
                continue
            length = 0
            while (length < LONGEST and i + length < size
                   and text[i - back + length] == text[i + length]):
                length += 1
            for n in range(SHORTEST, length + 1):
                if cost[i + n] + 2 < cost[i]:
                    cost[i] = cost[i + n] + 2
                    step[i] = (n, back)
    packed = bytearray()
    i = 0
    while i < size:
        if step[i] is None:
            packed.append(text[i])
            i += 1
            continue
        n, back = step[i]
        code = ((n - SHORTEST) << 11) | (back - 1)
        packed += bytes([0x80 | (code >> 8), code & 0xFF])
        i += n
    return bytes(packed)


def unpack(packed):
    out = bytearray()
    i = 0
    while i < len(packed):
        c = packed[i]
        i += 1
        if c < 0x80:
            out.append(c)
            continue
        code = ((c & 0x7F) << 8) | packed[i]
        i += 1
        n, back = (code >> 11) + SHORTEST, (code & 0x7FF) + 1
        for _ in range(n):
            out.append(out[-back])
    return bytes(out)


def c_string(text):
    lines = text.decode("ascii").split("\n")
    parts = []
    for k, line in enumerate(lines):
        line = line.replace("\\", "\\\\").replace('"', '\\"')
        end = "\\n" if k + 1 < len(lines) else ""
        parts.append('    "%s%s"' % (line, end))
    return "\n".join(parts)


def main():
    source, version, name, header = sys.argv[1:5]
    with open(source, "rb") as f:
        text = f.read().replace(b"@VERSION@", version.encode("ascii"))
    text = text.rstrip(b"\n")
    if any(c >= 0x80 or c == 0 for c in text):
        sys.exit("pack_text.py: %s holds a byte that is not ASCII text" % source)
    packed = pack(text)
    if unpack(packed) != text:
        sys.exit("pack_text.py: the packed text does not read back")
    rows = []
    for k in range(0, len(packed), 16):
        rows.append("    " + ", ".join("0x%02X" % b for b in packed[k:k + 16]) + ",")
    with open(header, "w", newline="\n") as f:
        f.write("// Made by cmake/pack_text.py from res/%s: do not edit.\n"
                % source.replace("\\", "/").split("/")[-1])
        f.write("#pragma once\n\n#include <cstddef>\n\nnamespace velumbra {\n\n")
        f.write("constexpr const char k%s[] =\n%s;\n\n" % (name, c_string(text)))
        f.write("// %d bytes of text in %d.\n" % (len(text), len(packed)))
        f.write("constexpr unsigned char k%sPacked[] = {\n%s\n};\n\n" % (name, "\n".join(rows)))
        f.write("}  // namespace velumbra\n")


if __name__ == "__main__":
    main()
