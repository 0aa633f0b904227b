#!/usr/bin/env python3
# SPDX-License-Identifier: LGPL-2.1-or-later
"""Writes resources/pinyin/pinyin.txt from the pinyin-data table that Debian's
go-pinyin package carries (pinyin_dict.go), byte for byte reproducibly.

Usage: tools/pinyin/generate.py [--output PATH] [--cache DIR]
Downloads the pinned package into the cache folder, by default .cache/sources/ at the top
of the repository (git-ignored); nothing is installed. The table's facts (DATA.md) are
checked before the file is written.
"""

import argparse
import hashlib
import os
import re
import sys
import unicodedata

sys.dont_write_bytecode = True  # keep the tool folders free of caches
HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.dirname(HERE))

from common.facts import Facts, write  # noqa: E402
from common.sources import Deb, default_cache, fetch  # noqa: E402

GO_PINYIN = Deb("golang-github-mozillazg-go-pinyin-dev", "0.19.0+ds.1-1+b6", "amd64",
                "7ed57d35c6cea4461b66717af9ce78b52a4090c5fc403994eb9beae7a34c85e4")
DICT_FILE = "usr/share/gocode/src/github.com/mozillazg/go-pinyin/pinyin_dict.go"
DATA_VERSION = "0.12.0"  # the pinyin-data version go-pinyin 0.19.0 was generated from
DATA_SOURCE = "https://github.com/mozillazg/pinyin-data"

DEFAULT_OUTPUT = os.path.join(ROOT, "resources", "pinyin", "pinyin.txt")

# --- the facts of the table (DATA.md) ---------------------------------------------------

FILE_SIZE = 961797
LINES = 41499
ENTRIES = 41497
LONGEST_LINE = 55  # characters
# (first, last): lines, lowest, highest
RANGES = {
    (0x3007, 0x3007): (1, 0x3007, 0x3007),
    (0x3400, 0x4DBF): (5775, 0x3400, 0x4DB5),
    (0x4E00, 0x9FFF): (20901, 0x4E00, 0x9FED),
    (0xE000, 0xF8FF): (70, 0xE815, 0xE864),
    (0xF900, 0xFAFF): (1, 0xFA18, 0xFA18),
    (0x20000, 0x2A6DF): (14525, 0x20000, 0x2A6D2),
    (0x2A700, 0x2B73F): (86, 0x2A79D, 0x2B738),
    (0x2B740, 0x2B81F): (9, 0x2B7A9, 0x2B81C),
    (0x2B820, 0x2CEAF): (125, 0x2B825, 0x2CE93),
    (0x2CEB0, 0x2EBEF): (1, 0x2D016, 0x2D016),
    (0x2F800, 0x2FA1F): (1, 0x2F835, 0x2F835),
    (0x30000, 0x3134F): (2, 0x30EDD, 0x30EDE),
}
ABOVE_BMP = 14749
# code points of U+4E00..U+9FED without a line, and of them below U+9FA6
UNIFIED_GAPS = (73, 10)
READINGS_PER_LINE = {1: 32894, 2: 6481, 3: 1588, 4: 364, 5: 124, 6: 28, 7: 6, 8: 6, 9: 2,
                     10: 3, 11: 1}
# readings, distinct readings, distinct syllables without tone, neutral-tone readings
READING_TOTALS = (53013, 1549, 425, 248)
# the only lines NFC changes: their character is a compatibility ideograph
NOT_NFC = [0xFA18, 0x2F835]
COMBINING = [(0x5463, "m\u0300"), (0x5638, "m\u0304"), (0x6B38, "\u00ea\u0304"),
             (0x6B38, "\u00ea\u030c"), (0x8A92, "\u00ea\u0304"), (0x8A92, "\u00ea\u030c")]

# lower-case pinyin with precomposed tone letters; a combining macron, grave or caron only
# after m and ê, which have no precomposed letter for it
READING = re.compile("^(?:[a-uw-zāáǎàēéěèīíǐìōóǒòūúǔùüǘǚǜḿńňǹêếề]|(?<=[mê])[\u0300\u0304\u030c])+$")
TONE_MARKS = re.compile("[\u0300\u0301\u0304\u030c]")
ENTRY = re.compile(r'^\t0x([0-9A-F]{4,5}): "([^"\\]+)",$')


def read_dict(text):
    entries = []
    for line in text.split("\n"):
        m = ENTRY.match(line)
        if m:
            entries.append((int(m.group(1), 16), m.group(2).split(",")))
        elif line.startswith("\t0x"):
            sys.exit(f"unexpected entry line: {line!r}")
    return entries


def render(entries):
    lines = [f"# version: {DATA_VERSION}", f"# source: {DATA_SOURCE}"]
    for cp, readings in sorted(entries):
        lines.append(f"U+{cp:04X}: {','.join(readings)}  # {chr(cp)}")
    return "".join(line + "\r\n" for line in lines).encode("utf-8")


def strip_tone(reading):
    return unicodedata.normalize(
        "NFC", TONE_MARKS.sub("", unicodedata.normalize("NFD", reading)))


def check(entries, data):
    facts = Facts("pinyin table")
    facts.expect("bytes", len(data), FILE_SIZE)
    facts.expect("lines", data.count(b"\r\n"), LINES)
    facts.require("every line ends with CR LF", data.endswith(b"\r\n")
                  and data.count(b"\n") == data.count(b"\r\n") == data.count(b"\r"))
    facts.require("no byte-order mark", not data.startswith(b"\xef\xbb\xbf"))
    facts.expect("entries", len(entries), ENTRIES)
    codes = sorted(cp for cp, _ in entries)
    facts.require("one line per code point", len(set(codes)) == len(codes))

    per_line, total, distinct, syllables, neutral, combining = {}, 0, set(), set(), 0, []
    for cp, readings in sorted(entries):
        label = f"U+{cp:04X}"
        facts.require(f"{label}: readings not repeated", len(set(readings)) == len(readings))
        for r in readings:
            facts.require(f"{label}: pinyin reading", READING.match(r), repr(r))
            facts.require(f"{label}: at most one tone mark",
                          len(TONE_MARKS.findall(unicodedata.normalize("NFD", r))) <= 1, repr(r))
            facts.require(f"{label}: NFC reading", unicodedata.normalize("NFC", r) == r, repr(r))
            total += 1
            distinct.add(r)
            bare = strip_tone(r)
            syllables.add(bare)
            neutral += bare == r
            if any(unicodedata.combining(c) for c in r):
                combining.append((cp, r))
        per_line[len(readings)] = per_line.get(len(readings), 0) + 1
    facts.expect("lines by number of readings", per_line, READINGS_PER_LINE)
    facts.expect("readings, distinct, syllables, neutral",
                 (total, len(distinct), len(syllables), neutral), READING_TOTALS)
    facts.expect("readings with a combining tone mark", combining, COMBINING)

    for (first, last), wanted in RANGES.items():
        inside = [cp for cp in codes if first <= cp <= last]
        found = (len(inside), inside[0], inside[-1]) if inside else (0, None, None)
        facts.expect(f"U+{first:04X}..U+{last:04X}: lines, lowest, highest", found, wanted)
    facts.expect("lines outside those ranges",
                 sum(1 for cp in codes if not any(a <= cp <= b for a, b in RANGES)), 0)
    facts.expect("lines above U+FFFF", sum(1 for cp in codes if cp > 0xFFFF), ABOVE_BMP)
    present = set(codes)
    gaps = [cp for cp in range(0x4E00, 0x9FEE) if cp not in present]
    facts.expect("gaps in U+4E00..U+9FED, of them below U+9FA6",
                 (len(gaps), sum(1 for cp in gaps if cp < 0x9FA6)), UNIFIED_GAPS)

    lines = data.decode("utf-8").split("\r\n")[:-1]
    facts.expect("longest line", max(len(line) for line in lines), LONGEST_LINE)
    changed = [int(line[2:line.index(":")], 16) for line in lines
               if not line.startswith("#") and unicodedata.normalize("NFC", line) != line]
    facts.expect("lines NFC changes", changed, NOT_NFC)
    facts.check()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--output", default=DEFAULT_OUTPUT)
    parser.add_argument("--cache", default=default_cache(ROOT))
    args = parser.parse_args()

    package = fetch([GO_PINYIN], args.cache)[GO_PINYIN.name]
    entries = read_dict(package.read(DICT_FILE).decode("utf-8"))
    data = render(entries)
    check(entries, data)
    write({args.output: data})
    print(f"wrote {args.output}: {len(entries)} characters, {len(data)} bytes, "
          f"sha256 {hashlib.sha256(data).hexdigest()}")


if __name__ == "__main__":
    main()
