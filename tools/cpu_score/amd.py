# SPDX-License-Identifier: LGPL-2.1-or-later
"""AMD processors: every model of systeminformation's AMD list (keys as the list spells
them), the brand strings of the CPUID dumps, and the rest of each family by AMD's scheme.

Tiers:
  amd-k7k8        0 Duron, 0.2 Sempron, 0.5 Athlon/Athlon XP, 0.9 Turion 64, 1 Athlon 64,
                  1.2 Opteron one core, 1.8 two cores mobile, 2 two cores
  amd-k10, amd-cat, amd-bulldozer  by cores: see CORE_TIER of each line in model.py
  amd-ryzen-*     by cores and threads (RYZEN_TIER), suffix offsets as in _suffix()
  amd-threadripper, amd-epyc, hygon  log2(cores / 4)
"""

import math

from tools.common.errors import GeneratorError

from .catalogue import Proc, model_number


def _p(name, line, gen, tier, order=None, pop=1, source="scheme"):
    return Proc(name, line, gen, tier, model_number(name) if order is None else order, pop,
                source)


# --- K7 and K8 ------------------------------------------------------------------------

def k7k8():
    out = []
    for i, r in enumerate("1500 1600 1700 1800 1900 2000 2100 2200 2400 2500 2600 2700 2800 "
                          "3000 3200".split()):
        out.append(_p(f"AMD Athlon(tm) XP {r}+", "amd-k7k8", 0, 0.6, i))
    for i, r in enumerate("1600 1800 2000".split()):
        out.append(_p(f"AMD Athlon(tm) XP processor {r}+", "amd-k7k8", 0, 0.6, i))
    for i, r in enumerate("2800 3000".split()):
        out.append(_p(f"Mobile AMD Athlon(tm) XP {r}+", "amd-k7k8", 0, 0.5, i))
    for i, r in enumerate("2800 3000".split()):
        out.append(_p(f"Mobile AMD Athlon(tm) XP-M Processor {r}+", "amd-k7k8", 1, 0.5, i))
    out.append(_p("AMD Athlon(tm) Processor", "amd-k7k8", 0, 0.5, 0, 0, "cpuid"))
    out.append(_p("AMD Duron(tm) processor", "amd-k7k8", 0, 0.0, 0, 0, "cpuid"))
    for i, r in enumerate("2200 2300 2400 2500 2600 2800 3000".split()):
        out.append(_p(f"AMD Sempron(tm) {r}+", "amd-k7k8", 0, 0.2, i))
    for i, r in enumerate("2600 2800 3000 3100 3200 3300 3400 3500 3600 3800".split()):
        out.append(_p(f"AMD Sempron(tm) Processor {r}+", "amd-k7k8", 2, 0.2, i))
    for i, r in enumerate("3000 3200 3400 3600".split()):
        out.append(_p(f"Mobile AMD Sempron(tm) Processor {r}+", "amd-k7k8", 2, 0.1, i))
    for i, r in enumerate("LE-1100 LE-1150 LE-1200 LE-1250 LE-1300".split()):
        out.append(_p(f"AMD Sempron(tm) Processor {r}", "amd-k7k8", 3, 0.2, i))
    for i, r in enumerate("2800 3000 3200 3400".split()):
        out.append(_p(f"AMD Athlon(tm) 64 Processor {r}+", "amd-k7k8", 1, 1.0, i))
    for i, r in enumerate("3500 3700 3800 4000".split()):
        out.append(_p(f"AMD Athlon(tm) 64 Processor {r}+", "amd-k7k8", 2, 1.0, i))
    for i, r in enumerate("3600 3800 4000 4200 4400 4600 4800 5000 5200 5400 5600 6000 "
                          "6400".split()):
        out.append(_p(f"AMD Athlon(tm) 64 X2 Dual Core Processor {r}+", "amd-k7k8", 2, 2.0,
                      i, 2))
    for i, r in enumerate("BE-2300 BE-2350 BE-2400".split()):
        out.append(_p(f"AMD Athlon(tm) X2 Dual Core Processor {r}", "amd-k7k8", 3, 2.0, i))
    for i, r in enumerate("TK-53 TK-55 TK-57".split()):
        out.append(_p(f"AMD Athlon(tm) 64 X2 Dual-Core Processor {r}", "amd-k7k8", 3, 1.8, i))
    for i, r in enumerate("QL-60 QL-62 QL-64".split()):
        out.append(_p(f"AMD Athlon(tm) X2 Dual-Core {r}", "amd-k7k8", 3, 1.8, i))
    for i, r in enumerate("MT-30 MT-32 MT-37 ML-30 ML-32 ML-34 ML-37 ML-40 ML-44".split()):
        out.append(_p(f"AMD Turion(tm) 64 Mobile Technology {r}", "amd-k7k8", 2, 0.9, i))
    for i, r in enumerate("MK-36 MK-38".split()):
        out.append(_p(f"AMD Turion(tm) 64 Mobile Technology {r}", "amd-k7k8", 3, 0.9, i))
    for i, r in enumerate("TL-50 TL-52 TL-56 TL-58 TL-60 TL-62 TL-64 TL-66".split()):
        out.append(_p(f"AMD Turion(tm) 64 X2 Mobile Technology {r}", "amd-k7k8", 2, 1.8, i,
                      2))
    out.append(_p("AMD Turion(tm) 64 X2 TL-58", "amd-k7k8", 2, 1.8, 3, 0, "hardinfo"))
    for i, r in enumerate("RM-70 RM-72 RM-74 RM-75".split()):
        out.append(_p(f"AMD Turion(tm) X2 Dual-Core Mobile {r}", "amd-k7k8", 3, 1.8, i))
    for i, r in enumerate("ZM-80 ZM-82 ZM-84 ZM-86".split()):
        out.append(_p(f"AMD Turion(tm) X2 Ultra Dual-Core Mobile {r}", "amd-k7k8", 3, 1.8,
                      4 + i))
    for i, r in enumerate("240 HE|242|244|246|248|250".split("|")):
        out.append(_p(f"AMD Opteron(tm) Processor {r}", "amd-k7k8", 1, 1.2, i, 0))
    for i, r in enumerate("165 170 175 180 185 265 270 275 280 285 290".split()):
        out.append(_p(f"Dual Core AMD Opteron(tm) Processor {r}", "amd-k7k8", 2, 2.0, i, 0))
    # the socket F and AM2 Opterons (revision F) write "Dual-Core"
    for i, r in enumerate("1210 1212 1214 1216 1218 2210 2212 2214 2216 2218 2220".split()):
        out.append(_p(f"Dual-Core AMD Opteron(tm) Processor {r}", "amd-k7k8", 3, 2.0, i, 0))
    return out


# --- K10 ------------------------------------------------------------------------------

K10_TIER = {1: 0.0, 2: 1.0, 3: 1.6, 4: 2.0, 6: 2.6, 8: 3.0, 12: 3.6}


def k10(sysinfo):
    out = []

    def add(name, gen, cores, order, pop=1, mobile=False, source="scheme"):
        out.append(_p(name, "amd-k10", gen, K10_TIER[cores] - (0.5 if mobile else 0.0),
                      order, pop, source))
        out[-1].cores, out[-1].seg = cores, 0 if mobile else 1

    for i, m in enumerate("9150e 9350e 9450e 9500 9550 9600 9650 9750 9850 9950".split()):
        add(f"AMD Phenom(tm) {m} Quad-Core Processor", 0, 4, i)
    for i, m in enumerate("8250 8450 8650 8750 8850".split()):
        add(f"AMD Phenom(tm) {m} Triple-Core Processor", 0, 3, i)
    for i, m in enumerate("7550 7750 7850".split()):
        add(f"AMD Athlon(tm) {m} Dual-Core Processor", 0, 2, i)
    for i, m in enumerate("X2 545|X2 550|X2 555|X2 560|X2 565".split("|")):
        add(f"AMD Phenom(tm) II {m} Processor", 1, 2, i, 2)
    for i, m in enumerate("X3 705e|X3 710|X3 720|X3 740".split("|")):
        add(f"AMD Phenom(tm) II {m} Processor", 1, 3, i)
    for i, m in enumerate("X4 20|X4 805|X4 810|X4 820|X4 830|X4 840|X4 850|X4 910|X4 920|"
                          "X4 925|X4 940|X4 945|X4 955|X4 965|X4 970|X4 975|X4 980".split("|")):
        add(f"AMD Phenom(tm) II {m} Processor", 1, 4, i, 2)
    add("AMD Phenom(tm) II 42 TWKR Black Edition", 1, 4, 30, 0, source="cpuid")
    for i, m in enumerate("X6 1035T|X6 1045T|X6 1055T|X6 1065T|X6 1075T|X6 1090T|X6 1100T"
                          .split("|")):
        add(f"AMD Phenom(tm) II {m} Processor", 2, 6, i, 2)
    for i, m in enumerate("N620 N640 N660 P650".split()):
        add(f"AMD Phenom(tm) II {m} Dual-Core Processor", 1, 2, i, mobile=True)
    for i, m in enumerate("N830 N850 P820 P840 P860".split()):
        add(f"AMD Phenom(tm) II {m} Triple-Core Processor", 1, 3, i, mobile=True)
    for i, m in enumerate("N930 N950 N970 P920 P940 P960".split()):
        add(f"AMD Phenom(tm) II {m} Quad-Core Processor", 1, 4, i, mobile=True)
    for i, m in enumerate("X2 215|X2 220|X2 240|X2 245|X2 250|X2 255|X2 260|X2 265|X2 270|"
                          "X2 280".split("|")):
        add(f"AMD Athlon(tm) II {m} Processor", 1, 2, i, 2)
    for i, m in enumerate("X3 425|X3 435|X3 440|X3 445|X3 450|X3 455|X3 460".split("|")):
        add(f"AMD Athlon(tm) II {m} Processor", 1, 3, i)
    for i, m in enumerate("X4 620|X4 630|X4 635|X4 640|X4 645|X4 650".split("|")):
        add(f"AMD Athlon(tm) II {m} Processor", 1, 4, i, 2)
    for i, m in enumerate("M300 M320 M340 P320 P340 P360".split()):
        add(f"AMD Athlon(tm) II {m} Dual-Core Processor", 1, 2, i, mobile=True)
    for i, m in enumerate("130 140 145 150".split()):
        add(f"AMD Sempron(tm) {m} Processor", 1, 1, i)
    for i, m in enumerate("M500 M520 N530 N550 P520 P540 P560".split()):
        add(f"AMD Turion(tm) II {m} Dual-Core Processor", 1, 2, 10 + i, mobile=True)
    for i, m in enumerate("V120 V140 V160".split()):
        add(f"AMD {m} Processor", 1, 1, i, mobile=True)
    # Llano
    for m, cores in (("A4-3300", 2), ("A4-3400", 2), ("A6-3500", 3), ("A6-3600", 4),
                     ("A6-3650", 4), ("A6-3670K", 4), ("A8-3800", 4), ("A8-3850", 4),
                     ("A8-3870K", 4)):
        add(f"AMD {m} APU with Radeon(tm) HD Graphics", 3, cores, model_number(m), 1)
    for m, cores in (("A4-3300M", 2), ("A4-3305M", 2), ("A6-3400M", 4), ("A6-3410MX", 4),
                     ("A6-3420M", 4), ("A8-3500M", 4), ("A8-3510MX", 4), ("A8-3520M", 4)):
        add(f"AMD {m} APU with Radeon(tm) HD Graphics", 3, cores, model_number(m), 1,
            mobile=True)
    # Opterons: every model number of the table below, with AMD's own suffix
    for gen, cores, prefix, models in K10_OPTERONS:
        for model in models.split("|"):
            number = model.split(" ")[0]
            add(f"{prefix} {model}", gen, cores, int(number), 0,
                source="cpuid" if model in ("2344 HE", "2347 HE", "2378", "2431", "4176 HE")
                else "scheme")
            out[-1].facts = _opteron_base(sysinfo, model, out[-1])
    return out


# Opterons of the K10 years: (generation, cores, brand prefix, "model|model|...") with the
# suffix (HE, EE, SE) that AMD gave each model number
K10_OPTERONS = [
    (0, 4, "Quad-Core AMD Opteron(tm) Processor",
     "1352|1354|1356|2344 HE|2346 HE|2347 HE|2350|2352|2354|2356|2358 SE|2360 SE|8346 HE|8347|"
     "8347 HE|8350|8354|8356|8358 SE|8360 SE"),
    (1, 4, "Quad-Core AMD Opteron(tm) Processor",
     "1381|1385|1389|2372 HE|2373 EE|2374 HE|2376|2376 HE|2377 EE|2378|2379 HE|2380|2381 HE|2382|"
     "2384|2386 SE|2387|2389|2393 SE|8374 HE|8376 HE|8378|8379 HE|8380|8381 HE|8382|8384|"
     "8386 SE|8387|8389|8393 SE"),
    (1, 6, "Six-Core AMD Opteron(tm) Processor",
     "2419 EE|2423 HE|2425 HE|2427|2431|2435|2439 SE|8425 HE|8431|8435|8439 SE"),
    (2, 4, "AMD Opteron(tm) Processor", "4122|4130"),
    (2, 6, "AMD Opteron(tm) Processor", "4162 EE|4164 EE|4170 HE|4174 HE|4176 HE|4180|4184"),
    (2, 8, "AMD Opteron(tm) Processor", "6124 HE|6128|6128 HE|6132 HE|6134|6136|6140"),
    (2, 12, "AMD Opteron(tm) Processor",
     "6164 HE|6166 HE|6168|6172|6174|6176|6176 SE|6180 SE"),
]
# Opterons of the Bulldozer years (the brand string writes "(TM)"): generation 0 Bulldozer,
# 1 Piledriver; (generation, cores, "model|...")
BD_OPTERONS = [
    (0, 4, "3250 HE|3260 HE|6204"), (0, 6, "4226|4228 HE|4230 HE|4234|4238|4240"),
    (0, 8, "3280|4256 EE|4274 HE|4276 HE|4280|4284|6212|6220"), (0, 12, "6234|6238"),
    (0, 16, "6262 HE|6272|6274|6276|6278|6282 SE|6284 SE"),
    (1, 4, "3320 EE|3350 HE|6308"), (1, 6, "4332 HE|4334|4340"),
    (1, 8, "3365|3380|4365 EE|4376 HE|4386|6320|6328"), (1, 12, "6338P|6344|6348"),
    (1, 16, "6366 HE|6370P|6376|6378|6380|6386 SE"),
]
# base clocks (GHz) of the Opterons that systeminformation's list does not carry (AMD's
# product data)
OPTERON_BASE = {
    "1352": 2.1, "1354": 2.2, "1356": 2.3, "2346 HE": 1.8, "8347 HE": 1.9, "8358 SE": 2.4,
    "1381": 2.5, "1385": 2.7, "1389": 2.9, "2376 HE": 2.3, "2344 HE": 1.7, "2347 HE": 1.9,
    "2350": 2.0, "2352": 2.1, "2354": 2.2, "2356": 2.3, "2358 SE": 2.4, "2360 SE": 2.5,
    "3320 EE": 1.9, "3350 HE": 2.8, "3365": 2.3, "3380": 2.6, "4332 HE": 3.0, "4334": 3.1,
    "4340": 3.5, "4365 EE": 2.0, "4376 HE": 2.6, "4386": 3.1,
}


def _opteron_base(sysinfo, model, p):
    """Sets the Opteron's clock: systeminformation's base clock where its list has the model
    (keyed by number, with or without the suffix), AMD's figure of OPTERON_BASE otherwise."""
    number = model.split(" ")[0]
    for key in (model.replace(" ", ""), model.replace(" ", "|"), number):
        if key in sysinfo:
            p.base = float(sysinfo[key])
            return "systeminformation"
    p.base = OPTERON_BASE[model]
    return "amd"


# --- Bobcat, Jaguar, Puma (amd-cat) -------------------------------------------------------

def cat():
    out = []
    rows = [
        (0, "AMD {} Processor", "C-30:1 C-50:2 E-240:1 E-350:2 G-T40E:2 G-T56N:2"),
        (0, "AMD {} APU with Radeon(tm) HD Graphics",
         "C-60:2 C-70:2 E-300:2 E-450:2 E1-1200:2 E1-1500:2 E2-1800:2 E2-2000:2"),
        (1, "AMD {} APU with Radeon(TM) HD Graphics",
         "A4-1200:2 A4-1250:2 A6-1450:4 E1-2100:2 E1-2200:2 E1-2500:2 E2-3000:2 E2-3800:4 "
         "A4-5000:4 A4-5100:4 A6-5200:4"),
        (1, "AMD {} APU with Radeon(tm) R3", "Athlon(tm) 5150:4 Athlon(tm) 5350:4 "
                                             "Sempron(tm) 2650:2 Sempron(tm) 3850:4"),
        (2, "AMD {} APU with AMD Radeon R2 Graphics", "E1-6010:2 E2-6110:4"),
        (2, "AMD {} APU with AMD Radeon R3 Graphics", "A4-6210:4 A4-6250J:4"),
        (2, "AMD {} APU with AMD Radeon R4 Graphics", "A6-6310:4"),
        (2, "AMD {} APU with AMD Radeon R5 Graphics", "A8-6410:4"),
        (3, "AMD {} APU with AMD Radeon R2 Graphics", "E1-7010:2 E2-7110:4"),
        (3, "AMD {} APU with AMD Radeon R3 Graphics", "A4-7210:4"),
        (3, "AMD {} APU with AMD Radeon R4 Graphics", "A6-7310:4"),
        (3, "AMD {} APU with AMD Radeon R5 Graphics", "A8-7410:4"),
    ]
    for gen, pattern, models in rows:
        items = []
        cur = ""
        for word in models.split(" "):
            cur = f"{cur} {word}".strip()
            if ":" in word:
                items.append(cur)
                cur = ""
        for item in items:
            model, cores = item.rsplit(":", 1)
            tier = {1: 0.0, 2: 1.0, 4: 2.0}[int(cores)]
            out.append(_p(pattern.format(model), "amd-cat", gen, tier, model_number(model)))
    out.append(_p("AMD Athlon 5370 APU with Radeon R3", "amd-cat", 1, 2.0, 5370, 0, "cpuid"))
    out.append(_p("AMD GX-212JC SOC with Radeon(TM) R2E Graphics", "amd-cat", 2, 1.0, 212, 0,
                  "cpuid"))
    out.append(_p("AMD A9-9820 Processor", "amd-cat", 2, 3.0, 9820, 0, "cpuid"))
    return out


# --- Bulldozer family (amd-bulldozer) -------------------------------------------------

# FX keys of systeminformation's list that name no processor AMD sold
FX_NOT_SOLD = {"FX|8170"}
BD_TIER = {2: 0.0, 3: 0.5, 4: 1.0, 6: 1.6, 8: 2.0, 12: 2.6, 16: 3.0}


def bulldozer(sysinfo):
    out = []

    def add(name, gen, cores, order, pop=1, mobile=False, source="scheme"):
        out.append(_p(name, "amd-bulldozer", gen, BD_TIER[cores] - (0.5 if mobile else 0.0),
                      order, pop, source))
        out[-1].cores, out[-1].seg = cores, 0 if mobile else 1

    words = {4: "Quad", 6: "Six", 8: "Eight"}
    for key in sysinfo:
        if key.startswith("FX|") and key not in FX_NOT_SOLD:
            model = key[3:]
            cores = int(model[0]) if model[0] in "468" else 8
            gen = 0 if model[1] == "1" else 1
            add(f"AMD FX(tm)-{model} {words[cores]}-Core Processor", gen, cores,
                model_number(model), 2)
    for gen, cores, models in BD_OPTERONS:
        for model in models.split("|"):
            add(f"AMD Opteron(TM) Processor {model}", gen, cores, int(model[:4]), 0,
                source="cpuid" if model == "6274" else "scheme")
            out[-1].facts = _opteron_base(sysinfo, model, out[-1])
    rows = [
        (1, "AMD {} APU with Radeon(tm) HD Graphics", False,
         "A4-5300:2 A4-5300B:2 A6-5400K:2 A8-5500:4 A8-5600K:4 A10-5700:4 A10-5800K:4 "
         "A10-5800B:4 A4-6300:2 A4-6320:2 A6-6400K:2 A8-6500:4 A8-6600K:4 A10-6700:4 "
         "A10-6790K:4 A10-6800K:4 A10-6800B:4"),
        (1, "AMD {} APU with Radeon(tm) HD Graphics", True,
         "A4-4300M:2 A6-4400M:2 A8-4500M:4 A10-4600M:4 A4-4355M:2 A6-4455M:2 A8-4555M:4 A10-4655M:4 "
         "A4-5150M:2 A6-5350M:2 A8-5550M:4 A10-5750M:4 A10-5757M:4"),
        (1, "AMD Athlon(tm) {} Quad Core Processor", False, "X4 730:4 X4 740:4 X4 750K:4 "
                                                           "X4 760K:4"),
        (2, "AMD Athlon(tm) {} Quad Core Processor", False, "X4 840:4 X4 860K:4 X4 870K:4 "
                                                           "X4 880K:4"),
        (3, "AMD Athlon(tm) {} Quad Core Processor", False, "X4 950:4"),
    ]
    for gen, pattern, mobile, models in rows:
        for item in _items(models):
            model, cores = item.rsplit(":", 1)
            add(pattern.format(model), gen, int(cores), model_number(model), 1, mobile)
    # Kaveri and later print their compute cores
    kaveri = [
        (2, False, "A10-7850K Radeon R7, 12 Compute Cores 4C+8G|A10-7700K Radeon R7, 10 "
                   "Compute Cores 4C+6G|A8-7600 Radeon R7, 10 Compute Cores 4C+6G|A6-7400K "
                   "Radeon R5, 6 Compute Cores 2C+4G|A10-7800 Radeon R7, 12 Compute Cores "
                   "4C+8G|A10-7860K Radeon R7, 12 Compute Cores 4C+8G|A10-7870K Radeon R7, 12 "
                   "Compute Cores 4C+8G|A10-7890K Radeon R7, 12 Compute Cores 4C+8G|A8-7650K "
                   "Radeon R7, 10 Compute Cores 4C+6G|A8-7670K Radeon R7, 10 Compute Cores "
                   "4C+6G|A6-7470K Radeon R5, 6 Compute Cores 2C+4G"),
        (2, True, "A10-7300 Radeon R6, 10 Compute Cores 4C+6G|A8-7100 Radeon R5, 8 Compute "
                  "Cores 4C+4G|A6-7000 Radeon R4, 5 Compute Cores 2C+3G|FX-7500 Radeon R7, 10 "
                  "Compute Cores 4C+6G|A10 PRO-7350B R6, 10 Compute Cores 4C+6G"),
        (3, True, "FX-8800P Radeon R7, 12 Compute Cores 4C+8G|A10-8700P Radeon R6, 10 Compute "
                  "Cores 4C+6G|A8-8600P Radeon R6, 10 Compute Cores 4C+6G|A6-8500P Radeon R5, "
                  "8 Compute Cores 2C+6G|PRO A12-8800B R7, 12 Compute Cores 4C+8G|PRO A12-8870 "
                  "R7, 12 COMPUTE CORES 4C+8G|A12-9700P RADEON R7, 10 COMPUTE CORES 4C+6G|"
                  "A10-9600P RADEON R5, 10 COMPUTE CORES 4C+6G|A12-9720P RADEON R7, 12 COMPUTE "
                  "CORES 4C+8G|A10-9620P RADEON R5, 10 COMPUTE CORES 4C+6G|A9-9410 RADEON R5, 5 "
                  "COMPUTE CORES 2C+3G|A9-9420 RADEON R5, 5 COMPUTE CORES 2C+3G|A9-9425 RADEON "
                  "R5, 5 COMPUTE CORES 2C+3G|A6-9220 RADEON R4, 5 COMPUTE CORES 2C+3G|A6-9225 "
                  "RADEON R4, 5 COMPUTE CORES 2C+3G|A6-9210 RADEON R4, 5 COMPUTE CORES 2C+3G|"
                  "A4-9120 RADEON R3, 4 COMPUTE CORES 2C+2G|A4-9125 RADEON R3, 4 COMPUTE CORES "
                  "2C+2G|E2-9000e RADEON R2, 4 COMPUTE CORES 2C+2G"),
        (3, False, "A12-9800 RADEON R7, 12 COMPUTE CORES 4C+8G|A10-9700 RADEON R7, 10 COMPUTE "
                   "CORES 4C+6G|A8-9600 RADEON R7, 10 COMPUTE CORES 4C+6G|A6-9500 RADEON R5, 8 "
                   "COMPUTE CORES 2C+6G|A12-9800E RADEON R7, 12 COMPUTE CORES 4C+8G|A10-9700E "
                   "RADEON R7, 10 COMPUTE CORES 4C+6G"),
    ]
    for gen, mobile, models in kaveri:
        for text in models.split("|"):
            cores = int(text.rsplit(" ", 1)[1].split("C+")[0])
            add(f"AMD {text}", gen, cores, model_number(text.split(" ")[0]), 1, mobile)
    add("AMD RX-427BB with AMD Radeon(tm) R7 Graphics", 2, 4, 427, 0, source="cpuid")
    return out


def _items(models):
    items, cur = [], ""
    for word in models.split(" "):
        cur = f"{cur} {word}".strip()
        if ":" in word:
            items.append(cur)
            cur = ""
    return items


# --- Zen (amd-ryzen-desktop, amd-ryzen-mobile, amd-threadripper(-pro), amd-epyc) ---------

def _ryzen_tier(cores, threads):
    return {(2, 4): -2.0, (4, 4): 0.0, (4, 8): 0.6, (6, 6): 0.8, (6, 12): 1.0, (8, 8): 1.7,
            (8, 16): 2.0, (12, 24): 3.0, (16, 32): 3.5}[(cores, threads)]


def _suffix(model):
    tail = model.lstrip("0123456789")
    return {"": 0.0, "X": 0.1, "XT": 0.15, "X3D": 0.05, "G": -0.15, "GE": -0.45, "E": -0.3,
            "T": -0.3, "F": 0.0, "AF": 0.0}[tail]


# desktop models: key -> (brand level, cores, threads, generation, name pattern)
# name patterns: C = "{n}-Core Processor", W = Zen 1 words, V = "with Radeon Vega Graphics",
# R = "with Radeon Graphics", M = "w/ Radeon 7x0M Graphics"
DESKTOP = {
    "1200": (3, 4, 4, 1, "W"), "Pro 1200": (3, 4, 4, 1, "W"), "1300X": (3, 4, 4, 1, "W"),
    "Pro 1300": (3, 4, 4, 1, "W"), "1400": (5, 4, 8, 1, "W"), "1500X": (5, 4, 8, 1, "W"),
    "Pro 1500": (5, 4, 8, 1, "W"), "1600": (5, 6, 12, 1, "W"), "1600X": (5, 6, 12, 1, "W"),
    "Pro 1600": (5, 6, 12, 1, "W"), "1700": (7, 8, 16, 1, "W"), "Pro 1700": (7, 8, 16, 1, "W"),
    "1700X": (7, 8, 16, 1, "W"), "Pro 1700X": (7, 8, 16, 1, "W"), "1800X": (7, 8, 16, 1, "W"),
    "200GE": (0, 2, 4, 1, "V"), "Pro 200GE": (0, 2, 4, 1, "Vw"), "220GE": (0, 2, 4, 1, "V"),
    "240GE": (0, 2, 4, 1, "V"), "3000G": (0, 2, 4, 2, "V"), "300GE": (0, 2, 4, 2, "V"),
    "3050GE": (0, 2, 4, 2, "S"), "2200G": (3, 4, 4, 1, "V"), "Pro 2200G": (3, 4, 4, 1, "V"),
    "2200GE": (3, 4, 4, 1, "V"), "Pro 2200GE": (3, 4, 4, 1, "V"), "2400G": (5, 4, 8, 1, "V"),
    "Pro 2400G": (5, 4, 8, 1, "V"), "2400GE": (5, 4, 8, 1, "V"), "Pro 2400GE": (5, 4, 8, 1, "V"),
    "2300X": (3, 4, 4, 2, "W"), "2500X": (5, 4, 8, 2, "W"), "2600": (5, 6, 12, 2, "W"),
    "2600E": (5, 6, 12, 2, "W"), "2600X": (5, 6, 12, 2, "W"), "2700": (7, 8, 16, 2, "W"),
    "2700E": (7, 8, 16, 2, "W"), "Pro 2700": (7, 8, 16, 2, "W"), "2700X": (7, 8, 16, 2, "W"),
    "Pro 2700X": (7, 8, 16, 2, "W"), "Pro 300GE": (0, 2, 4, 2, "Vw"),
    "Pro 3125GE": (0, 2, 4, 2, "R"), "3150G": (0, 4, 4, 2, "G"), "Pro 3150G": (0, 4, 4, 2, "G"),
    "3150GE": (0, 4, 4, 2, "G"), "Pro 3150GE": (0, 4, 4, 2, "G"), "3200G": (3, 4, 4, 2, "V"),
    "Pro 3200G": (3, 4, 4, 2, "Vw"), "3200GE": (3, 4, 4, 2, "V"),
    "Pro 3200GE": (3, 4, 4, 2, "Vw"), "3350G": (3, 4, 8, 2, "R"), "Pro 3350G": (3, 4, 8, 2, "R"),
    "3350GE": (3, 4, 8, 2, "R"), "Pro 3350GE": (3, 4, 8, 2, "R"), "3400G": (5, 4, 8, 2, "V"),
    "Pro 3400G": (5, 4, 8, 2, "Vw"), "3400GE": (5, 4, 8, 2, "V"),
    "Pro 3400GE": (5, 4, 8, 2, "Vw"), "3100": (3, 4, 8, 3, "C"), "3300X": (3, 4, 8, 3, "C"),
    "3500": (5, 6, 6, 3, "C"), "3500X": (5, 6, 6, 3, "C"), "3600": (5, 6, 12, 3, "C"),
    "Pro 3600": (5, 6, 12, 3, "C"), "3600X": (5, 6, 12, 3, "C"), "3600XT": (5, 6, 12, 3, "C"),
    "Pro 3700": (7, 8, 16, 3, "C"), "3700X": (7, 8, 16, 3, "C"), "3800X": (7, 8, 16, 3, "C"),
    "3800XT": (7, 8, 16, 3, "C"), "3900": (9, 12, 24, 3, "C"), "Pro 3900": (9, 12, 24, 3, "C"),
    "3900X": (9, 12, 24, 3, "C"), "3900XT": (9, 12, 24, 3, "C"), "3950X": (9, 16, 32, 3, "C"),
    "4300GE": (3, 4, 8, 3, "R"), "Pro 4300GE": (3, 4, 8, 3, "R"), "4300G": (3, 4, 8, 3, "R"),
    "Pro 4300G": (3, 4, 8, 3, "R"), "4600GE": (5, 6, 12, 3, "R"), "Pro 4650GE": (5, 6, 12, 3, "R"),
    "4600G": (5, 6, 12, 3, "R"), "Pro 4650G": (5, 6, 12, 3, "R"), "4700GE": (7, 8, 16, 3, "R"),
    "Pro 4750GE": (7, 8, 16, 3, "R"), "4700G": (7, 8, 16, 3, "R"), "Pro 4750G": (7, 8, 16, 3, "R"),
    "5600X": (5, 6, 12, 4, "C"), "5800X": (7, 8, 16, 4, "C"), "5900X": (9, 12, 24, 4, "C"),
    "5950X": (9, 16, 32, 4, "C"), "5900XT": (9, 16, 32, 4, "C"), "5900": (9, 12, 24, 4, "C"),
    "5945": (9, 12, 24, 4, "C"), "5800X3D": (7, 8, 16, 4, "C"), "5800XT": (7, 8, 16, 4, "C"),
    "5800": (7, 8, 16, 4, "C"), "5700X3D": (7, 8, 16, 4, "C"), "5700X": (7, 8, 16, 4, "C"),
    "5845": (7, 8, 16, 4, "C"), "5600X3D": (5, 6, 12, 4, "C"), "5600XT": (5, 6, 12, 4, "C"),
    "5600T": (5, 6, 12, 4, "C"), "5600": (5, 6, 12, 4, "C"), "5600F": (5, 6, 12, 4, "C"),
    "5645": (5, 6, 12, 4, "C"), "5500X3D": (5, 6, 12, 4, "C"),
    "9950X3D": (9, 16, 32, 6, "C"), "9950X": (9, 16, 32, 6, "C"), "9900X3D": (9, 12, 24, 6, "C"),
    "9900X": (9, 12, 24, 6, "C"), "9800X3D": (7, 8, 16, 6, "C"), "9700X": (7, 8, 16, 6, "C"),
    "9700F": (7, 8, 16, 6, "C"), "9600X": (5, 6, 12, 6, "C"), "9600": (5, 6, 12, 6, "C"),
    "9500F": (5, 6, 12, 6, "C"),
}
# further desktop models by AMD's scheme (not in systeminformation's list)
DESKTOP_MORE = {
    "4500": (5, 6, 12, 3, "C"), "4100": (3, 4, 8, 3, "C"), "5500": (5, 6, 12, 4, "N"),
    "5300G": (3, 4, 8, 4, "R"), "5600G": (5, 6, 12, 4, "R"), "5600GE": (5, 6, 12, 4, "R"),
    "5700G": (7, 8, 16, 4, "R"), "5700GE": (7, 8, 16, 4, "R"), "7600": (5, 6, 12, 5, "C"),
    "7600X": (5, 6, 12, 5, "C"), "7700": (7, 8, 16, 5, "C"), "7700X": (7, 8, 16, 5, "C"),
    "7800X3D": (7, 8, 16, 5, "C"), "7900": (9, 12, 24, 5, "C"), "7900X": (9, 12, 24, 5, "C"),
    "7900X3D": (9, 12, 24, 5, "C"), "7950X": (9, 16, 32, 5, "C"), "7950X3D": (9, 16, 32, 5, "C"),
    "8500G": (5, 6, 12, 5, "M740"), "8600G": (5, 6, 12, 5, "M760"),
    "8700G": (7, 8, 16, 5, "M780"),
}
ZEN1_WORDS = {4: "Quad", 6: "Six", 8: "Eight"}


def _desktop_name(key, level, cores, style):
    pro = key.startswith("Pro ")
    model = key[4:] if pro else key
    if level == 0:
        brand = "AMD Athlon" + (" Silver" if style == "S" else " Gold" if style == "G" else "")
    else:
        brand = f"AMD Ryzen {level}"
    if pro:
        brand += " PRO"
        model = {"4300G": "4350G", "4300GE": "4350GE"}.get(model, model)
    if style == "W":
        return f"{brand} {model} {ZEN1_WORDS[cores]}-Core Processor"
    if style == "C":
        return f"{brand} {model} {cores}-Core Processor"
    if style == "N":
        return f"{brand} {model}"
    if style == "V":
        return f"{brand} {model} with Radeon Vega Graphics"
    if style == "Vw":
        return f"{brand} {model} w/ Radeon Vega Graphics"
    if style.startswith("M"):
        return f"{brand} {model} w/ Radeon {style[1:]}M Graphics"
    return f"{brand} {model} with Radeon Graphics"


# mobile models: key -> (brand level, cores, threads, generation, segment, name style)
MOBILE = {
    "Pro 200U": (0, 2, 4, 1, "U", "Vm"), "300U": (0, 2, 4, 2, "U", "V"),
    "2200U": (3, 2, 4, 1, "U", "V"), "3200U": (3, 2, 4, 2, "U", "V"),
    "2300U": (3, 4, 4, 1, "U", "V"), "Pro 2300U": (3, 4, 4, 1, "U", "Vm"),
    "2500U": (5, 4, 8, 1, "U", "V"), "Pro 2500U": (5, 4, 8, 1, "U", "Vm"),
    "2600H": (5, 4, 8, 1, "H", "V"), "2700U": (7, 4, 8, 1, "U", "V"),
    "Pro 2700U": (7, 4, 8, 1, "U", "Vm"), "2800H": (7, 4, 8, 1, "H", "V"),
    "3300U": (3, 4, 4, 2, "U", "V"), "PRO 3300U": (3, 4, 4, 2, "U", "Vm"),
    "3450U": (5, 4, 8, 2, "U", "V"), "3500U": (5, 4, 8, 2, "U", "V"),
    "PRO 3500U": (5, 4, 8, 2, "U", "Vm"), "3500C": (5, 4, 8, 2, "U", "V"),
    "3550H": (5, 4, 8, 2, "H", "V"), "3580U": (5, 4, 8, 2, "U", "S"),
    "3700U": (7, 4, 8, 2, "U", "V"), "PRO 3700U": (7, 4, 8, 2, "U", "Vm"),
    "3700C": (7, 4, 8, 2, "U", "V"), "3750H": (7, 4, 8, 2, "H", "V"),
    "3780U": (7, 4, 8, 2, "U", "S"),
    "4300U": (3, 4, 4, 3, "U", "R"), "4450U": (3, 4, 8, 3, "U", "R"),
    "Pro 4450U": (3, 4, 8, 3, "U", "R"), "4500U": (5, 6, 6, 3, "U", "R"),
    "4600U": (5, 6, 12, 3, "U", "R"), "PRO 4650U": (5, 6, 12, 3, "U", "R"),
    "4680U": (5, 6, 12, 3, "U", "R"), "4600HS": (5, 6, 12, 3, "H", "R"),
    "4600H": (5, 6, 12, 3, "H", "R"), "4700U": (7, 8, 8, 3, "U", "R"),
    "PRO 4750U": (7, 8, 16, 3, "U", "R"), "4800U": (7, 8, 16, 3, "U", "R"),
    "4800HS": (7, 8, 16, 3, "H", "R"), "4800H": (7, 8, 16, 3, "H", "R"),
    "4900HS": (9, 8, 16, 3, "H", "R"), "4900H": (9, 8, 16, 3, "H", "R"),
    "5300U": (3, 4, 8, 3, "U", "R"), "5500U": (5, 6, 12, 3, "U", "R"),
    "5700U": (7, 8, 16, 3, "U", "R"),
    "5980HX": (9, 8, 16, 4, "H", "R"), "5980HS": (9, 8, 16, 4, "H", "R"),
    "5900HX": (9, 8, 16, 4, "H", "R"), "5900HS": (9, 8, 16, 4, "H", "R"),
    "5800H": (7, 8, 16, 4, "H", "R"), "5800HS": (7, 8, 16, 4, "H", "R"),
    "5800U": (7, 8, 16, 4, "U", "R"), "5600H": (5, 6, 12, 4, "H", "R"),
    "5600HS": (5, 6, 12, 4, "H", "R"), "5600U": (5, 6, 12, 4, "U", "R"),
    "5560U": (5, 6, 12, 4, "U", "R"), "5400U": (3, 4, 8, 4, "U", "R"),
    "5825U": (7, 8, 16, 4, "U", "R"), "5625U": (5, 6, 12, 4, "U", "R"),
    "5425U": (3, 4, 8, 4, "U", "R"), "5125C": (3, 2, 4, 4, "U", "R"),
    "7730U": (7, 8, 16, 4, "U", "R"), "7530U": (5, 6, 12, 4, "U", "R"),
    "7430U": (5, 6, 12, 4, "U", "R"), "7330U": (3, 4, 8, 4, "U", "R"),
    "6980HX": (9, 8, 16, 4.5, "H", "R"), "6980HS": (9, 8, 16, 4.5, "H", "R"),
    "6900HX": (9, 8, 16, 4.5, "H", "R"), "6900HS": (9, 8, 16, 4.5, "H", "R"),
    "6800H": (7, 8, 16, 4.5, "H", "R"), "6800HS": (7, 8, 16, 4.5, "H", "R"),
    "6800U": (7, 8, 16, 4.5, "U", "R"), "6600H": (5, 6, 12, 4.5, "H", "R"),
    "6600HS": (5, 6, 12, 4.5, "H", "R"), "6600U": (5, 6, 12, 4.5, "U", "R"),
    "7735HS": (7, 8, 16, 4.5, "H", "R"), "7735H": (7, 8, 16, 4.5, "H", "R"),
    "7736U": (7, 8, 16, 4.5, "U", "R"), "7735U": (7, 8, 16, 4.5, "U", "R"),
    "7435HS": (7, 8, 16, 4.5, "H", "R"), "7435H": (7, 8, 16, 4.5, "H", "R"),
    "7535HS": (5, 6, 12, 4.5, "H", "R"), "7535H": (5, 6, 12, 4.5, "H", "R"),
    "7535U": (5, 6, 12, 4.5, "U", "R"), "7235HS": (3, 4, 8, 4.5, "H", "R"),
    "7235H": (3, 4, 8, 4.5, "H", "R"), "7335U": (3, 4, 8, 4.5, "U", "R"),
    "270": (7, 8, 16, 5, "H", "M780"), "260": (7, 8, 16, 5, "H", "M780"),
    "250": (7, 8, 16, 5, "U", "M780"), "240": (5, 6, 12, 5, "H", "M760"),
    "230": (5, 6, 12, 5, "U", "M760"), "220": (5, 6, 12, 5, "U", "M740"),
    "210": (3, 4, 8, 5, "U", "M740"), "8945HS": (9, 8, 16, 5, "H", "M780"),
    "8845HS": (7, 8, 16, 5, "H", "M780"), "8840HS": (7, 8, 16, 5, "H", "M780"),
    "8840U": (7, 8, 16, 5, "U", "M780"), "8645HS": (5, 6, 12, 5, "H", "M760"),
    "8640HS": (5, 6, 12, 5, "H", "M760"), "8640U": (5, 6, 12, 5, "U", "M760"),
    "8540U": (5, 6, 12, 5, "U", "M740"), "8440U": (3, 4, 8, 5, "U", "M740"),
}
MOBILE_MORE = {
    "3250U": (3, 2, 4, 2, "U", "R"), "7320U": (3, 4, 8, 3, "U", "R"),
    "7520U": (5, 4, 8, 3, "U", "R"), "7120U": (3, 2, 4, 3, "U", "R"),
    "7940HS": (9, 8, 16, 5, "H", "M780"), "7840HS": (7, 8, 16, 5, "H", "M780"),
    "7840U": (7, 8, 16, 5, "U", "M780"), "7640HS": (5, 6, 12, 5, "H", "M760"),
    "7640U": (5, 6, 12, 5, "U", "M760"), "7540U": (5, 6, 12, 5, "U", "M740"),
    "7440U": (3, 4, 8, 5, "U", "M740"), "PRO 7840U": (7, 8, 16, 5, "U", "M780"),
    "7945HX": (9, 16, 32, 5, "HX", "R"), "7845HX": (9, 12, 24, 5, "HX", "R"),
    "7745HX": (7, 8, 16, 5, "HX", "R"), "7645HX": (5, 6, 12, 5, "HX", "R"),
}
MOBILE_SEGMENT = {"U": 0.0, "H": 0.8, "HX": 1.4}


def _mobile_name(key, level, style):
    pro = key.upper().startswith("PRO ")
    model = key[4:] if pro else key
    brand = "AMD Athlon" if level == 0 else f"AMD Ryzen {level}"
    if pro:
        brand += " PRO"
    if style == "V":
        return f"{brand} {model} with Radeon Vega Mobile Gfx"
    if style == "Vm":
        return f"{brand} {model} w/ Radeon Vega Mobile Gfx"
    if style == "S":
        return f"{brand} {model} Microsoft Surface Edition"
    if style.startswith("M"):
        return f"{brand} {model} w/ Radeon {style[1:]}M Graphics"
    return f"{brand} {model} with Radeon Graphics"


def _ryzen_pop(gen, level, mobile):
    if 1 <= gen <= 4.5 and level in (5, 7):
        return 3
    if gen <= 5:
        return 2
    return 1


def _server():
    """Threadripper, EPYC and the other Zen keys: key -> (line, generation, cores, name)."""
    table = {}
    tr = {"1900X": 8, "1920": 12, "1920X": 12, "1950X": 16, "2920X": 12, "2950X": 16,
          "2970WX": 24, "2990WX": 32, "3960X": 24, "3970X": 32, "3990X": 64, "7960X": 24,
          "7970X": 32, "7980X": 64, "9960X": 24, "9970X": 32, "9980X": 64}
    for key, cores in tr.items():
        gen = {"1": 1, "2": 2, "3": 3, "7": 5, "9": 6}[key[0]]
        if gen <= 3:
            name = f"AMD Ryzen Threadripper {key} {cores}-Core Processor"
        else:
            name = f"AMD Ryzen Threadripper {key} {cores}-Cores"
        table[key] = ("amd-threadripper", gen, cores, name)
    for key, cores in (("3945WX", 12), ("3995WX", 64)):
        table[key] = ("amd-threadripper-pro", 3, cores,
                      f"AMD Ryzen Threadripper PRO {key} {cores}-Cores")
    epyc = {
        1: "7251:8 7261:8 7281:16 7301:16 7351:16 7351P:16 7371:16 7401:24 7401P:24 7451:24 "
           "7501:32 7551:32 7551P:32 7571:32 7601:32 3101:4 3151:4 3201:8 3251:8 3255:8 "
           "3301:12 3351:12 3401:16 3451:16",
        3: "7232P:8 7252:8 7262:8 7272:12 7282:16 7302:16 7302P:16 7352:24 7402:24 7402P:24 "
           "7452:32 7502:32 7502P:32 7532:32 7542:32 7552:48 7642:48 7662:64 7702:64 "
           "7702P:64 7742:64 7H12:64 7F32:8 7F52:16 7F72:24",
        4: "7203:8 7303:16 7313:16 7313P:16 7343:16 7373X:16 7413:24 7443:24 7443P:24 "
           "7453:28 7473X:24 7513:32 7543:32 7543P:32 7573X:32 7643:48 7663:56 7663P:56 "
           "7713:64 7713P:64 7763:64 7773X:64 72F3:8 73F3:16 74F3:24 75F3:32",
        5: "9124:16 9174F:16 9184X:16 9224:24 9254:24 9274F:24 9334:32 9354:32 9354P:32 "
           "9374F:32 9384X:32 9454:48 9454P:48 9474F:48 9534:64 9554:64 9554P:64 9634:84 "
           "9654:96 9654P:96 9684X:96 9734:112 9754:128 9754S:128 4124P:4 4244P:6 4344P:8 "
           "4364P:8 4464P:12 4484PX:12 4564P:16 4584PX:16 8024P:8 8024PN:8 8124P:16 "
           "8124PN:16 8224P:24 8224PN:24 8324P:32 8324PN:32 8434P:48 8434PN:48 8534P:64 "
           "8534PN:64",
        6: "9015:8 9115:16 9135:16 9175F:16 9255:24 9275F:24 9335:32 9355:32 9355P:32 "
           "9365:36 9375F:32 9455:48 9455P:48 9475F:48 9535:64 9555:64 9555P:64 9565:72 "
           "9575F:64 9645:96 9655:96 9655P:96 9745:128 9755:128 4245P:6 4345P:8 4465P:12 "
           "4545P:16 4565P:16 4585PX:16",
    }
    for gen, models in epyc.items():
        for item in models.split():
            key, cores = item.split(":")
            table[key] = ("amd-epyc", gen, int(cores),
                          f"AMD EPYC {key} {cores}-Core Processor")
    embedded = {"V1500B": (4, 8, ""), "V1780B": (4, 8, ""), "V1202B": (2, 4, " with Radeon Vega "
                                                                           "Gfx"),
                "V1404I": (4, 8, " with Radeon Vega Gfx"), "V1605B": (4, 8, " with Radeon Vega "
                                                                          "Gfx"),
                "V1756B": (4, 8, " with Radeon Vega Gfx"), "V1807B": (4, 8, " with Radeon Vega "
                                                                          "Gfx")}
    for key, (cores, threads, tail) in embedded.items():
        table[key] = ("amd-ryzen-mobile", 1, (cores, threads), f"AMD Ryzen Embedded {key}{tail}")
    ai = {"PRO HX375": ("AI 9 HX PRO 375", 12, "890M"), "HX375": ("AI 9 HX 375", 12, "890M"),
          "PRO HX370": ("AI 9 HX PRO 370", 12, "890M"), "HX370": ("AI 9 HX 370", 12, "890M"),
          "365": ("AI 9 365", 10, "880M"), "PRO 360": ("AI 7 PRO 360", 8, "880M"),
          "350": ("AI 7 350", 8, "860M"), "PRO 350": ("AI 7 PRO 350", 8, "860M"),
          "340": ("AI 5 340", 6, "840M"), "PRO 340": ("AI 5 PRO 340", 6, "840M"),
          "330": ("AI 5 330", 4, "820M")}
    for key, (label, cores, gpu) in ai.items():
        table[key] = ("amd-ryzen-mobile", 6, cores, f"AMD Ryzen {label} w/ Radeon {gpu}")
    halo = {"395": ("MAX+ 395", 16, "8060S"), "PRO 395": ("MAX+ PRO 395", 16, "8060S"),
            "390": ("MAX 390", 12, "8050S"), "PRO 390": ("MAX PRO 390", 12, "8050S"),
            "385": ("MAX 385", 8, "8050S"), "PRO 385": ("MAX PRO 385", 8, "8050S"),
            "PRO 380": ("MAX PRO 380", 6, "8040S")}
    for key, (label, cores, gpu) in halo.items():
        table[key] = ("amd-ryzen-mobile", 6.5, cores, f"AMD RYZEN AI {label} w/ Radeon {gpu}")
    for key, cores in (("9955HX3D", 16), ("9955HX", 16), ("9850HX", 12)):
        table[key] = ("amd-ryzen-mobile", 6.2, cores, f"AMD Ryzen 9 {key} {cores}-Core Processor")
    return table


# keys of systeminformation's list left out of the table, and why
SKIPPED = {
    "1200|AF": "same brand string as 1200", "1600|AF": "same brand string as 1600",
    "8356|SE": "no Opteron 8356 SE was sold (the 8356 and the 8358 SE were)",
    "FX|8170": "announced, never sold",
    "3955WX": "Threadripper PRO: only the two reference parts are carried",
    "3975WX": "Threadripper PRO", "5945WX": "Threadripper PRO", "5955WX": "Threadripper PRO",
    "5965WX": "Threadripper PRO", "5975WX": "Threadripper PRO", "5995WX": "Threadripper PRO",
    "7965WX": "Threadripper PRO", "7975WX": "Threadripper PRO", "7985WX": "Threadripper PRO",
    "7995WX": "Threadripper PRO", "9945WX": "Threadripper PRO", "9955WX": "Threadripper PRO",
    "9965WX": "Threadripper PRO", "9975WX": "Threadripper PRO", "9985WX": "Threadripper PRO",
    "9995WX": "Threadripper PRO",
    "9965": "more than 128 cores: above the scale", "9845": "more than 128 cores",
    "9825": "more than 128 cores",
}


# base and boost clocks (GHz) of the Zen parts (AMD's product specifications); where
# systeminformation's list has the model, its base clock is the one used
ZEN_CLOCKS = dict((k.replace("_", " "), (float(b), float(t))) for k, b, t in (
    item.split(":") for item in (
        "1200:3.1:3.4 Pro_1200:3.1:3.4 1300X:3.5:3.7 Pro_1300:3.5:3.7 1400:3.2:3.4 "
        "1500X:3.5:3.7 Pro_1500:3.5:3.7 1600:3.2:3.6 1600X:3.6:4.0 Pro_1600:3.2:3.6 "
        "1700:3.0:3.7 Pro_1700:3.0:3.7 1700X:3.4:3.8 Pro_1700X:3.4:3.8 1800X:3.6:4.0 "
        "200GE:3.2:3.2 Pro_200GE:3.2:3.2 220GE:3.4:3.4 240GE:3.5:3.5 2200G:3.5:3.7 "
        "Pro_2200G:3.5:3.7 2200GE:3.2:3.6 Pro_2200GE:3.2:3.6 2400G:3.6:3.9 Pro_2400G:3.6:3.9 "
        "2400GE:3.2:3.8 Pro_2400GE:3.2:3.8 "
        "3000G:3.5:3.5 300GE:3.4:3.4 3050GE:3.4:3.4 2300X:3.5:4.0 2500X:3.6:4.0 2600:3.4:3.9 "
        "2600E:3.1:4.0 2600X:3.6:4.2 2700:3.2:4.1 2700E:2.8:4.0 Pro_2700:3.2:4.1 "
        "2700X:3.7:4.3 Pro_2700X:3.6:4.1 Pro_300GE:3.4:3.4 Pro_3125GE:3.4:3.4 "
        "3150G:3.5:3.9 Pro_3150G:3.5:3.9 3150GE:3.3:3.8 Pro_3150GE:3.3:3.8 3200G:3.6:4.0 "
        "Pro_3200G:3.6:4.0 3200GE:3.3:3.8 Pro_3200GE:3.3:3.8 3350G:3.6:4.0 Pro_3350G:3.6:4.0 "
        "3350GE:3.3:3.9 Pro_3350GE:3.3:3.9 3400G:3.7:4.2 Pro_3400G:3.7:4.2 3400GE:3.3:4.0 "
        "Pro_3400GE:3.3:4.0 "
        "3100:3.6:3.9 3300X:3.8:4.3 3500:3.6:4.1 3500X:3.6:4.1 3600:3.6:4.2 Pro_3600:3.6:4.2 "
        "3600X:3.8:4.4 3600XT:3.8:4.5 Pro_3700:3.6:4.4 3700X:3.6:4.4 3800X:3.9:4.5 "
        "3800XT:3.9:4.7 3900:3.1:4.3 Pro_3900:3.1:4.3 3900X:3.8:4.6 3900XT:3.8:4.7 "
        "3950X:3.5:4.7 4300GE:3.5:4.0 Pro_4300GE:3.5:4.0 4300G:3.8:4.0 Pro_4300G:3.8:4.0 "
        "4600GE:3.3:4.2 Pro_4650GE:3.3:4.2 4600G:3.7:4.2 Pro_4650G:3.7:4.2 4700GE:3.1:4.3 "
        "Pro_4750GE:3.1:4.3 4700G:3.6:4.4 Pro_4750G:3.6:4.4 4500:3.6:4.1 4100:3.8:4.0 "
        "5600X:3.7:4.6 5800X:3.8:4.7 5900X:3.7:4.8 5950X:3.4:4.9 5900XT:3.3:4.8 5900:3.0:4.7 "
        "5945:3.0:4.7 5800X3D:3.4:4.5 5800XT:3.8:4.8 5800:3.4:4.6 5700X3D:3.0:4.1 "
        "5700X:3.4:4.6 5845:3.4:4.6 5600X3D:3.3:4.4 5600XT:3.7:4.7 5600T:3.5:4.5 5600:3.5:4.4 "
        "5600F:3.0:4.0 5645:3.7:4.6 5500X3D:3.0:4.0 5500:3.6:4.2 5300G:4.0:4.2 5600G:3.9:4.4 "
        "5600GE:3.4:4.4 5700G:3.8:4.6 5700GE:3.2:4.6 "
        "7600:3.8:5.1 7600X:4.7:5.3 7700:3.8:5.3 7700X:4.5:5.4 7800X3D:4.2:5.0 7900:3.7:5.4 "
        "7900X:4.7:5.6 7900X3D:4.4:5.6 7950X:4.5:5.7 7950X3D:4.2:5.7 8500G:3.5:5.0 "
        "8600G:4.3:5.0 8700G:4.2:5.1 "
        "9950X3D:4.3:5.7 9950X:4.3:5.7 9900X3D:4.4:5.5 9900X:4.4:5.6 9800X3D:4.7:5.2 "
        "9700X:3.8:5.5 9700F:3.8:5.5 9600X:3.9:5.4 9600:3.8:5.2 9500F:3.8:5.0 "
        "Pro_200U:2.3:3.2 300U:2.4:3.3 2200U:2.5:3.4 3200U:2.6:3.5 2300U:2.0:3.4 "
        "Pro_2300U:2.0:3.4 2500U:2.0:3.6 Pro_2500U:2.0:3.6 2600H:3.2:3.6 2700U:2.2:3.8 "
        "Pro_2700U:2.2:3.8 2800H:3.3:3.8 3300U:2.1:3.5 PRO_3300U:2.1:3.5 3450U:2.1:3.5 "
        "3500U:2.1:3.7 PRO_3500U:2.1:3.7 3500C:2.1:3.7 3550H:2.1:3.7 3580U:2.1:3.7 "
        "3700U:2.3:4.0 PRO_3700U:2.3:4.0 3700C:2.3:4.0 3750H:2.3:4.0 3780U:2.3:4.0 "
        "3250U:2.6:3.5 "
        "4300U:2.7:3.7 4450U:2.5:3.7 Pro_4450U:2.5:3.7 4500U:2.3:4.0 4600U:2.1:4.0 "
        "PRO_4650U:2.1:4.0 4680U:2.1:4.0 4600HS:3.0:4.0 4600H:3.0:4.0 4700U:2.0:4.1 "
        "PRO_4750U:1.7:4.1 4800U:1.8:4.2 4800HS:2.9:4.2 4800H:2.9:4.2 4900HS:3.0:4.3 "
        "4900H:3.3:4.4 5300U:2.6:3.8 5500U:2.1:4.0 5700U:1.8:4.3 7320U:2.4:4.1 7520U:2.8:4.3 "
        "7120U:2.4:3.5 "
        "5980HX:3.3:4.8 5980HS:3.0:4.8 5900HX:3.3:4.6 5900HS:3.0:4.6 5800H:3.2:4.4 "
        "5800HS:2.8:4.4 5800U:1.9:4.4 5600H:3.3:4.2 5600HS:3.0:4.2 5600U:2.3:4.2 "
        "5560U:2.3:4.0 5400U:2.6:4.0 5825U:2.0:4.5 5625U:2.3:4.3 5425U:2.7:4.1 5125C:3.0:3.0 "
        "7730U:2.0:4.5 7530U:2.0:4.5 7430U:2.3:4.3 7330U:2.3:4.3 "
        "6980HX:3.3:5.0 6980HS:3.3:5.0 6900HX:3.3:4.9 6900HS:3.3:4.9 6800H:3.2:4.7 "
        "6800HS:3.2:4.7 6800U:2.7:4.7 6600H:3.3:4.5 6600HS:3.3:4.5 6600U:2.9:4.5 "
        "7735HS:3.2:4.75 7735H:3.2:4.75 7736U:2.7:4.7 7735U:2.7:4.75 7435HS:3.1:4.5 "
        "7435H:3.1:4.5 7535HS:3.3:4.55 7535H:3.3:4.55 7535U:2.9:4.55 7235HS:3.2:4.2 "
        "7235H:3.2:4.2 7335U:3.0:4.3 "
        "270:4.0:5.1 260:3.8:5.1 250:3.3:5.1 240:4.3:5.0 230:3.5:4.9 220:3.2:4.9 210:2.8:4.7 "
        "8945HS:4.0:5.2 8845HS:3.8:5.1 8840HS:3.3:5.1 8840U:3.3:5.1 8645HS:4.3:5.0 "
        "8640HS:3.5:4.9 8640U:3.5:4.9 8540U:3.2:4.9 8440U:3.0:4.7 7940HS:4.0:5.2 "
        "7840HS:3.8:5.1 7840U:3.3:5.1 7640HS:4.3:5.0 7640U:3.5:4.9 7540U:3.2:4.9 "
        "7440U:3.0:4.7 PRO_7840U:3.3:5.1 7945HX:2.5:5.4 7845HX:3.0:5.2 7745HX:3.6:5.1 "
        "7645HX:4.0:5.0 "
        "PRO_HX375:2.0:5.1 HX375:2.0:5.1 PRO_HX370:2.0:5.1 HX370:2.0:5.1 365:2.0:5.0 "
        "PRO_360:2.0:5.0 350:2.0:5.0 PRO_350:2.0:5.0 340:2.0:4.8 PRO_340:2.0:4.8 330:2.0:4.5 "
        "395:3.0:5.1 PRO_395:3.0:5.1 390:3.2:5.0 PRO_390:3.2:5.0 385:3.6:5.0 PRO_385:3.6:5.0 "
        "PRO_380:3.6:4.9 9955HX3D:2.3:5.4 9955HX:2.5:5.4 9850HX:3.0:5.2 "
        "V1500B:2.2:2.2 V1780B:3.35:3.6 V1202B:2.3:3.2 V1404I:2.0:3.6 V1605B:2.0:3.6 "
        "V1756B:3.25:3.6 V1807B:3.35:3.8 "
        "1900X:3.8:4.0 1920:3.2:3.8 1920X:3.5:4.0 1950X:3.4:4.0 2920X:3.5:4.3 2950X:3.5:4.4 "
        "2970WX:3.0:4.2 2990WX:3.0:4.2 3960X:3.8:4.5 3970X:3.7:4.5 3990X:2.9:4.3 "
        "7960X:4.2:5.3 7970X:4.0:5.3 7980X:3.2:5.1 9960X:4.2:5.4 9970X:4.0:5.4 9980X:3.2:5.2 "
        "3945WX:4.0:4.3 3995WX:2.7:4.2").split()))
# Ryzen segments: laptop U (15-28 W), H/HS (35-54 W), HX (55 W and more); desktop GE/E/T
# (35-45 W), the regular parts (65 W), the X parts (105 W and more)
RYZEN_SEG = {"U": 2.0, "H": 5.0, "HX": 6.0, "GE": 7.0, "": 8.0, "X": 9.0}


def _ryzen_desktop_seg(model):
    tail = model.lstrip("0123456789")
    if tail in ("GE", "E", "T"):
        return RYZEN_SEG["GE"]
    if tail.startswith("X"):
        return RYZEN_SEG["X"]
    return RYZEN_SEG[""]


def _zen_set(p, sysinfo, key, cores, threads, seg):
    base, boost = ZEN_CLOCKS[key]
    facts = "amd"
    if key in sysinfo:
        base, facts = float(sysinfo[key]), "systeminformation"
    return p.set(cores, threads, base, max(base, boost), seg, facts)


def zen(sysinfo):
    out = []
    covered = set()
    for source, entries in (("systeminformation", DESKTOP), ("scheme", DESKTOP_MORE)):
        for key, (level, cores, threads, gen, style) in entries.items():
            name = _desktop_name(key, level, cores, style)
            model = key[4:] if key.startswith("Pro ") else key
            tier = _ryzen_tier(cores, threads) + _suffix(model)
            p = _p(name, "amd-ryzen-desktop", gen, tier,
                   model_number(model) + (0.5 if key.startswith("Pro") else 0),
                   _ryzen_pop(gen, level, False), source)
            out.append(_zen_set(p, sysinfo, key, cores, threads, _ryzen_desktop_seg(model)))
            covered.add(key)
    for source, entries in (("systeminformation", MOBILE), ("scheme", MOBILE_MORE)):
        for key, (level, cores, threads, gen, seg, style) in entries.items():
            name = _mobile_name(key, level, style)
            tier = _ryzen_tier(cores, threads) + MOBILE_SEGMENT[seg]
            if level == 9 and cores == 8:
                tier += 0.3
            model = key.split(" ")[-1]
            p = _p(name, "amd-ryzen-mobile", gen, tier,
                   model_number(model) + (0.5 if key.upper().startswith("PRO") else 0),
                   _ryzen_pop(gen, level, True), source)
            out.append(_zen_set(p, sysinfo, key, cores, threads, RYZEN_SEG[seg]))
            covered.add(key)
    for key, (line, gen, cores, name) in _server().items():
        if line in ("amd-threadripper", "amd-threadripper-pro", "amd-epyc"):
            tier = math.log2(cores / 4)
        elif isinstance(cores, tuple):
            tier = _ryzen_tier(*cores)
        else:
            tier = {4: 0.6, 6: 1.0, 8: 2.0, 10: 2.5, 12: 3.0, 16: 3.5}[cores] + 0.8
        src = "systeminformation" if key in sysinfo else "scheme"
        p = _p(name, line, gen, tier, model_number(key) + (0.5 if "P" in key else 0),
               0 if line == "amd-epyc" else 1, src)
        if line == "amd-epyc":
            # EPYC: base clock only (systeminformation), two threads per core
            p.set(cores, 2 * cores, float(sysinfo[key]) if key in sysinfo else
                  EPYC_BASE[key], None, 0, "systeminformation" if key in sysinfo else "amd")
        elif isinstance(cores, tuple):
            _zen_set(p, sysinfo, key, cores[0], cores[1], RYZEN_SEG["U"])
        elif line == "amd-ryzen-mobile":
            # Ryzen AI 300: HX 370/375 at 28-54 W, the others at 15-28 W; Ryzen AI Max and
            # the 9000 HX parts at 55 W and more
            if gen == 6:
                seg = RYZEN_SEG["H"] if "HX" in key else RYZEN_SEG["U"]
            else:
                seg = RYZEN_SEG["HX"]
            _zen_set(p, sysinfo, key, cores, 2 * cores, seg)
        else:
            _zen_set(p, sysinfo, key, cores, 2 * cores, 0)
        out.append(p)
        covered.add(key)
    # the brand strings of the CPUID dumps that the tables above do not spell
    out.append(_p("AMD 3020e with Radeon Graphics", "amd-ryzen-mobile", 2, -2.3, 3020, 0,
                  "cpuid").set(2, 2, 1.2, 2.6, RYZEN_SEG["U"], "amd"))
    out.append(_p("AMD 4700S 8-Core Processor Desktop Kit", "amd-ryzen-desktop", 3, 1.8, 4700, 0,
                  "cpuid").set(8, 16, 3.6, 4.0, RYZEN_SEG[""], "amd"))
    out.append(_p("AMD Custom APU 0405", "amd-ryzen-mobile", 3, 0.6, 405, 0,
                  "cpuid").set(4, 8, 2.4, 3.5, RYZEN_SEG["U"], "amd"))
    out.append(_p("AMD Athlon Silver 3050U with Radeon Graphics", "amd-ryzen-mobile", 2, -2.2,
                  3050, 2).set(2, 2, 2.3, 3.2, RYZEN_SEG["U"], "amd"))
    out.append(_p("AMD Athlon Gold 3150U with Radeon Graphics", "amd-ryzen-mobile", 2, -2.0,
                  3150, 2).set(2, 4, 2.4, 3.3, RYZEN_SEG["U"], "amd"))
    missing = [k for k in sysinfo if k not in covered and k not in SKIPPED and not _older(k)]
    if missing:
        raise GeneratorError(f"systeminformation AMD models not placed: {missing}")
    return out


def _older(key):
    """Keys handled by k10() and bulldozer(): FX models and the Opterons of their tables
    (systeminformation keys some of them by the bare number, without the suffix)."""
    if key.startswith("FX|"):
        return True
    models = [m for _, _, _, ms in K10_OPTERONS for m in ms.split("|")]
    models += [m for _, _, ms in BD_OPTERONS for m in ms.split("|")]
    return key in {m.replace(" ", "") for m in models} | {m.split(" ")[0] for m in models}


EPYC_BASE = {}  # every EPYC of the table is in systeminformation's list


def hygon():
    out = []
    # base clocks of the Hygon Dhyana parts (the maker's product data)
    for key, cores, clock in (("3185", 8, 2.0), ("3250", 8, 2.8), ("3280", 8, 2.5),
                              ("5280", 16, 2.5), ("5285", 16, 2.5), ("7185", 32, 2.0),
                              ("7280", 32, 2.0), ("7285", 32, 2.5)):
        gen = 1 if key in ("3185", "5280", "7185") else 2
        name = f"Hygon C86 {key} {cores:>2}-core Processor"
        p = _p(name, "hygon", gen, math.log2(cores / 4), int(key), 0)
        out.append(p.set(cores, 2 * cores, clock, None, 0, "amd"))
    return out


# clocks (GHz) of the AMD parts before Zen whose brand strings carry none, by the model token
# of the name (AMD's product data); the performance-rated K7/K8 parts by their rating
OLDER_CLOCKS = dict((k, float(v)) for k, v in (item.split(":") for item in (
    # Athlon XP, Sempron (socket A) and the mobile Athlon XP
    "XP_1500+:1.33 XP_1600+:1.40 XP_1700+:1.47 XP_1800+:1.53 XP_1900+:1.60 XP_2000+:1.67 "
    "XP_2100+:1.73 XP_2200+:1.80 XP_2400+:2.00 XP_2500+:1.83 XP_2600+:2.08 XP_2700+:2.17 "
    "XP_2800+:2.08 XP_3000+:2.17 XP_3200+:2.20 XPm_2800+:2.13 XPm_3000+:2.17 "
    "S_2200+:1.50 S_2300+:1.58 S_2400+:1.67 S_2500+:1.75 S_2600+:1.83 S_2800+:2.00 "
    "S_3000+:2.00 "
    # K8: Sempron (754/AM2), Athlon 64, Athlon 64 X2, mobile parts, Opteron
    "SP_2600+:1.60 SP_2800+:1.60 SP_3000+:1.80 SP_3100+:1.80 SP_3200+:1.80 SP_3300+:2.00 "
    "SP_3400+:2.00 SP_3500+:2.00 SP_3600+:2.00 SP_3800+:2.20 MS_3000+:1.80 MS_3200+:1.80 "
    "MS_3400+:2.00 MS_3600+:2.20 LE-1100:1.9 LE-1150:2.0 LE-1200:2.1 LE-1250:2.2 "
    "LE-1300:2.3 A64g1_2800+:1.80 A64g1_3000+:2.00 A64g1_3200+:2.00 A64g1_3400+:2.20 "
    "A64g2_3500+:2.20 A64g2_3700+:2.20 A64g2_3800+:2.40 A64g2_4000+:2.40 "
    "X2_3600+:2.0 X2_3800+:2.0 X2_4000+:2.1 X2_4200+:2.2 X2_4400+:2.3 X2_4600+:2.4 "
    "X2_4800+:2.5 X2_5000+:2.6 X2_5200+:2.7 X2_5400+:2.8 X2_5600+:2.9 X2_6000+:3.0 "
    "X2_6400+:3.2 BE-2300:1.9 BE-2350:2.1 BE-2400:2.3 TK-53:1.7 TK-55:1.8 TK-57:1.9 "
    "QL-60:1.9 QL-62:2.0 QL-64:2.1 MT-30:1.6 MT-32:1.8 MT-37:2.0 ML-30:1.6 ML-32:1.8 "
    "ML-34:1.8 ML-37:2.0 ML-40:2.2 ML-44:2.4 MK-36:2.0 MK-38:2.2 TL-50:1.6 TL-52:1.6 "
    "TL-56:1.8 TL-58:1.9 TL-60:2.0 TL-62:2.1 TL-64:2.2 TL-66:2.3 RM-70:2.0 RM-72:2.1 "
    "RM-74:2.2 RM-75:2.2 ZM-80:2.1 ZM-82:2.2 ZM-84:2.3 ZM-86:2.4 O_240_HE:1.4 O_242:1.6 "
    "O_244:1.8 O_246:2.0 O_248:2.2 O_250:2.4 O_165:1.8 O_170:2.0 O_175:2.2 O_180:2.4 "
    "O_185:2.6 O_265:1.8 O_270:2.0 O_275:2.2 O_280:2.4 O_285:2.6 O_290:2.8 O_1210:1.8 "
    "O_1212:2.0 O_1214:2.2 O_1216:2.4 O_1218:2.6 O_2210:1.8 O_2212:2.0 O_2214:2.2 "
    "O_2216:2.4 O_2218:2.6 O_2220:2.8 "
    # K10
    "9150e:1.8 9350e:2.0 9450e:2.1 9500:2.2 9550:2.2 9600:2.3 9650:2.3 9750:2.4 9850:2.5 "
    "9950:2.6 8250:1.9 8450:2.1 8650:2.3 8750:2.4 8850:2.5 7550:2.5 7750:2.7 7850:2.8 "
    "X2_545:3.0 X2_550:3.1 X2_555:3.2 X2_560:3.3 X2_565:3.4 X3_705e:2.5 X3_710:2.6 "
    "X3_720:2.8 X3_740:3.0 X4_20:2.6 X4_805:2.5 X4_810:2.6 X4_820:2.8 X4_830:2.8 "
    "X4_840:3.2 X4_850:3.3 X4_910:2.6 X4_920:2.8 X4_925:2.8 X4_940:3.0 X4_945:3.0 "
    "X4_955:3.2 X4_965:3.4 X4_970:3.5 X4_975:3.6 X4_980:3.7 42_TWKR:3.0 X6_1035T:2.6 "
    "X6_1045T:2.7 X6_1055T:2.8 X6_1065T:2.9 X6_1075T:3.0 X6_1090T:3.2 X6_1100T:3.3 "
    "N620:2.8 N640:2.9 N660:3.0 P650:2.6 N830:2.1 N850:2.2 P820:1.8 P840:1.9 P860:2.0 "
    "N930:2.0 N950:2.1 N970:2.2 P920:1.6 P940:1.7 P960:1.8 "
    "AX2_215:2.7 AX2_220:2.8 AX2_240:2.8 AX2_245:2.9 AX2_250:3.0 AX2_255:3.1 AX2_260:3.2 "
    "AX2_265:3.3 AX2_270:3.4 AX2_280:3.6 AX3_425:2.7 AX3_435:2.9 AX3_440:3.0 AX3_445:3.1 "
    "AX3_450:3.2 AX3_455:3.3 AX3_460:3.4 AX4_620:2.6 AX4_630:2.8 AX4_635:2.9 AX4_640:3.0 "
    "AX4_645:3.1 AX4_650:3.2 M300:2.0 M320:2.1 M340:2.2 P320:2.1 P340:2.2 P360:2.3 "
    "Sempron_130:2.6 Sempron_140:2.7 Sempron_145:2.8 Sempron_150:2.9 M500:2.2 M520:2.3 "
    "N530:2.5 N550:2.6 P520:2.3 P540:2.4 P560:2.5 V120:2.2 V140:2.3 V160:2.4 "
    "A4-3300:2.5 A4-3400:2.7 A6-3500:2.1 A6-3600:2.1 A6-3650:2.6 A6-3670K:2.7 A8-3800:2.4 "
    "A8-3850:2.9 A8-3870K:3.0 A4-3300M:1.9 A4-3305M:1.9 A6-3400M:1.4 A6-3410MX:1.6 "
    "A6-3420M:1.5 A8-3500M:1.5 A8-3510MX:1.8 A8-3520M:1.6 "
    # Bobcat, Jaguar, Puma
    "C-30:1.2 C-50:1.0 E-240:1.5 E-350:1.6 G-T40E:1.0 G-T56N:1.65 C-60:1.0 C-70:1.0 "
    "E-300:1.3 E-450:1.65 E1-1200:1.4 E1-1500:1.48 E2-1800:1.7 E2-2000:1.75 A4-1200:1.0 "
    "A4-1250:1.0 A6-1450:1.0 E1-2100:1.0 E1-2200:1.05 E1-2500:1.4 E2-3000:1.65 "
    "E2-3800:1.3 A4-5000:1.5 A4-5100:1.55 A6-5200:2.0 Athlon(tm)_5150:1.6 "
    "Athlon(tm)_5350:2.05 Sempron(tm)_2650:1.45 Sempron(tm)_3850:1.3 E1-6010:1.35 "
    "E2-6110:1.5 A4-6210:1.8 A4-6250J:2.0 A6-6310:1.8 A8-6410:2.0 E1-7010:1.5 E2-7110:1.8 "
    "A4-7210:1.8 A6-7310:2.0 A8-7410:2.2 Athlon_5370:2.2 GX-212JC:1.2 A9-9820:2.35 "
    # Bulldozer APUs and Athlon X4
    "A4-5300:3.4 A4-5300B:3.4 A6-5400K:3.6 A8-5500:3.2 A8-5600K:3.6 A10-5700:3.4 "
    "A10-5800K:3.8 A10-5800B:3.8 A4-6300:3.7 A4-6320:3.8 A6-6400K:3.9 A8-6500:3.5 "
    "A8-6600K:3.9 A10-6700:3.7 A10-6790K:4.0 A10-6800K:4.1 A10-6800B:4.1 A4-4300M:2.5 "
    "A6-4400M:2.7 A8-4500M:1.9 A10-4600M:2.3 A4-4355M:1.9 A6-4455M:2.1 A8-4555M:1.6 "
    "A10-4655M:2.0 A4-5150M:2.7 A6-5350M:2.9 A8-5550M:2.1 A10-5750M:2.5 A10-5757M:2.5 "
    "X4_730:2.8 X4_740:3.2 X4_750K:3.4 X4_760K:3.8 X4_840b:3.1 X4_860K:3.7 X4_870K:3.9 "
    "X4_880K:4.0 X4_950:3.5 A10-7850K:3.7 A10-7700K:3.4 A8-7600:3.1 A6-7400K:3.5 "
    "A10-7800:3.5 A10-7860K:3.6 A10-7870K:3.9 A10-7890K:4.1 A8-7650K:3.3 A8-7670K:3.6 "
    "A6-7470K:3.7 A10-7300:1.9 A8-7100:1.8 A6-7000:2.2 FX-7500:2.1 PRO-7350B:2.1 "
    "FX-8800P:2.1 A10-8700P:1.8 A8-8600P:1.6 A6-8500P:1.6 A12-8800B:2.1 A12-8870:2.1 "
    "A12-9700P:2.5 A10-9600P:2.4 A12-9720P:2.7 A10-9620P:2.5 A9-9410:2.9 A9-9420:3.0 "
    "A9-9425:3.1 A6-9220:2.5 A6-9225:2.6 A6-9210:2.4 A4-9120:2.2 A4-9125:2.3 E2-9000e:1.5 "
    "A12-9800:3.8 A10-9700:3.5 A8-9600:3.1 A6-9500:3.5 A12-9800E:3.1 A10-9700E:3.0 "
    "RX-427BB:2.7 Athlon_K7:1.0 Duron_K7:0.8").split()))


def _older_key(p):
    """The key of OLDER_CLOCKS for a part of the K7 to Bulldozer lines."""
    n = p.name
    words = n.replace("(tm)", "(tm) ").split()
    if "Opteron" in n:
        return "O_" + n.split("Processor ")[1].replace(" ", "_")
    if n == "AMD Athlon(tm) Processor":
        return "Athlon_K7"
    if n == "AMD Duron(tm) processor":
        return "Duron_K7"
    rating = next((w for w in words if w.endswith("+") and w[:-1].isdigit()), None)
    if rating:
        if "XP-M" in n or "Mobile AMD Athlon(tm) XP" in n:
            return "XPm_" + rating
        if "Athlon(tm) XP" in n:
            return "XP_" + rating
        if "Mobile AMD Sempron" in n:
            return "MS_" + rating
        if "Sempron(tm) Processor" in n:
            return "SP_" + rating
        if "Sempron" in n:
            return "S_" + rating
        if "X2" in n:
            return "X2_" + rating
        return f"A64g{1 if p.gen == 1 else 2}_" + rating
    for prefix in ("Phenom(tm) II X", "Athlon(tm) II X"):
        if prefix in n:
            rest = n.split(prefix)[1].split(" Processor")[0]
            return ("A" if "Athlon" in prefix else "") + "X" + rest.replace(" ", "_")
    if "Phenom(tm) II 42 TWKR" in n:
        return "42_TWKR"
    if "Athlon(tm) X4" in n:
        key = "X4_" + n.split("X4 ")[1].split(" ")[0]
        return key + "b" if key == "X4_840" else key
    if "Sempron(tm) 1" in n:
        return "Sempron_" + n.split("Sempron(tm) ")[1].split(" ")[0]
    if "Athlon 5370" in n:
        return "Athlon_5370"
    for w in words[1:]:
        if w.rstrip(",") in OLDER_CLOCKS:
            return w.rstrip(",")
    for i, w in enumerate(words[:-1]):
        if w in ("Athlon(tm)", "Sempron(tm)") and f"{w}_{words[i + 1]}" in OLDER_CLOCKS:
            return f"{w}_{words[i + 1]}"
    raise GeneratorError(f"no clock for {n!r}")


def _fill_older(p, sysinfo):
    """Cores, threads and clock of the K7 to Bulldozer parts (segments: 0 laptop, 1 desktop,
    2 server); the FX models' base clock from systeminformation's list."""
    if p.line == "amd-k7k8":
        cores = 2 if p.tier >= 1.8 else 1
        seg = 2 if "Opteron" in p.name else 0 if ("Mobile" in p.name or "Turion" in p.name
                                                  or p.tier == 1.8) else 1
    elif p.line == "amd-cat":
        cores, seg = {0.0: 1, 1.0: 2, 2.0: 4, 3.0: 8}[p.tier], 0
    else:
        cores, seg = p.cores, (2 if "Opteron" in p.name else p.seg)
    if p.name.startswith("AMD FX(tm)-"):
        key = "FX|" + p.name.split("-")[1].split(" ")[0]
        return p.set(cores, cores, float(sysinfo[key]), None, seg, "systeminformation")
    if "Opteron" in p.name and p.line != "amd-k7k8":
        return p.set(cores, cores, p.base, None, seg, p.facts)
    return p.set(cores, cores, OLDER_CLOCKS[_older_key(p)], None, seg, "amd")


def all_parts(sysinfo):
    out = k7k8() + k10(sysinfo) + cat() + bulldozer(sysinfo) + zen(sysinfo) + hygon()
    for p in out:
        if p.base is None or p.line in ("amd-k10", "amd-bulldozer"):
            _fill_older(p, sysinfo)
    return out
