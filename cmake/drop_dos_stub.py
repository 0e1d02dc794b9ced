#!/usr/bin/env python3
"""Leaves out the DOS stub of a PE image, which no Windows runs: the PE
header moves up to just after the DOS header, and where the headers then fit
a smaller multiple of the file alignment, every section moves up as far.
lld writes a stub it takes no option to leave out; the image is otherwise
the same, byte for byte.

    drop_dos_stub.py EXE
"""
import struct
import sys

DOS_HEADER = 0x40
E_LFANEW = 0x3C


def main(path):
    with open(path, "rb") as f:
        image = bytearray(f.read())
    if image[:2] != b"MZ":
        sys.exit(f"{path}: no DOS header")
    pe = struct.unpack_from("<I", image, E_LFANEW)[0]
    if image[pe:pe + 4] != b"PE\0\0":
        sys.exit(f"{path}: no PE header")
    if pe == DOS_HEADER:
        return  # already without one
    sections = struct.unpack_from("<H", image, pe + 6)[0]
    optional = struct.unpack_from("<H", image, pe + 20)[0]
    opt = pe + 24
    file_alignment = struct.unpack_from("<I", image, opt + 36)[0]
    size_of_headers = struct.unpack_from("<I", image, opt + 60)[0]
    headers_end = pe + 24 + optional + 40 * sections
    headers = image[pe:headers_end]
    image[DOS_HEADER:size_of_headers] = bytes(size_of_headers - DOS_HEADER)
    image[DOS_HEADER:DOS_HEADER + len(headers)] = headers
    struct.pack_into("<I", image, E_LFANEW, DOS_HEADER)
    # The DOS header's other fields describe the stub: nothing now.
    image[2:E_LFANEW] = bytes(E_LFANEW - 2)
    new_end = DOS_HEADER + len(headers)
    new_size = -(-new_end // file_alignment) * file_alignment
    shift = size_of_headers - new_size
    if shift > 0:
        pe = DOS_HEADER
        opt = pe + 24
        struct.pack_into("<I", image, opt + 60, new_size)
        table = opt + optional
        for i in range(sections):
            pointer = table + 40 * i + 20
            raw = struct.unpack_from("<I", image, pointer)[0]
            if raw:
                struct.pack_into("<I", image, pointer, raw - shift)
        del image[new_size:size_of_headers]
    with open(path, "wb") as f:
        f.write(image)


if __name__ == "__main__":
    main(sys.argv[1])
