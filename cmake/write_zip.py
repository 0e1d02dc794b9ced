#!/usr/bin/env python3
"""Writes a zip archive whose bytes depend on the files' contents alone: a
fixed time stamp, fixed attributes, no extra fields, in the order given.
  write_zip.py ARCHIVE FOLDER NAME...
"""
import sys
import zipfile

archive, folder, names = sys.argv[1], sys.argv[2], sys.argv[3:]
with zipfile.ZipFile(archive, "w") as out:
    for name in names:
        info = zipfile.ZipInfo(name, date_time=(2026, 1, 1, 0, 0, 0))
        info.compress_type = zipfile.ZIP_DEFLATED
        info.create_system = 0  # MS-DOS: the attributes Windows reads
        info.external_attr = 0x20  # archive
        with open(f"{folder}/{name}", "rb") as f:
            out.writestr(info, f.read(), compresslevel=9)
