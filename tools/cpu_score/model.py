# SPDX-License-Identifier: LGPL-2.1-or-later
"""The score model: a processor's score from its documented attributes.

    raw   = G[line][generation] * C[family][segment] * W ** e[family] * E
    W     = cores + smt[family] * (threads - cores)
    E     = base ** (1 - w) * boost ** w,  w = the family's boost weight of the segment
            base                                        (lines without boost clocks)
    score = round(top(bottom(raw))), then the reference parts' clamps

The parameters are fitted to published multi-thread benchmark figures (calibrate.py, read
from calibration.json); PRIOR below holds the earlier hand-set values, which give the steps
between generations and segments that no published figure reaches.

G[line][generation]  the line's value of a generation; never decreasing with the generation,
                     and a family's desktop line never below its laptop line.
C[family][segment]   the segment factor, never decreasing with the segment (the power class;
                     for phones, tablets and Arm computers the class of the core design).
W                    the work the cores do at once: a second thread of a core counts smt.
e[family]            how the scores grow with W (below 1: memory and power limits).
E                    the effective clock in GHz; the boost clock's share w never decreases
                     with the segment (a laptop holds its boost clock for a shorter time).
bottom, top          the identity from BOTTOM_KNEE to TOP_KNEE; below and above, rising ever
                     more slowly towards FLOOR (106, the Celeron B710's score alone) and
                     CEILING (98039, which only the two Threadripper PRO parts reach).

Every factor is positive and never decreasing in each attribute, so a part that is at least
as good as another of its family in every attribute (generation, cores, threads, base clock,
boost clock, segment) never scores less. The generator checks that over the whole table
(`check_order`), rounding included.

Reference parts (ANCHORS) have fixed scores. Each takes its score by a clamp that keeps the
order: when the model puts it below its score, every part of its family that is at least as
good in every attribute scores at least score * (raw / raw of the reference part) ** CLAMP;
when the model puts it above, every part that it is at least as good as scores at most that.
Parts far from a reference part keep their raw score.
"""

import math

from tools.common.errors import GeneratorError

CEILING = 98039
TOP_KNEE = 72000
FLOOR = 106  # the lowest score, the Celeron B710's alone
BOTTOM_KNEE = 400
CLAMP = 0.05

# lines that share one generation scale and one formula: every pair of their parts is
# compared (a desktop segment stands above every laptop segment)
FAMILIES = {
    "intel-core-desktop": "intel-core", "intel-core-mobile": "intel-core",
    "amd-ryzen-desktop": "amd-ryzen", "amd-ryzen-mobile": "amd-ryzen",
}


def _rising(low, high, top):
    """A boost weight rising from `low` (segment 0) to `high` (segment `top`)."""
    return lambda seg: low + (high - low) * min(seg, top) / top


PRIOR = {
    # line: (generation values, W exponent, boost weight (None: no boost clocks recorded),
    #        segment factor: per-segment step or a table of the design classes)
    "intel-core-desktop": ({1: 420, 2: 600, 3: 660, 4: 700, 5: 740, 6: 780, 7: 830,
                            8: 1200, 9: 1200.7, 10: 1240, 11: 1420, 12: 1450, 13: 1500,
                            14: 1520, 15: 1600}, 0.58, _rising(0.2, 0.3, 10), 0.0),
    "intel-core-mobile": ({1: 400, 2: 480, 3: 520, 4: 575.1, 5: 600, 6: 640, 7: 700,
                           8: 1199.7, 9: 1200, 10: 1222.7, 11: 1401.4, 12: 1420, 13: 1450,
                           14: 1480, 15: 1500, 16: 1560}, 0.58, _rising(0.2, 0.3, 10), 0.0),
    "intel-xeon-e3": ({2: 560, 3: 610, 4: 650, 6: 720, 7: 760, 8: 1100, 9: 1140, 10: 1180,
                       11: 1330}, 0.62, None, 0.0),
    "intel-value": ({2: 66.2, 3: 75, 4: 80, 5: 84, 6: 88, 7: 92, 8: 100, 9: 104, 10: 108,
                     11: 118, 12: 130}, 0.8, None, 0.03),
    "intel-atom": ({0: 120, 1: 140, 2: 190, 3: 200, 4: 215, 5: 235, 6: 260, 7: 320}, 0.8,
                   _rising(0.35, 0.4, 1), 0.03),
    "intel-p6": ({0: 200, 1: 210, 2: 230, 3: 250, 4: 270, 5: 290}, 0.8, None, 0.03),
    "intel-netburst": ({0: 125, 1: 135, 2: 140, 3: 150}, 0.8, None, 0.03),
    "intel-core2": ({0: 330, 1: 380, 2: 420}, 0.8, None, 0.03),
    "intel-xeon": ({1: 390, 2: 560, 3: 610, 4: 650, 5: 700, 6: 760, 7: 800, 8: 880, 9: 950,
                    10: 1000}, 0.75, None, 0.0),
    "amd-k7k8": ({0: 250, 1: 300, 2: 320, 3: 340}, 0.8, None, 0.03),
    "amd-k10": ({0: 330, 1: 360, 2: 380, 3: 400}, 0.8, None, 0.03),
    "amd-cat": ({0: 210, 1: 260, 2: 280, 3: 300}, 0.8, None, 0.03),
    "amd-bulldozer": ({0: 300, 1: 330, 2: 360, 3: 390}, 0.8, None, 0.03),
    "amd-ryzen-desktop": ({1: 900, 2: 980, 3: 1078.7, 4: 1260, 5: 1420, 6: 1620}, 0.72,
                          _rising(0.2, 0.3, 10), 0.0),
    "amd-ryzen-mobile": ({1: 800, 2: 860, 3: 1000, 4: 1150, 4.5: 1200, 5: 1300, 6: 1450,
                          6.2: 1500, 6.5: 1550}, 0.72, _rising(0.2, 0.3, 10), 0.0),
    "amd-threadripper": ({1: 1000, 2: 1100, 3: 1250, 5: 1350, 6: 1400}, 0.65,
                         _rising(0.3, 0.3, 1), 0.0),
    "amd-threadripper-pro": ({3: 2663.3}, 0.8, _rising(0.3, 0.3, 1), 0.0),
    "amd-epyc": ({1: 1000, 3: 1200, 4: 1220, 5: 1240, 6: 1250}, 0.65, None, 0.0),
    "hygon": ({1: 640, 2: 660}, 0.75, None, 0.0),
    "via-zhaoxin": ({1: 120, 2: 150, 3: 170, 4: 400, 5: 450}, 0.8, None, 0.0),
    "apple": ({1: 836, 2: 880, 3: 950, 4: 1050}, 0.8, None,
              {0.0: 1.0, 1.0: 1.08, 1.4: 1.12, 2.3: 1.2}),
    "woa": ({1: 330, 2: 350, 3: 420, 4: 620}, 0.8, None,
            {0.0: 1.0, 1.0: 1.05, 2.0: 1.15, 2.1: 1.18, 3.0: 1.3, 3.4: 1.35}),
    "mediatek": ({0: 140, 1: 150, 2: 164.4, 3: 175, 4: 185, 5: 195, 6: 205, 7: 215,
                  8: 225},
                 0.8, None, {0.0: 0.8, 0.5: 0.9, 1.0: 1.0, 1.5: 1.2, 2.0: 1.4, 3.0: 1.8,
                             4.0: 2.2, 4.5: 2.4, 5.0: 2.7}),
    "qualcomm": ({0: 120, 1: 135, 2: 145, 3: 155, 4: 165, 5: 175, 6: 185, 7: 195, 8: 205,
                  9: 215, 10: 225, 11: 235, 12: 245},
                 0.8, None, {0.0: 0.8, 1.0: 1.0, 2.0: 1.3, 3.0: 1.8, 4.0: 2.2, 4.5: 2.5}),
    "hisilicon": ({0: 140, 1: 179.3, 2: 179.4, 3: 179.45, 4: 179.5, 5: 179.6, 6: 210,
                   7: 225, 8: 240},
                  0.8, None, {0.5: 0.8, 1.0: 1.0, 2.0: 1.6, 2.5: 1.9, 3.0: 2.2}),
    "samsung": ({0: 130, 1: 145, 2: 155, 3: 165, 4: 175, 5: 185, 6: 195, 7: 205, 8: 215,
                 9: 225, 10: 235},
                0.8, None, {0.0: 0.8, 1.0: 1.0, 2.0: 1.4, 2.5: 1.6, 3.0: 1.9}),
    "unisoc": ({0: 120, 1: 135, 2: 145, 3: 155, 4: 165, 5: 175}, 0.8, None,
               {0.0: 0.8, 1.0: 1.0, 2.0: 1.4, 3.0: 1.8}),
    "tablet-soc": ({0: 110, 1: 125, 2: 135, 3: 145, 4: 160, 5: 175}, 0.8, None,
                   {0.0: 0.8, 1.0: 1.0, 2.0: 1.4, 3.0: 1.8}),
}

# reference parts: (name, score)
ANCHORS = [
    ("Intel(R) Celeron(R) CPU B710 @ 1.60GHz", 106),
    ("Intel(R) Core(TM) i7-4610M CPU @ 3.00GHz", 3158),
    ("Intel(R) Core(TM) i5-8250U CPU @ 1.60GHz", 5895),
    ("Intel(R) Core(TM) i5-10210U CPU @ 1.60GHz", 6294),
    ("11th Gen Intel(R) Core(TM) i5-1135G7 @ 2.40GHz", 9953),
    ("Intel(R) Core(TM) i9-9900K CPU @ 3.60GHz", 18492),
    ("AMD Ryzen 5 3600 6-Core Processor", 17794),
    ("Apple M1", 14119),
    (" MT6762", 1735),
    (" MT6758", 4423),
    (" hi6250", 1893),
    (" vendor Kirin990", 5963),
]
# the two Threadripper PRO parts stand at the top of the scale
AT_CEILING = ["AMD Ryzen Threadripper PRO 3945WX 12-Cores",
              "AMD Ryzen Threadripper PRO 3995WX 64-Cores"]


class ModelError(GeneratorError):
    """The parameters or the reference parts break what the model promises."""


def family(p):
    return FAMILIES.get(p.line, p.line)


def dominates(a, b):
    """True if `a` is at least as good as `b` in every attribute (same family)."""
    return all(x >= y for x, y in zip(a.attrs(), b.attrs()))


def bottom(x):
    """The identity from BOTTOM_KNEE up; below it a power curve that meets it with the same
    slope and approaches FLOOR + 1 (strictly rising, never reaching it)."""
    if x >= BOTTOM_KNEE:
        return x
    room = BOTTOM_KNEE - FLOOR - 1
    return FLOOR + 1 + room * (x / BOTTOM_KNEE) ** (BOTTOM_KNEE / room)


def top(x):
    """The identity up to TOP_KNEE, then an exponential approach to CEILING (strictly rising,
    never reaching it)."""
    if x <= TOP_KNEE:
        return x
    room = CEILING - 1 - TOP_KNEE
    return TOP_KNEE + room * (1 - math.exp(-(x - TOP_KNEE) / room))


class Model:
    def __init__(self, procs, calibration):
        self.params = calibration
        by_name = {}
        for p in procs:
            if p.line not in PRIOR:
                raise ModelError(f"no line {p.line!r} for {p.name!r}")
            if p.cores is None or p.base is None:
                raise ModelError(f"no attributes for {p.name!r}")
            if (p.boost is None) != (PRIOR[p.line][2] is None):
                state = "records" if p.boost is None else "has no"
                raise ModelError(f"{p.name!r}: its line {state} boost clocks")
            fam = self.params.get(family(p))
            if fam is None or p.gen not in fam["lines"].get(p.line, {}) \
                    or p.seg not in fam["segments"]:
                raise ModelError(f"{p.name!r}: no calibrated value for its generation or "
                                 "segment (re-run the fit)")
            by_name[p.name] = p
        self.procs = procs
        # the Threadripper PRO line: its value puts the smaller of the two at the top
        tr = [by_name[n] for n in AT_CEILING]
        line = self.params[family(tr[0])]["lines"][tr[0].line]
        line[tr[0].gen] = CEILING / min(self._factor(p) for p in tr)
        self._check_parameters()
        self.scores = {id(p): self.raw(p) for p in procs}
        # a reference part the model puts below its score lifts the parts at least as good
        # as it to at least its score, scaled by (raw / raw of the part) ** CLAMP; one the
        # model puts above caps the parts it is at least as good as in the same way. Parts
        # far from the reference part keep their raw score; max and min of rising
        # functions rise, so the order holds.
        self.clamps = []  # (reference part, its score, its raw score)
        for name, score in ANCHORS:
            a = by_name[name]
            self.clamps.append((a, score, self.scaled(a)))
        for p in procs:
            raw = s = self.scaled(p)
            low, high = 0.0, math.inf
            for a, score, araw in self.clamps:
                if family(a) != family(p):
                    continue
                bound = score * (raw / araw) ** CLAMP
                if score > araw and dominates(p, a):
                    low = max(low, bound)
                elif score < araw and dominates(a, p):
                    high = min(high, bound)
            self.scores[id(p)] = min(max(s, low), high)
        wrong = [(n, self.score(by_name[n]), s) for n, s in ANCHORS
                 if self.score(by_name[n]) != s]
        if wrong:
            raise ModelError("reference parts off their scores after the shifts: "
                             + ", ".join(f"{n!r} {got} (not {s})" for n, got, s in wrong))
        self.at_ceiling = {id(by_name[n]) for n in AT_CEILING}

    def _family_params(self, p):
        return self.params[family(p)]

    def _factor(self, p):
        fam = self._family_params(p)
        w = p.cores + fam["smt"] * (p.threads - p.cores)
        share = fam["weights"][p.seg]
        clock = p.base if share is None else p.base ** (1 - share) * p.boost ** share
        return fam["segments"][p.seg] * w ** fam["e"] * clock

    def raw(self, p):
        return self._family_params(p)["lines"][p.line][p.gen] * self._factor(p)

    def scaled(self, p):
        """The raw score with the ends of the scale bent in: above FLOOR, below CEILING."""
        return top(bottom(self.raw(p)))

    def _check_parameters(self):
        def rising(values):
            return all(a <= b for a, b in zip(values, values[1:]))

        for name, fam in self.params.items():
            for line, gens in fam["lines"].items():
                if not rising([gens[g] for g in sorted(gens)]):
                    raise ModelError(f"generation values of {line} decrease: {gens}")
            segs = sorted(fam["segments"])
            if not rising([fam["segments"][s] for s in segs]):
                raise ModelError(f"segment factors of {name} decrease")
            weights = [fam["weights"][s] for s in segs]
            if any(w is not None and not 0 <= w <= 1 for w in weights) or \
                    not rising([w for w in weights if w is not None]):
                raise ModelError(f"boost weights of {name} out of 0..1 or decreasing")
            if not 0 < fam["e"] <= 1 or not 0 <= fam["smt"] <= 1:
                raise ModelError(f"exponent or SMT share of {name} out of range")
        # a family's desktop line never below its laptop line in a generation
        for desk, mobile in (("intel-core-desktop", "intel-core-mobile"),
                             ("amd-ryzen-desktop", "amd-ryzen-mobile")):
            lines = self.params[FAMILIES[desk]]["lines"]
            for g, value in lines[mobile].items():
                higher = [v for k, v in lines[desk].items() if k >= g]
                if higher and min(higher) < value:
                    raise ModelError(f"{desk} generation {g} below {mobile}")

    def score(self, p):
        if id(p) in getattr(self, "at_ceiling", ()):
            return CEILING
        return int(self.scores[id(p)] + 0.5)

    def describe(self):
        """The parameters as text (for the data note)."""
        lines = []
        for name in sorted(self.params):
            fam = self.params[name]
            segs = ", ".join(f"{s:g}: {v:.3g}" for s, v in sorted(fam["segments"].items()))
            weights = sorted((s, w) for s, w in fam["weights"].items() if w is not None)
            w = ("no boost clocks" if not weights else
                 "boost weight " + ", ".join(f"{s:g}: {v:.2f}" for s, v in weights))
            for line, gens in sorted(fam["lines"].items()):
                values = ", ".join(f"{g:g}: {v:.4g}" for g, v in sorted(gens.items()))
                lines.append(f"| `{line}` | {values} | {fam['e']:g} | {fam['smt']:g} | "
                             f"{w}; segments {segs} |")
        return "\n".join(lines)


def check_order(procs, score):
    """The model's guarantee over the whole table: within a family, a part that is at least
    as good in every attribute never scores less, and scores more when it is better in one
    and not both at the ceiling. Returns the violations."""
    bad = []
    groups = {}
    for p in procs:
        groups.setdefault(family(p), []).append(p)
    for members in groups.values():
        for a in members:
            sa = score(a)
            for b in members:
                if a is b or not dominates(a, b):
                    continue
                sb = score(b)
                if a.attrs() == b.attrs():
                    if sa != sb:
                        bad.append((a, b, sa, sb))
                elif sa < sb or (sa == sb and sa != CEILING):
                    bad.append((a, b, sa, sb))
    return bad
