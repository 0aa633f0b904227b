# SPDX-License-Identifier: LGPL-2.1-or-later
"""The published benchmark figures the score table is calibrated against and measured on.

The table's scores stand on the scale of PassMark's CPU Mark, a multi-thread rating that
PassMark Software publishes for every processor its users have benchmarked: the reference
parts' fixed scores are that list's figures of mid-2023 (the i9-9900K's 18492, the
i5-8250U's 5895, the Celeron B710's 106 ...). `reference.tsv` records the figures of the
catalogue's processors, each with the name the list gives it and the source it is read
from (SOURCES). Figures are facts; no text of the list is carried.

The file is written by `import_lists` from saved copies of the published lists (see DATA.md);
the generator only reads it.
"""

import collections
import math
import os
import re
from dataclasses import dataclass

from tools.common.errors import GeneratorError

HERE = os.path.dirname(os.path.abspath(__file__))
REFERENCE_FILE = os.path.join(HERE, "reference.tsv")


@dataclass(frozen=True)
class Source:
    label: str
    published: str  # the day the list was read
    address: str  # where the publisher shows the list
    record: str  # the dated copy the figures were read from


SOURCES = {
    "P1": Source("PassMark Software, CPU Mark (multi-thread rating)", "2023-06-19",
                 "https://www.cpubenchmark.net/cpu_list.php",
                 "https://github.com/lainbo/cpu-mark/blob/6e780d01b04ff1a6b70425a48a9681f6193478ac"
                 "/src/assets/staticData/cpuMData.json"),
    "P2": Source("PassMark Software, CPU Mark (multi-thread rating)", "2023-10-27",
                 "https://www.cpubenchmark.net/cpu_list.php",
                 "https://github.com/lainbo/cpu-mark/blob/44f647fd26edbc46031d2026cf0e560c7c3ea33c"
                 "/src/assets/staticData/cpuMData.json"),
}
# the first source that lists a processor gives its figures; the later one only adds
# processors the earlier list lacks
SOURCE_ORDER = ["P1", "P2"]


class ReferenceError(GeneratorError):
    """The reference file does not read as recorded."""


def load(path=REFERENCE_FILE):
    """{catalogue name: figure}; a processor listed under several published names (phone
    chips reported in several spellings) takes the median of its figures."""
    rows = collections.defaultdict(list)
    with open(path, encoding="utf-8", newline="") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            fields = line.split("\t")
            if len(fields) != 4 or fields[3] not in SOURCES or not fields[2].isdigit():
                raise ReferenceError(f"{path}:{number}: not name, published name, figure, source")
            rows[fields[0]].append(int(fields[2]))
    return {name: median(values) for name, values in rows.items()}


def median(values):
    values = sorted(values)
    mid = len(values) // 2
    return values[mid] if len(values) % 2 else (values[mid - 1] + values[mid]) / 2


# --- measuring a table against the scale -------------------------------------------------

def ranks(values):
    """Ranks from 0, ties sharing their mean rank."""
    order = sorted(range(len(values)), key=values.__getitem__)
    out = [0.0] * len(values)
    i = 0
    while i < len(order):
        j = i
        while j + 1 < len(order) and values[order[j + 1]] == values[order[i]]:
            j += 1
        for k in range(i, j + 1):
            out[order[k]] = (i + j) / 2
        i = j + 1
    return out


def spearman(a, b):
    ra, rb = ranks(a), ranks(b)
    n = len(a)
    ma, mb = sum(ra) / n, sum(rb) / n
    cov = sum((x - ma) * (y - mb) for x, y in zip(ra, rb))
    return cov / math.sqrt(sum((x - ma) ** 2 for x in ra) * sum((y - mb) ** 2 for y in rb))


def reversed_pairs(table, scale, ratio=1.5):
    """(pairs the scale separates by `ratio` or more, of them the ones the table orders the
    other way). Ties in the table count as kept."""
    order = sorted(range(len(scale)), key=scale.__getitem__)
    pairs = flipped = 0
    lo = 0
    for hi_index in order:
        # every part whose figure is at most scale[hi] / ratio
        while lo < len(order) and scale[order[lo]] * ratio <= scale[hi_index]:
            lo += 1
        pairs += lo
        flipped += sum(1 for k in order[:lo] if table[k] > table[hi_index])
    return pairs, flipped


@dataclass
class Figures:
    processors: int
    rho: float
    pairs: int
    reversed: int

    @property
    def share(self):
        return self.reversed / self.pairs if self.pairs else 0.0

    def __str__(self):
        return (f"{self.processors} processors with a published figure: rank correlation "
                f"{self.rho:.4f}; of {self.pairs} pairs the scale separates by 1.5x or more, "
                f"{self.reversed} reversed ({100 * self.share:.2f} %)")


def measure(scores, figures):
    """Figures of a table ({catalogue name: score}) against the scale."""
    names = sorted(n for n in figures if n in scores)
    a = [scores[n] for n in names]
    b = [figures[n] for n in names]
    pairs, flipped = reversed_pairs(a, b)
    return Figures(len(names), spearman(a, b), pairs, flipped)


def by_line(scores, figures, line_of):
    """Rows (line, processors, median of score / figure, root mean square of its logarithm)
    for the processors of each line ({name: line}) that have a published figure."""
    groups = collections.defaultdict(list)
    for name, figure in figures.items():
        if name in scores and name in line_of:
            groups[line_of[name]].append(math.log(scores[name] / figure))
    rows = []
    for line in sorted(groups):
        errors = sorted(groups[line])
        rows.append((line, len(errors), math.exp(median(errors)),
                     math.sqrt(sum(e * e for e in errors) / len(errors))))
    return rows


# --- building the reference file from the published lists ---------------------------------

# catalogue names the list spells in a way no rule below derives
ALIASES = {
    "Apple M1": "Apple M1 8 Core 3200 MHz",
    "Apple M1 Pro": "Apple M1 Pro 10 Core 3200 MHz",
    "Apple M1 Max": "Apple M1 Max 10 Core 3200 MHz",
    "Apple M1 Ultra": "Apple M1 Ultra 20 Core",
    "Apple M2": "Apple M2 8 Core 3500 MHz",
    "Apple M2 Pro": "Apple M2 Pro 12 Core 3480 MHz",
    "Apple M2 Max": "Apple M2 Max 12 Core 3680 MHz",
    "Apple M2 Ultra": "Apple M2 Ultra 24 Core",
    "Microsoft SQ1 @ 3.0 GHz": "Microsoft ARM SQ1 @ 3.0 GHz",
}
# names of the list that stand for several processors or none, never matched
AMBIGUOUS = {"Qualcomm Technologies, Inc", "Qualcomm", "Samsung Exynos", "HiSilicon Kirin"}
_SOC_VENDORS = r"^(mediatek|qualcomm technologies, inc\.?|qualcomm|qti|hisilicon|vendor|" \
               r"samsung|unisoc|rockchip|allwinner|amlogic|nvidia|mtk)\s*"
_CORES = r"(dual|triple|quad|six|eight|twelve|sixteen)"


def _norm(name):
    s = name.lower()
    for mark in ("(r)", "(tm)", "®", "™"):
        s = s.replace(mark, "")
    s = re.sub(r"\b\d+(th|st|nd|rd) gen\b", " ", s)
    s = re.sub(r"\b(cpu|processor)\b", " ", s)
    s = " ".join(s.split())
    return s.replace("@ ", "@").replace(" @", "@")


def _x86_keys(name):
    """The keys under which the list may name a brand string, most exact first."""
    n = _norm(name)
    keys = [n]
    plain = re.sub(r"\s*(with|w/) radeon.*$", "", n)
    keys.append(plain)
    bare = re.sub(rf"\b(\d+-cores?|{_CORES}-core)\b", "", plain)
    keys.append(" ".join(bare.split()))
    keys.append(re.sub(rf"^{_CORES}[- ]core ", "", n))
    keys.append(re.sub(r"@.*$", "", n).strip())
    apu = re.sub(r"\s+radeon.*$", "", re.sub(r",.*$", "", n).strip()).strip()
    keys += [apu, apu + " apu"]
    keys.append(n.replace(" 0@", "@"))
    # "core i7 920" -> "core i7-920", "core i5 m 520" -> "core i5-520m"
    dashed = re.sub(r"\b(i[357]) ([a-z]) (\d{3})\b", r"\1-\3\2", n)
    keys.append(re.sub(r"\b(i[357]) (\d{3})\b", r"\1-\2", dashed))
    return keys


def _soc_key(name):
    s = re.sub(_SOC_VENDORS, "", name.strip().lower())
    s = re.sub(_SOC_VENDORS, "", s)  # "vendor Kirin", "Qualcomm Technologies, Inc SM8250"
    return "".join(s.split())


def import_lists(procs, socs, lists):
    """Rows (catalogue name, published name, figure, source) from the published lists
    {source id: [(published name, figure)]}, in SOURCE_ORDER."""
    rows = []
    found = set()
    for source in SOURCE_ORDER:
        entries = [(n, v) for n, v in lists[source] if n not in AMBIGUOUS]
        figure = {}
        x86 = collections.defaultdict(list)
        soc = collections.defaultdict(list)
        for name, value in entries:
            figure.setdefault(name, value)
            x86[_norm(name)].append(name)
            soc[_soc_key(name)].append(name)
        for p in procs:
            if p.name in found:
                continue
            hit = None
            if p.name in ALIASES and ALIASES[p.name] in figure:
                hit = ALIASES[p.name]
            for key in ([] if hit else _x86_keys(p.name)):
                if len(x86.get(key, [])) == 1:
                    hit = x86[key][0]
                    break
            if hit:
                found.add(p.name)
                rows.append((p.name, hit, figure[hit], source))
        for p in socs:
            if p.name in found:
                continue
            hits = []
            for name in [p.name] + p.alt:
                hits += [h for h in soc.get(_soc_key(name), []) if h not in hits]
            if hits:
                found.add(p.name)
                rows += [(p.name, h, figure[h], source) for h in sorted(hits)]
    rows.sort(key=lambda r: (r[0].strip().casefold(), r[0], r[3], r[1]))
    return rows


def write(rows, path=REFERENCE_FILE):
    lines = ["# Published multi-thread benchmark figures of the processors of the score table",
             "# (see reference.py and DATA.md). Columns: the catalogue's name of the processor,",
             "# the name the source lists it under, the figure, the source.", "#"]
    for key, s in SOURCES.items():
        lines.append(f"# {key}: {s.label}, {s.address}, as published on {s.published};")
        lines.append(f"#     read from the dated copy {s.record}")
    lines.append("#")
    lines += ["\t".join((name, published, str(value), source))
              for name, published, value, source in rows]
    data = ("\n".join(lines) + "\n").encode("utf-8")
    return {path: data}
