#!/usr/bin/env python3
"""Draws res/velumbra.ico: a console prompt on a black screen.

Images of 16 and 32 pixels, the sizes the taskbar, the title bar and
Explorer use from Windows 95 to 11, with 16 colours each: the icon has six
colours and hard edges, so nothing is lost, and every Windows reads them.
And one of 128 pixels, PNG-compressed, for the large views of Windows Vista
and later, as small as the filters and zopfli (where installed) make it,
from which those systems draw 48 pixels and more (scaled up for the
largest view, 256). What each would cost beside: 48 pixels in 16 colours
1,656 bytes, for Windows XP's tile view alone, which draws the 32-pixel one
larger; 256 pixels as PNG 683 bytes more than 128, for Explorer's "extra
large icons" alone.

A mid-grey rim keeps the black square readable on dark taskbars as well as on
light ones. Run from the project root: python3 res/draw_icon.py
"""
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib

RIM = (0x9A, 0xA0, 0xA6)
SCREEN = (0, 0, 0)
FRAME = (0xD0, 0xD0, 0xD0)
TITLE = (0x3A, 0x7B, 0xD5)
BODY = (0x1E, 0x1E, 0x1E)
PROMPT = (0x3C, 0xDC, 0x64)
CLEAR = None
PALETTE = [SCREEN, RIM, FRAME, TITLE, BODY, PROMPT]


def canvas(size):
    return [[CLEAR] * size for _ in range(size)]


def fill(img, x0, y0, x1, y1, colour):
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            img[y][x] = colour


def rounded_square(img, size, radius, rim):
    last = size - 1
    for y in range(size):
        for x in range(size):
            dx = max(radius - x, x - (last - radius), 0)
            dy = max(radius - y, y - (last - radius), 0)
            d2 = dx * dx + dy * dy
            if d2 > radius * radius:
                continue
            edge = (x < rim or y < rim or x > last - rim or y > last - rim
                    or d2 > (radius - rim) ** 2)
            img[y][x] = RIM if edge else SCREEN


def chevron(img, x, y, height, width):
    half = height // 2
    for i in range(height):
        step = i if i <= half else height - 1 - i
        for w in range(width):
            img[y + i][x + step + w] = PROMPT


def console(size):
    """The design of 32 pixels, scaled: a console window with a prompt."""
    k = size / 32.0

    def at(v):
        return int(round(v * k))

    img = canvas(size)
    rounded_square(img, size, at(4), max(1, at(1)))
    fill(img, at(5), at(7), at(27) - 1, at(25) - 1, FRAME)
    fill(img, at(6), at(8), at(26) - 1, at(11) - 1, TITLE)
    fill(img, at(6), at(11), at(26) - 1, at(24) - 1, BODY)
    chevron(img, at(8), at(13), at(7), max(2, at(2)))
    fill(img, at(14), at(19), at(21) - 1, at(21) - 1, PROMPT)
    return img


def prompt16():
    img = canvas(16)
    rounded_square(img, 16, 2, 1)
    chevron(img, 3, 4, 7, 2)
    fill(img, 8, 10, 12, 11, PROMPT)
    return img


def bmp_entry(img):
    """A 4-bit image with its palette and the AND mask of its clear pixels."""
    size = len(img)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 4, 0, 0, 0, 0, 16, 0)
    palette = b"".join(bytes((b, g, r, 0)) for r, g, b in PALETTE)
    palette += b"\0" * (64 - len(palette))
    stride = ((size * 4 + 31) // 32) * 4
    pixels = bytearray()
    for row in reversed(img):
        line = bytearray(stride)
        for x, colour in enumerate(row):
            index = PALETTE.index(colour) if colour is not CLEAR else 0
            line[x // 2] |= index << (4 if x % 2 == 0 else 0)
        pixels += line
    mask_stride = ((size + 31) // 32) * 4
    mask = bytearray()
    for row in reversed(img):
        bits = bytearray(mask_stride)
        for x, colour in enumerate(row):
            if colour is CLEAR:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    return header + palette + bytes(pixels) + bytes(mask), 4


def png_filter(kind, row, above, bpp):
    """One row of PNG filter kind (0 to 4) with its filter byte first."""
    out = bytearray([kind])
    for i, x in enumerate(row):
        a = row[i - bpp] if i >= bpp else 0
        b = above[i]
        c = above[i - bpp] if i >= bpp else 0
        if kind == 0:
            p = 0
        elif kind == 1:
            p = a
        elif kind == 2:
            p = b
        elif kind == 3:
            p = (a + b) // 2
        else:
            pa, pb, pc = abs(b - c), abs(a - c), abs(a + b - 2 * c)
            p = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
        out.append((x - p) & 0xFF)
    return bytes(out)


def deflate(raw):
    """zlib data, as small as the tools here make it: zopfli where it is
    installed (Debian's zopfli), else zlib's best."""
    zopfli = shutil.which("zopfli")
    if zopfli is None:
        return zlib.compress(raw, 9)
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "raw")
        with open(path, "wb") as f:
            f.write(raw)
        return subprocess.run([zopfli, "--zlib", "--i100", "-c", path], check=True,
                              capture_output=True).stdout


def png_entry(img):
    """An RGBA PNG, as Windows Vista and later read a large image (it
    must be 32 bits a pixel): each way of filtering the rows is tried, and
    the smallest kept; every way gives the same pixels."""
    size = len(img)
    rows = [b"".join(bytes((0, 0, 0, 0)) if colour is CLEAR else bytes(colour) + b"\xff"
                     for colour in row) for row in img]

    def filtered(choose):
        above, raw = bytes(len(rows[0])), bytearray()
        for row in rows:
            raw += choose(row, above)
            above = row
        return bytes(raw)

    def least_sum(row, above):
        return min((png_filter(kind, row, above, 4) for kind in range(5)),
                   key=lambda line: sum(v if v < 128 else 256 - v for v in line[1:]))

    ways = [lambda row, above, kind=kind: png_filter(kind, row, above, 4) for kind in range(5)]
    data = min((deflate(filtered(way)) for way in ways + [least_sum]), key=len)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    data = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", data) +
            chunk(b"IEND", b""))
    return data, 32


def write_ico(path, images):
    # PNG where only Windows Vista and later read the size anyway.
    entries = [png_entry(img) if len(img) >= 128 else bmp_entry(img) for img in images]
    out = bytearray(struct.pack("<HHH", 0, 1, len(images)))
    offset = 6 + 16 * len(images)
    for img, (data, bits) in zip(images, entries):
        size = len(img) % 256  # 0 stands for 256
        colours = 16 if bits == 4 else 0
        out += struct.pack("<BBBBHHII", size, size, colours, 0, 1, bits, len(data), offset)
        offset += len(data)
    for data, _ in entries:
        out += data
    with open(path, "wb") as f:
        f.write(out)


if __name__ == "__main__":
    write_ico(sys.argv[1] if len(sys.argv) > 1 else "res/velumbra.ico",
              [console(32), prompt16(), console(128)])
