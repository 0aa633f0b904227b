# SPDX-License-Identifier: LGPL-2.1-or-later
"""The pinyin table: pinyin-data's pinyin.txt, its lines ended by CR LF, and the dataset's
licence beside the generator. The facts the table must have are those of facts.json."""

import json
import os
import re
import unicodedata

from tools.common import pins
from tools.common.errors import SourceError
from tools.common.generator import Generator

HERE = os.path.dirname(os.path.abspath(__file__))
TABLE = "resources/pinyin/pinyin.txt"
LICENCE = "tools/pinyin/LICENSE.pinyin-data"


def load_facts():
    with open(os.path.join(HERE, "facts.json"), encoding="utf-8") as f:
        return json.load(f)


# lower-case pinyin with the tone on a precomposed letter; a combining macron, grave or caron
# only after m and ê, which have no precomposed letter for it
READING = re.compile("^(?:[a-uw-zāáǎàēéěèīíǐìōóǒòūúǔùüǘǚǜḿńňǹêếề]|(?<=[mê])[\u0300\u0304\u030c])+$")
TONE_MARKS = re.compile("[\u0300\u0301\u0304\u030c]")
LINE = re.compile(r"^U\+([0-9A-F]{4,5}): ([^ ,#]+(?:,[^ ,#]+)*)  # (.)$")
VOWEL = re.compile("[aeiouüê]")


def code_point(text):
    """"U+4E00" -> 0x4E00"""
    return int(text[2:], 16)


def strip_tone(reading):
    return unicodedata.normalize("NFC", TONE_MARKS.sub("", unicodedata.normalize("NFD", reading)))


class PinyinTable(Generator):
    name = "pinyin table"
    pins = (pins.PINYIN_DATA,)
    outputs = (TABLE, LICENCE)

    def produce(self, sources, args):
        dataset = sources[pins.PINYIN_DATA.name]
        text = dataset.read("pinyin.txt")
        if b"\r" in text:
            raise SourceError("pinyin-data's pinyin.txt has a CR: LF line ends are pinned")
        return {TABLE: text.replace(b"\n", b"\r\n"), LICENCE: dataset.read("LICENSE")}

    def verify(self, facts, files):
        verify_table(facts, files[TABLE], load_facts())
        facts.require("the licence is the dataset's MIT licence",
                      files[LICENCE].startswith(b"The MIT License (MIT)\n\nCopyright (c) 2016 "
                                                b"mozillazg\n"))


def verify_table(facts, data, wanted):
    facts.expect("bytes", len(data), wanted["bytes"])
    facts.expect("lines", data.count(b"\r\n"), wanted["lines"])
    facts.require("every line ends with CR LF", data.endswith(b"\r\n")
                  and data.count(b"\n") == data.count(b"\r\n") == data.count(b"\r"))
    facts.require("no byte-order mark", not data.startswith(b"\xef\xbb\xbf"))
    facts.require("no tab", b"\t" not in data)
    try:
        text = data.decode("utf-8")
    except UnicodeDecodeError as e:
        facts.require("UTF-8", False, str(e))
        return
    facts.require("NFC", unicodedata.normalize("NFC", text) == text)
    lines = text.split("\r\n")[:-1]
    facts.require("no empty line", all(lines))
    header = [line for line in lines if line.startswith("#")]
    facts.expect("header", header,
                 [f"# version: {wanted['version']}", f"# source: {wanted['source']}"])
    facts.require("the header comes first", lines[:len(header)] == header)
    facts.expect("longest line", max(len(line) for line in lines), wanted["longestLine"])

    table = {}
    previous = -1
    per_line, total, distinct, syllables, neutral = {}, 0, set(), set(), 0
    combining, without_vowel = [], set()
    for line in lines[len(header):]:
        m = LINE.match(line)
        if not facts.require("character line", m, repr(line)):
            continue
        cp, readings = int(m.group(1), 16), m.group(2).split(",")
        label = f"U+{cp:04X}"
        facts.require(f"{label}: digits", m.group(1) == label[2:], repr(line))
        facts.require(f"{label}: its character", ord(m.group(3)) == cp, repr(line))
        facts.require(f"{label}: ascending", cp > previous)
        previous = cp
        facts.require(f"{label}: readings not repeated", len(set(readings)) == len(readings))
        for r in readings:
            facts.require(f"{label}: pinyin reading", READING.match(r), repr(r))
            facts.require(f"{label}: at most one tone mark",
                          len(TONE_MARKS.findall(unicodedata.normalize("NFD", r))) <= 1, repr(r))
            total += 1
            distinct.add(r)
            bare = strip_tone(r)
            syllables.add(bare)
            neutral += bare == r
            if any(unicodedata.combining(c) for c in r):
                combining.append(f"{label} {r}")
            if not VOWEL.search(bare):
                without_vowel.add(r)
        per_line[len(readings)] = per_line.get(len(readings), 0) + 1
        table[cp] = line
    facts.expect("character lines", len(table), wanted["characterLines"])
    facts.expect("lines by number of readings", per_line,
                 {n: count for n, count in wanted["readingsPerLine"] if count})
    facts.expect("readings, distinct, syllables, neutral",
                 (total, len(distinct), len(syllables), neutral),
                 (wanted["readings"], wanted["distinctReadings"], wanted["syllables"],
                  wanted["neutralReadings"]))
    facts.expect("readings with a combining tone mark", combining, wanted["combiningToneMarks"])
    facts.expect("readings without a vowel", sorted(without_vowel), sorted(wanted["withoutVowel"]))

    codes = sorted(table)
    for name, first, last, count, lowest, highest in wanted["ranges"]:
        inside = [f"U+{cp:04X}" for cp in codes if code_point(first) <= cp <= code_point(last)]
        found = (len(inside), inside[0], inside[-1]) if inside else (0, None, None)
        facts.expect(f"{name}: lines, lowest, highest", found, (count, lowest, highest))
    gaps = wanted["gaps"]
    missing = [cp for cp in range(code_point(gaps["first"]), code_point(gaps["last"]) + 1)
               if cp not in table]
    facts.expect(f"code points without a line in {gaps['first']}..{gaps['last']}, and below "
                 f"{gaps['below']}",
                 (len(missing), sum(1 for cp in missing if cp < code_point(gaps["below"]))),
                 (gaps["count"], gaps["countBelow"]))
    for name, line in wanted["exampleLines"]:
        facts.expect(f"line of {name}", table.get(code_point(line.split(":")[0])), line)
    for name, cp in wanted["noLine"]:
        facts.require(f"no line for {name}", code_point(cp) not in table)
