# SPDX-License-Identifier: LGPL-2.1-or-later
"""The score model: a processor's score from its documented attributes.

    raw   = G[line][generation] * C(line, segment) * W ** e[line] * E
    W     = cores + SMT * (threads - cores)
    E     = base ** (1 - w) * boost ** w,  w = BOOST_WEIGHT[line](segment)   (lines with boost)
            base                                                            (the others)
    score = min(CEILING, round(raw))

G[line][generation]  the line's value of a generation; never decreasing with the generation.
C(line, segment)     the segment factor: 1 for the lines whose segments only weigh the boost
                     clock, a slow rise with the power class for the other x86 lines, the
                     factor of the core design class for phones, tablets and Arm computers;
                     never decreasing with the segment.
W                    the work the cores do at once: a second thread of a core counts SMT.
e[line]              how the line's scores grow with W (below 1: memory and power limits).
E                    the effective clock in GHz; the share w of the boost clock grows with
                     the power class (a laptop holds its boost clock for a shorter time).
CEILING              98039, the top of the scale.

Every factor is positive and never decreasing in each attribute, so a part that is at least
as good as another of its family in every attribute (generation, cores, threads, base clock,
boost clock, segment) never scores less. The generator checks that over the whole table
(`check_order`), rounding included.

Reference parts (ANCHORS) have fixed scores. The first reference part of a line's generation
fixes that generation's value (marked ANCHOR below) so that the formula returns its score.
A reference part whose generation is already fixed by another (SHIFTED) takes its score by a
shift: its score minus its formula value is added to every part of its family that is at
least as good in every attribute, which keeps the order. Every other value is set by hand
to rank the generations of each line and is listed here.
"""

CEILING = 98039
SMT = 0.3
ANCHOR = "anchor"

# lines that share one generation scale and one formula: every pair of their parts is
# compared (a desktop segment stands above every laptop segment)
FAMILIES = {
    "intel-core-desktop": "intel-core", "intel-core-mobile": "intel-core",
    "amd-ryzen-desktop": "amd-ryzen", "amd-ryzen-mobile": "amd-ryzen",
}


def _rising(low, high, top):
    """A boost weight rising from `low` (segment 0) to `high` (segment `top`)."""
    return lambda seg: low + (high - low) * min(seg, top) / top


LINES = {
    # line: (generation values, W exponent, boost weight (None: no boost clocks recorded),
    #        segment factor: per-segment step or a table of the design classes)
    "intel-core-desktop": ({1: 420, 2: 600, 3: 660, 4: 700, 5: 740, 6: 780, 7: 830,
                            8: 1200, 9: ANCHOR, 10: 1240, 11: 1420, 12: 1450, 13: 1500,
                            14: 1520, 15: 1600}, 0.58, _rising(0.2, 0.3, 10), 0.0),
    "intel-core-mobile": ({1: 400, 2: 480, 3: 520, 4: ANCHOR, 5: 600, 6: 640, 7: 700,
                           8: ANCHOR, 9: 1200, 10: ANCHOR, 11: ANCHOR, 12: 1420, 13: 1450,
                           14: 1480, 15: 1500, 16: 1560}, 0.58, _rising(0.2, 0.3, 10), 0.0),
    "intel-xeon-e3": ({2: 560, 3: 610, 4: 650, 6: 720, 7: 760, 8: 1100, 9: 1140, 10: 1180,
                       11: 1330}, 0.62, None, 0.0),
    "intel-value": ({2: ANCHOR, 3: 75, 4: 80, 5: 84, 6: 88, 7: 92, 8: 100, 9: 104, 10: 108,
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
    "amd-ryzen-desktop": ({1: 900, 2: 980, 3: ANCHOR, 4: 1260, 5: 1420, 6: 1620}, 0.72,
                          _rising(0.2, 0.3, 10), 0.0),
    "amd-ryzen-mobile": ({1: 800, 2: 860, 3: 1000, 4: 1150, 4.5: 1200, 5: 1300, 6: 1450,
                          6.2: 1500, 6.5: 1550}, 0.72, _rising(0.2, 0.3, 10), 0.0),
    "amd-threadripper": ({1: 1000, 2: 1100, 3: 1250, 5: 1350, 6: 1400}, 0.65,
                         _rising(0.3, 0.3, 1), 0.0),
    "amd-threadripper-pro": ({3: ANCHOR}, 0.8, _rising(0.3, 0.3, 1), 0.0),
    "amd-epyc": ({1: 1000, 3: 1200, 4: 1220, 5: 1240, 6: 1250}, 0.65, None, 0.0),
    "hygon": ({1: 640, 2: 660}, 0.75, None, 0.0),
    "via-zhaoxin": ({1: 120, 2: 150, 3: 170, 4: 400, 5: 450}, 0.8, None, 0.0),
    "apple": ({1: ANCHOR, 2: 880, 3: 950, 4: 1050}, 0.8, None,
              {0.0: 1.0, 1.0: 1.08, 1.4: 1.12, 2.3: 1.2}),
    "woa": ({1: 330, 2: 350, 3: 420, 4: 620}, 0.8, None,
            {0.0: 1.0, 1.0: 1.05, 2.0: 1.15, 2.1: 1.18, 3.0: 1.3, 3.4: 1.35}),
    "mediatek": ({0: 140, 1: 150, 2: ANCHOR, 3: 175, 4: 185, 5: 195, 6: 205, 7: 215,
                  8: 225},
                 0.8, None, {0.0: 0.8, 0.5: 0.9, 1.0: 1.0, 1.5: 1.2, 2.0: 1.4, 3.0: 1.8,
                             4.0: 2.2, 4.5: 2.4, 5.0: 2.7}),
    "qualcomm": ({0: 120, 1: 135, 2: 145, 3: 155, 4: 165, 5: 175, 6: 185, 7: 195, 8: 205,
                  9: 215, 10: 225, 11: 235, 12: 245},
                 0.8, None, {0.0: 0.8, 1.0: 1.0, 2.0: 1.3, 3.0: 1.8, 4.0: 2.2, 4.5: 2.5}),
    "hisilicon": ({0: 140, 1: ANCHOR, 2: 179.4, 3: 179.45, 4: 179.5, 5: ANCHOR, 6: 210,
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

# reference parts: (name, score); the first of a line's generation fixes its value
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
# the two Threadripper PRO parts stand at the top of the scale: their generation's value
# puts the smaller of them there
AT_CEILING = ["AMD Ryzen Threadripper PRO 3945WX 12-Cores",
              "AMD Ryzen Threadripper PRO 3995WX 64-Cores"]


def family(p):
    return FAMILIES.get(p.line, p.line)


def dominates(a, b):
    """True if `a` is at least as good as `b` in every attribute (same family)."""
    return all(x >= y for x, y in zip(a.attrs(), b.attrs()))


class Model:
    def __init__(self, procs):
        self.gens = {line: dict(g) for line, (g, _, _, _) in LINES.items()}
        by_name = {}
        for p in procs:
            if p.line not in LINES:
                raise SystemExit(f"no line {p.line!r} for {p.name!r}")
            if p.cores is None or p.base is None:
                raise SystemExit(f"no attributes for {p.name!r}")
            if (p.boost is None) != (LINES[p.line][2] is None):
                state = "records" if p.boost is None else "has no"
                raise SystemExit(f"{p.name!r}: its line {state} boost clocks")
            by_name[p.name] = p
        self.procs = procs
        self.shift = []  # (reference part, amount)
        for name, score in ANCHORS:
            p = by_name[name]
            if self.gens[p.line][p.gen] == ANCHOR:
                self.gens[p.line][p.gen] = score / self._factor(p)
            else:
                self.shift.append((p, score - self.raw(p)))
        for name in AT_CEILING:
            p = by_name[name]
            if self.gens[p.line][p.gen] == ANCHOR:
                lowest = min(self._factor(by_name[n]) for n in AT_CEILING)
                self.gens[p.line][p.gen] = CEILING / lowest
        self._check_parameters()
        self.scores = {}
        for p in procs:
            self.scores[id(p)] = self.raw(p)
        for a, amount in self.shift:
            for p in procs:
                if family(p) == family(a) and dominates(p, a):
                    bump = self.raw(p) + amount
                    if amount > 0:
                        self.scores[id(p)] = max(self.scores[id(p)], bump)
                    else:
                        self.scores[id(p)] = min(self.scores[id(p)], bump)
            if amount < 0:
                raise SystemExit(f"{a.name!r}: a reference part below the formula")
        for name, score in ANCHORS:
            if self.score(by_name[name]) != score:
                raise SystemExit(f"{name!r} scores {self.score(by_name[name])}, not {score}")

    def _factor(self, p):
        _, e, weight, seg = LINES[p.line]
        w = p.cores + SMT * (p.threads - p.cores)
        if weight is None:
            clock = p.base
        else:
            share = weight(p.seg)
            clock = p.base ** (1 - share) * p.boost ** share
        if isinstance(seg, dict):
            c = seg[p.seg]
        else:
            c = 1 + seg * p.seg
        return c * w ** e * clock

    def raw(self, p):
        return self.gens[p.line][p.gen] * self._factor(p)

    def _check_parameters(self):
        for line, gens in self.gens.items():
            values = [gens[g] for g in sorted(gens)]
            if any(a > b for a, b in zip(values, values[1:])):
                raise SystemExit(f"generation values of {line} decrease: {gens}")
            seg = LINES[line][3]
            if isinstance(seg, dict):
                values = [seg[t] for t in sorted(seg)]
                if any(a > b for a, b in zip(values, values[1:])):
                    raise SystemExit(f"segment factors of {line} decrease: {seg}")
        # a family's desktop line never below its laptop line in a generation
        for desk, mobile in (("intel-core-desktop", "intel-core-mobile"),
                             ("amd-ryzen-desktop", "amd-ryzen-mobile")):
            for g, value in self.gens[mobile].items():
                higher = [v for k, v in self.gens[desk].items() if k >= g]
                if higher and min(higher) < value:
                    raise SystemExit(f"{desk} generation {g} below {mobile}")

    def score(self, p):
        return max(1, min(CEILING, int(self.scores[id(p)] + 0.5)))

    def describe(self):
        """The parameters as text, anchors resolved (for the data note)."""
        lines = []
        for line, (_, e, weight, seg) in LINES.items():
            gens = ", ".join(f"{g:g}: {v:.1f}" for g, v in sorted(self.gens[line].items()))
            w = "no boost clocks" if weight is None else \
                f"boost weight {weight(0):.2f}..{weight(10):.2f}"
            if isinstance(seg, dict):
                c = "design classes " + ", ".join(f"{k:g}: {v:g}" for k, v in sorted(seg.items()))
            else:
                c = f"segment step {seg:g}"
            lines.append(f"| `{line}` | {gens} | {e:g} | {w}; {c} |")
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
