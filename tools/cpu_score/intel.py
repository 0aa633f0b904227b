"""Intel processors: brand strings by generation, with line, generation and tier.

Tiers (see model.py for the factors):
  Core desktop  i3 0, i5 1, i7 2, i9 3; T -0.6, S/E -0.3, C +0.15, K/KF/KS +0.25;
                Xeon E3/E/W-1200 by cores and threads; HEDT by core count
  Core mobile   i3 0, i5 1, i7 2, i9 3; Y -1.2, Core m -1.7..-1.1, M +0.3, G1 -0.2,
                G4 -0.1, G7 +0.05, NG7 +0.15,
                dual-core H +0.4, P +0.6, H35 +0.8, H/HQ/MQ/QM +1.6, HK +1.8, HX +2.6
"""

from catalogue import Proc, fixed, ghz, model_number, parse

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
            out.append(Proc(name, "intel-core-desktop", gen, tier, model_number(model),
                            _pop_desktop(gen, model)))
    for item in HEDT.split():
        model, gen, clock, cores = item.split(":")
        cores = int(cores)
        tier = {4: 2.3, 6: 2.6, 8: 3.1, 10: 3.5, 12: 3.8, 14: 4.1, 16: 4.3, 18: 4.5}[cores]
        name = f"Intel(R) Core(TM) {model} CPU @ {ghz(clock)}"
        out.append(Proc(name, "intel-core-desktop", int(gen), tier, model_number(model), 1))
    # Core Ultra 200S (gen 15 of the desktop line)
    for model, tier in (("Ultra 5 245", 1.05),
                        ("Ultra 5 245K", 1.25), ("Ultra 5 245KF", 1.25), ("Ultra 7 265", 2.0),
                        ("Ultra 7 265K", 2.25), ("Ultra 7 265KF", 2.25), ("Ultra 9 285", 3.0),
                        ("Ultra 9 285K", 3.25)):
        out.append(Proc(f"Intel(R) Core(TM) {model}", "intel-core-desktop", 15, tier,
                        model_number(model), 1))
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
        out.append(Proc(name, "intel-core-desktop", 1, tier, model_number(model), 1))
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
            out.append(Proc(name, "intel-core-desktop", gen, float(tier), model_number(model),
                            2 if gen in (2, 3, 4) else 1))
    return out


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
            out.append(Proc(name, "intel-core-mobile", gen, tier, model_number(model),
                            _pop_mobile(gen, model)))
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
        out.append(Proc(name, "intel-core-mobile", gen, tier, model_number(model), 1))
    out.append(Proc("Intel(R) Processor 5Y70 CPU @ 1.10GHz", "intel-core-mobile", 5, -1.45,
                    70, 0, "cpuid"))
    out.append(Proc("Intel(R) Core(TM) i5-L16G7 CPU @ 1.40GHz", "intel-core-mobile", 10, 0.0,
                    16, 0, "cpuid"))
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
        out.append(Proc(name, "intel-core-mobile", 1, tier, model_number(model), 1))
    out.append(Proc(fixed("Intel(R) Core(TM) CPU", "Q 820", "1.73GHz"), "intel-core-mobile", 1,
                    3.2, 820.5, 0, "cpuid"))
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
        out.append(Proc(f"Intel(R) Core(TM) {model}", "intel-core-mobile", gen, tier,
                        model_number(model), 1))
    return out
