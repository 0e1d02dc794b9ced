"""Where the bytes of velumbra.exe go: each section's size and what the
512-byte file alignment adds to it, the resources one by one, the imports,
and the room left within 32 KiB.

usage: python3 scripts/size.py [EXE]   (build/mingw-i686/velumbra.exe)
"""
import struct
import sys

LIMIT = 32768
ALIGNMENT = 512
RESOURCE_TYPES = {3: "icon image", 14: "icon group", 16: "version", 24: "manifest"}


def main():
    path = sys.argv[1] if len(sys.argv) > 1 else "build/mingw-i686/velumbra.exe"
    data = open(path, "rb").read()
    pe = struct.unpack_from("<I", data, 0x3C)[0]
    count = struct.unpack_from("<H", data, pe + 6)[0]
    optional = struct.unpack_from("<H", data, pe + 20)[0]
    headers = struct.unpack_from("<I", data, pe + 24 + 60)[0]
    table = pe + 24 + optional
    print("%-10s %7s %7s %7s" % ("", "bytes", "in file", "padding"))
    print("%-10s %7d %7d %7d" % ("headers", pe + 24 + optional + 40 * count, headers,
                                 headers - (pe + 24 + optional + 40 * count)))
    sections = {}
    for i in range(count):
        at = table + 40 * i
        name = data[at:at + 8].rstrip(b"\0").decode()
        size, address, raw, pointer = struct.unpack_from("<IIII", data, at + 8)
        sections[name] = (address, size, pointer)
        print("%-10s %7d %7d %7d" % (name, size, raw, raw - size))
    print("%-10s %7d of %d: %d to spare" % ("file", len(data), LIMIT, LIMIT - len(data)))

    if ".rsrc" in sections:
        base, rsrc_size, pointer = sections[".rsrc"]
        rsrc = data[pointer:pointer + rsrc_size]
        found = []

        def walk(offset, path):
            named, numbered = struct.unpack_from("<HH", rsrc, offset + 12)
            for k in range(named + numbered):
                key, child = struct.unpack_from("<II", rsrc, offset + 16 + 8 * k)
                if child & 0x80000000:
                    walk(child & 0x7FFFFFFF, path + [key])
                else:
                    found.append((path + [key], struct.unpack_from("<I", rsrc, child + 4)[0]))

        walk(0, [])
        print("\nresources")
        for (kind, number, _), each in found:
            print("  %-12s %3d %6d" % (RESOURCE_TYPES.get(kind, kind), number, each))
        print("  %-16s %6d" % ("directories", rsrc_size - sum(each for _, each in found)))

    imports = struct.unpack_from("<II", data, pe + 24 + 104)[0]
    for name, (address, size, pointer) in sections.items():
        if address <= imports < address + size:
            at = pointer + imports - address
            print("\nimports")
            while True:
                lookup, _, _, dll, _ = struct.unpack_from("<IIIII", data, at)
                if dll == 0:
                    break
                dll_at = pointer + dll - address
                functions = 0
                entry = pointer + lookup - address
                while struct.unpack_from("<I", data, entry + 4 * functions)[0] != 0:
                    functions += 1
                print("  %-14s %3d functions" % (data[dll_at:data.index(b"\0", dll_at)].decode(),
                                                  functions))
                at += 20


if __name__ == "__main__":
    main()
