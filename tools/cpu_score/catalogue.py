# SPDX-License-Identifier: LGPL-2.1-or-later
"""The processors of the table: their names as the machines report them, and where each
stands in the score model (line, generation, tier; see model.py).

Names come first from the packages read by sources.py (exact brand strings decoded from
CPUID dumps, hardinfo's benchmark list, the AMD and Intel model lists of systeminformation
and cpufetch's table of Arm chips). The rest follows each vendor's own naming scheme for the
model numbers of its product lines: the brand string layout of the generation (e.g.
"Intel(R) Core(TM) i5-8250U CPU @ 1.60GHz", "11th Gen Intel(R) Core(TM) i5-1135G7 @ 2.40GHz",
"12th Gen Intel(R) Core(TM) i5-12400F", "AMD Ryzen 5 3600 6-Core Processor") and, for phones
and tablets, the way Android reports the chip ("Hardware" line of /proc/cpuinfo, or the
board platform property).

A processor may be stored under several names (see table.py); every name of one
processor carries the processor's score.
"""

import re


class Proc:
    """One processor: `name` is its brand string as the processor or OS reports it."""

    __slots__ = ("name", "line", "gen", "tier", "order", "pop", "source", "alt", "cores",
                 "threads", "base", "boost", "seg", "facts")

    def __init__(self, name, line, gen, tier, order=0.0, pop=1, source="scheme"):
        self.name = name
        self.line = line
        self.gen = gen
        self.tier = tier  # the catalogue's class of the part (brand level, core design)
        self.order = order  # position inside its (line, generation, tier) group
        self.pop = pop  # how common the part is in client machines: 0 rare .. 3 very common
        self.source = source
        self.alt = []  # further names of the same processor, added by table.py
        # the documented attributes the score is built on (see model.py); `facts` names
        # where the figures come from (a key of FACTS)
        self.cores = None
        self.threads = None
        self.base = None  # GHz
        self.boost = None  # GHz; None where the line records no boost clock
        self.seg = None  # segment: the line's ordinal power class (see model.SEGMENTS)
        self.facts = None

    def set(self, cores, threads, base, boost=None, seg=0, facts="brand"):
        self.cores, self.threads = int(cores), int(threads)
        self.base = float(base)
        self.boost = None if boost is None else float(boost)
        self.seg = seg
        self.facts = facts
        return self

    def attrs(self):
        return (self.gen, self.cores, self.threads, self.base,
                self.base if self.boost is None else self.boost, self.seg)

    def __repr__(self):
        return f"Proc({self.name!r}, {self.line}, {self.gen}, {self.tier})"


# where the attribute figures of the catalogue come from
FACTS = {
    "brand": "the clock in the brand string itself; cores and threads from the vendor's "
             "specification of the model's family (the rule beside the table)",
    "intel": "Intel's product specifications (ark.intel.com): cores, threads, base and "
             "maximum turbo clock, as listed in the tables of intel.py",
    "intel-older": "Intel's product specifications: cores, threads and clock of the tables "
                   "of intel_older.py (no turbo clock before Nehalem; Xeon, Atom and "
                   "Celeron/Pentium turbo clocks are not recorded)",
    "systeminformation": "base clock from systeminformation's AMDBaseFrequencies; cores and "
                         "threads from AMD's product specifications (tables of amd.py)",
    "amd": "AMD's product specifications (amd.com): cores, threads, base and boost clock, "
           "as listed in the tables of amd.py",
    "soc": "the chip vendor's product brief: core count and the clock of the fastest core "
           "cluster (tables of others.py)",
}


def clock_in(name):
    """The clock a brand string states, in GHz ("@ 3.60GHz", "1800MHz", "@1.2+GHz"), or None."""
    m = re.search(r"(\d+(?:\.\d+)?)\+?\s*GHz", name)
    if m:
        return float(m.group(1))
    m = re.search(r"(\d{3,4})\+?\s*MHz", name)
    if m:
        return int(m.group(1)) / 1000
    return None


def model_number(text):
    """Sort key of a model number: its digits as a number, suffix letters after."""
    digits = re.findall(r"\d+", text)
    value = float(digits[-1]) if digits else 0.0
    return value


def fixed(prefix, model, freq):
    """Intel's fixed-field brand string of the Core 2 to Westmere years: the model number
    right-aligned to column 36, two spaces, "@ " and the clock."""
    pad = 36 - len(prefix) - len(model)
    if pad < 1:
        raise ValueError((prefix, model))
    return prefix + " " * pad + model + "  @ " + freq


def drop_space_pairs(name):
    """What hardinfo's benchmark list made of a brand string: every pair of spaces removed."""
    return name.replace("  ", "")


def collapse(name):
    """A brand string with its runs of spaces collapsed and its ends trimmed."""
    return " ".join(name.split())


def ghz(f):
    return f"{float(f):.2f}GHz"


def parse(models):
    """"model:clock model:clock ..." -> [(model, clock)]."""
    out = []
    for item in models.split():
        model, _, clock = item.partition(":")
        out.append((model, clock))
    return out
