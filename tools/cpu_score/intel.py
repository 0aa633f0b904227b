# SPDX-License-Identifier: LGPL-2.1-or-later
"""Intel processors: brand strings by generation, with line, generation and tier.

Tiers (see model.py for the factors):
  Core desktop  i3 0, i5 1, i7 2, i9 3; T -0.6, S/E -0.3, C +0.15, K/KF/KS +0.25;
                Xeon E3/E/W-1200 by cores and threads; HEDT by core count
  Core mobile   i3 0, i5 1, i7 2, i9 3; Y -1.2, Core m -1.7..-1.1, M +0.3, G1 -0.2,
                G4 -0.1, G7 +0.05, NG7 +0.15,
                dual-core H +0.4, P +0.6, H35 +0.8, H/HQ/MQ/QM +1.6, HK +1.8, HX +2.6
"""

from .catalogue import Proc, fixed, ghz, model_number, parse

# --- Core i desktop -------------------------------------------------------------------

# base clocks of the desktop parts, by generation (Sandy Bridge = 2 ... Raptor Lake = 14)
DESKTOP = {
    2: "i3-2100:3.1 i3-2100T:2.5 i3-2102:3.1 i3-2105:3.1 i3-2120:3.3 i3-2120T:2.6 i3-2125:3.3 "
       "i3-2130:3.4 i5-2300:2.8 i5-2310:2.9 i5-2320:3.0 i5-2380P:3.1 i5-2390T:2.7 i5-2400:3.1 "
       "i5-2400S:2.5 i5-2405S:2.5 i5-2450P:3.2 i5-2500:3.3 i5-2500K:3.3 i5-2500S:2.7 "
       "i5-2500T:2.3 i5-2550K:3.4 i7-2600:3.4 i7-2600K:3.4 i7-2600S:2.8 i7-2700K:3.5",
    3: "i3-3210:3.2 i3-3220:3.3 i3-3220T:2.8 i3-3225:3.3 i3-3240:3.4 i3-3240T:2.9 i3-3245:3.4 "
       "i3-3250:3.5 i3-3250T:3.0 i5-3330:3.0 i5-3330S:2.7 i5-3335S:2.7 i5-3340:3.1 "
       "i5-3340S:2.8 i5-3350P:3.1 i5-3450:3.1 i5-3450S:2.8 i5-3470:3.2 i5-3470S:2.9 "
       "i5-3470T:2.9 i5-3475S:2.9 i5-3550:3.3 i5-3550S:3.0 i5-3570:3.4 i5-3570K:3.4 "
       "i5-3570S:3.1 i5-3570T:2.3 i7-3770:3.4 i7-3770K:3.5 i7-3770S:3.1 i7-3770T:2.5",
    4: "i3-4130:3.4 i3-4130T:2.9 i3-4150:3.5 i3-4160:3.6 i3-4160T:3.1 i3-4170:3.7 i3-4330:3.5 "
       "i3-4340:3.6 i3-4360:3.7 i3-4370:3.8 i5-4430:3.0 i5-4440:3.1 i5-4460:3.2 i5-4570:3.2 "
       "i5-4570S:2.9 i5-4570T:2.9 i5-4590:3.3 i5-4590S:3.0 i5-4590T:2.0 i5-4670:3.4 "
       "i5-4670K:3.4 i5-4690:3.5 i5-4690K:3.5 i5-4690S:3.2 i7-4765T:2.0 i7-4770:3.4 "
       "i7-4770K:3.5 i7-4770R:3.2 i7-4770S:3.1 i7-4771:3.5 i7-4790:3.6 i7-4790K:4.0 "
       "i7-4790S:3.2",
    5: "i5-5675C:3.1 i7-5775C:3.3",
    6: "i3-6100:3.7 i3-6100T:3.2 i3-6300:3.8 i3-6320:3.9 i5-6400:2.7 i5-6400T:2.2 i5-6500:3.2 "
       "i5-6500T:2.5 i5-6600:3.3 i5-6600K:3.5 i7-6700:3.4 i7-6700K:4.0 i7-6700T:2.8",
    7: "i3-7100:3.9 i3-7100T:3.4 i3-7300:4.0 i3-7350K:4.2 i5-7400:3.0 i5-7500:3.4 i5-7500T:2.7 "
       "i5-7600:3.5 i5-7600K:3.8 i7-7700:3.6 i7-7700K:4.2 i7-7700T:2.9",
    8: "i3-8100:3.6 i3-8100T:3.1 i3-8300:3.7 i3-8350K:4.0 i5-8400:2.8 i5-8400T:1.7 i5-8500:3.0 "
       "i5-8500T:2.1 i5-8600:3.1 i5-8600K:3.6 i7-8700:3.2 i7-8700K:3.7 i7-8700T:2.4 "
       "i7-8086K:4.0",
    9: "i3-9100:3.6 i3-9100F:3.6 i3-9100T:3.1 i3-9300:3.7 i3-9350K:4.0 i3-9350KF:4.0 "
       "i5-9400:2.9 i5-9400F:2.9 i5-9400T:1.8 i5-9500:3.0 i5-9500F:3.0 i5-9500T:2.2 "
       "i5-9600:3.1 i5-9600K:3.7 i5-9600KF:3.7 i7-9700:3.0 i7-9700E:2.6 i7-9700F:3.0 "
       "i7-9700K:3.6 i7-9700KF:3.6 i7-9700T:2.0 i9-9900:3.1 i9-9900K:3.6 i9-9900KF:3.6 "
       "i9-9900KS:4.0 i9-9900T:2.1",
    10: "i3-10100:3.6 i3-10100F:3.6 i3-10105:3.7 i3-10105F:3.7 i3-10300:3.7 i3-10320:3.8 "
        "i5-10400:2.9 i5-10400F:2.9 i5-10400T:2.0 i5-10500:3.1 i5-10500T:2.3 i5-10505:3.2 "
        "i5-10600:3.3 i5-10600K:4.1 i5-10600KF:4.1 i7-10700:2.9 i7-10700F:2.9 i7-10700K:3.8 "
        "i7-10700KF:3.8 i7-10700T:2.0 i9-10850K:3.6 i9-10900:2.8 i9-10900F:2.8 i9-10900K:3.7 "
        "i9-10900KF:3.7",
    11: "i5-11400:2.6 i5-11400F:2.6 i5-11500:2.7 i5-11600:2.8 i5-11600K:3.9 i5-11600KF:3.9 "
        "i7-11700:2.5 i7-11700F:2.5 i7-11700K:3.6 i7-11700KF:3.6 i9-11900:2.5 i9-11900F:2.5 "
        "i9-11900K:3.5 i9-11900KF:3.5",
    12: "i3-12100 i3-12100F i3-12300 i5-12400 i5-12400F i5-12490F i5-12500 i5-12500T i5-12600 "
        "i5-12600K i5-12600KF i7-12700 i7-12700F i7-12700K i7-12700KF i9-12900 i9-12900F "
        "i9-12900K i9-12900KF i9-12900KS",
    13: "i3-13100 i3-13100F i5-13400 i5-13400F i5-13490F i5-13500 i5-13600 i5-13600K "
        "i5-13600KF i7-13700 i7-13700F i7-13700K i7-13700KF i9-13900 i9-13900F i9-13900K "
        "i9-13900KF i9-13900KS",
    14: "i3-14100 i3-14100F i5-14400 i5-14400F i5-14490F i5-14500 i5-14600 i5-14600K "
        "i5-14600KF i7-14700 i7-14700F i7-14700K i7-14700KF i9-14900 i9-14900F i9-14900K "
        "i9-14900KF i9-14900KS",
}

# high-end desktop parts: generation, base clock, cores
HEDT = ("i7-3820:2:3.6:4 i7-3930K:2:3.2:6 i7-3960X:2:3.3:6 i7-3970X:2:3.5:6 i7-4820K:3:3.7:4 "
        "i7-4930K:3:3.4:6 i7-4960X:3:3.6:6 i7-5820K:4:3.3:6 i7-5930K:4:3.5:6 i7-5960X:4:3.0:8 "
        "i7-6800K:5:3.4:6 i7-6850K:5:3.6:6 i7-6900K:5:3.2:8 i7-6950X:5:3.0:10 "
        "i7-7740X:7:4.3:4 i7-7800X:7:3.5:6 i7-7820X:7:3.6:8 i9-7900X:7:3.3:10 i9-7920X:7:2.9:12 "
        "i9-7940X:7:3.1:14 i9-7960X:7:2.8:16 i9-7980XE:7:2.6:18 i7-9800X:9:3.8:8 "
        "i9-9820X:9:3.3:10 i9-9900X:9:3.5:10 i9-9920X:9:3.5:12 i9-9940X:9:3.3:14 "
        "i9-9960X:9:3.1:16 i9-9980XE:9:3.0:18 i9-10900X:10:3.7:10 i9-10920X:10:3.5:12 "
        "i9-10940X:10:3.3:14 i9-10980XE:10:3.0:18")

# maximum turbo clocks (GHz) of the Core i desktop parts (Intel's product specifications);
# a model that is not listed has no turbo (the Core i3 before the 9th generation)
DESKTOP_TURBO = dict(item.split(":") for item in (
    "i5-2300:3.1 i5-2310:3.2 i5-2320:3.3 i5-2380P:3.4 i5-2390T:3.5 i5-2400:3.4 i5-2400S:3.3 "
    "i5-2405S:3.3 i5-2450P:3.5 i5-2500:3.7 i5-2500K:3.7 i5-2500S:3.7 i5-2500T:3.3 "
    "i5-2550K:3.8 i7-2600:3.8 i7-2600K:3.8 i7-2600S:3.8 i7-2700K:3.9 "
    "i5-3330:3.2 i5-3330S:3.2 i5-3335S:3.2 i5-3340:3.3 i5-3340S:3.3 i5-3350P:3.3 "
    "i5-3450:3.5 i5-3450S:3.5 i5-3470:3.6 i5-3470S:3.6 i5-3470T:3.6 i5-3475S:3.6 "
    "i5-3550:3.7 i5-3550S:3.7 i5-3570:3.8 i5-3570K:3.8 i5-3570S:3.8 i5-3570T:3.3 "
    "i7-3770:3.9 i7-3770K:3.9 i7-3770S:3.9 i7-3770T:3.7 "
    "i5-4430:3.2 i5-4440:3.3 i5-4460:3.4 i5-4570:3.6 i5-4570S:3.6 i5-4570T:3.6 i5-4590:3.7 "
    "i5-4590S:3.7 i5-4590T:3.0 i5-4670:3.8 i5-4670K:3.8 i5-4690:3.9 i5-4690K:3.9 "
    "i5-4690S:3.9 i7-4765T:3.0 i7-4770:3.9 i7-4770K:3.9 i7-4770R:3.9 i7-4770S:3.9 "
    "i7-4771:3.9 i7-4790:4.0 i7-4790K:4.4 i7-4790S:4.0 i5-5675C:3.6 i7-5775C:3.7 "
    "i5-6400:3.3 i5-6400T:2.8 i5-6500:3.6 i5-6500T:3.1 i5-6600:3.9 i5-6600K:3.9 "
    "i7-6700:4.0 i7-6700K:4.2 i7-6700T:3.6 i5-7400:3.5 i5-7500:3.8 i5-7500T:3.3 "
    "i5-7600:4.1 i5-7600K:4.2 i7-7700:4.2 i7-7700K:4.5 i7-7700T:3.8 "
    "i5-8400:4.0 i5-8400T:3.3 i5-8500:4.1 i5-8500T:3.5 i5-8600:4.3 i5-8600K:4.3 "
    "i7-8700:4.6 i7-8700K:4.7 i7-8700T:4.0 i7-8086K:5.0 "
    "i3-9100:4.2 i3-9100F:4.2 i3-9100T:3.7 i3-9300:4.3 i3-9350K:4.6 i3-9350KF:4.6 "
    "i5-9400:4.1 i5-9400F:4.1 i5-9400T:3.4 i5-9500:4.4 i5-9500F:4.4 i5-9500T:3.7 "
    "i5-9600:4.6 i5-9600K:4.6 i5-9600KF:4.6 i7-9700:4.7 i7-9700E:4.4 i7-9700F:4.7 "
    "i7-9700K:4.9 i7-9700KF:4.9 i7-9700T:4.3 i9-9900:5.0 i9-9900K:5.0 i9-9900KF:5.0 "
    "i9-9900KS:5.0 i9-9900T:4.4 "
    "i3-10100:4.3 i3-10100F:4.3 i3-10105:4.4 i3-10105F:4.4 i3-10300:4.4 i3-10320:4.6 "
    "i5-10400:4.3 i5-10400F:4.3 i5-10400T:3.6 i5-10500:4.5 i5-10500T:3.8 i5-10505:4.6 "
    "i5-10600:4.8 i5-10600K:4.8 i5-10600KF:4.8 i7-10700:4.8 i7-10700F:4.8 i7-10700K:5.1 "
    "i7-10700KF:5.1 i7-10700T:4.5 i9-10850K:5.2 i9-10900:5.2 i9-10900F:5.2 i9-10900K:5.3 "
    "i9-10900KF:5.3 "
    "i5-11400:4.4 i5-11400F:4.4 i5-11500:4.6 i5-11600:4.8 i5-11600K:4.9 i5-11600KF:4.9 "
    "i7-11700:4.9 i7-11700F:4.9 i7-11700K:5.0 i7-11700KF:5.0 i9-11900:5.2 i9-11900F:5.2 "
    "i9-11900K:5.3 i9-11900KF:5.3 "
    "i5-650:3.46 i5-660:3.6 i5-661:3.6 i5-670:3.73 i5-680:3.86 i5-750:3.2 i5-760:3.33 "
    "i7-860:3.46 i7-870:3.6 i7-880:3.73 i7-920:2.93 i7-930:3.06 i7-940:3.2 i7-950:3.33 "
    "i7-960:3.46 i7-X_980:3.6 i7-X_990:3.73 "
    "i7-3820:3.8 i7-3930K:3.8 i7-3960X:3.9 i7-3970X:4.0 i7-4820K:3.9 i7-4930K:3.9 "
    "i7-4960X:4.0 i7-5820K:3.6 i7-5930K:3.7 i7-5960X:3.5 i7-6800K:3.6 i7-6850K:3.8 "
    "i7-6900K:3.7 i7-6950X:3.5 i7-7740X:4.5 i7-7800X:4.0 i7-7820X:4.3 i9-7900X:4.3 "
    "i9-7920X:4.3 i9-7940X:4.3 i9-7960X:4.2 i9-7980XE:4.2 i7-9800X:4.4 i9-9820X:4.1 "
    "i9-9900X:4.4 i9-9920X:4.4 i9-9940X:4.4 i9-9960X:4.4 i9-9980XE:4.4 i9-10900X:4.5 "
    "i9-10920X:4.6 i9-10940X:4.6 i9-10980XE:4.6").split())

# 12th to 14th generation and Core Ultra 200S desktop: cores, threads, base clock of the
# performance cores and maximum turbo clock (Intel's product specifications)
DESKTOP_HYBRID = dict((item.split(":")[0], tuple(item.split(":")[1:])) for item in (
    "i3-12100:4:8:3.3:4.3 i3-12100F:4:8:3.3:4.3 i3-12300:4:8:3.5:4.4 i5-12400:6:12:2.5:4.4 "
    "i5-12400F:6:12:2.5:4.4 i5-12490F:6:12:3.0:4.6 i5-12500:6:12:3.0:4.6 "
    "i5-12500T:6:12:2.0:4.4 i5-12600:6:12:3.3:4.8 i5-12600K:10:16:3.7:4.9 "
    "i5-12600KF:10:16:3.7:4.9 i7-12700:12:20:2.1:4.9 i7-12700F:12:20:2.1:4.9 "
    "i7-12700K:12:20:3.6:5.0 i7-12700KF:12:20:3.6:5.0 i9-12900:16:24:2.4:5.1 "
    "i9-12900F:16:24:2.4:5.1 i9-12900K:16:24:3.2:5.2 i9-12900KF:16:24:3.2:5.2 "
    "i9-12900KS:16:24:3.4:5.5 "
    "i3-13100:4:8:3.4:4.5 i3-13100F:4:8:3.4:4.5 i5-13400:10:16:2.5:4.6 "
    "i5-13400F:10:16:2.5:4.6 i5-13490F:10:16:2.5:4.8 i5-13500:14:20:2.5:4.8 "
    "i5-13600:14:20:2.7:5.0 i5-13600K:14:20:3.5:5.1 i5-13600KF:14:20:3.5:5.1 "
    "i7-13700:16:24:2.1:5.2 i7-13700F:16:24:2.1:5.2 i7-13700K:16:24:3.4:5.4 "
    "i7-13700KF:16:24:3.4:5.4 i9-13900:24:32:2.0:5.6 i9-13900F:24:32:2.0:5.6 "
    "i9-13900K:24:32:3.0:5.8 i9-13900KF:24:32:3.0:5.8 i9-13900KS:24:32:3.2:6.0 "
    "i3-14100:4:8:3.5:4.7 i3-14100F:4:8:3.5:4.7 i5-14400:10:16:2.5:4.7 "
    "i5-14400F:10:16:2.5:4.7 i5-14490F:10:16:2.8:4.9 i5-14500:14:20:2.6:5.0 "
    "i5-14600:14:20:2.7:5.2 i5-14600K:14:20:3.5:5.3 i5-14600KF:14:20:3.5:5.3 "
    "i7-14700:20:28:2.1:5.4 i7-14700F:20:28:2.1:5.4 i7-14700K:20:28:3.4:5.6 "
    "i7-14700KF:20:28:3.4:5.6 i9-14900:24:32:2.0:5.8 i9-14900F:24:32:2.0:5.8 "
    "i9-14900K:24:32:3.2:6.0 i9-14900KF:24:32:3.2:6.0 i9-14900KS:24:32:3.2:6.2 "
    "Ultra_5_245:14:14:3.5:5.1 Ultra_5_245K:14:14:4.2:5.2 Ultra_5_245KF:14:14:4.2:5.2 "
    "Ultra_7_265:20:20:2.4:5.3 Ultra_7_265K:20:20:3.9:5.5 Ultra_7_265KF:20:20:3.9:5.5 "
    "Ultra_9_285:24:24:2.5:5.6 Ultra_9_285K:24:24:3.7:5.7").split())

# desktop segments (power classes): T 35 W, S 65 W low-power, the regular parts, the unlocked
# K/KF/KS/X parts, the high-end desktop platform
DESKTOP_SEG = {"T": 7.0, "S": 7.5, "": 8.0, "K": 9.0, "HEDT": 10.0}


def _desktop_cores(gen, model):
    """Cores and threads of a Core i desktop part of generations 1 to 11 (Intel's
    specifications of each generation's brand levels)."""
    brand = model[:2]
    number = model.split("-")[1]
    if gen == 1:
        if brand == "i3" or number.startswith("6"):
            return 2, 4  # Clarkdale
        if brand == "i5":
            return 4, 4
        return (6, 12) if number.startswith("X") else (4, 8)
    if gen <= 7:
        if brand == "i3":
            return 2, 4
        if brand == "i5":
            return (2, 4) if number in ("2390T", "3470T", "4570T") else (4, 4)
        return 4, 8
    table = {8: {"i3": (4, 4), "i5": (6, 6), "i7": (6, 12)},
             9: {"i3": (4, 4), "i5": (6, 6), "i7": (8, 8), "i9": (8, 16)},
             10: {"i3": (4, 8), "i5": (6, 12), "i7": (8, 16), "i9": (10, 20)},
             11: {"i5": (6, 12), "i7": (8, 16), "i9": (8, 16)}}
    return table[gen][brand]


def _desktop_seg(model):
    tail = model.split("-")[-1].split(" ")[-1].lstrip("0123456789")
    if tail in ("K", "KF", "KS", "X", "XE") or model.startswith("i7-X"):
        return DESKTOP_SEG["K"]
    if tail == "T":
        return DESKTOP_SEG["T"]
    if tail == "S":
        return DESKTOP_SEG["S"]
    return DESKTOP_SEG[""]


def _brand_tier(model):
    return {"i3": 0.0, "i5": 1.0, "i7": 2.0, "i9": 3.0}[model[:2]]


def _desktop_suffix(model):
    tail = model.split("-")[1].lstrip("0123456789")
    if tail in ("K", "KF", "KS"):
        return 0.25
    if tail == "T":
        return -0.6
    if tail in ("S", "E"):
        return -0.3
    if tail == "C":
        return 0.15
    return 0.0


def _pop_desktop(gen, model):
    if 4 <= gen <= 12 and model[:2] in ("i5", "i7") and not model.endswith("T"):
        return 3
    if 3 <= gen <= 13:
        return 2
    return 1


def core_desktop():
    out = []
    for gen, models in DESKTOP.items():
        for model, clock in parse(models):
            if gen <= 10:
                name = f"Intel(R) Core(TM) {model} CPU @ {ghz(clock)}"
            elif gen == 11:
                name = f"11th Gen Intel(R) Core(TM) {model} @ {ghz(clock)}"
            else:
                name = f"{gen}th Gen Intel(R) Core(TM) {model}"
            tier = _brand_tier(model) + _desktop_suffix(model)
            p = Proc(name, "intel-core-desktop", gen, tier, model_number(model),
                     _pop_desktop(gen, model))
            if gen >= 12:
                cores, threads, base, boost = DESKTOP_HYBRID[model]
                p.set(cores, threads, base, boost, _desktop_seg(model), "intel")
            else:
                cores, threads = _desktop_cores(gen, model)
                p.set(cores, threads, clock, DESKTOP_TURBO.get(model, clock), _desktop_seg(model),
                      "intel")
            out.append(p)
    for item in HEDT.split():
        model, gen, clock, cores = item.split(":")
        cores = int(cores)
        tier = {4: 2.3, 6: 2.6, 8: 3.1, 10: 3.5, 12: 3.8, 14: 4.1, 16: 4.3, 18: 4.5}[cores]
        name = f"Intel(R) Core(TM) {model} CPU @ {ghz(clock)}"
        p = Proc(name, "intel-core-desktop", int(gen), tier, model_number(model), 1)
        out.append(p.set(cores, 2 * cores, clock, DESKTOP_TURBO[model], DESKTOP_SEG["HEDT"],
                         "intel"))
    # Core Ultra 200S (gen 15 of the desktop line)
    for model, tier in (("Ultra 5 245", 1.05),
                        ("Ultra 5 245K", 1.25), ("Ultra 5 245KF", 1.25), ("Ultra 7 265", 2.0),
                        ("Ultra 7 265K", 2.25), ("Ultra 7 265KF", 2.25), ("Ultra 9 285", 3.0),
                        ("Ultra 9 285K", 3.25)):
        p = Proc(f"Intel(R) Core(TM) {model}", "intel-core-desktop", 15, tier,
                 model_number(model), 1)
        cores, threads, base, boost = DESKTOP_HYBRID[model.replace(" ", "_")]
        seg = DESKTOP_SEG["K"] if model.endswith(("K", "KF")) else DESKTOP_SEG[""]
        out.append(p.set(cores, threads, base, boost, seg, "intel"))
    # first generation (Nehalem, Westmere): fixed-field brand strings
    gen1 = ("i3:530:2.93 i3:540:3.07 i3:550:3.20 i3:560:3.33 i5:650:3.20 i5:660:3.33 "
            "i5:661:3.33 i5:670:3.47 i5:680:3.60 i5:750:2.67 i5:760:2.80 i7:860:2.80 "
            "i7:870:2.93 i7:880:3.07 i7:920:2.67 i7:930:2.80 i7:940:2.93 i7:950:3.07 "
            "i7:960:3.20 i7:X 980:3.33 i7:X 990:3.47")
    for brand, model, clock in (x.split(":") for x in _split_keep(gen1)):
        tier = _brand_tier(brand) + (0.6 if model.startswith("X") else 0.0)
        if brand == "i5" and model.startswith("6"):
            tier = 0.6  # Clarkdale i5: two cores with Hyper-Threading
        if brand == "i7" and model.startswith("X"):
            tier = 2.6  # six cores
        name = fixed(f"Intel(R) Core(TM) {brand} CPU", model, clock + "GHz")
        key = f"{brand}-{model.replace(' ', '_')}"
        cores, threads = _desktop_cores(1, f"{brand}-{model}")
        seg = DESKTOP_SEG["K"] if model.startswith("X") else DESKTOP_SEG[""]
        p = Proc(name, "intel-core-desktop", 1, tier, model_number(model), 1)
        out.append(p.set(cores, threads, clock, DESKTOP_TURBO.get(key, clock), seg, "intel"))
    return out


def _split_keep(models):
    """Splits "a:b:c a:X 9:c" on spaces that start a new "iN:" item."""
    items, cur = [], ""
    for word in models.split(" "):
        if word[:1] == "i" and word[1:2].isdigit() and ":" in word and cur:
            items.append(cur)
            cur = word
        else:
            cur = f"{cur} {word}" if cur else word
    items.append(cur)
    return items


# --- Xeon E3 / E-2000 / W-1200 (folded into the desktop line) ---------------------------

XEON_E3 = {
    # generation: (suffix, "model:clock:tier ...")
    2: ("", "E3-1220L:2.2:0.4 E3-1260L:2.4:1.5 E3-1265L:2.4:1.5 E3-1220:3.1:1.0 "
            "E3-1225:3.1:1.0 E3-1230:3.2:2.0 E3-1235:3.2:2.0 E3-1240:3.3:2.0 E3-1245:3.3:2.0 "
            "E3-1270:3.4:2.0 E3-1275:3.4:2.0 E3-1280:3.5:2.0 E3-1290:3.6:2.0"),
    3: (" V2", "E3-1220L:2.3:0.4 E3-1265L:2.5:1.5 E3-1220:3.1:1.0 E3-1225:3.2:1.0 "
               "E3-1230:3.3:2.0 E3-1240:3.4:2.0 E3-1245:3.4:2.0 E3-1270:3.5:2.0 "
               "E3-1275:3.5:2.0 E3-1280:3.6:2.0 E3-1290:3.7:2.0"),
    4: (" v3", "E3-1220:3.1:1.0 E3-1225:3.2:1.0 E3-1230:3.3:2.0 E3-1231:3.4:2.0 "
               "E3-1240:3.4:2.0 E3-1241:3.5:2.0 E3-1245:3.4:2.0 E3-1246:3.5:2.0 "
               "E3-1270:3.5:2.0 E3-1271:3.6:2.0 E3-1275:3.5:2.0 E3-1276:3.6:2.0 "
               "E3-1280:3.6:2.0 E3-1281:3.7:2.0"),
    6: (" v5", "E3-1220:3.0:1.0 E3-1225:3.3:1.0 E3-1230:3.4:2.0 E3-1240:3.5:2.0 "
               "E3-1245:3.5:2.0 E3-1270:3.6:2.0 E3-1275:3.6:2.0 E3-1280:3.7:2.0"),
    7: (" v6", "E3-1220:3.0:1.0 E3-1225:3.3:1.0 E3-1230:3.5:2.0 E3-1240:3.7:2.0 "
               "E3-1245:3.7:2.0 E3-1270:3.8:2.0 E3-1275:3.8:2.0 E3-1280:3.9:2.0"),
    8: ("", "E-2124:3.3:1.0 E-2124G:3.4:1.0 E-2126G:3.3:1.8 E-2134:3.5:2.0 E-2136:3.3:2.5 "
            "E-2144G:3.6:2.0 E-2146G:3.5:2.5 E-2174G:3.8:2.0 E-2176G:3.7:2.5 E-2186G:3.8:2.5"),
    9: ("", "E-2224:3.4:1.0 E-2224G:3.5:1.0 E-2226G:3.4:1.8 E-2234:3.6:2.0 E-2236:3.4:2.5 "
            "E-2244G:3.8:2.0 E-2246G:3.6:2.5 E-2274G:4.0:2.0 E-2276G:3.8:2.5 E-2278G:3.4:3.25 "
            "E-2286G:4.0:2.5 E-2288G:3.7:3.25"),
    10: ("", "W-1250:3.3:2.5 W-1250P:4.1:2.6 W-1270:3.4:3.0 W-1270P:3.8:3.1 W-1290:3.2:3.3 "
             "W-1290P:3.7:3.45 W-1290T:1.9:2.7"),
    11: ("", "E-2314:2.8:1.0 E-2324G:3.1:1.0 E-2334:3.4:2.0 E-2336:2.9:2.5 E-2356G:3.2:2.5 "
             "E-2374G:3.7:2.0 E-2378G:2.8:3.25 E-2386G:3.5:2.5 E-2388G:3.2:3.25"),
}


def xeon_e3():
    out = []
    for gen, (suffix, models) in XEON_E3.items():
        for item in models.split():
            model, clock, tier = item.split(":")
            if gen == 2:
                name = f"Intel(R) Xeon(R) CPU {model.replace('-', '')} @ {ghz(clock)}"
            elif gen <= 7:
                name = f"Intel(R) Xeon(R) CPU {model}{suffix} @ {ghz(clock)}"
            else:
                name = f"Intel(R) Xeon(R) {model} CPU @ {ghz(clock)}"
            p = Proc(name, "intel-xeon-e3", gen, float(tier), model_number(model),
                     2 if gen in (2, 3, 4) else 1)
            cores, threads = XEON_E3_CORES[float(tier)]
            out.append(p.set(cores, threads, clock, None, 0, "intel"))
    return out


# cores and threads of the Xeon E3 / E / W-1200 classes of the table above (Intel's product
# specifications: the class is the catalogue's tier)
XEON_E3_CORES = {0.4: (2, 4), 1.0: (4, 4), 1.5: (4, 8), 1.8: (6, 6), 2.0: (4, 8),
                 2.5: (6, 12), 2.6: (6, 12), 2.7: (10, 20), 3.0: (8, 16), 3.1: (8, 16),
                 3.25: (8, 16), 3.3: (10, 20), 3.45: (10, 20)}


# --- Core i mobile --------------------------------------------------------------------

MOBILE = {
    2: "i3-2310M:2.1 i3-2330M:2.2 i3-2350M:2.3 i3-2370M:2.4 i3-2367M:1.4 i3-2377M:1.5 "
       "i5-2410M:2.3 i5-2430M:2.4 i5-2450M:2.5 i5-2467M:1.6 i5-2520M:2.5 i5-2540M:2.6 "
       "i5-2557M:1.7 i7-2620M:2.7 i7-2640M:2.8 i7-2677M:1.8 i7-2630QM:2.0 i7-2670QM:2.2 "
       "i7-2720QM:2.2 i7-2760QM:2.4 i7-2820QM:2.3 i7-2860QM:2.5",
    3: "i3-3110M:2.4 i3-3120M:2.5 i3-3130M:2.6 i3-3217U:1.8 i3-3227U:1.9 i5-3210M:2.5 "
       "i5-3230M:2.6 i5-3317U:1.7 i5-3320M:2.6 i5-3337U:1.8 i5-3340M:2.7 i5-3360M:2.8 "
       "i5-3380M:2.9 i7-3517U:1.9 i7-3520M:2.9 i7-3537U:2.0 i7-3540M:3.0 i7-3610QM:2.3 "
       "i7-3612QM:2.1 i7-3630QM:2.4 i7-3632QM:2.2 i7-3635QM:2.4 i7-3720QM:2.6 i7-3740QM:2.7 "
       "i7-3820QM:2.7 i7-3840QM:2.8",
    4: "i3-4000M:2.4 i3-4005U:1.7 i3-4010U:1.7 i3-4025U:1.9 i3-4030U:1.9 i3-4100M:2.5 "
       "i3-4110M:2.6 i3-4120U:2.0 i5-4200H:2.8 i5-4200M:2.5 i5-4200U:1.6 i5-4210H:2.9 "
       "i5-4210M:2.6 i5-4210U:1.7 i5-4250U:1.3 i5-4258U:2.4 i5-4300M:2.6 i5-4300U:1.9 "
       "i5-4310M:2.7 i5-4310U:2.0 i5-4340M:2.9 i7-4500U:1.8 i7-4510U:2.0 i7-4558U:2.8 "
       "i7-4600M:2.9 i7-4600U:2.1 i7-4610M:3.0 i7-4650U:1.7 i7-4700HQ:2.4 i7-4700MQ:2.4 "
       "i7-4702HQ:2.2 i7-4702MQ:2.2 i7-4710HQ:2.5 i7-4710MQ:2.5 i7-4712HQ:2.3 "
       "i7-4720HQ:2.6 i7-4750HQ:2.0 i7-4770HQ:2.2 i7-4800MQ:2.7 i7-4810MQ:2.8 "
       "i7-4870HQ:2.5 i7-4900MQ:2.8 i7-4980HQ:2.8",
    5: "i3-5005U:2.0 i3-5010U:2.1 i3-5015U:2.1 i3-5020U:2.2 i5-5200U:2.2 i5-5250U:1.6 "
       "i5-5257U:2.7 i5-5287U:2.9 i5-5300U:2.3 i5-5350U:1.8 i7-5500U:2.4 i7-5557U:3.1 "
       "i7-5600U:2.6 i7-5650U:2.2 i7-5700HQ:2.7 i7-5850HQ:2.7 i7-5950HQ:2.9",
    6: "i3-6006U:2.0 i3-6100H:2.7 i3-6100U:2.3 i3-6157U:2.4 i5-6198DU:2.3 i5-6200U:2.3 "
       "i5-6260U:1.8 i5-6267U:2.9 i5-6287U:3.1 i5-6300HQ:2.3 i5-6300U:2.4 i5-6360U:2.0 "
       "i5-6440HQ:2.6 i7-6500U:2.5 i7-6560U:2.2 i7-6567U:3.3 i7-6600U:2.6 i7-6650U:2.2 "
       "i7-6700HQ:2.6 i7-6770HQ:2.6 i7-6820HK:2.7 i7-6820HQ:2.7 i7-6920HQ:2.9",
    7: "i3-7020U:2.3 i3-7100H:3.0 i3-7100U:2.4 i3-7130U:2.7 i3-7167U:2.8 i5-7200U:2.5 "
       "i5-7260U:2.2 i5-7267U:3.1 i5-7287U:3.3 i5-7300HQ:2.5 i5-7300U:2.6 i5-7360U:2.3 "
       "i5-7440HQ:2.8 i7-7500U:2.7 i7-7560U:2.4 i7-7567U:3.5 i7-7600U:2.8 i7-7660U:2.5 "
       "i7-7700HQ:2.8 i7-7820HK:2.9 i7-7820HQ:2.9 i7-7920HQ:3.1",
    8: "i3-8130U:2.2 i3-8145U:2.1 i5-8250U:1.6 i5-8265U:1.6 i5-8350U:1.7 i5-8365U:1.6 "
       "i5-8257U:1.4 i5-8259U:2.3 i5-8269U:2.6 i5-8279U:2.4 i5-8300H:2.3 i5-8400H:2.5 "
       "i7-8550U:1.8 i7-8565U:1.8 i7-8650U:1.9 i7-8665U:1.9 i7-8557U:1.7 i7-8559U:2.7 "
       "i7-8569U:2.8 i7-8705G:3.1 i7-8706G:3.1 i7-8709G:3.1 i7-8750H:2.2 i7-8850H:2.6 "
       "i9-8950HK:2.9",
    9: "i5-9300H:2.4 i5-9300HF:2.4 i5-9400H:2.5 i7-9750H:2.6 i7-9750HF:2.6 i7-9850H:2.6 "
       "i9-9880H:2.3 i9-9980HK:2.4",
    10: "i3-10110U:2.1 i5-10210U:1.6 i5-10310U:1.7 i7-10510U:1.8 i7-10610U:1.8 "
        "i7-10710U:1.1 i7-10810U:1.1 i3-1005G1:1.2 i5-1035G1:1.0 i5-1035G4:1.1 i5-1035G7:1.2 "
        "i7-1065G7:1.3 i5-1038NG7:2.0 i7-1068NG7:2.3 i5-10300H:2.5 i5-10400H:2.6 "
        "i5-10500H:2.5 i7-10750H:2.6 i7-10850H:2.7 i7-10870H:2.2 i7-10875H:2.3 "
        "i9-10885H:2.4 i9-10980HK:2.4",
    11: "i3-1115G4:3.0 i3-1125G4:2.0 i5-1135G7:2.4 i5-1145G7:2.6 i5-1155G7:2.5 "
        "i7-1165G7:2.8 i7-1185G7:3.0 i7-1195G7:2.9 i5-11300H:3.1 i5-11320H:3.2 "
        "i7-11370H:3.3 i7-11375H:3.3 i7-11390H:3.4 i5-11260H:2.6 i5-11400H:2.7 "
        "i5-11500H:2.9 i7-11600H:2.9 i7-11800H:2.3 i7-11850H:2.5 i9-11900H:2.5 "
        "i9-11950H:2.6 i9-11980HK:2.6",
    12: "i3-1215U i5-1235U i5-1245U i7-1255U i7-1265U i3-1220P i5-1240P i5-1250P i7-1260P "
        "i7-1270P i7-1280P i5-12450H i5-12500H i7-12650H i7-12700H i7-12800H i9-12900H "
        "i9-12900HK i7-12800HX i9-12900HX i9-12950HX",
    13: "i3-1315U i5-1335U i5-1345U i7-1355U i7-1365U i5-1340P i7-1360P i5-13420H i5-13500H "
        "i7-13620H i7-13700H i7-13800H i9-13900H i9-13900HK i5-13450HX i7-13650HX "
        "i7-13700HX i9-13900HX i9-13950HX i9-13980HX",
    14: "i5-14450HX i7-14650HX i7-14700HX i9-14900HX",
}


# maximum turbo clocks (GHz) of the Core i mobile parts of generations 1 to 11 (Intel's
# product specifications); the Core i3 before the 8th generation have none
MOBILE_TURBO = dict(item.split(":") for item in (
    "i5-2410M:2.9 i5-2430M:3.0 i5-2450M:3.1 i5-2467M:2.3 i5-2520M:3.2 i5-2540M:3.3 "
    "i5-2557M:2.7 i7-2620M:3.4 i7-2640M:3.5 i7-2677M:2.9 i7-2630QM:2.9 i7-2670QM:3.1 "
    "i7-2720QM:3.3 i7-2760QM:3.5 i7-2820QM:3.4 i7-2860QM:3.6 "
    "i5-3210M:3.1 i5-3230M:3.2 i5-3317U:2.6 i5-3320M:3.3 i5-3337U:2.7 i5-3340M:3.4 "
    "i5-3360M:3.5 i5-3380M:3.6 i7-3517U:3.0 i7-3520M:3.6 i7-3537U:3.1 i7-3540M:3.7 "
    "i7-3610QM:3.3 i7-3612QM:3.1 i7-3630QM:3.4 i7-3632QM:3.2 i7-3635QM:3.4 i7-3720QM:3.6 "
    "i7-3740QM:3.7 i7-3820QM:3.7 i7-3840QM:3.8 "
    "i5-4200H:3.4 i5-4200M:3.1 i5-4200U:2.6 i5-4210H:3.5 i5-4210M:3.2 i5-4210U:2.7 "
    "i5-4250U:2.6 i5-4258U:2.9 i5-4300M:3.3 i5-4300U:2.9 i5-4310M:3.4 i5-4310U:3.0 "
    "i5-4340M:3.6 i7-4500U:3.0 i7-4510U:3.1 i7-4558U:3.3 i7-4600M:3.6 i7-4600U:3.3 "
    "i7-4610M:3.7 i7-4650U:3.3 i7-4700HQ:3.4 i7-4700MQ:3.4 i7-4702HQ:3.2 i7-4702MQ:3.2 "
    "i7-4710HQ:3.5 i7-4710MQ:3.5 i7-4712HQ:3.3 i7-4720HQ:3.6 i7-4750HQ:3.2 i7-4770HQ:3.4 "
    "i7-4800MQ:3.7 i7-4810MQ:3.8 i7-4870HQ:3.7 i7-4900MQ:3.8 i7-4980HQ:4.0 "
    "i5-5200U:2.7 i5-5250U:2.7 i5-5257U:3.1 i5-5287U:3.3 i5-5300U:2.9 i5-5350U:2.9 "
    "i7-5500U:3.0 i7-5557U:3.4 i7-5600U:3.2 i7-5650U:3.1 i7-5700HQ:3.5 i7-5850HQ:3.6 "
    "i7-5950HQ:3.8 "
    "i5-6198DU:2.8 i5-6200U:2.8 i5-6260U:2.9 i5-6267U:3.3 i5-6287U:3.5 i5-6300HQ:3.2 "
    "i5-6300U:3.0 i5-6360U:3.1 i5-6440HQ:3.5 i7-6500U:3.1 i7-6560U:3.2 i7-6567U:3.6 "
    "i7-6600U:3.4 i7-6650U:3.4 i7-6700HQ:3.5 i7-6770HQ:3.5 i7-6820HK:3.6 i7-6820HQ:3.6 "
    "i7-6920HQ:3.8 "
    "i5-7200U:3.1 i5-7260U:3.4 i5-7267U:3.5 i5-7287U:3.7 i5-7300HQ:3.5 i5-7300U:3.5 "
    "i5-7360U:3.6 i5-7440HQ:3.8 i7-7500U:3.5 i7-7560U:3.8 i7-7567U:4.0 i7-7600U:3.9 "
    "i7-7660U:4.0 i7-7700HQ:3.8 i7-7820HK:3.9 i7-7820HQ:3.9 i7-7920HQ:4.1 "
    "i3-8130U:3.4 i3-8145U:3.9 i5-8250U:3.4 i5-8265U:3.9 i5-8350U:3.6 i5-8365U:4.1 "
    "i5-8257U:3.9 i5-8259U:3.8 i5-8269U:4.2 i5-8279U:4.1 i5-8300H:4.0 i5-8400H:4.2 "
    "i7-8550U:4.0 i7-8565U:4.6 i7-8650U:4.2 i7-8665U:4.8 i7-8557U:4.5 i7-8559U:4.5 "
    "i7-8569U:4.7 i7-8705G:4.1 i7-8706G:4.1 i7-8709G:4.1 i7-8750H:4.1 i7-8850H:4.3 "
    "i9-8950HK:4.8 i5-9300H:4.1 i5-9300HF:4.1 i5-9400H:4.3 i7-9750H:4.5 i7-9750HF:4.5 "
    "i7-9850H:4.6 i9-9880H:4.8 i9-9980HK:5.0 "
    "i3-10110U:4.1 i5-10210U:4.2 i5-10310U:4.4 i7-10510U:4.9 i7-10610U:4.9 i7-10710U:4.7 "
    "i7-10810U:4.9 i3-1005G1:3.4 i5-1035G1:3.6 i5-1035G4:3.7 i5-1035G7:3.7 i7-1065G7:3.9 "
    "i5-1038NG7:3.8 i7-1068NG7:4.1 i5-10300H:4.5 i5-10400H:4.6 i5-10500H:4.5 "
    "i7-10750H:5.0 i7-10850H:5.1 i7-10870H:5.0 i7-10875H:5.1 i9-10885H:5.3 i9-10980HK:5.3 "
    "i3-1115G4:4.1 i3-1125G4:3.7 i5-1135G7:4.2 i5-1145G7:4.4 i5-1155G7:4.5 i7-1165G7:4.7 "
    "i7-1185G7:4.8 i7-1195G7:5.0 i5-11300H:4.4 i5-11320H:4.5 i7-11370H:4.8 i7-11375H:5.0 "
    "i7-11390H:5.0 i5-11260H:4.4 i5-11400H:4.5 i5-11500H:4.6 i7-11600H:4.6 i7-11800H:4.6 "
    "i7-11850H:4.8 i9-11900H:4.9 i9-11950H:5.0 i9-11980HK:5.0 "
    "i5-M_430:2.53 i5-M_450:2.66 i5-M_460:2.8 i5-M_480:2.93 i5-M_520:2.93 i5-M_540:3.07 "
    "i5-M_560:3.2 i7-M_620:3.33 i7-M_640:3.46 i7-Q_720:2.8 i7-Q_740:2.93 i7-Q_820:3.06 "
    "i7-Q_840:3.2").split())

# 12th to 14th generation and Core Ultra mobile: cores, threads, base clock of the
# performance cores, maximum turbo clock (Intel's product specifications)
MOBILE_HYBRID = dict((item.split(":")[0], tuple(item.split(":")[1:])) for item in (
    "i3-1215U:6:8:1.2:4.4 i5-1235U:10:12:1.3:4.4 i5-1245U:10:12:1.6:4.4 "
    "i7-1255U:10:12:1.7:4.7 i7-1265U:10:12:1.8:4.8 i3-1220P:10:12:1.5:4.4 "
    "i5-1240P:12:16:1.7:4.4 i5-1250P:12:16:1.7:4.4 i7-1260P:12:16:2.1:4.7 "
    "i7-1270P:12:16:2.2:4.8 i7-1280P:14:20:1.8:4.8 i5-12450H:8:12:2.0:4.4 "
    "i5-12500H:12:16:2.5:4.5 i7-12650H:10:16:2.3:4.7 i7-12700H:14:20:2.3:4.7 "
    "i7-12800H:14:20:2.4:4.8 i9-12900H:14:20:2.5:5.0 i9-12900HK:14:20:2.5:5.0 "
    "i7-12800HX:16:24:2.0:4.8 i9-12900HX:16:24:2.3:5.0 i9-12950HX:16:24:2.3:5.0 "
    "i3-1315U:6:8:1.2:4.5 i5-1335U:10:12:1.3:4.6 i5-1345U:10:12:1.6:4.7 "
    "i7-1355U:10:12:1.7:5.0 i7-1365U:10:12:1.8:5.2 i5-1340P:12:16:1.9:4.6 "
    "i7-1360P:12:16:2.2:5.0 i5-13420H:8:12:2.1:4.6 i5-13500H:12:16:2.6:4.7 "
    "i7-13620H:10:16:2.4:4.9 i7-13700H:14:20:2.4:5.0 i7-13800H:14:20:2.5:5.2 "
    "i9-13900H:14:20:2.6:5.4 i9-13900HK:14:20:2.6:5.4 i5-13450HX:10:16:2.4:4.6 "
    "i7-13650HX:14:20:2.6:4.9 i7-13700HX:16:24:2.1:5.0 i9-13900HX:24:32:2.2:5.4 "
    "i9-13950HX:24:32:2.2:5.5 i9-13980HX:24:32:2.2:5.6 i5-14450HX:10:16:2.4:4.8 "
    "i7-14650HX:16:24:2.2:5.2 i7-14700HX:20:28:2.1:5.5 i9-14900HX:24:32:2.2:5.8 "
    "Ultra_5_125U:12:14:1.3:4.3 Ultra_5_134U:12:14:0.7:4.4 Ultra_5_135U:12:14:1.6:4.4 "
    "Ultra_7_155U:12:14:1.7:4.8 Ultra_7_165U:12:14:1.7:4.9 Ultra_5_125H:14:18:1.2:4.5 "
    "Ultra_5_135H:14:18:1.7:4.6 Ultra_7_155H:16:22:1.4:4.8 Ultra_7_165H:16:22:1.4:5.0 "
    "Ultra_9_185H:16:22:2.3:5.1 Ultra_5_226V:8:8:2.1:4.5 Ultra_5_228V:8:8:2.1:4.5 "
    "Ultra_7_256V:8:8:2.2:4.8 Ultra_7_258V:8:8:2.2:4.8 Ultra_7_268V:8:8:2.2:5.0 "
    "Ultra_9_288V:8:8:3.3:5.1 Ultra_5_225H:14:14:1.7:4.9 Ultra_7_255H:16:16:2.0:5.1 "
    "Ultra_9_285H:16:16:2.9:5.4 Ultra_7_255HX:20:20:2.4:5.2 Ultra_9_275HX:24:24:2.7:5.4"
    ).split())

# laptop segments (power classes): Y and Core m (4.5-7 W), U (15 W), the 28 W parts (P, NG7,
# the 28 W U parts, Tiger Lake G4/G7 at their 28 W base clock), M and H35 (35-37 W),
# H/HQ/QM/MQ/HK/G (45 W), HX (55 W); every desktop class stands above them
MOBILE_SEG = {"Y": 1.0, "U": 2.0, "28W": 3.0, "M": 4.0, "H": 5.0, "HX": 6.0}
U28 = {"i5-4258U", "i7-4558U", "i5-5257U", "i5-5287U", "i7-5557U", "i5-6267U", "i5-6287U",
       "i7-6567U", "i5-7267U", "i5-7287U", "i7-7567U", "i5-8259U", "i5-8269U", "i5-8279U",
       "i7-8559U", "i7-8569U"}


def _mobile_cores(gen, model):
    """Cores and threads of a Core i mobile part of generations 1 to 11."""
    brand = model[:2]
    number = model.split("-")[1]
    tail = number.lstrip("0123456789")
    quad = tail in ("QM", "MQ", "HQ", "HK", "G") or number.startswith("Q")
    if gen <= 7:
        if quad or (tail == "H" and gen in (6, 7) and brand != "i3"):
            return (4, 4) if brand == "i5" else (4, 8)
        return 2, 4
    if gen <= 9:
        if tail in ("U",):
            return (2, 4) if brand == "i3" else (4, 8)
        if brand == "i5":
            return 4, 8
        return (8, 16) if brand == "i9" and gen == 9 else (6, 12)
    if gen == 10:
        if number in ("10710U", "10810U"):
            return 6, 12
        if brand == "i3":
            return 2, 4
        if tail in ("U", "G1", "G4", "G7", "NG7") or brand == "i5":
            return 4, 8
        return (8, 16) if brand == "i9" or number in ("10870H", "10875H") else (6, 12)
    if number == "1115G4":
        return 2, 4
    if tail in ("G4", "G7") or number in ("11300H", "11320H", "11370H", "11375H", "11390H"):
        return 4, 8
    return (6, 12) if brand == "i5" else (8, 16)


def _mobile_seg(gen, model):
    number = model.split("-")[1]
    tail = number.lstrip("0123456789")
    if model in U28 or tail in ("NG7", "P") or (gen == 11 and tail in ("G4", "G7")):
        return MOBILE_SEG["28W"]
    if tail in ("U", "DU", "G1", "G4", "G7"):
        return MOBILE_SEG["U"]
    if tail == "Y":
        return MOBILE_SEG["Y"]
    if tail == "M" or number.startswith("M "):
        return MOBILE_SEG["M"]
    if tail == "HX":
        return MOBILE_SEG["HX"]
    if gen == 11 and number in ("11300H", "11320H", "11370H", "11375H", "11390H"):
        return MOBILE_SEG["M"]  # H35
    return MOBILE_SEG["H"]


def _mobile_segment(gen, model):
    tail = model.split("-")[1].lstrip("0123456789")
    if tail in ("G1", "G4", "G7", "NG7"):
        return {"G1": -0.2, "G4": -0.1, "G7": 0.05, "NG7": 0.15}[tail]
    if tail in ("U", "DU"):
        return 0.0
    if tail == "Y":
        return -1.2
    if tail == "M":
        return 0.3
    if tail == "P":
        return 0.6
    if tail in ("HX",):
        return 2.6
    if tail == "HK":
        return 1.8
    if tail in ("QM", "MQ", "HQ", "HF", "G"):
        return 1.6
    if tail == "H":
        digits = model.split("-")[1][:-1]
        if gen == 4:
            return 0.4  # i5-4200H: two cores
        if gen == 11 and digits in ("11300", "11320", "11370", "11375", "11390"):
            return 0.8  # H35: four cores
        if gen in (6, 7) and model.startswith("i3"):
            return 0.4
        return 1.6
    raise ValueError(model)


def _pop_mobile(gen, model):
    tail = model.split("-")[1].lstrip("0123456789")
    if 3 <= gen <= 12 and model[:2] in ("i5", "i7") and tail in ("U", "G7", "H", "HQ", "M"):
        return 3
    if 2 <= gen <= 13:
        return 2
    return 1


def core_mobile():
    out = []
    for gen, models in MOBILE.items():
        for model, clock in parse(models):
            if gen <= 10:
                name = f"Intel(R) Core(TM) {model} CPU @ {ghz(clock)}"
            elif gen == 11:
                name = f"11th Gen Intel(R) Core(TM) {model} @ {ghz(clock)}"
            else:
                name = f"{gen}th Gen Intel(R) Core(TM) {model}"
            tier = _brand_tier(model) + _mobile_segment(gen, model)
            p = Proc(name, "intel-core-mobile", gen, tier, model_number(model),
                     _pop_mobile(gen, model))
            if gen >= 12:
                cores, threads, base, boost = MOBILE_HYBRID[model]
            else:
                cores, threads = _mobile_cores(gen, model)
                base, boost = clock, MOBILE_TURBO.get(model, clock)
            out.append(p.set(cores, threads, base, boost, _mobile_seg(gen, model), "intel"))
    # Core m and Y-series
    for model, gen, clock, tier in (
            ("M-5Y10", 5, "0.80", -1.7), ("M-5Y10c", 5, "0.80", -1.7),
            ("M-5Y31", 5, "0.90", -1.6), ("M-5Y51", 5, "1.10", -1.5), ("M-5Y71", 5, "1.20", -1.4),
            ("m3-6Y30", 6, "0.90", -1.7), ("m5-6Y54", 6, "1.10", -1.4),
            ("m7-6Y75", 6, "1.20", -1.1), ("m3-7Y30", 7, "1.00", -1.7),
            ("i5-7Y54", 7, "1.20", -0.2), ("i7-7Y75", 7, "1.30", 0.8),
            ("m3-8100Y", 8, "1.10", -1.7), ("i5-8200Y", 8, "1.30", -0.2),
            ("i5-8210Y", 8, "1.60", -0.2), ("i7-8500Y", 8, "1.50", 0.8),
            ("i5-10210Y", 10, "1.00", -0.2)):
        name = f"Intel(R) Core(TM) {model} CPU @ {clock}GHz"
        p = Proc(name, "intel-core-mobile", gen, tier, model_number(model), 1)
        threads = 8 if model == "i5-10210Y" else 4
        cores = threads // 2
        out.append(p.set(cores, threads, clock, Y_TURBO[model], MOBILE_SEG["Y"], "intel"))
    p = Proc("Intel(R) Processor 5Y70 CPU @ 1.10GHz", "intel-core-mobile", 5, -1.45, 70, 0,
             "cpuid")
    out.append(p.set(2, 4, 1.1, 2.6, MOBILE_SEG["Y"], "intel"))
    p = Proc("Intel(R) Core(TM) i5-L16G7 CPU @ 1.40GHz", "intel-core-mobile", 10, 0.0, 16, 0,
             "cpuid")
    out.append(p.set(5, 5, 1.4, 3.0, MOBILE_SEG["Y"], "intel"))
    # first generation mobile (Arrandale, Clarksfield): fixed-field brand strings
    for brand, model, clock in (("i3", "M 330", "2.13"), ("i3", "M 350", "2.27"),
                                ("i3", "M 370", "2.40"), ("i3", "M 380", "2.53"),
                                ("i3", "M 390", "2.67"), ("i5", "M 430", "2.27"),
                                ("i5", "M 450", "2.40"), ("i5", "M 460", "2.53"),
                                ("i5", "M 480", "2.67"), ("i5", "M 520", "2.40"),
                                ("i5", "M 540", "2.53"), ("i5", "M 560", "2.67"),
                                ("i7", "M 620", "2.67"), ("i7", "M 640", "2.80"),
                                ("i7", "Q 720", "1.60"), ("i7", "Q 740", "1.73"),
                                ("i7", "Q 820", "1.73"), ("i7", "Q 840", "1.87")):
        tier = _brand_tier(brand) + (1.6 if model.startswith("Q") else 0.3)
        if brand == "i7" and model.startswith("Q"):
            tier = 2.0 + 1.2
        name = fixed(f"Intel(R) Core(TM) {brand} CPU", model, clock + "GHz")
        p = Proc(name, "intel-core-mobile", 1, tier, model_number(model), 1)
        quad = model.startswith("Q")
        key = f"{brand}-{model.replace(' ', '_')}"
        out.append(p.set(4 if quad else 2, 8 if quad else 4, clock, MOBILE_TURBO.get(key, clock),
                         MOBILE_SEG["H"] if quad else MOBILE_SEG["M"], "intel"))
    p = Proc(fixed("Intel(R) Core(TM) CPU", "Q 820", "1.73GHz"), "intel-core-mobile", 1, 3.2,
             820.5, 0, "cpuid")
    out.append(p.set(4, 8, 1.73, 3.06, MOBILE_SEG["H"], "intel"))
    # Core Ultra: Meteor Lake (15), Lunar Lake and Arrow Lake (16)
    for model, gen, tier in (("Ultra 5 125U", 15, 1.0), ("Ultra 5 134U", 15, 1.0),
                             ("Ultra 5 135U", 15, 1.0), ("Ultra 7 155U", 15, 2.0),
                             ("Ultra 7 165U", 15, 2.0), ("Ultra 5 125H", 15, 2.6),
                             ("Ultra 5 135H", 15, 2.6), ("Ultra 7 155H", 15, 3.6),
                             ("Ultra 7 165H", 15, 3.6), ("Ultra 9 185H", 15, 4.6),
                             ("Ultra 5 226V", 16, 1.6), ("Ultra 5 228V", 16, 1.6),
                             ("Ultra 7 256V", 16, 2.6), ("Ultra 7 258V", 16, 2.6),
                             ("Ultra 7 268V", 16, 2.6), ("Ultra 9 288V", 16, 3.6),
                             ("Ultra 5 225H", 16, 2.7), ("Ultra 7 255H", 16, 3.7),
                             ("Ultra 9 285H", 16, 4.7), ("Ultra 7 255HX", 16, 4.7),
                             ("Ultra 9 275HX", 16, 5.7)):
        p = Proc(f"Intel(R) Core(TM) {model}", "intel-core-mobile", gen, tier,
                 model_number(model), 1)
        cores, threads, base, boost = MOBILE_HYBRID[model.replace(" ", "_")]
        tail = model.split(" ")[-1].lstrip("0123456789")
        seg = {"U": MOBILE_SEG["U"], "V": MOBILE_SEG["U"], "H": MOBILE_SEG["28W"],
               "HX": MOBILE_SEG["HX"]}[tail]
        out.append(p.set(cores, threads, base, boost, seg, "intel"))
    return out


# turbo clocks of the Core m and Y parts (Intel's product specifications)
Y_TURBO = {"M-5Y10": 2.0, "M-5Y10c": 2.0, "M-5Y31": 2.4, "M-5Y51": 2.6, "M-5Y71": 2.9,
           "m3-6Y30": 2.2, "m5-6Y54": 2.7, "m7-6Y75": 3.1, "m3-7Y30": 2.6, "i5-7Y54": 3.2,
           "i7-7Y75": 3.6, "m3-8100Y": 3.4, "i5-8200Y": 3.9, "i5-8210Y": 3.6, "i7-8500Y": 4.2,
           "i5-10210Y": 4.0}
