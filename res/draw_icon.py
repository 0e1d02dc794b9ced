#!/usr/bin/env python3
"""Draws res/velumbra.ico: a console prompt on a black screen, 32x32 and 16x16.

A mid-grey rim keeps the black square readable on dark taskbars as well as on
light ones. Run from the project root: python3 res/draw_icon.py
"""
import struct
import sys

RIM = (0x9A, 0xA0, 0xA6, 255)
SCREEN = (0, 0, 0, 255)
FRAME = (0xD0, 0xD0, 0xD0, 255)
TITLE = (0x3A, 0x7B, 0xD5, 255)
BODY = (0x1E, 0x1E, 0x1E, 255)
PROMPT = (0x3C, 0xDC, 0x64, 255)
CLEAR = (0, 0, 0, 0)


def canvas(size):
    return [[CLEAR] * size for _ in range(size)]


def fill(img, x0, y0, x1, y1, colour):
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            img[y][x] = colour


def rounded_square(img, size, radius):
    last = size - 1
    for y in range(size):
        for x in range(size):
            dx = max(radius - x, x - (last - radius), 0)
            dy = max(radius - y, y - (last - radius), 0)
            d2 = dx * dx + dy * dy
            if d2 > radius * radius:
                continue
            rim = (x in (0, last) or y in (0, last)) or d2 > (radius - 1) ** 2
            img[y][x] = RIM if rim else SCREEN


def chevron(img, x, y, height):
    half = height // 2
    for i in range(height):
        step = i if i <= half else height - 1 - i
        img[y + i][x + step] = PROMPT
        img[y + i][x + step + 1] = PROMPT


def icon32():
    img = canvas(32)
    rounded_square(img, 32, 4)
    fill(img, 5, 7, 26, 24, FRAME)
    fill(img, 6, 8, 25, 10, TITLE)
    fill(img, 6, 11, 25, 23, BODY)
    chevron(img, 8, 13, 7)
    fill(img, 14, 19, 20, 20, PROMPT)
    return img


def icon16():
    img = canvas(16)
    rounded_square(img, 16, 2)
    chevron(img, 3, 4, 7)
    fill(img, 8, 10, 12, 11, PROMPT)
    return img


def bmp_entry(img):
    size = len(img)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    pixels = bytearray()
    for row in reversed(img):
        for r, g, b, a in row:
            pixels += bytes((b, g, r, a))
    mask_stride = ((size + 31) // 32) * 4
    mask = bytearray()
    for row in reversed(img):
        bits = bytearray(mask_stride)
        for x, (_, _, _, a) in enumerate(row):
            if a == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    return header + bytes(pixels) + bytes(mask)


def write_ico(path, images):
    entries = [bmp_entry(img) for img in images]
    out = bytearray(struct.pack("<HHH", 0, 1, len(images)))
    offset = 6 + 16 * len(images)
    for img, data in zip(images, entries):
        size = len(img)
        out += struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    for data in entries:
        out += data
    with open(path, "wb") as f:
        f.write(out)


if __name__ == "__main__":
    write_ico(sys.argv[1] if len(sys.argv) > 1 else "res/velumbra.ico", [icon32(), icon16()])
