#!/usr/bin/env python3
"""Checks the manifests the release writes beside its archive: winget's three
files (YAML) and Scoop's (JSON), each against the published schema of its
package manager (tests/schemas, with Debian's python3-jsonschema and
python3-yaml); that each names the archive's SHA-256 and its address made
from the base address given, and the same version; and that winget's name a
zip holding velumbra.exe as a portable command "velumbra".

  manifests.py SOURCE_DIR BUILD_DIR VERSION BASE_URL
"""
import hashlib
import json
import os
import sys

import jsonschema
import yaml

IDENTIFIER = "Velumbra.Velumbra"
failures = 0


def check(what, ok):
    global failures
    print(("ok   " if ok else "FAIL ") + what)
    if not ok:
        failures += 1


def schema(source, *path):
    with open(os.path.join(source, "tests", "schemas", *path)) as f:
        return json.load(f)


def valid(document, against):
    errors = sorted(jsonschema.Draft7Validator(against).iter_errors(document), key=str)
    return "; ".join(error.message for error in errors[:3])


def main(arguments):
    source, build, version, base_url = arguments
    archive = os.path.join(build, "velumbra-%s-win32.zip" % version)
    with open(archive, "rb") as f:
        digest = hashlib.sha256(f.read()).hexdigest()
    url = base_url.replace("{version}", version).rstrip("/") + "/" + os.path.basename(archive)
    out = os.path.join(build, "manifests")

    kinds = {"version": IDENTIFIER + ".yaml",
             "defaultLocale": IDENTIFIER + ".locale.en-US.yaml",
             "installer": IDENTIFIER + ".installer.yaml"}
    read = {}
    for kind, name in kinds.items():
        path = os.path.join(out, "winget", name)
        check("winget's %s manifest written (%s)" % (kind, name), os.path.isfile(path))
        if not os.path.isfile(path):
            continue
        with open(path) as f:
            read[kind] = yaml.safe_load(f)
        problem = valid(read[kind], schema(source, "winget-1.10.0",
                                           "manifest.%s.1.10.0.json" % kind))
        check("winget's %s manifest meets the schema 1.10.0%s" % (kind,
              ": " + problem if problem else ""), not problem)
        check("...of %s %s, type %s" % (IDENTIFIER, version, kind),
              read[kind].get("PackageIdentifier") == IDENTIFIER and
              str(read[kind].get("PackageVersion")) == version and
              read[kind].get("ManifestType") == kind and
              read[kind].get("ManifestVersion") == "1.10.0")
    installer = read.get("installer", {})
    entries = installer.get("Installers") or [{}]
    check("winget: a zip holding velumbra.exe, portable, as the command velumbra",
          installer.get("InstallerType") == "zip" and
          installer.get("NestedInstallerType") == "portable" and
          installer.get("NestedInstallerFiles") ==
          [{"RelativeFilePath": "velumbra.exe", "PortableCommandAlias": "velumbra"}])
    check("winget: the archive's address and its SHA-256 (%s)" % url,
          len(entries) == 1 and entries[0].get("InstallerUrl") == url and
          str(entries[0].get("InstallerSha256", "")).lower() == digest)

    path = os.path.join(out, "velumbra.json")
    check("Scoop's manifest written", os.path.isfile(path))
    if os.path.isfile(path):
        with open(path) as f:
            manifest = json.load(f)
        problem = valid(manifest, schema(source, "scoop", "schema.json"))
        check("Scoop's manifest meets its schema%s" % (": " + problem if problem else ""),
              not problem)
        check("Scoop: version, description, homepage, license, bin, shortcuts, checkver, "
              "autoupdate", all(key in manifest for key in (
                  "version", "description", "homepage", "license", "url", "hash", "bin",
                  "shortcuts", "checkver", "autoupdate")) and manifest["version"] == version)
        check("Scoop: the archive's address and its SHA-256",
              manifest.get("url") == url and manifest.get("hash") == digest)
        check("Scoop: the next version's address made from the same base",
              manifest.get("autoupdate", {}).get("url") ==
              base_url.replace("{version}", "$version").rstrip("/") +
              "/velumbra-$version-win32.zip")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
