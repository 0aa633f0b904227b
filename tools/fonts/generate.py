#!/usr/bin/env python3
"""Copies the Noto Sans static instances carried as resources/font/*.ttf, and their
licence as tools/fonts/OFL.txt, from the npm package @expo-google-fonts/noto-sans.

Usage: tools/fonts/generate.py [--keep-scratch]
The package is installed with npm into a temporary folder; the files are copied
unmodified and then checked against the properties the client relies on.
"""

import argparse
import hashlib
import os
import shutil
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # keep tools/fonts free of __pycache__
import sfnt  # noqa: E402

PACKAGE = "@expo-google-fonts/noto-sans"
PACKAGE_VERSION = "0.4.2"

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
FONT_DIR = os.path.join(ROOT, "resources", "font")

# (file in the package, file here, OS/2 weight class, names 1, 2, 4, 6, 16, 17, sha256)
FONTS = [
    ("400Regular/NotoSans_400Regular.ttf", "NotoSans-Regular.ttf", 400,
     {1: "Noto Sans", 2: "Regular", 4: "Noto Sans Regular", 6: "NotoSans-Regular"},
     "fe8c022f48d8dd29f17b744d16f9346f4357e16f7d4f7be58b000ae7c291b614"),
    ("500Medium/NotoSans_500Medium.ttf", "NotoSans-Medium.ttf", 500,
     {1: "Noto Sans Medium", 2: "Regular", 4: "Noto Sans Medium", 6: "NotoSans-Medium",
      16: "Noto Sans", 17: "Medium"},
     "8c1dc004996029f804283dd398ca2a05d4d33ebcba5c0d25ea13fd2026572279"),
    ("600SemiBold/NotoSans_600SemiBold.ttf", "NotoSans-SemiBold.ttf", 600,
     {1: "Noto Sans SemiBold", 2: "Regular", 4: "Noto Sans SemiBold", 6: "NotoSans-SemiBold",
      16: "Noto Sans", 17: "SemiBold"},
     "e691fe27813ec6ed11d0a5be4c6c1f6739996ed682462eaa3244a6185217dd6c"),
]
LICENSE = ("LICENSE_FONT", os.path.join(HERE, "OFL.txt"),
           "cee9892f9f0cc8fe882c9e9537ee6a89621d86ee7ceaf70b02e2b2b1c25c061a")

TABLES = sorted(["GDEF", "GPOS", "GSUB", "OS/2", "STAT", "cmap", "gasp", "glyf", "head",
                 "hhea", "hmtx", "loca", "maxp", "name", "post", "prep"])
MAPPED_CODE_POINTS = 3094
HIGHEST_CODE_POINT = 0x1DF1E


def fail(message):
    sys.exit(f"generate.py: {message}")


def install(scratch):
    subprocess.run(["npm", "install", "--prefix", scratch, "--no-save", "--no-package-lock",
                    "--ignore-scripts", "--no-audit", "--no-fund",
                    f"{PACKAGE}@{PACKAGE_VERSION}"], check=True)
    return os.path.join(scratch, "node_modules", *PACKAGE.split("/"))


def sha256(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


def check_font(path, weight, names):
    with open(path, "rb") as f:
        font = sfnt.Font(f.read())
    name = os.path.basename(path)
    if font.sfnt_version != 0x00010000 or sorted(font.tables) != TABLES:
        fail(f"{name}: unexpected sfnt version or table set {sorted(font.tables)}")
    head, hhea, os2 = font.head(), font.hhea(), font.os2()
    if head["unitsPerEm"] != 1000 or head["macStyle"] != 0:
        fail(f"{name}: head {head}")
    if (hhea["ascender"], hhea["descender"], hhea["lineGap"]) != (1069, -293, 0):
        fail(f"{name}: hhea {hhea}")
    expected_os2 = {"weight": weight, "width": 5, "fsType": 0,
                    "fsSelection": 0x00C0,  # REGULAR | USE_TYPO_METRICS
                    "typoAscender": 1069, "typoDescender": -293, "typoLineGap": 0,
                    "winAscent": 1124, "winDescent": 395}
    if os2 != expected_os2:
        fail(f"{name}: OS/2 {os2}")
    found = font.names()
    if {k: found.get(k) for k in (1, 2, 4, 6, 16, 17)} != {k: names.get(k) for k in (1, 2, 4, 6, 16, 17)}:
        fail(f"{name}: names {found}")
    subtables = sorted((p, e, fmt) for p, e, fmt, _ in font.cmap_subtables())
    if subtables != [(0, 3, 4), (0, 4, 12), (3, 1, 4), (3, 10, 12)]:
        fail(f"{name}: cmap subtables {subtables}")
    full = font.mapped_code_points(3, 10)
    if len(full) != MAPPED_CODE_POINTS or max(full) != HIGHEST_CODE_POINT:
        fail(f"{name}: {len(full)} mapped code points up to U+{max(full):04X}")
    if font.mapped_code_points(0, 4) != full or font.mapped_code_points(3, 1) != {c for c in full if c <= 0xFFFF}:
        fail(f"{name}: character maps disagree")
    return full, found[5], font.num_glyphs(), head["revision"]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--keep-scratch", action="store_true",
                        help="leave the npm scratch folder in place and print its path")
    args = parser.parse_args()

    scratch = tempfile.mkdtemp(prefix="tav-fonts-")
    try:
        package = install(scratch)
        os.makedirs(FONT_DIR, exist_ok=True)
        copies = [(os.path.join(package, src), os.path.join(FONT_DIR, dst), digest)
                  for src, dst, _w, _n, digest in FONTS]
        copies.append((os.path.join(package, LICENSE[0]), LICENSE[1], LICENSE[2]))
        for src, dst, digest in copies:
            if sha256(src) != digest:
                fail(f"{src}: sha256 {sha256(src)} differs from {digest}")
            shutil.copyfile(src, dst)

        maps = []
        for _src, dst, weight, names, _digest in FONTS:
            path = os.path.join(FONT_DIR, dst)
            cmap, version, glyphs, revision = check_font(path, weight, names)
            maps.append(cmap)
            print(f"{dst}: {os.path.getsize(path)} bytes, {version}, revision {revision:.3f}, "
                  f"weight {weight}, {glyphs} glyphs, {len(cmap)} code points")
        if any(m != maps[0] for m in maps):
            fail("the three fonts map different code points")
    finally:
        if args.keep_scratch:
            print(f"scratch folder: {scratch}")
        else:
            shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    main()
