"""The score model: a processor's score from its line, generation, tier and step.

    score = min(CEILING, round(G[line][generation] * F(line, tier) * (1 + STEP * step)))

G[line][generation]  the score of a tier-0 part of that generation; strictly increasing
                     with the generation.
F(line, tier)        T[line] ** tier for lines with a constant tier ratio, or the value of
                     the line's tier table; strictly increasing with the tier.
step                 the part's rank inside its (line, generation, tier) group, ordered by
                     model number (then name): later and faster-clocked parts of a group
                     score STEP (1.5 %) more per rank.
CEILING              98039, the top of the scale.

Each entry of ANCHORS names a reference part and its fixed score; the generation value
of its line (or, for the two MediaTek references, a tier value) marked "anchor" below is
derived from it so that the formula gives exactly that score. Every other value is set
by hand to rank the generations and tiers of each line and is listed here.
"""

CEILING = 98039
STEP = 0.015
ANCHOR = "anchor"

LINES = {
    # line: (generation values, tier ratio or tier table)
    "intel-core-desktop": ({1: 1500, 2: 2300, 3: 2600, 4: 2900, 5: 3000, 6: 3300, 7: 3600,
                            8: 5000, 9: ANCHOR, 10: 6500, 11: 7200, 12: 9500, 13: 11000,
                            14: 11500, 15: 12500}, 1.45),
    "intel-core-mobile": ({1: 700, 2: 1000, 3: 1250, 4: ANCHOR, 5: 1850, 6: 2000, 7: 2200,
                           8: ANCHOR, 9: 4650, 10: ANCHOR, 11: ANCHOR, 12: 9800, 13: 11000,
                           14: 12000, 15: 12800, 16: 14000}, 1.30),
    "intel-value": ({2: ANCHOR, 3: 125, 4: 140, 5: 150, 6: 165, 7: 180, 8: 195, 9: 205,
                     10: 220, 11: 240, 12: 300},
                    {0.0: 1.0, 0.3: 1.4, 1.0: 6.5, 1.3: 8.0, 1.5: 8.5, 1.8: 11.0, 2.0: 12.5,
                     2.3: 14.0, 2.6: 20.0}),
    "intel-atom": ({0: 150, 1: 190, 2: 420, 3: 470, 4: 560, 5: 700, 6: 900, 7: 1300},
                   {0.0: 1.0, 1.0: 1.7, 2.0: 2.8, 2.5: 3.2, 3.0: 4.5, 3.5: 6.0}),
    "intel-p6": ({0: 110, 1: 125, 2: 140, 3: 160, 4: 175, 5: 190}, 1.25),
    "intel-netburst": ({0: 150, 1: 180, 2: 200, 3: 215}, 1.35),
    "intel-core2": ({0: 400, 1: 480, 2: 560}, 1.5),
    "intel-xeon": ({2: 5000, 3: 5600, 4: 6200, 5: 6800, 6: 8000, 7: 8800, 8: 9800, 9: 11500,
                    10: 12300}, 2 ** 0.65),
    "amd-k7k8": ({0: 200, 1: 260, 2: 300, 3: 330}, 1.45),
    "amd-k10": ({0: 450, 1: 520, 2: 560, 3: 600}, 1.55),
    "amd-cat": ({0: 160, 1: 230, 2: 260, 3: 280}, 1.8),
    "amd-bulldozer": ({0: 850, 1: 950, 2: 1050, 3: 1150}, 1.6),
    "amd-ryzen-desktop": ({1: 8500, 2: 9200, 3: ANCHOR, 4: 15000, 5: 17500, 6: 19500}, 1.4),
    "amd-ryzen-mobile": ({1: 3200, 2: 3500, 3: 5500, 4: 6600, 4.5: 7200, 5: 8000, 6: 9500,
                          6.2: 10500, 6.5: 11000}, 1.4),
    "amd-threadripper": ({1: 7000, 2: 7600, 3: 9000, 5: 12000, 6: 13000}, 2 ** 0.65),
    "amd-threadripper-pro": ({3: 2 * CEILING}, 2 ** 0.65),
    "amd-epyc": ({1: 5500, 3: 7500, 4: 8300, 5: 10000, 6: 10050}, 2 ** 0.65),
    "hygon": ({1: 5000, 2: 5400}, 2 ** 0.65),
    "via-zhaoxin": ({1: 118, 2: 260, 3: 300, 4: 900, 5: 1300}, 1.7),
    "apple": ({1: ANCHOR, 2: 16500, 3: 18800, 4: 21500}, 1.8),
    "woa": ({1: 2300, 2: 2500, 3: 3700, 4: 6000}, 1.6),
    "mediatek": ({0: 900, 1: 1400, 2: ANCHOR, 3: 1950, 4: 2200, 5: 2400, 6: 2800, 7: 3300,
                  8: 3800},
                 {0.0: 0.55, 0.5: 0.75, 1.0: 1.0, 1.5: 1.7, 2.0: ANCHOR, 3.0: 2.9, 4.0: 3.6,
                  4.5: 4.0, 5.0: 4.6}),
    "qualcomm": ({0: 700, 1: 850, 2: 950, 3: 1100, 4: 1250, 5: 1450, 6: 1650, 7: 1850,
                  8: 2100, 9: 2400, 10: 2900, 11: 3500, 12: 4000},
                 {0.0: 0.6, 1.0: 1.0, 2.0: 1.7, 3.0: 2.3, 4.0: 3.2, 4.5: 3.8}),
    "hisilicon": ({0: 1500, 1: ANCHOR, 2: 2050, 3: 2250, 4: 2500, 5: ANCHOR, 6: 3100,
                   7: 3300, 8: 3600},
                  {0.5: 0.8, 1.0: 1.0, 2.0: 1.6, 2.5: 1.9, 3.0: 2.2}),
    "samsung": ({0: 1100, 1: 1350, 2: 1500, 3: 1650, 4: 1800, 5: 2000, 6: 2200, 7: 2450,
                 8: 2700, 9: 3000, 10: 3200},
                {0.0: 0.55, 1.0: 1.0, 2.0: 1.6, 2.5: 2.0, 3.0: 2.3}),
    "unisoc": ({0: 700, 1: 1300, 2: 1450, 3: 1650, 4: 1900, 5: 2100},
               {0.0: 0.5, 1.0: 1.0, 2.0: 2.0, 3.0: 2.6}),
    "tablet-soc": ({0: 700, 1: 900, 2: 1100, 3: 1300, 4: 1700, 5: 2000},
                   {0.0: 0.5, 1.0: 1.0, 2.0: 1.8, 3.0: 2.6}),
}

# reference parts: (line, name, score); the value each one fixes, in this order
ANCHORS = [
    ("intel-value", "Intel(R) Celeron(R) CPU B710 @ 1.60GHz", 106, "generation"),
    ("intel-core-mobile", "Intel(R) Core(TM) i7-4610M CPU @ 3.00GHz", 3158, "generation"),
    ("intel-core-mobile", "Intel(R) Core(TM) i5-8250U CPU @ 1.60GHz", 5895, "generation"),
    ("intel-core-mobile", "Intel(R) Core(TM) i5-10210U CPU @ 1.60GHz", 6294, "generation"),
    ("intel-core-mobile", "11th Gen Intel(R) Core(TM) i5-1135G7 @ 2.40GHz", 9953, "generation"),
    ("intel-core-desktop", "Intel(R) Core(TM) i9-9900K CPU @ 3.60GHz", 18492, "generation"),
    ("amd-ryzen-desktop", "AMD Ryzen 5 3600 6-Core Processor", 17794, "generation"),
    ("apple", "Apple M1", 14119, "generation"),
    ("mediatek", " MT6762", 1735, "generation"),
    ("mediatek", " MT6758", 4423, "tier"),
    ("hisilicon", " hi6250", 1893, "generation"),
    ("hisilicon", " vendor Kirin990", 5963, "generation"),
]


def tier_factor(line, tier, tiers):
    if isinstance(tiers, dict):
        return tiers[tier]
    return tiers ** tier


class Model:
    def __init__(self, procs):
        self.gens = {line: dict(g) for line, (g, _) in LINES.items()}
        self.tiers = {line: (dict(t) if isinstance(t, dict) else t)
                      for line, (_, t) in LINES.items()}
        self.steps = {}
        groups = {}
        for p in procs:
            if p.line not in LINES:
                raise SystemExit(f"no line {p.line!r} for {p.name!r}")
            groups.setdefault((p.line, p.gen, p.tier), []).append(p)
        for members in groups.values():
            members.sort(key=lambda p: (p.order, p.name))
            for rank, p in enumerate(members):
                self.steps[id(p)] = rank
        by_name = {p.name: p for p in procs}
        for line, name, score, what in ANCHORS:
            p = by_name[name]
            assert p.line == line, (name, p.line)
            step = 1 + STEP * self.steps[id(p)]
            if what == "generation":
                assert self.gens[line][p.gen] == ANCHOR, (line, p.gen)
                self.gens[line][p.gen] = score / (tier_factor(line, p.tier, self.tiers[line])
                                                  * step)
            else:
                assert self.tiers[line][p.tier] == ANCHOR, (line, p.tier)
                self.tiers[line][p.tier] = score / (self.gens[line][p.gen] * step)
        self._check_monotone()
        for line, name, score, _ in ANCHORS:
            assert self.score(by_name[name]) == score, (name, self.score(by_name[name]))

    def _check_monotone(self):
        for line, gens in self.gens.items():
            values = [gens[g] for g in sorted(gens)]
            if any(a >= b for a, b in zip(values, values[1:])):
                raise SystemExit(f"generation values of {line} not increasing: {gens}")
            tiers = self.tiers[line]
            if isinstance(tiers, dict):
                values = [tiers[t] for t in sorted(tiers)]
                if any(a >= b for a, b in zip(values, values[1:])):
                    raise SystemExit(f"tier values of {line} not increasing: {tiers}")
            elif tiers <= 1:
                raise SystemExit(f"tier ratio of {line} not above 1")

    def step(self, p):
        return self.steps[id(p)]

    def score(self, p):
        value = (self.gens[p.line][p.gen] * tier_factor(p.line, p.tier, self.tiers[p.line])
                 * (1 + STEP * self.steps[id(p)]))
        return min(CEILING, int(value + 0.5))

    def describe(self):
        """The parameters as text, anchors resolved (for the data note)."""
        lines = []
        for line in LINES:
            gens = ", ".join(f"{g:g}: {v:.1f}" for g, v in sorted(self.gens[line].items()))
            tiers = self.tiers[line]
            if isinstance(tiers, dict):
                t = "tiers " + ", ".join(f"{k:g}: {v:.4g}" for k, v in sorted(tiers.items()))
            else:
                t = f"tier ratio {tiers:.4g}"
            lines.append(f"{line}: generations {gens}; {t}")
        return "\n".join(lines)
