#!/usr/bin/env python3
"""Reads the manifest embedded in velumbra.exe the way Windows reads it: the
RT_MANIFEST resource 1, parsed as XML with its namespaces, each setting in
the namespace Windows looks for it in.

    manifest.py EXE VERSION
"""
import struct
import sys
import xml.etree.ElementTree as ElementTree

RT_MANIFEST = 24
CREATEPROCESS_MANIFEST = 1
ASM_V1 = "urn:schemas-microsoft-com:asm.v1"
ASM_V3 = "urn:schemas-microsoft-com:asm.v3"
COMPATIBILITY = "urn:schemas-microsoft-com:compatibility.v1"
SETTINGS_2005 = "http://schemas.microsoft.com/SMI/2005/WindowsSettings"
SETTINGS_2016 = "http://schemas.microsoft.com/SMI/2016/WindowsSettings"
SUPPORTED_OS = {
    "{e2011457-1546-43c5-a5fe-008deee3d3f0}",  # Vista
    "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",  # 7
    "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",  # 8
    "{1f676c76-80e1-4239-95bb-83d0f6d0da78}",  # 8.1
    "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}",  # 10 and 11
}


def resource(image, wanted_type, wanted_name):
    """The bytes of a resource, found through the PE's resource directory."""
    pe = struct.unpack_from("<I", image, 0x3C)[0]
    sections = struct.unpack_from("<H", image, pe + 6)[0]
    optional_size = struct.unpack_from("<H", image, pe + 20)[0]
    optional = pe + 24
    magic = struct.unpack_from("<H", image, optional)[0]
    directories = optional + (96 if magic == 0x10B else 112)
    resources_rva = struct.unpack_from("<I", image, directories + 2 * 8)[0]
    table = optional + optional_size
    spans = []
    for i in range(sections):
        at = table + 40 * i
        size, rva, raw_size, raw = struct.unpack_from("<IIII", image, at + 8)
        spans.append((rva, max(size, raw_size), raw))

    def offset(rva):
        for start, size, raw in spans:
            if start <= rva < start + size:
                return raw + rva - start
        raise ValueError("RVA %#x is in no section" % rva)

    base = offset(resources_rva)

    def entries(directory):
        named, numbered = struct.unpack_from("<HH", image, directory + 12)
        for i in range(named + numbered):
            name, target = struct.unpack_from("<II", image, directory + 16 + 8 * i)
            yield name, target

    def child(directory, wanted):
        for name, target in entries(directory):
            if name == wanted and target & 0x80000000:
                return base + (target & 0x7FFFFFFF)
        return None

    by_name = child(base, wanted_type)
    languages = by_name is not None and child(by_name, wanted_name)
    if not languages:
        return None
    for _, target in entries(languages):
        data_rva, size = struct.unpack_from("<II", image, base + target)
        start = offset(data_rva)
        return image[start:start + size]
    return None


def main():
    exe, version = sys.argv[1], sys.argv[2]
    failures = 0

    def check(what, ok):
        nonlocal failures
        print(("ok   " if ok else "FAIL ") + what)
        failures += 0 if ok else 1

    with open(exe, "rb") as file:
        text = resource(file.read(), RT_MANIFEST, CREATEPROCESS_MANIFEST)
    check("RT_MANIFEST resource 1 is embedded", text is not None)
    if text is None:
        return 1
    try:
        root = ElementTree.fromstring(text)
    except ElementTree.ParseError as error:
        check("the manifest is well-formed XML (%s)" % error, False)
        return 1

    def find(path):
        return root.find(path, {"v1": ASM_V1, "v3": ASM_V3, "c": COMPATIBILITY,
                                "s5": SETTINGS_2005, "s16": SETTINGS_2016})

    def findall(path):
        return root.findall(path, {"v1": ASM_V1, "c": COMPATIBILITY})

    check("the root is asm.v1's assembly, manifestVersion 1.0",
          root.tag == "{%s}assembly" % ASM_V1 and root.get("manifestVersion") == "1.0")
    identity = find("v1:assemblyIdentity")
    check("assemblyIdentity: win32, Velumbra, version %s.0, x86" % version,
          identity is not None and identity.get("type") == "win32" and
          identity.get("name") == "Velumbra" and identity.get("version") == version + ".0" and
          identity.get("processorArchitecture") == "x86")
    level = find("v3:trustInfo/v3:security/v3:requestedPrivileges/v3:requestedExecutionLevel")
    check("requestedExecutionLevel in asm.v3: asInvoker, no uiAccess",
          level is not None and level.get("level") == "asInvoker" and
          level.get("uiAccess", "false") == "false")
    supported = {os.get("Id") for os in findall("c:compatibility/c:application/c:supportedOS")}
    check("compatibility.v1 names Vista, 7, 8, 8.1 and 10/11", supported == SUPPORTED_OS)
    settings = "v3:application/v3:windowsSettings/"
    aware = find(settings + "s5:dpiAware")
    check("dpiAware in the 2005 WindowsSettings namespace: true/pm",
          aware is not None and aware.text == "true/pm")
    awareness = find(settings + "s16:dpiAwareness")
    check("dpiAwareness in the 2016 WindowsSettings namespace: PerMonitorV2, PerMonitor",
          awareness is not None and awareness.text == "PerMonitorV2, PerMonitor")
    check("no dpiAwareness where Windows does not look for it",
          find(settings + "s5:dpiAwareness") is None and
          find(settings + "v3:dpiAwareness") is None)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
