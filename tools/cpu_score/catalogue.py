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

A processor may be stored under several names (see generate.py); every name of one
processor carries the processor's score.
"""

import re


class Proc:
    """One processor: `name` is its brand string as the processor or OS reports it."""

    __slots__ = ("name", "line", "gen", "tier", "order", "pop", "source", "alt")

    def __init__(self, name, line, gen, tier, order=0.0, pop=1, source="scheme"):
        self.name = name
        self.line = line
        self.gen = gen
        self.tier = tier
        self.order = order  # position inside its (line, generation, tier) group
        self.pop = pop  # how common the part is in client machines: 0 rare .. 3 very common
        self.source = source
        self.alt = []  # further names of the same processor, added by generate.py

    def __repr__(self):
        return f"Proc({self.name!r}, {self.line}, {self.gen}, {self.tier})"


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
