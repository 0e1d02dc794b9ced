#!/usr/bin/env python3
"""Writes the package managers' manifests for a release archive, beside it:
winget's (a multi-file manifest of schema 1.10.0: version, defaultLocale and
installer, the archive a zip that holds a portable exe) in OUT/winget/, and
Scoop's (OUT/velumbra.json). Each names the archive's SHA-256 and its
download address, BASE_URL with the version put in for each "{version}".

  write_manifests.py ARCHIVE VERSION BASE_URL HOMEPAGE OUT

Plain text written by hand, not by a YAML library, so that the release
needs nothing beyond Python; the tests read it back with python3-yaml and
check it against the published schemas (tests/manifests.py).
"""
import hashlib
import json
import os
import sys

IDENTIFIER = "Velumbra.Velumbra"
MANIFEST_VERSION = "1.10.0"
NAME = "Velumbra"
PUBLISHER = "The Velumbra developers"
LICENSE = "MIT"
DESCRIPTION = ("Paints the screen behind the console window in front in one colour, "
               "or dims it, and is gone the moment another window comes to the front.")
EXE = "velumbra.exe"


def download_address(base_url, version, archive):
    return base_url.replace("{version}", version).rstrip("/") + "/" + os.path.basename(archive)


def winget(version, url, digest, homepage):
    schema = "# yaml-language-server: $schema=https://aka.ms/winget-manifest.%s.1.10.0.schema.json\n"
    common = "PackageIdentifier: %s\nPackageVersion: %s\n" % (IDENTIFIER, version)
    end = "ManifestVersion: %s\n" % MANIFEST_VERSION
    return {
        IDENTIFIER + ".yaml":
            schema % "version" + common + "DefaultLocale: en-US\nManifestType: version\n" + end,
        IDENTIFIER + ".locale.en-US.yaml":
            schema % "defaultLocale" + common +
            "PackageLocale: en-US\n"
            "Publisher: %s\n"
            "PackageName: %s\n"
            "PackageUrl: %s\n"
            "License: %s\n"
            "LicenseUrl: %s/blob/main/LICENSE\n"
            "ShortDescription: %s\n"
            "Tags:\n- console\n- terminal\n- focus\n- dim\n"
            "ManifestType: defaultLocale\n" % (PUBLISHER, NAME, homepage, LICENSE, homepage,
                                               DESCRIPTION) + end,
        IDENTIFIER + ".installer.yaml":
            schema % "installer" + common +
            "InstallerType: zip\n"
            "NestedInstallerType: portable\n"
            "NestedInstallerFiles:\n"
            "- RelativeFilePath: %s\n"
            "  PortableCommandAlias: velumbra\n"
            "Installers:\n"
            "- Architecture: x86\n"
            "  InstallerUrl: %s\n"
            "  InstallerSha256: %s\n"
            "ManifestType: installer\n" % (EXE, url, digest.upper()) + end,
    }


def scoop(version, url, digest, homepage, base_url):
    return {
        "version": version,
        "description": DESCRIPTION,
        "homepage": homepage,
        "license": LICENSE,
        "url": url,
        "hash": digest,
        "bin": EXE,
        "shortcuts": [[EXE, NAME]],
        "checkver": {"github": homepage},
        "autoupdate": {
            "url": download_address(base_url, "$version", "velumbra-$version-win32.zip"),
            "hash": {"url": "$url.sha256"},
        },
    }


def main(arguments):
    if len(arguments) != 5:
        sys.stderr.write(__doc__)
        return 2
    archive, version, base_url, homepage, out = arguments
    with open(archive, "rb") as f:
        digest = hashlib.sha256(f.read()).hexdigest()
    url = download_address(base_url, version, archive)
    folder = os.path.join(out, "winget")
    os.makedirs(folder, exist_ok=True)
    for name, text in winget(version, url, digest, homepage).items():
        with open(os.path.join(folder, name), "w", newline="\n") as f:
            f.write(text)
    with open(os.path.join(out, "velumbra.json"), "w", newline="\n") as f:
        json.dump(scoop(version, url, digest, homepage, base_url), f, indent=4)
        f.write("\n")
    print(folder)
    print(os.path.join(out, "velumbra.json"))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
