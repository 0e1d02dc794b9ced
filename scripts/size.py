"""Where the bytes of velumbra.exe go: each section's size and what the
512-byte file alignment adds to it, the resources one by one, the imports,
and the room left within 40 KiB; the table docs/building.md shows, written
or checked; and what a change costs, two builds side by side.

usage: python3 scripts/size.py [EXE]                    (build/mingw-i686/velumbra.exe)
       python3 scripts/size.py --compare OLD_EXE NEW_EXE  per section and per block
       python3 scripts/size.py --write DOC [EXE]          the table in DOC, made anew
       python3 scripts/size.py --check DOC [EXE]          fails where DOC's table is not EXE's
"""
import struct
import sys

LIMIT = 40960
ALIGNMENT = 512
DEFAULT_EXE = "build/mingw-i686/velumbra.exe"
RESOURCE_TYPES = {3: "icon image", 14: "icon group", 16: "version", 24: "manifest"}
# What each section holds, as the table in docs/building.md says it.
SECTION_TEXT = {
    ".text": "`.text`, the code",
    ".rdata": "`.rdata`: strings, the packed help, tables, imports (%(imports)d functions)",
    ".data": "`.data`: what the program writes",
    ".rsrc": "`.rsrc`: icons 16, 32 px (4 bits) and 128 px (PNG), manifest, version",
    ".reloc": "`.reloc`, for ASLR",
}
TABLE_BEGINS = "<!-- the size table: python3 scripts/size.py --write docs/building.md -->"
TABLE_ENDS = "<!-- end of the size table -->"


class Exe:
    def __init__(self, path):
        self.path = path
        self.data = open(path, "rb").read()
        data = self.data
        pe = struct.unpack_from("<I", data, 0x3C)[0]
        count = struct.unpack_from("<H", data, pe + 6)[0]
        optional = struct.unpack_from("<H", data, pe + 20)[0]
        self.pe = pe
        self.header_bytes = pe + 24 + optional + 40 * count
        self.header_file = struct.unpack_from("<I", data, pe + 24 + 60)[0]
        table = pe + 24 + optional
        self.sections = {}  # name: (address, size, size in the file, pointer)
        for i in range(count):
            at = table + 40 * i
            name = data[at:at + 8].rstrip(b"\0").decode()
            size, address, raw, pointer = struct.unpack_from("<IIII", data, at + 8)
            self.sections[name] = (address, size, raw, pointer)

    def imports(self):
        """(dll, number of functions) for each library it imports from."""
        data = self.data
        found = []
        imports = struct.unpack_from("<II", data, self.pe + 24 + 104)[0]
        for address, size, _, pointer in self.sections.values():
            if not address <= imports < address + size:
                continue
            at = pointer + imports - address
            while True:
                lookup, _, _, dll, _ = struct.unpack_from("<IIIII", data, at)
                if dll == 0:
                    break
                dll_at = pointer + dll - address
                functions = 0
                entry = pointer + lookup - address
                while struct.unpack_from("<I", data, entry + 4 * functions)[0] != 0:
                    functions += 1
                found.append((data[dll_at:data.index(b"\0", dll_at)].decode(), functions))
                at += 20
        return found

    def resources(self):
        if ".rsrc" not in self.sections:
            return [], 0
        address, size, _, pointer = self.sections[".rsrc"]
        rsrc = self.data[pointer:pointer + size]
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
        return found, size - sum(each for _, each in found)


def blocks(size):
    return (size + ALIGNMENT - 1) // ALIGNMENT


def report(exe):
    print("%-10s %7s %7s %7s" % ("", "bytes", "in file", "padding"))
    print("%-10s %7d %7d %7d" % ("headers", exe.header_bytes, exe.header_file,
                                 exe.header_file - exe.header_bytes))
    for name, (_, size, raw, _) in exe.sections.items():
        print("%-10s %7d %7d %7d" % (name, size, raw, raw - size))
    print("%-10s %7d of %d: %d to spare" % ("file", len(exe.data), LIMIT, LIMIT - len(exe.data)))
    found, directories = exe.resources()
    if found:
        print("\nresources")
        for (kind, number, _), each in found:
            print("  %-12s %3d %6d" % (RESOURCE_TYPES.get(kind, kind), number, each))
        print("  %-16s %6d" % ("directories", directories))
    print("\nimports")
    for dll, functions in exe.imports():
        print("  %-14s %3d functions" % (dll, functions))


def table(exe):
    """The size table of docs/building.md, with the room left."""
    imports = sum(functions for _, functions in exe.imports())
    lines = ["| part | bytes | in the file |", "|---|---|---|",
             "| headers (no DOS stub: `cmake/drop_dos_stub.py`) | {:,} | {:,} |".format(
                 exe.header_bytes, exe.header_file)]
    for name, (_, size, raw, _) in exe.sections.items():
        text = SECTION_TEXT.get(name, "`%s`" % name) % {"imports": imports}
        lines.append("| {} | {:,} | {:,} |".format(text, size, raw))
    lines.append("| velumbra.exe | | {:,} |".format(len(exe.data)))
    spare = ["{:,} of {}".format(raw - size, name.lstrip(".")) for name, (_, size, raw, _)
             in exe.sections.items()]
    lines.append("")
    lines.append("Within 40 KiB ({:,} bytes): {:,} bytes to spare in the file; within the "
                 "sections, before one grows by a block of 512: {}.".format(
                     LIMIT, LIMIT - len(exe.data), ", ".join(spare)))
    return "\n".join(lines)


def with_table(document, exe):
    begins = document.index(TABLE_BEGINS) + len(TABLE_BEGINS)
    ends = document.index(TABLE_ENDS)
    return document[:begins] + "\n" + table(exe) + "\n" + document[ends:]


def compare(old, new):
    print("%-10s %8s %8s %7s %7s %7s" % ("", "old", "new", "bytes", "blocks", "in file"))
    rows = [("headers", old.header_bytes, new.header_bytes, old.header_file, new.header_file)]
    for name in list(old.sections) + [n for n in new.sections if n not in old.sections]:
        o = old.sections.get(name, (0, 0, 0, 0))
        n = new.sections.get(name, (0, 0, 0, 0))
        rows.append((name, o[1], n[1], o[2], n[2]))
    for name, old_size, new_size, old_raw, new_raw in rows:
        print("%-10s %8d %8d %+7d %+7d %+7d" % (name, old_size, new_size, new_size - old_size,
                                                 blocks(new_raw) - blocks(old_raw),
                                                 new_raw - old_raw))
    print("%-10s %8d %8d %+7d %+7d" % ("file", len(old.data), len(new.data),
                                       len(new.data) - len(old.data),
                                       blocks(len(new.data)) - blocks(len(old.data))))
    print("new: {:,} of {:,} bytes, {:,} to spare".format(len(new.data), LIMIT,
                                                        LIMIT - len(new.data)))


def main(arguments):
    if arguments[:1] == ["--compare"] and len(arguments) == 3:
        compare(Exe(arguments[1]), Exe(arguments[2]))
        return 0
    if arguments[:1] in (["--write"], ["--check"]) and len(arguments) in (2, 3):
        doc = arguments[1]
        exe = Exe(arguments[2] if len(arguments) == 3 else DEFAULT_EXE)
        document = open(doc, encoding="utf-8").read()
        made = with_table(document, exe)
        if arguments[0] == "--write":
            open(doc, "w", encoding="utf-8").write(made)
            return 0
        if made != document:
            print("FAIL %s's size table is not %s's: python3 scripts/size.py --write %s"
                  % (doc, exe.path, doc))
            print(table(exe))
            return 1
        print("ok   %s's size table is %s's (%d bytes)" % (doc, exe.path, len(exe.data)))
        return 0
    if len(arguments) > 1 or arguments[:1] and arguments[0].startswith("--"):
        print(__doc__.strip(), file=sys.stderr)
        return 2
    report(Exe(arguments[0] if arguments else DEFAULT_EXE))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
