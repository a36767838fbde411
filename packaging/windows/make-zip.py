#!/usr/bin/env python3
"""Packs files into a zip whose bytes follow from their names and contents alone: every entry
carries one fixed time and none of the file system's times or owners.

Usage: make-zip.py ZIP BASE_DIR NAME...   (each NAME relative to BASE_DIR, stored as it is)
"""
import sys
import zipfile
from pathlib import Path

FIXED_TIME = (2002, 1, 1, 0, 0, 0)


def main() -> None:
    zip_path, base, *names = sys.argv[1:]
    with zipfile.ZipFile(zip_path, "w") as archive:
        for name in names:
            entry = zipfile.ZipInfo(name, FIXED_TIME)
            entry.compress_type = zipfile.ZIP_DEFLATED
            entry.external_attr = 0o644 << 16
            archive.writestr(entry, (Path(base) / name).read_bytes(), compresslevel=9)


if __name__ == "__main__":
    main()
