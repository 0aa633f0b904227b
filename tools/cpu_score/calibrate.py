# SPDX-License-Identifier: LGPL-2.1-or-later
"""Fits the score model's parameters to the published figures (reference.py).

For each family the model is, in logarithms,

    log raw = g[line][generation] + c[segment] + e * log W + log base
              + w[segment] * log(boost / base)

with W = cores + smt * (threads - cores). The fit minimises the squared difference to the
logarithm of the published figures with a Huber weight (figures more than HUBER off count
less: the lists carry a few figures of broken runs, such as the Celeron B710's), under the
constraints that keep the model's order guarantee:

- g never decreases with the generation, and a family's desktop line is never below its
  laptop line in a generation;
- c and w never decrease with the segment, w stays within 0..1, e within E_RANGE; the lowest
  desktop segment of a family shares its factor with the highest laptop segment (the two
  cannot be told apart from the line's value);
- a generation or segment without any published figure keeps the step of the earlier
  hand-set model (model.PRIOR) from its nearest neighbour with figures.

It runs block by block (g, c, w, e in turn, each projected on its constraints) a fixed number
of rounds for each SMT share of a grid, and keeps the best share; the result is rounded and
written to calibration.json, which the generator reads. Pure Python, no randomness.
"""

import json
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
CALIBRATION_FILE = os.path.join(HERE, "calibration.json")

HUBER = 0.25
ROUNDS = 60
SMT_GRID = [0.1, 0.15, 0.2, 0.25, 0.3, 0.35, 0.4, 0.45, 0.5, 0.6]
E_RANGE = (0.4, 1.0)
# the boost clock's share stays inside this range, so that both clocks count
W_RANGE = (0.1, 0.9)
# a later generation, a higher segment: at least this much more (in logarithms), so that a
# part better in that attribute alone scores more
STEP = math.log(1.01)
# families with fewer figures keep the earlier model's exponent and SMT share
FIT_EXPONENT_FROM = 40


def strictly(values):
    """`values` raised where needed to rise by at least STEP from one to the next."""
    out = []
    for v in values:
        out.append(v if not out else max(v, out[-1] + STEP))
    return out


def isotonic(values, weights):
    """Weighted least-squares non-decreasing sequence (pool adjacent violators)."""
    blocks = []  # [value, weight, count]
    for v, w in zip(values, weights):
        blocks.append([v, w, 1])
        while len(blocks) > 1 and blocks[-2][0] > blocks[-1][0]:
            v2, w2, n2 = blocks.pop()
            v1, w1, n1 = blocks.pop()
            total = w1 + w2
            blocks.append([(v1 * w1 + v2 * w2) / total if total else (v1 + v2) / 2, total,
                           n1 + n2])
    out = []
    for v, _, n in blocks:
        out += [v] * n
    return out


class Point:
    __slots__ = ("line", "gen", "seg", "cores", "smt", "base", "x", "y", "weight")

    def __init__(self, p, figure):
        self.line, self.gen, self.seg = p.line, p.gen, p.seg
        self.cores, self.smt = p.cores, p.threads - p.cores
        self.base = math.log(p.base)
        self.x = 0.0 if p.boost is None else math.log(p.boost / p.base)
        self.y = None if figure is None else math.log(figure)
        self.weight = 1.0


class FamilyFit:
    def __init__(self, lines, procs, figures, prior, desktop_of):
        self.lines = lines
        self.prior = prior  # model.PRIOR
        self.desktop_of = desktop_of  # {laptop line: desktop line} within the family
        self.points = [Point(p, figures.get(p.name)) for p in procs]
        self.data = [q for q in self.points if q.y is not None]
        self.gens = {line: sorted({q.gen for q in self.points if q.line == line})
                     for line in lines}
        self.segs = sorted({q.seg for q in self.points})
        self.boost = prior[lines[0]][2] is not None
        mobile = [s for s in self.segs if any(q.seg == s and q.line in desktop_of
                                             for q in self.points)]
        desk = [s for s in self.segs if s not in mobile]
        # the two segments that share a factor: the highest laptop, the lowest desktop one
        self.tied = (max(mobile), min(desk)) if mobile and desk else None

    # --- the model in logarithms ------------------------------------------------------

    def predict(self, q, g, c, w, e, smt):
        return (g[q.line][q.gen] + c[q.seg] + e * math.log(q.cores + smt * q.smt) + q.base
                + w[q.seg] * q.x)

    def fit(self, fit_exponent):
        best = None
        grid = SMT_GRID if fit_exponent and any(q.smt for q in self.data) else [None]
        for smt in grid:
            result = self._fit(smt, fit_exponent)
            if best is None or result[0] < best[0] - 1e-12:
                best = result
        return best[1]

    def _prior_e(self):
        return self.prior[self.lines[0]][1]

    def _fit(self, smt, fit_exponent):
        smt = 0.3 if smt is None else smt
        e = self._prior_e()
        g = {line: {gen: 0.0 for gen in self.gens[line]} for line in self.lines}
        c = {s: math.log(self._prior_c(s)) for s in self.segs}
        w = {s: (self._prior_w(s) if self.boost else 0.0) for s in self.segs}
        for q in self.data:
            q.weight = 1.0
        for _ in range(ROUNDS):
            g = self._fit_g(g, c, w, e, smt)
            c = self._fit_c(g, c, w, e, smt)
            if self.boost:
                w = self._fit_w(g, c, w, e, smt)
            if fit_exponent:
                e = self._fit_e(g, c, w, e, smt)
            for q in self.data:
                r = abs(q.y - self.predict(q, g, c, w, e, smt))
                q.weight = 1.0 if r <= HUBER else HUBER / r
        loss = 0.0
        for q in self.data:
            r = abs(q.y - self.predict(q, g, c, w, e, smt))
            loss += r * r / 2 if r <= HUBER else HUBER * (r - HUBER / 2)
        return loss, self._fill(g, c, w, e, smt)

    def _residual_mean(self, key, g, c, w, e, smt, drop):
        sums = {}
        for q in self.data:
            k = key(q)
            part = q.y - self.predict(q, g, c, w, e, smt) + drop(q)
            s = sums.setdefault(k, [0.0, 0.0])
            s[0] += q.weight * part
            s[1] += q.weight
        return {k: (v / n, n) for k, (v, n) in sums.items()}

    def _fit_g(self, g, c, w, e, smt):
        means = self._residual_mean(lambda q: (q.line, q.gen), g, c, w, e, smt,
                                    lambda q: g[q.line][q.gen])
        out = {}
        for line in self.lines:
            gens = [k for k in self.gens[line] if (line, k) in means]
            values = strictly(isotonic([means[(line, k)][0] for k in gens],
                                       [means[(line, k)][1] for k in gens]))
            out[line] = dict(g[line])
            out[line].update(zip(gens, values))
        # a laptop line never above the desktop line of its generation (or a later one)
        for mobile, desk in self.desktop_of.items():
            for gen in self.gens[mobile]:
                if (mobile, gen) not in means:
                    continue
                later = [k for k in self.gens[desk] if k >= gen and (desk, k) in means]
                if later and out[desk][later[0]] < out[mobile][gen]:
                    a, wa = out[mobile][gen], means[(mobile, gen)][1]
                    b, wb = out[desk][later[0]], means[(desk, later[0])][1]
                    mean = (a * wa + b * wb) / (wa + wb)
                    out[mobile][gen] = out[desk][later[0]] = mean
            for line in (mobile, desk):
                gens = [k for k in self.gens[line] if (line, k) in means]
                values = strictly(isotonic([out[line][k] for k in gens],
                                           [means[(line, k)][1] for k in gens]))
                out[line].update(zip(gens, values))
        return out

    def _fit_c(self, g, c, w, e, smt):
        key = (lambda q: self.tied[1] if self.tied and q.seg == self.tied[0] else q.seg)
        means = self._residual_mean(key, g, c, w, e, smt, lambda q: c[q.seg])
        segs = [s for s in self.segs if s in means]
        if len(segs) < 2:
            return c
        values = isotonic([means[s][0] for s in segs], [means[s][1] for s in segs])
        out = dict(c)
        out.update(zip(segs, values))
        if self.tied:
            out[self.tied[0]] = out[self.tied[1]]
        known = [s for s in self.segs if s in out and (s in means or
                                                      (self.tied and s == self.tied[0]))]
        out.update(zip(known, strictly([out[s] for s in known])))
        # the lowest segment with figures carries factor 1: the rest goes to the lines' values
        shift = out[segs[0]]
        for line in self.lines:
            for gen in g[line]:
                g[line][gen] += shift
        return {s: v - shift for s, v in out.items()}

    def _fit_w(self, g, c, w, e, smt):
        sums = {}
        for q in self.data:
            if q.x <= 0:
                continue
            part = q.y - self.predict(q, g, c, w, e, smt) + w[q.seg] * q.x
            s = sums.setdefault(q.seg, [0.0, 0.0])
            s[0] += q.weight * part * q.x
            s[1] += q.weight * q.x * q.x
        segs = [s for s in self.segs if s in sums and sums[s][1] > 1e-9]
        values = [min(W_RANGE[1], max(W_RANGE[0], sums[s][0] / sums[s][1])) for s in segs]
        values = isotonic(values, [sums[s][1] for s in segs])
        out = dict(w)
        out.update(zip(segs, values))
        return out

    def _fit_e(self, g, c, w, e, smt):
        num = den = 0.0
        for q in self.data:
            lw = math.log(q.cores + smt * q.smt)
            part = q.y - self.predict(q, g, c, w, e, smt) + e * lw
            # regress on log W after the line's mean is removed (the values absorb it)
            num += q.weight * part * lw
            den += q.weight * lw * lw
        if den <= 0:
            return e
        # one Gauss-Seidel step: the generation values follow in the next round
        target = num / den
        return min(E_RANGE[1], max(E_RANGE[0], e + 0.5 * (target - e)))

    # --- what the figures do not reach ------------------------------------------------

    def _prior_c(self, s):
        seg = self.prior[self.lines[0]][3]
        return seg[s] if isinstance(seg, dict) else 1 + seg * s

    def _prior_w(self, s):
        weight = self.prior[self.lines[0]][2]
        return weight(s)

    def _fill(self, g, c, w, e, smt):
        have_g = {(q.line, q.gen) for q in self.data}
        have_s = {q.seg for q in self.data}
        if self.tied and (self.tied[0] in have_s or self.tied[1] in have_s):
            have_s |= set(self.tied)
        lines = {}
        for line in self.lines:
            prior = self.prior[line][0]
            gens = self.gens[line]
            known = [k for k in gens if (line, k) in have_g]
            values = {}
            for k in gens:
                if k in known:
                    values[k] = g[line][k]
                    continue
                below = [j for j in known if j < k]
                ref = below[-1] if below else (known[0] if known else None)
                if ref is None:
                    values[k] = None
                else:
                    values[k] = g[line][ref] + math.log(prior[k] / prior[ref])
            lines[line] = values
        # a line without any figure keeps its prior values on the family's scale
        for line, values in lines.items():
            if all(v is None for v in values.values()):
                other = next((ln for ln in self.lines if ln != line
                              and any(v is not None for v in lines[ln].values())), None)
                for k in values:
                    if other is None:
                        values[k] = math.log(self.prior[line][0][k])
                    else:
                        ref = min(j for j, v in lines[other].items() if v is not None)
                        values[k] = (lines[other][ref] + math.log(self.prior[line][0][k]
                                                                   / self.prior[other][0][ref]))
        segs = {}
        known = [s for s in self.segs if s in have_s]
        for s in self.segs:
            if s in known:
                segs[s] = c[s]
                continue
            below = [j for j in known if j < s]
            ref = below[-1] if below else (known[0] if known else None)
            segs[s] = (0.0 if ref is None else c[ref]) + math.log(
                self._prior_c(s) / self._prior_c(ref if ref is not None else s))
        weights = {}
        for s in self.segs:
            if not self.boost:
                weights[s] = None
                continue
            below = [j for j in known if j <= s]
            ref = below[-1] if below else (known[0] if known else s)
            weights[s] = w[ref] if ref in known else self._prior_w(s)
        return {"e": e, "smt": smt, "lines": lines, "segments": segs, "weights": weights}




def fit(procs, figures, prior, families):
    """{family: parameters} fitted to `figures` ({name: figure})."""
    by_family = {}
    for p in procs:
        by_family.setdefault(families(p), []).append(p)
    out = {}
    for fam in sorted(by_family):
        members = by_family[fam]
        lines = sorted({p.line for p in members})
        desktop_of = {}
        for line in lines:
            if line.endswith("-mobile"):
                desk = line[:-len("-mobile")] + "-desktop"
                if desk in lines:
                    desktop_of[line] = desk
        n = sum(1 for p in members if p.name in figures)
        fam_fit = FamilyFit(lines, members, figures, prior, desktop_of)
        params = fam_fit.fit(n >= FIT_EXPONENT_FROM)
        for line in lines:
            gens = sorted(params["lines"][line])
            values = strictly([params["lines"][line][k] for k in gens])
            params["lines"][line] = dict(zip(gens, values))
        segs = sorted(params["segments"])
        params["segments"] = dict(zip(segs, strictly([params["segments"][s] for s in segs])))
        # a segment whose parts all lack a boost above their base clock kept its prior weight
        top = None
        for s in segs:
            if params["weights"][s] is not None:
                top = params["weights"][s] if top is None else max(top, params["weights"][s])
                params["weights"][s] = top
        out[fam] = params
    return out


def rounded(params):
    """The parameters as the calibration file stores them: factors, not logarithms, to five
    significant digits."""
    def sig(v, digits=5):
        return float(f"{v:.{digits}g}")

    out = {}
    for fam, p in params.items():
        out[fam] = {
            "e": sig(p["e"], 4), "smt": p["smt"],
            "lines": {line: {f"{k:g}": sig(math.exp(v)) for k, v in sorted(gens.items())}
                      for line, gens in sorted(p["lines"].items())},
            "segments": {f"{s:g}": sig(math.exp(v)) for s, v in sorted(p["segments"].items())},
            "weights": {f"{s:g}": (None if v is None else sig(v, 4))
                        for s, v in sorted(p["weights"].items())},
        }
    return out


def render(params):
    return (json.dumps(rounded(params), indent=1, sort_keys=True) + "\n").encode("ascii")


def load(path=CALIBRATION_FILE):
    with open(path, encoding="ascii") as f:
        data = json.load(f)
    out = {}
    for fam, p in data.items():
        out[fam] = {
            "e": p["e"], "smt": p["smt"],
            "lines": {line: {float(k): v for k, v in gens.items()}
                      for line, gens in p["lines"].items()},
            "segments": {float(s): v for s, v in p["segments"].items()},
            "weights": {float(s): v for s, v in p["weights"].items()},
        }
    return out
