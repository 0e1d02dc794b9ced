"""Proves the install step: every program the configured build trees use
(their compilers and what those run, linkers, archivers, resource
compilers, the tools the build finds) and every program the scripts and
the tests call is a file of a package that scripts/install-deps.sh names,
as dpkg tells it. A tool that a package installed by hand provides, or one
of another release found on the PATH, fails it.

usage: python3 tests/install_check.py SOURCE_DIR BUILD_DIR
"""
import os
import re
import shutil
import subprocess
import sys

# Cache entries that name a program the build runs; the project's own finds,
# each VELUMBRA_ entry that is a path to a program; and what CMake found for
# each language (its compiler, archiver, ranlib, linker: CMakeFiles/VERSION/).
TOOL_ENTRIES = [
    "CMAKE_C_COMPILER", "CMAKE_CXX_COMPILER", "CMAKE_AR", "CMAKE_RANLIB", "CMAKE_LINKER",
    "CMAKE_RC_COMPILER", "CMAKE_COMMAND", "CMAKE_CTEST_COMMAND", "_Python3_EXECUTABLE",
]
# What GCC runs on its own, asked of each GCC driver.
GCC_PROGRAMS = ["as", "ld", "cc1plus"]
# What the scripts and the harness call by name (the harness's absolute
# paths are found in its sources).
SCRIPT_PROGRAMS = [
    "cmake", "ctest", "wine", "wineserver", "wineboot", "Xvfb", "Xephyr", "xprop", "xcompmgr",
    "xdotool", "import", "gnuplot",
]
SOURCES_WITH_PATHS = ["tests/e2e", "bench", "scripts", "tests"]


def named_packages(source):
    listed = subprocess.run(["bash", os.path.join(source, "scripts/install-deps.sh"), "--list"],
                            check=True, capture_output=True, text=True).stdout.split()
    return {name.split(":")[0] for name in listed}


def essential(package):
    """Every Debian system has the packages marked essential."""
    asked = subprocess.run(["dpkg-query", "-W", "-f=${Essential}", package],
                           capture_output=True, text=True)
    return asked.stdout.strip() == "yes"


def owners(path):
    """The packages that hold path, by name without the architecture."""
    found = subprocess.run(["dpkg", "-S", path], capture_output=True, text=True)
    if found.returncode != 0:
        return set()
    packages = set()
    for line in found.stdout.splitlines():
        if not line.endswith(": " + path):
            continue
        for package in line[:-len(": " + path)].split(","):
            packages.add(package.strip().split(":")[0])
    return packages


def cache_entries(cache):
    entries = {}
    for line in open(cache, encoding="utf-8", errors="replace"):
        match = re.match(r"^([A-Za-z0-9_]+):([A-Z]+)=(.*)$", line.rstrip("\n"))
        if match:
            entries[match.group(1)] = (match.group(2), match.group(3))
    return entries


def language_programs(tree):
    """CMAKE_..._COMPILER, _AR, _RANLIB, _LINKER as CMake found them per language."""
    programs = []
    files = os.path.join(tree, "CMakeFiles")
    for version in sorted(os.listdir(files)) if os.path.isdir(files) else []:
        folder = os.path.join(files, version)
        if not os.path.isdir(folder):
            continue
        for name in sorted(os.listdir(folder)):
            if re.match(r"^CMake[A-Za-z]+Compiler\.cmake$", name):
                text = open(os.path.join(folder, name), encoding="utf-8").read()
                for value in re.findall(r'^set\(CMAKE_[A-Z_]+ "(/[^";]+)"\)', text, re.M):
                    if os.path.isfile(value) and os.access(value, os.X_OK):
                        programs.append(value)
    return programs


def tree_programs(cache):
    entries = cache_entries(cache)
    programs = language_programs(os.path.dirname(cache))
    for name in TOOL_ENTRIES:
        if name in entries and entries[name][1]:
            programs.append(entries[name][1])
    for name, (kind, value) in entries.items():
        if name.startswith("VELUMBRA_") and kind == "FILEPATH" and os.path.isfile(value):
            programs.append(value)
    for name in ("CMAKE_EXE_LINKER_FLAGS", "CMAKE_SHARED_LINKER_FLAGS"):
        for linker in re.findall(r"--ld-path=(\S+)", entries.get(name, ("", ""))[1]):
            programs.append(linker)
    for compiler in list(programs):
        if not re.search(r"(gcc|g\+\+|c\+\+)(-[0-9a-z]+)?$", os.path.basename(compiler)):
            continue
        for program in GCC_PROGRAMS:
            asked = subprocess.run([compiler, "-print-prog-name=" + program],
                                   capture_output=True, text=True).stdout.strip()
            if os.path.isabs(asked) or shutil.which(asked):
                programs.append(asked)
    return programs


def absolute_paths_in_sources(source):
    paths = set()
    for folder in SOURCES_WITH_PATHS:
        for name in sorted(os.listdir(os.path.join(source, folder))):
            path = os.path.join(source, folder, name)
            if not os.path.isfile(path) or not re.search(r"\.(cpp|h|sh|py)$", name):
                continue
            text = open(path, encoding="utf-8", errors="replace").read()
            paths.update(re.findall(r"(/usr/bin/[A-Za-z0-9_.+-]+)", text))
    return sorted(paths)


def main():
    source, build = sys.argv[1], sys.argv[2]
    named = named_packages(source)
    caches = []
    for folder, _, files in os.walk(build):
        if "CMakeCache.txt" in files:
            caches.append(os.path.join(folder, "CMakeCache.txt"))
    if not caches:
        print("FAIL no configured build tree under " + build)
        return 1
    wanted = []  # (what, program as named)
    for cache in sorted(caches):
        tree = os.path.relpath(os.path.dirname(cache), build)
        wanted += [(tree, program) for program in tree_programs(cache)]
    wanted += [("scripts", program) for program in SCRIPT_PROGRAMS]
    wanted += [("sources", path) for path in absolute_paths_in_sources(source)]

    failed = 0
    seen = set()
    for what, program in wanted:
        found = program if os.path.isabs(program) else shutil.which(program)
        real = os.path.realpath(found) if found else None
        if (what, program) in seen:
            continue
        seen.add((what, program))
        if real is None or not os.path.exists(real):
            print("FAIL %-22s %s: not found" % (what, program))
            failed += 1
            continue
        packages = owners(real)
        if packages & named:
            print("ok   %-22s %s -> %s (%s)" % (what, program, real,
                                                ", ".join(sorted(packages & named))))
            continue
        if any(essential(package) for package in packages):
            print("ok   %-22s %s -> %s (essential: %s)" % (what, program, real,
                                                           ", ".join(sorted(packages))))
            continue
        print("FAIL %-22s %s -> %s belongs to %s, which scripts/install-deps.sh does not name"
              % (what, program, real, ", ".join(sorted(packages)) or "no package"))
        failed += 1
    print("%d programs looked at, %d not installed by scripts/install-deps.sh" % (len(seen),
                                                                                   failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
