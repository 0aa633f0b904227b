# SPDX-License-Identifier: LGPL-2.1-or-later
"""The processor score table, resources/cpu_score/cpu_score.json, byte for byte reproducibly:
python3 -m tools.cpu_score [--check | --print-model | --audit TABLE | --scale [TABLE] | --fit |
--import-reference ID=FILE...].

The layout of the table (names, repeats, order, size), the score model, its calibration
against published benchmark figures and what it guarantees are described in DATA.md; the
guarantees and the table's facts are checked before the file is written.
"""

import hashlib
import json
import sys
import unicodedata

from tools.common.errors import FactsError, GeneratorError
from tools.common.facts import Facts, write
from tools.common.generator import Generator
from tools.common.sources import fetch

from . import amd, calibrate, intel, intel_older, others, reference, sources
from .catalogue import collapse, drop_space_pairs
from .model import CEILING, PRIOR, Model, ModelError, check_order, dominates, family

TABLE = "resources/cpu_score/cpu_score.json"

# --- the form of the table ------------------------------------------------------------

ENTRIES = 6801
NAMES = 3384
REPEATS = {1: 1552, 2: 849, 3: 602, 4: 209, 5: 123, 6: 49}
# of which the systems-on-chip named with a leading space (458 names, 700 entries)
SOC_REPEATS = {1: 300, 2: 100, 3: 40, 4: 12, 5: 4, 6: 2}
VARIANT_GROUPS = 84
PADDED = 16
PAD_WIDTH = 47
INNER_RUNS = 49
FILE_SIZE = 376540

FIRST = [
    "Intel(R) Core(TM) i5-8250U CPU @ 1.60GHz",
    "11th Gen Intel(R) Core(TM) i5-1135G7 @ 2.40GHz",
    "Intel(R) Core(TM) i5-10210U CPU @ 1.60GHz",
    " vendor Kirin990",
]
LAST = "Intel(R) Core(TM) i7-4610M CPU @ 3.00GHz"
# stored names by the source that gives them ("scheme": the vendor's naming scheme)
NAMES_BY_SOURCE = {"cpuid": 255, "hardinfo": 145, "systeminformation": 647, "cpufetch": 291,
                   "scheme": 2046}
# the reference parts' scores (the top of the scale is checked apart)
REFERENCE_SCORES = {
    "Intel(R) Celeron(R) CPU B710 @ 1.60GHz": 106,
    "Intel(R) Core(TM) i7-4610M CPU @ 3.00GHz": 3158,
    "Intel(R) Core(TM) i5-8250U CPU @ 1.60GHz": 5895,
    "Intel(R) Core(TM) i5-10210U CPU @ 1.60GHz": 6294,
    "11th Gen Intel(R) Core(TM) i5-1135G7 @ 2.40GHz": 9953,
    "Intel(R) Core(TM) i9-9900K CPU @ 3.60GHz": 18492,
    "AMD Ryzen 5 3600 6-Core Processor": 17794,
    "Apple M1": 14119,
    " MT6762": 1735,
    " MTK P30 八核": 4423,
    "hi6250": 1893,
    "kirin990": 5963,
}

# repeat counts fixed by the table's reference entries
PINNED = {
    "Intel(R) Celeron(R) CPU B710 @ 1.60GHz": 1,
    "AMD Ryzen Threadripper PRO 3995WX 64-Cores": 1,
    "Intel(R) Core(TM) i5-10210U CPU @ 1.60GHz": 6,
    "Intel(R) Core(TM) i9-9900K CPU @ 3.60GHz": 6,
    "Intel(R) Core(TM) I9-9900k CPU @ 3.60GHz": 1,
    "AMD Ryzen 5 3600 6-Core Processor": 4,
    "AMD Ryzen 5 3600 6-Core Processor              ": 1,
    " MT6762": 2,
    " mt6762": 1,
    "hi6250": 4,
    " hi6250": 1,
    " vendor Kirin990": 4,
    "kirin990": 2,
    " Kirin990": 1,
    "Apple M1": 2,
    " MTK P30 八核": 1,
    "Intel(R) Core(TM) i7-4610M CPU @ 3.00GHz": 2,
    "Intel(R) Core(TM) i5-8250U CPU @ 1.60GHz": 5,
    "11th Gen Intel(R) Core(TM) i5-1135G7 @ 2.40GHz": 5,
}

# --- names of the same processor ---------------------------------------------------------

# brand strings of the CPUID dumps that are not carried: engineering samples, virtual
# processors, placeholders, and parts before the Pentium III and Athlon
CPUID_SKIP_PREFIXES = (
    "AMD-K5", "AMD-K6", "AMD Engineering Sample", "AMD Eng Sample", "AMD Processor model",
    "Athlon XP (Palomin", "Quad-Core Processor (up to", "IDT WinChip", "VIA Samuel", "VIA Ezra",
    "VIA Nehemiah", "VIA CNA processor", "CentaurHauls CPU", "Cyrix", "Geode(TM)",
    "Transmeta", "Vortex86", "Virtual CPU", "Genuine Intel(R) CPU", "Intel(R) Pentium(R) M CPU",
    "Genuine Intel(R) processor",
)
# hardinfo entries that are no brand string of a processor the table can place
HARDINFO_SKIP = {"AMD Athlon(tm)", "AMD Athlon(tm) XP", "AMD Processor model unknown",
                 "Unknown CPU Type", "PowerPC 740/750", "Pentium II (Deschutes)",
                 "Pentium III (Coppermine)"}

# Bay Trail, Kaveri ... firmware of some makers reports these in other letter case
CASE_TWINS = [
    ("Intel(R) Core(TM) i9-9900K CPU @ 3.60GHz", "Intel(R) Core(TM) I9-9900k CPU @ 3.60GHz"),
    ("AMD A12-9700P RADEON R7, 10 COMPUTE CORES 4C+6G",
     "AMD A12-9700P Radeon R7, 10 Compute Cores 4C+6G"),
    ("AMD A10-9600P RADEON R5, 10 COMPUTE CORES 4C+6G",
     "AMD A10-9600P Radeon R5, 10 Compute Cores 4C+6G"),
    ("AMD A9-9420 RADEON R5, 5 COMPUTE CORES 2C+3G", "AMD A9-9420 Radeon R5, 5 Compute Cores 2C+3G"),
    ("AMD A6-9220 RADEON R4, 5 COMPUTE CORES 2C+3G", "AMD A6-9220 Radeon R4, 5 Compute Cores 2C+3G"),
    ("AMD A4-9125 RADEON R3, 4 COMPUTE CORES 2C+2G", "AMD A4-9125 Radeon R3, 4 Compute Cores 2C+2G"),
    ("AMD A12-9800 RADEON R7, 12 COMPUTE CORES 4C+8G",
     "AMD A12-9800 Radeon R7, 12 Compute Cores 4C+8G"),
    ("AMD A10-9700 RADEON R7, 10 COMPUTE CORES 4C+6G",
     "AMD A10-9700 Radeon R7, 10 Compute Cores 4C+6G"),
    ("AMD PRO A12-8870 R7, 12 COMPUTE CORES 4C+8G", "AMD PRO A12-8870 R7, 12 Compute Cores 4C+8G"),
]
# Windows dialogs of some makers spell the trademarks as symbols
SYMBOL_NAMES = [
    ("12th Gen Intel(R) Core(TM) i9-12900K", "12th Gen Intel® Core™ i9-12900K"),
    ("12th Gen Intel(R) Core(TM) i7-12700H", "12th Gen Intel® Core™ i7-12700H"),
]
# a two-socket machine that reported both processors, joined by a comma
TWO_SOCKETS = ["Intel(R) Xeon(R) Platinum 8280 CPU @ 2.70GHz"]

# the fixed-field brand strings kept as the processor reports them (all others are carried
# with their runs of spaces collapsed, the way most tools print them)
RAW_EXTRA = [
    "Intel(R) Xeon(R) CPU           X5690  @ 3.47GHz",
    "Intel(R) Core(TM)2 Duo CPU     E8400  @ 3.00GHz",
    "Intel(R) Core(TM)2 Quad CPU    Q6600  @ 2.40GHz",
    "Intel(R) Core(TM) i7 CPU         920  @ 2.67GHz",
    "Intel(R) Atom(TM) CPU N270   @ 1.60GHz",
    "Intel(R) Celeron(R) CPU  N2840  @ 2.16GHz",
    "Intel(R) Core(TM)2 Duo CPU     T6600  @ 2.20GHz",
]


def fold(name):
    """The key under which case and space variants of a name meet."""
    return "".join(name.split()).casefold()


def build(packages):
    amd_list, intel_sockets = sources.systeminformation_models(packages)
    procs = (intel.core_desktop() + intel.xeon_e3() + intel.core_mobile()
             + intel_older.all_parts() + amd.all_parts(amd_list) + others.all_parts())
    socs = others.socs()
    by_name = {}
    for p in procs + socs:
        if p.name in by_name:
            raise GeneratorError(f"named twice: {p.name!r}")
        by_name[p.name] = p

    # every Intel model of systeminformation's socket lists is in the catalogue
    tokens = {}
    for p in procs:
        if p.line.startswith("intel-"):
            for token in set(p.name.split()):
                tokens.setdefault(token, []).append(p)
    for socket, models in intel_sockets.items():
        for model in models:
            found = tokens.get(model, []) + tokens.get(model.replace("E3-1", "E31"), [])
            if not found:
                raise GeneratorError(f"systeminformation Intel model {model} ({socket}) missing")
            for p in found:
                if p.source == "scheme":
                    p.source = "systeminformation"

    # brand strings of the CPUID dumps
    padded = {}
    for dump, brand in sources.cpuid_brand_strings(packages).items():
        name = brand.strip()
        if not name or name.startswith(CPUID_SKIP_PREFIXES) or "Spreadtrum" in name:
            continue
        p = by_name.get(name)
        if p is None:
            raise GeneratorError(f"CPUID brand string not in the catalogue: {brand!r} ({dump})")
        p.source = "cpuid"
        trimmed = brand.lstrip()
        if trimmed != name and len(trimmed) == PAD_WIDTH and p.line.startswith("amd-") and \
                trimmed.startswith("AMD Ryzen"):
            padded[name] = trimmed
    # hardinfo's benchmark list: brand strings with their space pairs removed
    index = {}
    for p in procs:
        index.setdefault(drop_space_pairs(p.name), p)
    for entry in sources.hardinfo_names(packages):
        if entry in HARDINFO_SKIP:
            continue
        p = index.get(entry)
        if p is None:
            raise GeneratorError(f"hardinfo entry not in the catalogue: {entry!r}")
        if p.source == "scheme":
            p.source = "hardinfo"

    # chips whose part number cpufetch's table lists
    codes = {c.casefold() for c in sources.cpufetch_soc_codes(packages)}
    for p in socs:
        p.source = "cpufetch" if p.source.casefold() in codes else "scheme"
    return procs, socs, padded


def choose_names(procs, socs, padded):
    """Decides the stored names: {name: proc}."""
    names = {}

    def add(name, p):
        if name in names:
            raise GeneratorError(f"stored twice: {name!r}")
        names[name] = p

    by_name = {p.name: p for p in procs}
    runs = [p for p in procs if "  " in p.name]
    raw = {p.name for p in runs if p.source == "cpuid"} | set(RAW_EXTRA)
    if len(raw) != INNER_RUNS:
        raise GeneratorError(f"{len(raw)} names keep their runs of spaces, {INNER_RUNS} wanted")
    for p in procs:
        if p.name in raw:
            add(p.name, p)
        else:
            add(collapse(p.name), p)
    for p in socs:
        add(p.name, p)
        for name in p.alt:
            add(name, p)
    # 16 AMD names padded to 47 characters, beside their trimmed form
    pads = ["AMD Ryzen 5 3600 6-Core Processor"] + sorted(padded)
    pads = pads[:PADDED]
    for name in pads:
        add(name.ljust(PAD_WIDTH), by_name[name])
    for name, twin in CASE_TWINS:
        add(twin, by_name[name])
    for name, symbol in SYMBOL_NAMES:
        add(symbol, by_name[name])
    for name in TWO_SOCKETS:
        add(f"{name}, {name}", by_name[name])
    # collapsed twins of kept fixed-field names, as many as the variant groups need
    groups = {}
    for name in names:
        groups.setdefault(fold(name), []).append(name)
    have = sum(1 for g in groups.values() if len(g) > 1)
    need = VARIANT_GROUPS - have
    candidates = sorted((n for n in raw), key=lambda n: hashlib.sha256(n.encode()).hexdigest())
    for name in candidates[:need]:
        add(collapse(name), names[name])
    return names


def check_groups(names, scores):
    groups = {}
    for name in names:
        groups.setdefault(fold(name), []).append(name)
    multi = [g for g in groups.values() if len(g) > 1]
    if len(multi) != VARIANT_GROUPS or any(len(g) != 2 for g in multi):
        raise GeneratorError(f"{len(multi)} variant groups, sizes {sorted(len(g) for g in multi)}")
    for g in multi:
        if len({scores[n] for n in g}) != 1:
            raise GeneratorError(f"variants with different scores: {g}")
    collapsed = {" ".join(n.split()).casefold() for n in names}
    if len(collapsed) != len(groups):
        raise GeneratorError("folding by collapsing spaces and by removing them disagree")


def entry_cost(name, score):
    return len(name.encode("utf-8")) + len(str(score)) + len('{"a":"","b":},')


def assign_repeats(names, scores, pop):
    """{name: repeat count} following REPEATS, SOC_REPEATS and PINNED, then FILE_SIZE."""
    repeats = dict(PINNED)
    pools = {True: [n for n in names if n.startswith(" ")],
             False: [n for n in names if not n.startswith(" ")]}
    wanted = {True: dict(SOC_REPEATS),
              False: {k: REPEATS[k] - SOC_REPEATS[k] for k in REPEATS}}
    for soc, pool in pools.items():
        left = dict(wanted[soc])
        for name in pool:
            if name in PINNED:
                left[PINNED[name]] -= 1
        free = [n for n in pool if n not in PINNED]
        # more common parts first, then a fixed hash of the name
        free.sort(key=lambda n: (-pop[n], hashlib.sha256(n.encode()).hexdigest()))
        slots = [k for k in sorted(left, reverse=True) for _ in range(left[k])]
        if len(slots) != len(free) or min(left.values()) < 0:
            raise GeneratorError(f"pool {'soc' if soc else 'other'}: {len(free)} names, "
                             f"{len(slots)} slots")
        for name, k in zip(free, slots):
            repeats[name] = k
    # meet the byte size: exchange the repeat counts of two free names of the same pool and
    # popularity class
    size = file_size(repeats, scores)
    free = sorted((n for n in names if n not in PINNED),
                  key=lambda n: hashlib.sha256(n.encode()).hexdigest())
    while size != FILE_SIZE:
        delta = FILE_SIZE - size
        best = None
        buckets = {}
        for n in free:
            key = (n.startswith(" "), pop[n], repeats[n])
            buckets.setdefault(key, {}).setdefault(entry_cost(n, scores[n]), n)
        for (soc, pc, k1), costs1 in sorted(buckets.items()):
            for (soc2, pc2, k2), costs2 in sorted(buckets.items()):
                if (soc2, pc2) != (soc, pc) or k2 <= k1:
                    continue
                for c1, n1 in sorted(costs1.items()):
                    for c2, n2 in sorted(costs2.items()):
                        # n1 gets k2 repeats, n2 gets k1
                        change = (k2 - k1) * (c1 - c2)
                        if change == 0 or (change > 0) != (delta > 0) or abs(change) > abs(delta):
                            continue
                        if best is None or abs(change) > abs(best[0]):
                            best = (change, n1, n2)
        if best is None:
            raise GeneratorError(f"cannot reach {FILE_SIZE} bytes (at {size})")
        _, n1, n2 = best
        repeats[n1], repeats[n2] = repeats[n2], repeats[n1]
        size = file_size(repeats, scores)
    return repeats


def file_size(repeats, scores):
    total = sum(k * entry_cost(n, scores[n]) for n, k in repeats.items())
    return total - 1 + 2 + 2  # no comma after the last entry; brackets; CR LF


def order(repeats):
    entries = [(n, i) for n, k in repeats.items() for i in range(k)]
    entries.sort(key=lambda e: hashlib.sha256(f"{e[0]}\n{e[1]}".encode()).hexdigest())
    names = [n for n, _ in entries]
    for name in FIRST + [LAST]:
        names.remove(name)
    return FIRST + names + [LAST]


def render(sequence, scores):
    parts = []
    for name in sequence:
        if any(c in name for c in '"\\') or any(ord(c) < 0x20 for c in name):
            raise FactsError(f"name needs escaping: {name!r}")
        parts.append('{"a":"%s","b":%d}' % (name, scores[name]))
    return ("[" + ",".join(parts) + "]\r\n").encode("utf-8")


def verify_table(facts, data):
    """States the facts of the table's bytes (DATA.md): its form, counts, names and the
    reference parts' scores."""
    facts.require("one line, ended by CR LF, no byte-order mark",
                  data.count(b"\n") == data.count(b"\r") == 1 and data.endswith(b"]\r\n")
                  and not data.startswith(b"\xef\xbb\xbf"))
    facts.expect("bytes", len(data), FILE_SIZE)
    try:
        entries = json.loads(data.decode("utf-8"))
    except ValueError as e:
        facts.require("the table reads as JSON", False, str(e))
        return
    if not facts.require("an array of {\"a\": name, \"b\": score}",
                         isinstance(entries, list) and all(
                             isinstance(e, dict) and list(e) == ["a", "b"]
                             and isinstance(e["a"], str) and isinstance(e["b"], int)
                             for e in entries)):
        return
    facts.expect("the compact form, raw UTF-8", render([e["a"] for e in entries],
                                                       {e["a"]: e["b"] for e in entries}), data)
    sequence = [e["a"] for e in entries]
    scores = {}
    for e in entries:
        scores.setdefault(e["a"], e["b"])
    facts.expect("names whose entries disagree in score",
                 sorted({e["a"] for e in entries if scores[e["a"]] != e["b"]}), [])
    repeats = {}
    for name in sequence:
        repeats[name] = repeats.get(name, 0) + 1
    facts.expect("entries", len(sequence), ENTRIES)
    facts.expect("names", len(repeats), NAMES)
    counts = {}
    for k in repeats.values():
        counts[k] = counts.get(k, 0) + 1
    facts.expect("names by repeat count", counts, REPEATS)
    facts.expect("pinned repeat counts", {n: repeats.get(n) for n in PINNED}, PINNED)
    lead = [n for n in repeats if n.startswith(" ")]
    facts.expect("names with a leading space, their entries",
                 (len(lead), sum(repeats[n] for n in lead)), (458, 700))
    facts.expect("names with two leading spaces", [n for n in lead if n.startswith("  ")], [])
    trailing = [n for n in repeats if n != n.rstrip()]
    facts.expect("padded names", len(trailing), PADDED)
    facts.expect("padded names that are not AMD names of 47 characters beside their trimmed form",
                 [n for n in trailing if len(n) != PAD_WIDTH or not n.startswith("AMD ")
                  or n.rstrip() not in repeats], [])
    facts.expect("names with inner runs of spaces",
                 len([n for n in repeats if "  " in n.strip()]), INNER_RUNS)
    facts.expect("names with non-ASCII characters",
                 len([n for n in repeats if any(ord(c) > 127 for c in n)]), 6)
    facts.expect("names not in NFC",
                 [n for n in repeats if unicodedata.normalize("NFC", n) != n], [])
    lengths = [len(n) for n in repeats]
    facts.expect("shortest and longest name", (min(lengths), max(lengths)), (6, 90))
    values = [scores[n] for n in repeats]
    facts.expect("lowest and highest score", (min(values), max(values)), (106, CEILING))
    facts.expect("names with the lowest score", [n for n in repeats if scores[n] == 106],
                 ["Intel(R) Celeron(R) CPU B710 @ 1.60GHz"])
    facts.expect("names with the highest score",
                 sorted(n for n in repeats if scores[n] == CEILING),
                 ["AMD Ryzen Threadripper PRO 3945WX 12-Cores",
                  "AMD Ryzen Threadripper PRO 3995WX 64-Cores"])
    facts.expect("reference scores", {n: scores.get(n) for n in REFERENCE_SCORES},
                 REFERENCE_SCORES)
    facts.expect("first and last entries", (sequence[:len(FIRST)], sequence[-1:]),
                 (FIRST, [LAST]))


def read_scores(path, names):
    """(the names of the table file at `path`, {id: (processor, score)} of the processors of
    the catalogue it names, each once)."""
    with open(path, encoding="utf-8") as f:
        table = {e["a"]: e["b"] for e in json.load(f)}
    known = {}
    for name, score in table.items():
        p = names.get(name)
        if p is not None:
            known.setdefault(id(p), (p, score))
    return table, known


def audit(path, names):
    """Prints how often the scores of the table at `path` break the model's guarantee (and the
    order of tiers and generations within a line's group) among the processors of the
    catalogue it names."""
    table, known = read_scores(path, names)
    procs = [p for p, _ in known.values()]
    score = {id(p): s for p, s in known.values()}
    print(f"{len(table)} names, {len(known)} processors of the catalogue")
    pairs = inverted = tied = 0
    by_family = {}
    for p in procs:
        by_family.setdefault(family(p), []).append(p)
    for members in by_family.values():
        for a in members:
            for b in members:
                if a is b or not dominates(a, b) or a.attrs() == b.attrs():
                    continue
                pairs += 1
                inverted += score[id(a)] < score[id(b)]
                tied += score[id(a)] == score[id(b)] and score[id(a)] != CEILING
    print(f"better in every attribute: {pairs} pairs, {inverted} scored lower "
          f"({100 * inverted / pairs:.1f} %), {tied} scored the same ({100 * tied / pairs:.1f} %)")
    same_gen = tier_low = same_tier = gen_low = 0
    for a in procs:
        for b in procs:
            if a.line != b.line or a is b:
                continue
            if a.gen == b.gen and a.tier > b.tier:
                same_gen += 1
                tier_low += score[id(a)] < score[id(b)]
            if a.tier == b.tier and a.gen > b.gen:
                same_tier += 1
                gen_low += score[id(a)] < score[id(b)]
    print(f"same line and generation, higher tier scored lower: {tier_low} of {same_gen} "
          f"({100 * tier_low / same_gen:.1f} %)")
    print(f"same line and tier, later generation scored lower: {gen_low} of {same_tier} "
          f"({100 * gen_low / same_tier:.1f} %)")


def measure_table(path, names, figures):
    """Prints the figures of the table file at `path` against the published scale, in all
    and by line: each processor of the catalogue it names counts once."""
    scores = {p.name: score for p, score in read_scores(path, names)[1].values()}
    print(reference.measure(scores, figures))
    print("| Line | Processors | Median of score / figure | RMS of log(score / figure) |")
    print("|---|---|---|---|")
    line_of = {p.name: p.line for p in names.values()}
    for line, n, ratio, rms in reference.by_line(scores, figures, line_of):
        print(f"| `{line}` | {n} | {ratio:.2f} | {rms:.3f} |")


def read_lists(specs):
    """{source id: [(name, figure)]} from "ID=FILE" arguments: saved copies of the published
    lists, as the dated records keep them (a JSON array of {"nameDetail", "mark"})."""
    lists = {}
    for spec in specs:
        key, _, path = spec.partition("=")
        if key not in reference.SOURCES or not path:
            raise GeneratorError(f"--import-reference takes ID=FILE with ID one of "
                             f"{', '.join(reference.SOURCES)}, not {spec!r}")
        try:
            with open(path, encoding="utf-8") as f:
                lists[key] = [(e["nameDetail"], int(e["mark"])) for e in json.load(f)]
        except (OSError, ValueError, KeyError, TypeError) as e:
            raise GeneratorError(f"{path}: not a saved list of names and figures ({e})")
    missing = [k for k in reference.SOURCE_ORDER if k not in lists]
    if missing:
        raise GeneratorError(f"--import-reference needs every source: {', '.join(missing)} missing")
    return lists


def make_model(procs, socs):
    return Model(procs + socs, calibrate.load())


class CpuScoreTable(Generator):
    name = "processor score table"
    pins = sources.PINS
    outputs = (TABLE,)

    def add_arguments(self, parser):
        mode = parser.add_mutually_exclusive_group()
        mode.add_argument("--print-model", action="store_true",
                          help="print the score model's parameters and stop")
        mode.add_argument("--audit", metavar="TABLE",
                          help="measure the model's guarantees on the scores of another table "
                               "file (its names that the catalogue knows) and stop")
        mode.add_argument("--scale", metavar="TABLE", nargs="?", const=self.path(TABLE),
                          help="measure a table file (by default the committed one) against "
                               "the published benchmark figures of reference.tsv and stop")
        mode.add_argument("--fit", action="store_true",
                          help="fit the model's parameters to reference.tsv, write "
                               "calibration.json and stop")
        mode.add_argument("--import-reference", metavar="ID=FILE", nargs="+",
                          help="write reference.tsv from saved copies of the published "
                               "lists and stop")

    def main(self, argv=None):
        args = self.parser().parse_args(argv)
        if not (args.print_model or args.audit or args.scale or args.fit
                or args.import_reference):
            return super().main(argv)
        try:
            self.tool(args)
        except GeneratorError as e:
            print(f"{self.name}: {e}", file=sys.stderr)
            return 1
        return 0

    def tool(self, args):
        """The modes that read the catalogue but write no table."""
        procs, socs, padded = build(fetch(list(self.pins), args.cache, args.shared_data))
        if args.import_reference:
            rows = reference.import_lists(procs, socs, read_lists(args.import_reference))
            write(reference.write(rows))
            print(f"wrote {reference.REFERENCE_FILE}: {len(rows)} figures of "
                  f"{len({r[0] for r in rows})} processors")
            return
        figures = reference.load()
        if args.fit:
            params = calibrate.fit(procs + socs, figures, PRIOR, family)
            write({calibrate.CALIBRATION_FILE: calibrate.render(params)})
            print(f"wrote {calibrate.CALIBRATION_FILE}")
            return
        model = make_model(procs, socs)
        if args.print_model:
            print(model.describe())
            return
        names = choose_names(procs, socs, padded)
        if args.audit:
            audit(args.audit, names)
        else:
            measure_table(args.scale, names, figures)

    def produce(self, packages, args):
        procs, socs, padded = build(packages)
        model = make_model(procs, socs)
        names = choose_names(procs, socs, padded)
        scores = {n: model.score(p) for n, p in names.items()}
        bad = check_order(procs + socs, model.score)
        if bad:
            shown = "; ".join(f"{a.name!r} {a.attrs()} {sa} vs {b.name!r} {b.attrs()} {sb}"
                              for a, b, sa, sb in bad[:20])
            raise FactsError(f"{len(bad)} pairs break the model's order: {shown}")
        check_groups(names, scores)
        if len(names) != NAMES:
            lead = sum(1 for n in names if n.startswith(" "))
            raise FactsError(f"{len(names)} names ({lead} with a leading space), "
                             f"{NAMES} wanted")
        used = {}
        for name, p in names.items():
            used[p.source] = used.get(p.source, 0) + 1
        facts = Facts(self.name)
        facts.expect("names by source", used, NAMES_BY_SOURCE)
        facts.check()
        repeats = assign_repeats(names, scores, {n: p.pop for n, p in names.items()})
        print(reference.measure({p.name: model.score(p) for p in procs + socs},
                                reference.load()))
        return {TABLE: render(order(repeats), scores)}

    def verify(self, facts, files):
        verify_table(facts, files[TABLE])
