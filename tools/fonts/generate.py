#!/usr/bin/env python3
# SPDX-License-Identifier: LGPL-2.1-or-later
"""Copies the Noto Sans static instances carried as resources/font/*.ttf, and their
licence as tools/fonts/OFL.txt, from the npm package @expo-google-fonts/noto-sans.

Usage: tools/fonts/generate.py [--cache DIR]
Downloads the pinned package tarball into the cache folder, by default .cache/sources/ at
the top of the repository (git-ignored); nothing is installed. The files are copied
unmodified, after every one has been checked against the properties the client relies on.
"""

import argparse
import hashlib
import os
import sys

sys.dont_write_bytecode = True  # keep the tool folders free of caches
HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.dirname(HERE))

import sfnt  # noqa: E402
from common.facts import Facts, write  # noqa: E402
from common.sources import Npm, default_cache, fetch  # noqa: E402

NOTO_SANS = Npm("@expo-google-fonts/noto-sans", "0.4.2",
                "98cf14a19b8e67a0e76bfd4d5df98937b9734e6dde570bd750f2259042042548")

FONT_DIR = os.path.join(ROOT, "resources", "font")

# (file in the package, file here, bytes, sha256, OS/2 weight class, names 1, 2, 4, 6, 16, 17)
FONTS = [
    ("package/400Regular/NotoSans_400Regular.ttf", "NotoSans-Regular.ttf", 629024,
     "fe8c022f48d8dd29f17b744d16f9346f4357e16f7d4f7be58b000ae7c291b614", 400,
     {1: "Noto Sans", 2: "Regular", 4: "Noto Sans Regular", 6: "NotoSans-Regular"}),
    ("package/500Medium/NotoSans_500Medium.ttf", "NotoSans-Medium.ttf", 631052,
     "8c1dc004996029f804283dd398ca2a05d4d33ebcba5c0d25ea13fd2026572279", 500,
     {1: "Noto Sans Medium", 2: "Regular", 4: "Noto Sans Medium", 6: "NotoSans-Medium",
      16: "Noto Sans", 17: "Medium"}),
    ("package/600SemiBold/NotoSans_600SemiBold.ttf", "NotoSans-SemiBold.ttf", 631364,
     "e691fe27813ec6ed11d0a5be4c6c1f6739996ed682462eaa3244a6185217dd6c", 600,
     {1: "Noto Sans SemiBold", 2: "Regular", 4: "Noto Sans SemiBold", 6: "NotoSans-SemiBold",
      16: "Noto Sans", 17: "SemiBold"}),
]
LICENSE = ("package/LICENSE_FONT", os.path.join(HERE, "OFL.txt"), 4396,
           "cee9892f9f0cc8fe882c9e9537ee6a89621d86ee7ceaf70b02e2b2b1c25c061a")

TABLES = sorted(["GDEF", "GPOS", "GSUB", "OS/2", "STAT", "cmap", "gasp", "glyf", "head",
                 "hhea", "hmtx", "loca", "maxp", "name", "post", "prep"])
MAPPED_CODE_POINTS = 3094
HIGHEST_CODE_POINT = 0x1DF1E
NAME_IDS = (1, 2, 4, 5, 6, 16, 17)
VERSION_NAME = "Version 2.015"
REVISION = 2.015
GLYPHS = 4503
DEVANAGARI = range(0x0900, 0x0980)


def is_han(cp):
    return (0x2E80 <= cp <= 0x2FDF or 0x3000 <= cp <= 0x9FFF or 0xF900 <= cp <= 0xFAFF
            or 0x20000 <= cp <= 0x3FFFF)


def check_font(facts, name, data, weight, names):
    """Checks one font's properties (DATA.md); returns the code points it maps."""
    font = sfnt.Font(data)
    if not facts.expect(f"{name}: sfnt version and tables",
                        (font.sfnt_version, sorted(font.tables)), (0x00010000, TABLES)):
        return set()
    head, hhea, os2 = font.head(), font.hhea(), font.os2()
    facts.expect(f"{name}: head", head,
                 {"revision": head["revision"], "unitsPerEm": 1000, "macStyle": 0})
    facts.expect(f"{name}: fontRevision", round(head["revision"], 3), REVISION)
    facts.expect(f"{name}: hhea", (hhea["ascender"], hhea["descender"], hhea["lineGap"]),
                 (1069, -293, 0))
    facts.expect(f"{name}: OS/2", os2,
                 {"weight": weight, "width": 5, "fsType": 0,
                  "fsSelection": 0x00C0,  # REGULAR | USE_TYPO_METRICS
                  "typoAscender": 1069, "typoDescender": -293, "typoLineGap": 0,
                  "winAscent": 1124, "winDescent": 395})
    found = font.names()
    facts.expect(f"{name}: names", {k: found.get(k) for k in NAME_IDS},
                 {k: {**names, 5: VERSION_NAME}.get(k) for k in NAME_IDS})
    facts.expect(f"{name}: glyphs", font.num_glyphs(), GLYPHS)
    facts.expect(f"{name}: cmap subtables",
                 sorted((p, e, fmt) for p, e, fmt, _ in font.cmap_subtables()),
                 [(0, 3, 4), (0, 4, 12), (3, 1, 4), (3, 10, 12)])
    full = font.mapped_code_points(3, 10) or set()
    bmp = {c for c in full if c <= 0xFFFF}
    facts.expect(f"{name}: mapped code points, highest",
                 (len(full), max(full, default=0)), (MAPPED_CODE_POINTS, HIGHEST_CODE_POINT))
    facts.require(f"{name}: the (0,4) map is the full map", font.mapped_code_points(0, 4) == full)
    facts.require(f"{name}: the (3,1) and (0,3) maps are its BMP part",
                  font.mapped_code_points(3, 1) == bmp and font.mapped_code_points(0, 3) == bmp)
    facts.expect(f"{name}: Devanagari code points mapped", len(full & set(DEVANAGARI)),
                 len(DEVANAGARI))
    facts.expect(f"{name}: CJK ideographs mapped", sorted(c for c in full if is_han(c)), [])
    return full


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--cache", default=default_cache(ROOT))
    args = parser.parse_args()

    package = fetch([NOTO_SANS], args.cache)[NOTO_SANS.name]
    facts = Facts("fonts")
    files, maps = {}, []
    for member, name, size, digest, weight, names in FONTS:
        data = package.read(member)
        facts.expect(f"{name}: bytes, sha256", (len(data), hashlib.sha256(data).hexdigest()),
                     (size, digest))
        maps.append(check_font(facts, name, data, weight, names))
        files[os.path.join(FONT_DIR, name)] = data
    member, path, size, digest = LICENSE
    data = package.read(member)
    facts.expect(f"{os.path.basename(path)}: bytes, sha256",
                 (len(data), hashlib.sha256(data).hexdigest()), (size, digest))
    files[path] = data
    facts.require("the three fonts map the same code points", all(m == maps[0] for m in maps))
    facts.check()

    write(files)
    for path, data in files.items():
        print(f"wrote {os.path.relpath(path, ROOT)}: {len(data)} bytes, "
              f"sha256 {hashlib.sha256(data).hexdigest()}")


if __name__ == "__main__":
    main()
