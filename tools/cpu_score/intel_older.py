# SPDX-License-Identifier: LGPL-2.1-or-later
"""Intel Celeron, Pentium, Atom and Xeon parts, and the processors before Core i.

Tiers:
  intel-value   0 one core (mobile), 0.3 one core (desktop), 1 Celeron mobile,
                1.3 Celeron desktop, 1.5 Pentium mobile, 1.8 Pentium desktop,
                2 Pentium mobile with Hyper-Threading, 2.3 Pentium desktop with
                Hyper-Threading, 2.6 five-core Pentium Gold
  intel-atom    0 one core, 1 two, 2 four, 2.5 four-core Pentium, 3 eight, 3.5 sixteen
  intel-p6      0 Celeron, 1 Pentium / Core Solo (all one core)
  intel-netburst 0 Celeron, 0.5 Celeron D, 1 Pentium 4, 1.3 Extreme Edition, 2 Pentium D,
                2.2 Xeon
  intel-core2   0 Celeron one core, 0.7 Celeron two cores, 1 Pentium Dual-Core, 1.3 Core Duo,
                1.4 Core 2 Duo mobile, 1.6 Core 2 Duo desktop and two-core Xeon,
                1.9 Core 2 Extreme, 2.6 Core 2 Quad and four-core Xeon, 2.9 Extreme four
                cores, 3.2 six-core Xeon
  intel-xeon    log2(cores / 4), so that the factor grows with cores^0.65
"""

import math

from tools.common.errors import GeneratorError

from .catalogue import Proc, clock_in, fixed, ghz, model_number, parse

# --- Celeron and Pentium from Sandy Bridge on (intel-value) ------------------------------

VALUE = [
    # (generation, tier, name pattern, "model:clock ...")
    (2, 0.0, "Intel(R) Celeron(R) CPU {m} @ {f}", "B710:1.6 B720:1.7"),
    (2, 0.3, "Intel(R) Celeron(R) CPU {m} @ {f}", "G440:1.6 G460:1.8 G465:1.9 G470:2.0"),
    (2, 1.0, "Intel(R) Celeron(R) CPU {m} @ {f}",
     "B800:1.5 B810:1.6 B815:1.6 B820:1.7 B830:1.8 B840:1.9 847:1.1 857:1.2 867:1.3 877:1.4 "
     "887:1.5"),
    (3, 1.0, "Intel(R) Celeron(R) CPU {m} @ {f}",
     "1000M:1.8 1005M:1.9 1007U:1.5 1017U:1.6 1019Y:1.0 1020M:2.1 1037U:1.8"),
    (4, 1.0, "Intel(R) Celeron(R) CPU {m} @ {f}",
     "2950M:2.0 2955U:1.4 2957U:1.4 2961Y:1.1 2970M:2.2 2980U:1.6 2981U:1.6"),
    (5, 1.0, "Intel(R) Celeron(R) CPU {m} @ {f}", "3205U:1.5 3215U:1.7 3755U:1.7 3765U:1.9"),
    (6, 1.0, "Intel(R) Celeron(R) CPU {m} @ {f}", "3855U:1.6 3955U:2.0"),
    (7, 1.0, "Intel(R) Celeron(R) CPU {m} @ {f}", "3865U:1.8 3965U:2.2 3965Y:1.5"),
    (8, 1.0, "Intel(R) Celeron(R) CPU {m} @ {f}", "3867U:1.8 4205U:1.8"),
    (10, 1.0, "Intel(R) Celeron(R) CPU {m} @ {f}", "5205U:1.9"),
    (11, 1.0, "Intel(R) Celeron(R) {m} @ {f}", "6305:1.8"),
    (12, 1.8, "Intel(R) Celeron(R) {m}", "7305"),
    (2, 1.3, "Intel(R) Celeron(R) CPU {m} @ {f}",
     "G530:2.4 G530T:2.0 G540:2.5 G540T:2.1 G550:2.6 G550T:2.2 G555:2.7"),
    (3, 1.3, "Intel(R) Celeron(R) CPU {m} @ {f}",
     "G1610:2.6 G1610T:2.3 G1620:2.7 G1620T:2.4 G1630:2.8"),
    (4, 1.3, "Intel(R) Celeron(R) CPU {m} @ {f}",
     "G1820:2.7 G1820T:2.4 G1830:2.8 G1840:2.8 G1850:2.9"),
    (6, 1.3, "Intel(R) Celeron(R) CPU {m} @ {f}", "G3900:2.8 G3900T:2.6 G3920:2.9"),
    (7, 1.3, "Intel(R) Celeron(R) CPU {m} @ {f}", "G3930:2.9 G3930T:2.7 G3950:3.0"),
    (8, 1.3, "Intel(R) Celeron(R) CPU {m} @ {f}", "G4900:3.1 G4900T:2.9 G4920:3.2"),
    (9, 1.3, "Intel(R) Celeron(R) CPU {m} @ {f}", "G4930:3.2 G4950:3.3"),
    (10, 1.3, "Intel(R) Celeron(R) CPU {m} @ {f}", "G5900:3.4 G5905:3.5 G5920:3.5 G5925:3.6"),
    (12, 1.3, "Intel(R) Celeron(R) {m}", "G6900"),
    (2, 1.5, "Intel(R) Pentium(R) CPU {m} @ {f}",
     "B940:2.0 B950:2.1 B960:2.2 B970:2.3 B980:2.4 957:1.2 967:1.3 987:1.5 997:1.6"),
    (3, 1.5, "Intel(R) Pentium(R) CPU {m} @ {f}", "2020M:2.4 2030M:2.5 2117U:1.8 2127U:1.9"),
    (4, 1.5, "Intel(R) Pentium(R) CPU {m} @ {f}",
     "3550M:2.3 3556U:1.7 3558U:1.7 3560M:2.4 3560Y:1.2"),
    (5, 1.5, "Intel(R) Pentium(R) CPU {m} @ {f}", "3805U:1.9 3825U:1.9"),
    (6, 2.0, "Intel(R) Pentium(R) CPU {m} @ {f}", "4405U:2.1 4405Y:1.5"),
    (7, 2.0, "Intel(R) Pentium(R) CPU {m} @ {f}", "4410Y:1.5 4415U:2.3 4415Y:1.6"),
    (8, 2.0, "Intel(R) Pentium(R) CPU {m} @ {f}", "4417U:2.3 5405U:2.3"),
    (10, 2.0, "Intel(R) Pentium(R) CPU {m} @ {f}", "6405U:2.4"),
    (11, 2.0, "Intel(R) Pentium(R) Gold {m} @ {f}", "7505:2.0"),
    (12, 2.6, "Intel(R) Pentium(R) Gold {m}", "8505"),
    (2, 1.8, "Intel(R) Pentium(R) CPU {m} @ {f}",
     "G620:2.6 G620T:2.2 G622:2.6 G630:2.7 G630T:2.3 G632:2.7 G640:2.8 G640T:2.4 G645:2.9 "
     "G645T:2.5 G840:2.8 G850:2.9 G860:3.0 G860T:2.6 G870:3.1"),
    (3, 1.8, "Intel(R) Pentium(R) CPU {m} @ {f}",
     "G2010:2.8 G2020:2.9 G2020T:2.5 G2030:3.0 G2030T:2.6 G2100T:2.6 G2120:3.1 G2120T:2.7 "
     "G2130:3.2 G2140:3.3"),
    (4, 1.8, "Intel(R) Pentium(R) CPU {m} @ {f}",
     "G3220:3.0 G3220T:2.6 G3240:3.1 G3240T:2.7 G3250:3.2 G3258:3.2 G3260:3.3 G3420:3.2 "
     "G3440:3.3 G3450:3.4 G3460:3.5"),
    (6, 1.8, "Intel(R) Pentium(R) CPU {m} @ {f}", "G4400:3.3 G4400T:2.9 G4500:3.5 G4520:3.6"),
    (7, 2.3, "Intel(R) Pentium(R) CPU {m} @ {f}", "G4560:3.5 G4600:3.6 G4620:3.7"),
    (8, 2.3, "Intel(R) Pentium(R) Gold {m} CPU @ {f}",
     "G5400:3.7 G5400T:3.1 G5500:3.8 G5600:3.9"),
    (9, 2.3, "Intel(R) Pentium(R) Gold {m} CPU @ {f}", "G5420:3.8 G5620:4.0"),
    (10, 2.3, "Intel(R) Pentium(R) Gold {m} CPU @ {f}",
     "G6400:4.0 G6405:4.1 G6500:4.1 G6600:4.2"),
    (12, 2.3, "Intel(R) Pentium(R) Gold {m}", "G7400"),
]


# cores and threads by the tier of VALUE (Intel's specifications of each class); the 12th
# generation parts, whose brand strings carry no clock, with their base clock
VALUE_CORES = {0.0: (1, 1), 0.3: (1, 1), 1.0: (2, 2), 1.3: (2, 2), 1.5: (2, 2), 1.8: (2, 2),
               2.0: (2, 4), 2.3: (2, 4), 2.6: (5, 6)}
VALUE_HYBRID = {"7305": (5, 5, 1.1), "G6900": (2, 2, 3.4), "8505": (5, 6, 1.2),
                "G7400": (2, 4, 3.7)}
# laptop (0) and desktop (1) classes: the desktop parts are the G-numbered ones
VALUE_SEG = {0.0: 0, 0.3: 1, 1.0: 0, 1.3: 1, 1.5: 0, 1.8: 1, 2.0: 0, 2.3: 1, 2.6: 0}


def value():
    out = []
    for gen, tier, pattern, models in VALUE:
        for i, (model, clock) in enumerate(parse(models)):
            name = pattern.format(m=model, f=ghz(clock) if clock else "")
            pop = 2 if 3 <= gen <= 10 and tier in (1.0, 1.3, 1.8) else 1
            p = Proc(name, "intel-value", gen, tier, i, pop)
            if model in VALUE_HYBRID:
                cores, threads, clock = VALUE_HYBRID[model]
            else:
                cores, threads = VALUE_CORES[tier]
            seg = 1 if model.startswith("G") else VALUE_SEG[tier]
            out.append(p.set(cores, threads, clock, None, seg, "intel-older"))
    p = Proc("Intel(R) Pentium(R) CPU 4425Y @ 1.70GHz", "intel-value", 8, 2.0, 9, 0, "cpuid")
    out.append(p.set(2, 4, 1.7, None, 0, "intel-older"))
    # eight cores, no turbo clock
    p = Proc("Intel(R) CC150 CPU @ 3.50GHz", "intel-core-desktop", 9, 1.8, 150, 0, "cpuid")
    out.append(p.set(8, 16, 3.5, 3.5, 8.0, "intel"))
    return out


# --- Atom and the Atom-based Celeron, Pentium and N-series (intel-atom) -------------------

ATOM = [
    # (generation, tier, pattern, "model:clock ...")
    (0, 0.0, "Intel(R) Atom(TM) CPU {m:>4}   @ {f}",
     "N270:1.60 N280:1.66 N450:1.66 N455:1.66 N470:1.83 N475:1.83 230:1.60 D410:1.66 "
     "D425:1.80 Z520:1.33 Z530:1.60 Z540:1.86"),
    (0, 1.0, "Intel(R) Atom(TM) CPU {m:>4}   @ {f}",
     "330:1.60 D510:1.66 D525:1.80 N550:1.50 N570:1.66"),
    (1, 0.0, "Intel(R) Atom(TM) CPU {m}  @ {f}", "Z2460:1.60"),
    (1, 1.0, "Intel(R) Atom(TM) CPU {m}   @ {f}",
     "N2600:1.60 N2800:1.86 D2500:1.86 D2550:1.86 D2700:2.13 S1260:2.00"),
    (1, 1.0, "Intel(R) Atom(TM) CPU {m}  @ {f}", "Z2560:1.60 Z2580:2.00 Z2760:1.80"),
    (2, 2.0, "Intel(R) Atom(TM) CPU  {m} @ {f}",
     "Z3735D:1.33 Z3735E:1.33 Z3735F:1.33 Z3735G:1.33 Z3736F:1.33"),
    (2, 2.0, "Intel(R) Atom(TM) CPU  {m}  @ {f}",
     "Z3740:1.33 Z3745:1.33 Z3770:1.46 Z3775:1.46 Z3795:1.59 E3845:1.91"),
    (2, 1.0, "Intel(R) Atom(TM) CPU  {m}  @ {f}", "E3827:1.74 C2350:1.70"),
    (2, 2.0, "Intel(R) Atom(TM) CPU  {m}  @ {f}", "C2550:2.40 C2558:2.40"),
    (2, 3.0, "Intel(R) Atom(TM) CPU  {m}  @ {f}", "C2750:2.40 C2758:2.40"),
    (2, 1.0, "Intel(R) Celeron(R) CPU  {m}  @ {f}",
     "N2805:1.46 N2806:1.60 N2807:1.58 N2808:1.58 N2810:2.00 N2815:1.86 N2820:2.13 "
     "N2830:2.16 N2840:2.16 J1800:2.41"),
    (2, 2.0, "Intel(R) Celeron(R) CPU  {m}  @ {f}",
     "N2910:1.60 N2920:1.86 N2930:1.83 N2940:1.83 J1850:2.00 J1900:1.99"),
    (2, 2.5, "Intel(R) Pentium(R) CPU  {m}  @ {f}",
     "N3510:2.00 N3520:2.16 N3530:2.16 N3540:2.16 J2850:2.41 J2900:2.41"),
    (3, 2.0, "Intel(R) Atom(TM) {m}  CPU @ {f}",
     "x5-Z8300:1.44 x5-Z8350:1.44 x5-Z8500:1.44 x7-Z8700:1.60 x7-Z8750:1.60"),
    (3, 1.0, "Intel(R) Celeron(R) CPU  {m}  @ {f}",
     "N3000:1.04 N3010:1.04 N3050:1.60 N3060:1.60 J3060:1.60"),
    (3, 2.0, "Intel(R) Celeron(R) CPU  {m}  @ {f}", "N3150:1.60 N3160:1.60 J3160:1.60"),
    (3, 2.5, "Intel(R) Pentium(R) CPU  {m}  @ {f}", "N3700:1.60 N3710:1.60 J3710:1.60"),
    (4, 1.0, "Intel(R) Celeron(R) CPU {m} @ {f}", "N3350:1.10 J3355:2.00"),
    (4, 2.0, "Intel(R) Celeron(R) CPU {m} @ {f}", "N3450:1.10 J3455:1.50"),
    (4, 2.5, "Intel(R) Pentium(R) CPU {m} @ {f}", "N4200:1.10 J4205:1.50"),
    (4, 2.0, "Intel(R) Atom(TM) Processor {m} @ {f}", "E3930:1.30 E3940:1.60 E3950:1.60"),
    (4, 3.0, "Intel(R) Atom(TM) CPU {m} @ {f}", "C3558:2.20 C3758:2.20"),
    (4, 3.5, "Intel(R) Atom(TM) CPU {m} @ {f}", "C3958:2.00"),
    (5, 1.0, "Intel(R) Celeron(R) {m} CPU @ {f}",
     "N4000:1.10 N4020:1.10 J4005:2.00 J4025:2.00"),
    (5, 2.0, "Intel(R) Celeron(R) {m} CPU @ {f}",
     "N4100:1.10 N4120:1.10 J4105:1.50 J4125:2.00"),
    (5, 2.5, "Intel(R) Pentium(R) Silver {m} CPU @ {f}",
     "N5000:1.10 N5030:1.10 J5005:1.50 J5040:2.00"),
    (6, 1.0, "Intel(R) Celeron(R) {m} @ {f}", "N4500:1.10 N4505:2.00"),
    (6, 2.0, "Intel(R) Celeron(R) {m} @ {f}", "N5100:1.10 N5105:2.00 J6412:2.00"),
    (6, 2.5, "Intel(R) Pentium(R) Silver {m} @ {f}", "N6000:1.10 N6005:2.00 J6426:2.00"),
    (7, 1.0, "Intel(R) {m}", "N50"),
    (7, 2.0, "Intel(R) {m}", "N95 N97 N100 N150 N200"),
    (7, 3.0, "Intel(R) Core(TM) {m}", "i3-N300 i3-N305"),
]


# cores by the tier of ATOM; the Atom parts before Silvermont run two threads per core
ATOM_CORES = {0.0: 1, 1.0: 2, 2.0: 4, 2.5: 4, 3.0: 8, 3.5: 16}
# burst clocks (GHz) of the parts from Silvermont on (Intel's product specifications); a part
# that is not listed has none (its clock stands for both)
ATOM_BURST = dict(item.split(":") for item in (
    "Z3735D:1.83 Z3735E:1.83 Z3735F:1.83 Z3735G:1.83 Z3736F:2.16 Z3740:1.86 Z3745:1.86 "
    "Z3770:2.39 Z3775:2.39 Z3795:2.39 C2350:2.0 C2550:2.6 C2750:2.6 N2806:2.0 N2807:2.16 "
    "N2808:2.25 N2815:2.13 N2820:2.39 N2830:2.41 N2840:2.58 J1800:2.58 N2920:2.0 "
    "N2930:2.16 N2940:2.25 J1900:2.42 N3520:2.42 N3530:2.58 N3540:2.66 J2900:2.67 "
    "x5-Z8300:1.84 x5-Z8350:1.92 x5-Z8500:2.24 x7-Z8700:2.4 x7-Z8750:2.56 N3000:2.08 "
    "N3010:2.24 N3050:2.16 N3060:2.48 J3060:2.48 N3150:2.08 N3160:2.24 J3160:2.24 "
    "N3700:2.4 N3710:2.56 J3710:2.64 N3350:2.4 J3355:2.5 N3450:2.2 J3455:2.3 N4200:2.5 "
    "J4205:2.6 E3930:1.8 E3940:1.8 E3950:2.0 N4000:2.6 N4020:2.8 J4005:2.7 J4025:2.9 "
    "N4100:2.4 N4120:2.6 J4105:2.5 J4125:2.7 N5000:2.7 N5030:3.1 J5005:2.8 J5040:3.2 "
    "N4500:2.8 N4505:2.9 N5100:2.8 N5105:2.9 J6412:2.6 N6000:3.3 N6005:3.3 J6426:3.0"
    ).split())
# the N-series of 2023 on: Intel lists only their maximum turbo clock, which stands as their
# clock here
ATOM_N = {"N50": 3.4, "N95": 3.4, "N97": 3.6, "N100": 3.4, "N150": 3.6, "N200": 3.7,
          "i3-N300": 3.8, "i3-N305": 3.8}


def atom():
    out = []
    for gen, tier, pattern, models in ATOM:
        for i, (model, clock) in enumerate(parse(models)):
            f = f"{clock}GHz" if clock else ""
            name = pattern.format(m=model, f=f)
            pop = 2 if gen in (0, 2, 3, 5) else 1
            p = Proc(name, "intel-atom", gen, tier, model_number(model), pop)
            cores = 2 if model == "N50" else ATOM_CORES[tier]
            smt = gen <= 1 and "Atom" in name and model not in ("D2500",)
            seg = 1 if model[:1] in ("D", "J") or model in ("230", "330") else 0
            clock = ATOM_N.get(model, clock)
            out.append(p.set(cores, 2 * cores if smt else cores, clock,
                             ATOM_BURST.get(model, clock), seg, "intel-older"))
    p = Proc("Intel Atom(R) x6425RE Processor @ 1.90GHz", "intel-atom", 6, 2.0, 6425, 0,
             "cpuid")
    out.append(p.set(4, 4, 1.9, 1.9, 1, "intel-older"))
    return out


# --- Pentium III, Pentium M, Celeron M and other one-core laptop parts (intel-p6) ---------

def p6():
    out = []
    for i, clock in enumerate(("1.10", "1.20", "1.40", "1.50", "1.60", "1.70", "1.73", "1.80",
                               "1.86", "2.00", "2.13", "2.26")):
        out.append(Proc(f"Intel(R) Pentium(R) M processor {clock}GHz", "intel-p6", 2, 1.0, i,
                        1))
    for i, clock in enumerate(("1.30", "1.40", "1.50", "1.60", "1.70")):
        out.append(Proc(f"Intel(R) Celeron(R) M processor {clock}GHz", "intel-p6", 2, 0.0, i, 1))
    for i, mhz in enumerate(("1100", "1300", "1400", "1500", "1600", "1700")):
        out.append(Proc(f"Intel(R) Pentium(R) M processor {mhz}MHz", "intel-p6", 1, 1.0, i, 1))
    # Banias/Dothan Celeron M: the clock right-aligned in the 48-character field
    for i, mhz in enumerate(("900", "1300")):
        out.append(Proc("Intel(R) Celeron(R) M processor" + " " * (16 - len(mhz) - 3)
                        + f"{mhz}MHz", "intel-p6", 1, 0.0, i, 1))
    out.append(Proc("Intel(R) Celeron(R) processor            600MHz", "intel-p6", 1, 0.0, 0,
                    0, "cpuid"))
    out.append(Proc("Intel(R) Pentium(R) III CPU family      1266MHz", "intel-p6", 0, 1.0, 2,
                    0, "cpuid"))
    out.append(Proc("Intel(R) Pentium(R) III CPU - S 1400MHz", "intel-p6", 0, 1.0, 3, 0,
                    "hardinfo"))
    # Yonah and Merom with one core
    for model, clock, gen, tier in (("410", "1.46", 3, 0.0), ("420", "1.60", 3, 0.0),
                                    ("430", "1.73", 3, 0.0), ("440", "1.86", 3, 0.0),
                                    ("450", "2.00", 3, 0.0), ("520", "1.60", 4, 0.0),
                                    ("530", "1.73", 4, 0.0), ("540", "1.86", 4, 0.0),
                                    ("550", "2.00", 4, 0.0), ("560", "2.13", 4, 0.0),
                                    ("570", "2.26", 4, 0.0)):
        out.append(Proc(fixed("Intel(R) Celeron(R) M CPU", model, clock + "GHz"), "intel-p6",
                        gen, tier, model_number(model), 1))
    for model, clock, gen in (("420", "1.60", 4), ("430", "1.80", 4), ("440", "2.00", 4),
                              ("450", "2.20", 4), ("520", "1.60", 4), ("530", "1.73", 4),
                              ("540", "1.86", 4), ("550", "2.00", 4), ("560", "2.13", 4),
                              ("570", "2.26", 4), ("900", "2.20", 5), ("723", "1.20", 5),
                              ("743", "1.30", 5), ("215", "1.33", 3)):
        out.append(Proc(fixed("Intel(R) Celeron(R) CPU", model, clock + "GHz"), "intel-p6", gen,
                        0.0, model_number(model), 1))
    for model, clock in (("T1300", "1.66"), ("T1350", "1.86"), ("T1400", "1.83"),
                         ("U1400", "1.20")):
        out.append(Proc(fixed("Genuine Intel(R) CPU", model, clock + "GHz"), "intel-p6", 3, 1.0,
                        model_number(model), 1))
    out.append(Proc(fixed("Genuine Intel(R) CPU", "575", "2.00GHz"), "intel-p6", 4, 0.0, 575, 0,
                    "hardinfo"))
    return out


# --- Pentium 4, Pentium D and their Celeron and Xeon (intel-netburst) ---------------------

def netburst():
    out = []
    rows = [
        # (pattern, generation, tier, clocks)
        ("Intel(R) Pentium(R) 4 CPU {}MHz", 0, 1.0, "1500 1600 1700 1800"),
        ("Intel(R) Pentium(R) 4 CPU {}GHz", 1, 1.0,
         "1.60 1.80 2.00 2.20 2.26 2.40 2.53 2.60 2.66 2.80 3.00 3.06"),
        ("Intel(R) Pentium(R) 4 CPU {}GHz", 2, 1.0, "3.20 3.40 3.60 3.80"),
        ("Intel(R) Pentium(R) 4 CPU {}GHz", 1, 1.3, "3.46"),
        ("Intel(R) Pentium(R) 4 CPU {}GHz", 2, 1.3, "3.73"),
        ("Intel(R) Pentium(R) D CPU {}GHz", 2, 2.0, "2.66 2.80 3.00"),
        ("Intel(R) Pentium(R) D CPU {}GHz", 3, 2.0, "3.20 3.40 3.60"),
        ("Intel(R) Celeron(R) CPU {}GHz", 0, 0.0, "1.70 1.80"),
        ("Intel(R) Celeron(R) CPU {}GHz", 1, 0.0, "2.00 2.20 2.40 2.50 2.53 2.66 2.80"),
        ("Intel(R) Celeron(R) CPU {}GHz", 2, 0.0, "3.06"),
        ("Intel(R) Celeron(R) D CPU {}GHz", 2, 0.5, "2.53 2.66 2.80 2.93 3.06 3.20 3.33"),
        ("Intel(R) Xeon(TM) CPU {}GHz", 1, 2.2, "2.40 2.66 2.80 3.06"),
        ("Intel(R) Xeon(TM) CPU {}GHz", 2, 2.2, "3.00 3.20 3.40 3.60"),
    ]
    for pattern, gen, tier, clocks in rows:
        for clock in clocks.split():
            out.append(Proc(pattern.format(clock), "intel-netburst", gen, tier, float(clock),
                            1))
    return out


# --- Core Solo/Duo, Core 2, their Pentium, Celeron and Xeon (intel-core2) -----------------

CORE2 = [
    # (prefix, generation, tier, "model:clock ...")
    ("Genuine Intel(R) CPU", 0, 1.3,
     "T2050:1.60 T2080:1.73 T2250:1.73 T2300:1.66 T2400:1.83 T2500:2.00 T2600:2.16 L2400:1.66"),
    ("Intel(R) Core(TM) Duo CPU", 0, 1.3,
     "T2250:1.73 T2300:1.66 T2350:1.86 T2400:1.83 T2450:2.00 T2500:2.00 T2600:2.16 T2700:2.33 "
     "L2400:1.66 L2500:1.83"),
    ("Intel(R) Core(TM)2 CPU", 1, 1.4, "T5200:1.60 T5500:1.66 T5600:1.83 T7200:2.00 T7400:2.16 "
                                       "T7600:2.33"),
    ("Intel(R) Core(TM)2 CPU", 1, 1.6, "4300:1.80 4400:2.00 6300:1.86 6320:1.86 6400:2.13 "
                                       "6420:2.13 6600:2.40 6700:2.66"),
    ("Intel(R) Core(TM)2 Duo CPU", 1, 1.4,
     "T5250:1.50 T5270:1.40 T5300:1.73 T5450:1.66 T5470:1.60 T5500:1.66 T5550:1.83 T5600:1.83 "
     "T5750:2.00 T5800:2.00 T5850:2.16 T5870:2.00 T7100:1.80 T7250:2.00 T7300:2.00 T7500:2.20 "
     "T7700:2.40 T7800:2.60 L7500:1.60"),
    ("Intel(R) Core(TM)2 Duo CPU", 2, 1.4,
     "T6400:2.00 T6500:2.10 T6570:2.10 T6600:2.20 T6670:2.20 T8100:2.10 T8300:2.40 T9300:2.50 "
     "T9400:2.53 T9500:2.60 T9550:2.66 T9600:2.80 T9900:3.06 P7350:2.00 P7450:2.13 P7550:2.26 "
     "P7570:2.26 P8400:2.26 P8600:2.40 P8700:2.53 P8800:2.66 P9500:2.53 P9600:2.66 P9700:2.80 "
     "SU7300:1.30 SU9400:1.40 SL9400:1.86"),
    ("Intel(R) Core(TM)2 Duo CPU", 1, 1.6,
     "E4300:1.80 E4400:2.00 E4500:2.20 E4600:2.40 E4700:2.60 E6300:1.86 E6320:1.86 E6400:2.13 "
     "E6420:2.13 E6540:2.33 E6550:2.33 E6600:2.40 E6700:2.66 E6750:2.66 E6850:3.00"),
    ("Intel(R) Core(TM)2 Duo CPU", 2, 1.6,
     "E7200:2.53 E7300:2.66 E7400:2.80 E7500:2.93 E7600:3.06 E8190:2.66 E8200:2.66 E8300:2.83 "
     "E8400:3.00 E8500:3.16 E8600:3.33"),
    ("Intel(R) Core(TM)2 CPU", 1, 1.9, "X6800:2.93"),
    ("Intel(R) Core(TM)2 CPU", 2, 1.6, "E8400:3.00"),
    ("Genuine Intel(R) CPU", 1, 1.0, "2140:1.60"),
    ("Intel(R) Core(TM)2 Extreme CPU", 1, 1.9, "X7800:2.60 X7900:2.80"),
    ("Intel(R) Core(TM)2 Extreme CPU", 2, 1.9, "X9000:2.80 X9100:3.06"),
    ("Intel(R) Core(TM)2 Extreme CPU", 2, 2.9, "X9650:3.00 X9770:3.20 X9775:3.20"),
    ("Intel(R) Core(TM)2 Quad CPU", 1, 2.6, "Q6600:2.40 Q6700:2.66"),
    ("Intel(R) Core(TM)2 Quad CPU", 2, 2.6,
     "Q8200:2.33 Q8300:2.50 Q8400:2.66 Q9400:2.66 Q9505:2.83 Q9550:2.83 Q9650:3.00"),
    ("Intel(R) Core(TM)2 Quad  CPU", 2, 2.6, "Q9300:2.50 Q9450:2.66"),
    ("Intel(R) Pentium(R) Dual  CPU", 1, 1.0,
     "T2060:1.60 T2080:1.73 T2130:1.86 T2310:1.46 T2330:1.60 T2370:1.73 T2390:1.86 "
     "T2410:2.00 T3200:2.00 T3400:2.16 E2140:1.60 E2160:1.80 E2180:2.00 E2200:2.20 E2220:2.40"),
    ("Pentium(R) Dual-Core CPU", 2, 1.0, "T4200:2.00 T4300:2.10 T4400:2.20 T4500:2.30"),
    ("Pentium(R) Dual-Core  CPU", 2, 1.0,
     "E5200:2.50 E5300:2.60 E5400:2.70 E5500:2.80 E5700:3.00 E5800:3.20 E6300:2.80 E6500:2.93 "
     "E6600:3.06 E6700:3.20 E6800:3.33"),
    ("Intel(R) Celeron(R) CPU", 1, 0.7, "E1200:1.60 E1400:2.00 E1500:2.20 E1600:2.40 "
                                        "T1600:1.66 T1700:1.83"),
    ("Intel(R) Celeron(R) CPU", 2, 0.7, "E3200:2.40 E3300:2.50 E3400:2.60 E3500:2.70 "
                                        "T3000:1.80 T3100:1.90 T3300:2.00 T3500:2.10 "
                                        "SU2300:1.20"),
    ("Intel(R) Xeon(R) CPU", 1, 1.6, "3040:1.86 3060:2.40 3070:2.66 5110:1.60 5120:1.86 "
                                     "5130:2.00 5140:2.33 5148:2.33 5150:2.66 5160:3.00"),
    ("Intel(R) Xeon(R) CPU", 2, 1.6, "E3110:3.00 E3120:3.16 E5205:1.86"),
    ("Intel(R) Xeon(R) CPU", 1, 2.6, "X3210:2.13 X3220:2.40 X3230:2.66 E5310:1.60 E5320:1.86 "
                                     "E5335:2.00 E5345:2.33 L5320:1.86 L5335:2.00 X5355:2.66 "
                                     "X5365:3.00 E7330:2.40 E7340:2.40 X7350:2.93"),
    ("Intel(R) Xeon(R) CPU", 2, 2.6, "X3320:2.50 X3330:2.66 X3350:2.66 X3360:2.83 X3370:3.00 "
                                     "E5405:2.00 E5410:2.33 E5420:2.50 E5430:2.66 E5440:2.83 "
                                     "E5450:3.00 E5462:2.80 L5410:2.33 L5420:2.50 L5430:2.66 "
                                     "X5450:3.00 X5460:3.16 X5470:3.33 X5482:3.20 X5492:3.40 "
                                     "E7420:2.13 E7430:2.13 E7440:2.40"),
    ("Intel(R) Xeon(R) CPU", 2, 3.2, "E7450:2.40 X7460:2.66"),
]

# Nehalem and Westmere Xeons (fixed-field strings), in the Core desktop line as generation 1
XEON_NEHALEM = [
    (0.3, "W3503:2.40 W3505:2.53 E5502:1.87"),
    (1.0, "X3430:2.40 E5504:2.00 E5506:2.13 E5507:2.27 L5506:2.13 E5603:1.60 E5606:2.13 "
          "E5607:2.27"),
    (2.0, "W3520:2.67 W3530:2.80 W3540:2.93 W3550:3.07 W3565:3.20 W3570:3.20 W3580:3.33 "
          "X3440:2.53 X3450:2.67 X3460:2.80 X3470:2.93 X3480:3.07 L3426:1.87 E5520:2.27 "
          "E5530:2.40 E5540:2.53 X5550:2.67 X5560:2.80 X5570:2.93 L5520:2.27 L5530:2.40 "
          "E5620:2.40 E5630:2.53 E5640:2.67 X5647:2.93 X5667:3.07 X5672:3.20 X5677:3.47 "
          "X5687:3.60 L5630:2.13 E7520:1.87"),
    (2.6, "W3670:3.20 W3680:3.33 W3690:3.47 E5645:2.40 E5649:2.53 X5650:2.67 X5660:2.80 "
          "X5670:2.93 X5675:3.07 X5680:3.33 X5690:3.47 L5640:2.27 E7530:1.87 E7540:2.00 "
          "X7542:2.67"),
    (3.1, "X7550:2.00 X7560:2.27 E6510:1.73 E6540:2.00"),
]


def core2():
    out = []
    for prefix, gen, tier, models in CORE2:
        for model, clock in parse(models):
            name = fixed(prefix, model, clock + "GHz")
            pop = 2 if tier in (1.4, 1.6, 2.6) and not prefix.endswith("Xeon(R) CPU") else 1
            out.append(Proc(name, "intel-core2", gen, tier, model_number(model), pop))
    out.append(Proc(fixed("Intel(R) Core(TM)2 Quad CPU", "", "2.66GHz"), "intel-core2", 1, 2.6,
                    2.66, 0, "cpuid"))
    out.append(Proc(fixed("Intel(R) Core(TM)2 Quad CPU", "", "2.40GHz"), "intel-core2", 1, 2.6,
                    2.40, 0, "hardinfo"))
    for tier, models in XEON_NEHALEM:
        for model, clock in parse(models):
            out.append(Proc(fixed("Intel(R) Xeon(R) CPU", model, clock + "GHz"),
                            "intel-xeon", 1, tier, model_number(model), 1))
    for model, clock, tier in (("4807", "1.87", 2.6), ("4820", "2.00", 3.1),
                               ("4830", "2.13", 3.1), ("4850", "2.00", 3.5),
                               ("4860", "2.27", 3.5), ("4870", "2.40", 3.5)):
        out.append(Proc(f"Intel(R) Xeon(R) CPU E7- {model}  @ {clock}GHz", "intel-xeon",
                        1, tier, model_number(model), 0))
    return out


# --- Xeon E5/E7 and Xeon Scalable, W and D (intel-xeon) ----------------------------------

XEON = [
    # (generation, pattern, "model:clock:cores ...")
    (2, "Intel(R) Xeon(R) CPU {m} 0 @ {f}",
     "E5-1620:3.60:4 E5-1650:3.20:6 E5-1660:3.30:6 E5-2403:1.80:4 E5-2420:1.90:6 "
     "E5-2430:2.20:6 E5-2440:2.40:6 E5-2450:2.10:8 E5-2470:2.30:8 E5-2603:1.80:4 "
     "E5-2609:2.40:4 E5-2620:2.00:6 E5-2630:2.30:6 E5-2640:2.50:6 E5-2650:2.00:8 "
     "E5-2660:2.20:8 E5-2665:2.40:8 E5-2670:2.60:8 E5-2680:2.70:8 E5-2689:2.60:8 "
     "E5-2690:2.90:8 E5-4620:2.20:8 E5-4650:2.70:8"),
    (3, "Intel(R) Xeon(R) CPU {m} v2 @ {f}",
     "E5-1620:3.70:4 E5-1650:3.50:6 E5-1660:3.70:6 E5-2420:2.20:6 E5-2430:2.50:6 "
     "E5-2450:2.50:8 E5-2470:2.40:10 E5-2603:1.80:4 E5-2609:2.50:4 E5-2620:2.10:6 "
     "E5-2630:2.60:6 E5-2640:2.00:8 E5-2650:2.60:8 E5-2651:1.80:12 E5-2660:2.20:10 "
     "E5-2667:3.30:8 E5-2670:2.50:10 E5-2673:3.30:8 E5-2680:2.80:10 E5-2690:3.00:10 "
     "E5-2695:2.40:12 E5-2696:2.50:12 E5-2697:2.70:12 E7-4870:2.30:15 E7-4890:2.80:15 "
     "E7-8880:2.50:15"),
    (4, "Intel(R) Xeon(R) CPU {m} v3 @ {f}",
     "E5-1620:3.50:4 E5-1630:3.70:4 E5-1650:3.50:6 E5-1660:3.00:8 E5-1680:3.20:8 "
     "E5-2603:1.60:6 E5-2609:1.90:6 E5-2620:2.40:6 E5-2630:2.40:8 E5-2640:2.60:8 "
     "E5-2650:2.30:10 E5-2660:2.60:10 E5-2667:3.20:8 E5-2670:2.30:12 E5-2673:2.40:12 "
     "E5-2676:2.40:12 E5-2678:2.50:12 E5-2680:2.50:12 E5-2683:2.00:14 E5-2686:2.00:18 "
     "E5-2690:2.60:12 E5-2695:2.30:14 E5-2696:2.30:18 E5-2697:2.60:14 E5-2698:2.30:16 "
     "E5-2699:2.30:18 E7-8880:2.30:18 E7-8890:2.50:18"),
    (5, "Intel(R) Xeon(R) CPU {m} v4 @ {f}",
     "E5-1620:3.50:4 E5-1650:3.60:6 E5-1660:3.20:8 E5-1680:3.40:8 E5-2603:1.70:6 "
     "E5-2609:1.70:8 E5-2620:2.10:8 E5-2630:2.20:10 E5-2640:2.40:10 E5-2650:2.20:12 "
     "E5-2660:2.00:14 E5-2667:3.20:8 E5-2673:2.30:20 E5-2680:2.40:14 E5-2682:2.50:16 "
     "E5-2683:2.10:16 E5-2686:2.30:18 E5-2690:2.60:14 E5-2695:2.10:18 E5-2696:2.20:22 "
     "E5-2697:2.30:18 E5-2698:2.20:20 E5-2699:2.20:22 E7-8880:2.20:22 E7-8890:2.20:24"),
    (5, "Intel(R) Xeon(R) CPU {m} @ {f}",
     "D-1518:2.20:4 D-1520:2.20:4 D-1521:2.40:4 D-1528:1.90:6 D-1537:1.70:8 D-1540:2.00:8 "
     "D-1541:2.10:8 D-1548:2.00:8 D-1587:1.70:16"),
    (6, "Intel(R) Xeon(R) {m} CPU @ {f}",
     "Bronze 3104:1.70:6 Bronze 3106:1.70:8 Silver 4108:1.80:8 Silver 4109T:2.00:8 "
     "Silver 4110:2.10:8 Silver 4112:2.60:4 Silver 4114:2.20:10 Silver 4116:2.10:12 "
     "Gold 5115:2.40:10 Gold 5117:2.00:14 Gold 5118:2.30:12 Gold 5120:2.20:14 "
     "Gold 5122:3.60:4 Gold 6126:2.60:12 Gold 6128:3.40:6 Gold 6130:2.10:16 "
     "Gold 6132:2.60:14 Gold 6134:3.20:8 Gold 6136:3.00:12 Gold 6138:2.00:20 "
     "Gold 6140:2.30:18 Gold 6142:2.60:16 Gold 6144:3.50:8 Gold 6146:3.20:12 "
     "Gold 6148:2.40:20 Gold 6150:2.70:18 Gold 6151:3.00:18 Gold 6152:2.10:22 "
     "Gold 6154:3.00:18 Gold 6161:2.20:22 Platinum 8124M:3.00:18 Platinum 8151:3.40:12 "
     "Platinum 8160:2.10:24 Platinum 8163:2.50:24 Platinum 8168:2.70:24 "
     "Platinum 8170:2.10:26 Platinum 8175M:2.50:24 Platinum 8176:2.10:28 "
     "Platinum 8180:2.50:28 W-2102:2.90:4 W-2104:3.20:4 W-2123:3.60:4 W-2125:4.00:4 "
     "W-2133:3.60:6 W-2135:3.70:6 W-2145:3.70:8 W-2155:3.30:10 W-2175:2.50:14 "
     "W-2195:2.30:18 W-3175X:3.10:28 D-2123IT:2.20:4 D-2141I:2.20:8 D-2183IT:2.20:16"),
    (7, "Intel(R) Xeon(R) {m} CPU @ {f}",
     "Bronze 3204:1.90:6 Silver 4208:2.10:8 Silver 4210:2.20:10 Silver 4210R:2.40:10 "
     "Silver 4214:2.20:12 Silver 4214R:2.40:12 Silver 4215:2.50:8 Silver 4215R:3.20:8 "
     "Silver 4216:2.10:16 Gold 5215:2.50:10 Gold 5217:3.00:8 Gold 5218:2.30:16 "
     "Gold 5218R:2.10:20 Gold 5220:2.20:18 Gold 5220R:2.20:24 Gold 6226:2.70:12 "
     "Gold 6226R:2.90:16 Gold 6230:2.10:20 Gold 6230R:2.10:26 Gold 6234:3.30:8 "
     "Gold 6238:2.10:22 Gold 6238R:2.20:28 Gold 6240:2.60:18 Gold 6240R:2.40:24 "
     "Gold 6242:2.80:16 Gold 6242R:3.10:20 Gold 6244:3.60:8 Gold 6246R:3.40:16 "
     "Gold 6248:2.50:20 Gold 6248R:3.00:24 Gold 6252:2.10:24 Gold 6254:3.10:18 "
     "Gold 6258R:2.70:28 Platinum 8255C:2.50:24 Platinum 8259CL:2.50:24 "
     "Platinum 8260:2.40:24 Platinum 8268:2.90:24 Platinum 8269CY:2.50:26 "
     "Platinum 8270:2.70:26 Platinum 8272CL:2.60:26 Platinum 8275CL:3.00:24 "
     "Platinum 8276:2.20:28 Platinum 8280:2.70:28 W-2223:3.60:4 W-2225:4.10:4 "
     "W-2235:3.80:6 W-2245:3.90:8 W-2255:3.70:10 W-2265:3.50:12 W-2275:3.30:14 "
     "W-2295:3.00:18 W-3223:3.50:8 W-3225:3.70:8 W-3235:3.30:12 W-3245:3.20:16 "
     "W-3265:2.70:24 W-3275:2.50:28"),
    (8, "Intel(R) Xeon(R) {m} CPU @ {f}",
     "Silver 4309Y:2.80:8 Silver 4310:2.10:12 Silver 4314:2.40:16 Silver 4316:2.30:20 "
     "Gold 5315Y:3.20:8 Gold 5317:3.00:12 Gold 5318Y:2.10:24 Gold 5320:2.20:26 "
     "Gold 6326:2.90:16 Gold 6330:2.00:28 Gold 6334:3.60:8 Gold 6336Y:2.40:24 "
     "Gold 6338:2.00:32 Gold 6342:2.80:24 Gold 6346:3.10:16 Gold 6348:2.60:28 "
     "Gold 6354:3.00:18 Platinum 8352Y:2.20:32 Platinum 8358:2.60:32 "
     "Platinum 8360Y:2.40:36 Platinum 8368:2.40:38 Platinum 8375C:2.90:32 "
     "Platinum 8380:2.30:40 W-3335:3.40:16 W-3345:3.00:24 W-3375:2.50:38"),
    (9, "Intel(R) Xeon(R) {m}",
     "Bronze 3408U:0:8 Silver 4410Y:0:12 Silver 4416+:0:20 Gold 5415+:0:8 Gold 5416S:0:16 "
     "Gold 5418Y:0:24 Gold 5420+:0:28 Gold 6416H:0:18 Gold 6430:0:32 Gold 6438Y+:0:32 "
     "Gold 6442Y:0:24 Gold 6444Y:0:16 Gold 6448Y:0:32 Gold 6454S:0:32 Gold 6458Q:0:32 "
     "Platinum 8452Y:0:36 Platinum 8462Y+:0:32 Platinum 8468:0:48 Platinum 8470:0:52 "
     "Platinum 8480+:0:56 Platinum 8488C:0:48 Platinum 8490H:0:60 w3-2423:0:6 "
     "w3-2435:0:8 w5-2445:0:10 w5-2455X:0:12 w5-2465X:0:16 w7-2475X:0:20 w7-2495X:0:24 "
     "w5-3425:0:12 w5-3435X:0:16 w7-3445:0:20 w7-3455:0:24 w7-3465X:0:28 w9-3475X:0:36 "
     "w9-3495X:0:56"),
    (10, "INTEL(R) XEON(R) {m}",
     "SILVER 4509Y:0:8 SILVER 4510:0:12 SILVER 4514Y:0:16 GOLD 5512U:0:28 GOLD 5515+:0:8 "
     "GOLD 5520+:0:28 GOLD 6526Y:0:16 GOLD 6530:0:32 GOLD 6534:0:8 GOLD 6538Y+:0:32 "
     "GOLD 6542Y:0:24 GOLD 6544Y:0:16 GOLD 6548Y+:0:32 GOLD 6554S:0:36 PLATINUM 8558:0:48 "
     "PLATINUM 8562Y+:0:32 PLATINUM 8568Y+:0:48 PLATINUM 8570:0:56 PLATINUM 8580:0:60 "
     "PLATINUM 8592+:0:64"),
]


# Xeon parts without Hyper-Threading (one thread per core)
XEON_NO_HT = {"E5-2603", "E5-2609", "E5-2403", "Bronze 3104", "Bronze 3106", "Bronze 3204",
              "Bronze 3408U", "W-2102", "W-2104"}
# base clocks of the Xeon generations whose brand strings carry none (Intel's product
# specifications)
XEON_BASE = dict((k.replace("_", " "), float(v)) for k, v in (item.split(":") for item in (
    "Bronze_3408U:1.8 Silver_4410Y:2.0 Silver_4416+:2.0 Gold_5415+:2.9 Gold_5416S:2.0 "
    "Gold_5418Y:2.0 Gold_5420+:2.0 Gold_6416H:2.2 Gold_6430:2.1 Gold_6438Y+:2.0 "
    "Gold_6442Y:2.6 Gold_6444Y:3.6 Gold_6448Y:2.1 Gold_6454S:2.2 Gold_6458Q:3.1 "
    "Platinum_8452Y:2.0 Platinum_8462Y+:2.8 Platinum_8468:2.1 Platinum_8470:2.0 "
    "Platinum_8480+:2.0 Platinum_8488C:2.4 Platinum_8490H:1.9 w3-2423:2.1 w3-2435:3.1 "
    "w5-2445:3.1 w5-2455X:3.2 w5-2465X:3.1 w7-2475X:2.6 w7-2495X:2.5 w5-3425:3.2 "
    "w5-3435X:3.1 w7-3445:2.6 w7-3455:2.5 w7-3465X:2.5 w9-3475X:2.2 w9-3495X:1.9 "
    "SILVER_4509Y:2.6 SILVER_4510:2.4 SILVER_4514Y:2.0 GOLD_5512U:2.1 GOLD_5515+:3.2 "
    "GOLD_5520+:2.2 GOLD_6526Y:2.8 GOLD_6530:2.1 GOLD_6534:3.9 GOLD_6538Y+:2.2 "
    "GOLD_6542Y:2.9 GOLD_6544Y:3.6 GOLD_6548Y+:2.5 GOLD_6554S:2.2 PLATINUM_8558:2.1 "
    "PLATINUM_8562Y+:2.8 PLATINUM_8568Y+:2.3 PLATINUM_8570:2.1 PLATINUM_8580:2.0 "
    "PLATINUM_8592+:1.9").split()))


def xeon():
    out = []
    for gen, pattern, models in XEON:
        for model, clock, cores in _xeon_items(models):
            name = pattern.format(m=model, f=f"{clock}GHz")
            tier = math.log2(cores / 4)
            p = Proc(name, "intel-xeon", gen, tier, model_number(model),
                     1 if gen in (3, 4, 5) else 0)
            threads = cores if model in XEON_NO_HT else 2 * cores
            base = XEON_BASE[model] if gen >= 9 else float(clock)
            out.append(p.set(cores, threads, base, None, 0, "intel-older"))
    p = Proc("Intel(R) Xeon Phi(TM) CPU 7210 @ 1.30GHz", "intel-xeon", 5,
             math.log2(64 / 4) - 2.5, 7210, 0, "cpuid")
    out.append(p.set(64, 256, 1.3, None, 0, "intel-older"))
    return out


# cores of the older lines by the tier of their tables (Intel's specifications of each class)
CORE2_CORES = {0.7: 2, 1.0: 2, 1.3: 2, 1.4: 2, 1.6: 2, 1.9: 2, 2.6: 4, 2.9: 4, 3.2: 6}
NEHALEM_CORES = {0.3: (2, 2), 1.0: (4, 4), 2.0: (4, 8), 2.6: (6, 12), 3.1: (8, 16),
                 3.5: (10, 20)}
NEHALEM_EXCEPTIONS = {"X7542": (6, 6), "E6510": (4, 8), "E6540": (6, 12)}


def _fill(p):
    """Attributes of the parts of the tables before Nehalem and of the Nehalem Xeons."""
    clock = clock_in(p.name)
    model = p.name.split("@")[0].split()[-1] if "@" in p.name else ""
    if p.line == "intel-p6":
        desktop = "Pentium(R) III" in p.name or model in ("420", "430", "440", "450")
        return p.set(1, 1, clock, None, 1 if desktop else 0, "intel-older")
    if p.line == "intel-netburst":
        if p.tier == 2.0:
            cores, threads = 2, 2
        elif p.tier >= 1.3 or (p.tier == 1.0 and (p.gen == 2 or clock >= 3.06)):
            cores, threads = 1, 2  # Hyper-Threading
        else:
            cores, threads = 1, 1
        return p.set(cores, threads, clock, None, 1, "intel-older")
    if p.line == "intel-core2":
        cores = CORE2_CORES[p.tier]
        if "Xeon" in p.name:
            seg = 2
        elif model[:1] in ("T", "P", "L", "S") or p.tier in (1.3, 1.4):
            seg = 0
        else:
            seg = 1
        return p.set(cores, cores, clock, None, seg, "intel-older")
    if p.line == "intel-xeon" and p.gen == 1:
        cores, threads = NEHALEM_EXCEPTIONS.get(model, NEHALEM_CORES[p.tier])
        return p.set(cores, threads, clock, None, 0, "intel-older")
    raise GeneratorError(f"no attributes for {p.name!r}")


def _xeon_items(models):
    """"Gold 6148:2.40:20 W-2123:3.60:4" -> [("Gold 6148", "2.40", 20), ...]."""
    items, words = [], models.split(" ")
    pending = ""
    for word in words:
        if word.count(":") == 2:
            model, clock, cores = word.split(":")
            items.append(((pending + " " + model).strip(), clock, int(cores)))
            pending = ""
        else:
            pending = (pending + " " + word).strip()
    if pending:
        raise ValueError(pending)
    return items


def all_parts():
    out = value() + atom() + p6() + netburst() + core2() + xeon()
    for p in out:
        if p.cores is None:
            _fill(p)
    return out
