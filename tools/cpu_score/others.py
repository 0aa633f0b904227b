# SPDX-License-Identifier: LGPL-2.1-or-later
"""VIA and Zhaoxin, Apple silicon, Windows-on-Arm parts, and the systems-on-chip of phones
and tablets as Android reports them.

Android names: the "Hardware" line of /proc/cpuinfo read up to the colon leaves the value
with its one leading space (" MT6762", " Qualcomm Technologies, Inc KONA"); the board
platform property gives a bare lower-case chip name ("kirin990", "mt6785").

Tiers:
  via-zhaoxin  0 one core, 1 two, 2 four, 3 eight
  apple        0 base, 1 Pro, 1.4 Max, 2.3 Ultra
  woa          0 7c, 1 8c, 2 8cx, 2.1 SQ1/SQ2/SQ3, 3 X Plus, 3.4 X Elite
  mediatek     0 Cortex-A7/A9 and entry A53, 0.5 four A53, 1 eight A53, 1.5 first big
               cores, 2 eight fast A53 / A72 pairs, 3 A73-A76 big cores, 4 A77/A78,
               4.5 A78 flagship-class, 5 X1/X2
  qualcomm     0 Snapdragon 2xx, 1 4xx, 2 6xx, 3 7xx, 4 8xx, 4.5 8 Gen n
  hisilicon    0.5 entry, 1 Kirin 6xx/7xx, 2 Kirin 8xx, 3 Kirin 9xx
  samsung      0 entry, 1 Exynos 7xxx/8xx/9610, 2.5 Exynos 1080/1280, 3 flagships
  unisoc       0 four cores, 1 eight A55, 2 two A75, 3 A76 and later
  tablet-soc   0 four A7/A35, 1 four A53/A55, 2 A72 pairs, 3 A76
"""

from .catalogue import Proc, clock_in, model_number


def via_zhaoxin():
    rows = [
        (1, 0.0, "VIA Esther processor 1500MHz|VIA C7-M Processor 1200MHz|VIA C7-M Processor "
                 "1600MHz|VIA C7 Processor 1500MHz|VIA C7-D Processor 1800MHz|VIA Eden Processor "
                 "1000MHz"),
        (2, 0.0, "VIA Nano processor U2250@1300+MHz|VIA Nano processor U3500@1000MHz|VIA Nano "
                 "processor L2200@1600MHz|VIA Nano L3050@1800MHz|VIA Nano processor      "
                 "@1800MHz"),
        (3, 1.0, "VIA Nano X2 U4025 @ 1.2+ GHz|VIA Nano X2 L4350 @ 1.6+ GHz|VIA Eden X2 U4200 @ "
                 "1.0+ GHz"),
        (3, 2.0, "VIA QuadCore U4650 @ 1.0+ GHz|VIA QuadCore L4700 @ 1.2+ GHz|VIA Eden X4 "
                 "C4250@1.2+GHz"),
        (4, 2.0, "ZHAOXIN KaiXian KX-U5580@1.8GHz|ZHAOXIN KaiXian KX-U5680@2.0GHz"),
        (5, 2.0, "ZHAOXIN KaiXian KX-6640MA@2.2+GHz|ZHAOXIN KaiXian KX-U6580@2.5GHz"),
        (5, 3.0, "ZHAOXIN KaiXian KX-U6780A@2.7GHz|ZHAOXIN KaiXian KX-6780A@2.7GHz|ZHAOXIN "
                 "KaiSheng KH-37800D@2.7GHz"),
    ]
    out = []
    for gen, tier, models in rows:
        for i, name in enumerate(models.split("|")):
            src = "cpuid" if name in ("VIA Esther processor 1500MHz",
                                      "VIA C7-M Processor 1200MHz", "VIA Nano L3050@1800MHz",
                                      "VIA Nano processor      @1800MHz",
                                      "VIA QuadCore L4700 @ 1.2+ GHz",
                                      "VIA Eden X4 C4250@1.2+GHz",
                                      "ZHAOXIN KaiXian KX-6640MA@2.2+GHz") else "scheme"
            p = Proc(name, "via-zhaoxin", gen, tier, i, 1 if gen >= 4 else 0, src)
            cores = {0.0: 1, 1.0: 2, 2.0: 4, 3.0: 8}[tier]
            out.append(p.set(cores, cores, clock_in(name), None, 0, "brand"))
    return out


# Apple silicon: cores (performance and efficiency) and the performance cores' clock, in GHz
# (Apple's technical specifications)
APPLE = {"M1": (8, 3.2), "M1 Pro": (10, 3.2), "M1 Max": (10, 3.2), "M1 Ultra": (20, 3.2),
         "M2": (8, 3.5), "M2 Pro": (12, 3.5), "M2 Max": (12, 3.7), "M2 Ultra": (24, 3.5),
         "M3": (8, 4.05), "M3 Pro": (12, 4.05), "M3 Max": (16, 4.05), "M3 Ultra": (32, 4.05),
         "M4": (10, 4.4), "M4 Pro": (14, 4.5), "M4 Max": (16, 4.5)}
# Windows-on-Arm parts: cores and clock as their brand strings and Qualcomm's product briefs
# give them
WOA = {"7c @": 8, "8c @": 8, "8cx @": 8, "SQ1": 8, "7c Gen 2": 8, "8cx Gen 2": 8, "SQ2": 8,
       "8cx Gen 3": 8, "SQ3": 8, "X1P42100": 8, "X1P64100": 10, "X1E78100": 12,
       "X1E80100": 12}
WOA_CLOCK = {"X1P42100": 3.4, "X1P64100": 3.4, "X1E78100": 3.4, "X1E80100": 3.4}


def apple():
    out = []
    for gen in (1, 2, 3, 4):
        for i, (label, tier) in enumerate((("", 0.0), (" Pro", 1.0), (" Max", 1.4),
                                           (" Ultra", 2.3))):
            if gen == 4 and label == " Ultra":
                continue
            p = Proc(f"Apple M{gen}{label}", "apple", gen, tier, i,
                     3 if gen == 1 and not label else 1)
            cores, clock = APPLE[f"M{gen}{label}"]
            out.append(p.set(cores, cores, clock, None, tier, "soc"))
    return out


def woa():
    rows = [
        (1, 0.0, "Snapdragon (TM) 7c @ 2.40 GHz"), (1, 1.0, "Snapdragon (TM) 8c @ 2.45 GHz"),
        (1, 2.0, "Snapdragon (TM) 8cx @ 2.84 GHz"), (1, 2.1, "Microsoft SQ1 @ 3.0 GHz"),
        (2, 0.0, "Snapdragon(TM) 7c Gen 2 @ 2.55 GHz"),
        (2, 2.0, "Snapdragon(R) 8cx Gen 2 5G @ 3.15 GHz"), (2, 2.1, "Microsoft SQ2 @ 3.15 GHz"),
        (3, 2.0, "Snapdragon(R) 8cx Gen 3 @ 3.0 GHz"), (3, 2.1, "Microsoft SQ3 @ 3.0 GHz"),
        (4, 3.0, "Snapdragon(R) X Plus - X1P42100 - Qualcomm(R) Oryon(TM) CPU"),
        (4, 3.0, "Snapdragon(R) X Plus - X1P64100 - Qualcomm(R) Oryon(TM) CPU"),
        (4, 3.4, "Snapdragon(R) X Elite - X1E78100 - Qualcomm(R) Oryon(TM) CPU"),
        (4, 3.4, "Snapdragon(R) X Elite - X1E80100 - Qualcomm(R) Oryon(TM) CPU"),
    ]
    out = []
    for gen, tier, name in rows:
        key = next(k for k in WOA if k in name)
        p = Proc(name, "woa", gen, tier, model_number(name), 1)
        out.append(p.set(WOA[key], WOA[key], WOA_CLOCK.get(key) or clock_in(name), None, tier,
                         "soc"))
    return out


# --- phones and tablets -----------------------------------------------------------------
# chip: (line, generation, tier, [names])   names beginning with a space are Hardware
# lines, bare lower-case ones board platform values

def _mtk():
    chips = [
        # generation 0 (2012-2014)
        ("MT6515", 0, 0.0, " MT6515"), ("MT6517", 0, 0.0, " MT6517"),
        ("MT6572", 0, 0.0, " MT6572| MT6572M"), ("MT6575", 0, 0.0, " MT6575"),
        ("MT6577", 0, 0.0, " MT6577| MT6577T"), ("MT6580", 0, 0.5, " MT6580| MT6580M"),
        ("MT6582", 0, 0.5, " MT6582| MT6582M| MT6582V/W"), ("MT6589", 0, 0.5, " MT6589| MT6589T"),
        ("MT6592", 0, 1.0, " MT6592| MT6592M"), ("MT6595", 0, 1.5, " MT6595"),
        ("MT8121", 0, 0.5, " MT8121"), ("MT8125", 0, 0.5, " MT8125"), ("MT8127", 0, 0.5, " MT8127"),
        ("MT8135", 0, 1.0, " MT8135"), ("MT8382", 0, 0.5, " MT8382"), ("MT8321", 0, 0.5, " MT8321"),
        # generation 1 (2015-2016)
        ("MT6732", 1, 0.5, " MT6732"), ("MT6735", 1, 0.5, " MT6735| MT6735M| MT6735P| mt6735"),
        ("MT6737", 1, 0.5, " MT6737| MT6737M| MT6737T| mt6737"),
        ("MT6750", 1, 1.0, " MT6750| MT6750S| MT6750T| MT6750V/WT"), ("MT6752", 1, 1.0, " MT6752"),
        ("MT6753", 1, 1.0, " MT6753| MT6753V/WM"), ("MT6755", 1, 1.5, " MT6755| MT6755M| MT6755V/W"),
        ("MT6755T", 1, 1.5, " MT6755T"), ("MT6795", 1, 1.5, " MT6795| MT6795T"),
        ("MT6797", 1, 2.0, " MT6797| MT6797M| MT6797D| MT6797T| MT6797X"),
        ("MT8163", 1, 0.5, " MT8163A| MT8163B"), ("MT8167", 1, 0.5, " MT8167B"),
        ("MT8173", 1, 1.5, " MT8173"), ("MT8176", 1, 1.5, " MT8176"), ("MT8735", 1, 0.5, " MT8735"),
        ("MT8783", 1, 1.0, " MT8783"),
        # generation 2 (2017-2018)
        ("MT6739", 2, 0.0, " MT6739| MT6739WA| MT6739WW| mt6739"),
        ("MT6761", 2, 0.5, " MT6761| MT6761V/WE| mt6761"), ("MT6761D", 2, 0.5, " MT6761D"),
        ("MT6762", 2, 1.0, " MT6762| mt6762| MT6762V/WD| MT6762V/WR| MT6762V/WB| MT6762V/CN"),
        ("MT6762D", 2, 1.0, " MT6762D"),
        ("MT6765", 2, 1.0, " MT6765| MT6765V/WB| MT6765V/CB| MT6765G| mt6765| MTK P35 八核| MT6765V/CA"),
        ("MT6757", 2, 1.5, " MT6757| MT6757V/WH"), ("MT6757CD", 2, 1.5, " MT6757CD"),
        ("MT6763", 2, 1.5, " MT6763V| MT6763T"), ("MT6758", 2, 1.0, " MT6758| MTK P30 八核"),
        ("MT6799", 2, 2.0, " MT6799"), ("MT8765", 2, 0.5, " MT8765B| MT8765WB"),
        ("MT8766", 2, 0.5, " MT8766B"), ("MT8768", 2, 1.0, " MT8768WA"),
        # generation 3 (2019)
        ("MT6771", 3, 3.0, " MT6771| mt6771| MT6771V/C| MT6771V/CT| MTK P60 八核| MT6771V/CB"),
        ("MT6771T", 3, 3.0, " MT6771T| MT6771V/WT"), ("MT6768", 3, 3.0, " MT6768| MT6768V/WB| MT6768V/CB|mt6768"),
        ("MT6779", 3, 3.0, " MT6779| MT6779V/CU| MT6779V/CV|mt6779"), ("MT6769", 3, 3.0, " MT6769V/CZ| MT6769V| MT6769Z| MT6769T|mt6769"),
        ("MT6785", 3, 3.0, " MT6785V/CD| MT6785V/CC|mt6785| MTK G90T 八核"), ("MT8183", 3, 3.0, " MT8183"),
        ("MT8788", 3, 3.0, " MT8788"),
        # generation 4 (2020)
        ("MT6833", 4, 4.0, " MT6833| mt6833| MT6833V/ZA| MT6833V/NZA"),
        ("MT6853", 4, 4.0, " MT6853| MT6853V/TNZA| MT6853T| MT6853V/ZA|mt6853"),
        ("MT6873", 4, 4.0, " MT6873| MT6873V/Z"), ("MT6875", 4, 4.0, " MT6875"),
        ("MT6885", 4, 4.0, " MT6885Z| MT6885Z/CZA"), ("MT6889", 4, 4.0, " MT6889| MT6889Z/CZA"),
        # generation 5 (2021)
        ("MT6891", 5, 4.0, " MT6891| MT6891Z/CZA"), ("MT6893", 5, 4.0, " MT6893| mt6893| MT6893Z/CZA"),
        ("MT6877", 5, 4.0, " MT6877| MT6877V/ZA| MT6877V/TZA|mt6877"), ("MT6781", 5, 3.0, " MT6781V/CD"),
        ("MT6789", 5, 3.0, " MT6789V/CD| MT6789"), ("MT6855", 5, 4.0, " MT6855V/AZA"),
        # generation 6 (2022-2023)
        ("MT6895", 6, 4.5, " MT6895| MT6895Z/TCZA"), ("MT6983", 6, 5.0, " MT6983| MT6983Z/CZA"),
        ("MT6985", 6, 5.0, " MT6985"), ("MT6886", 6, 4.0, " MT6886"),
        ("MT6835", 6, 3.0, " MT6835| MT6835V/ZA"),
        ("MT6878", 7, 4.5, " MT6878| MT6878V/ZA"), ("MT6897", 7, 4.5, " MT6897| MT6897Z/CZA"),
        ("MT6989", 7, 5.0, " MT6989| MT6989Z/CZA"), ("MT6991", 8, 5.0, " MT6991"),
        ("MT8786", 3, 3.0, " MT8786| MT8786V/N"), ("MT8797", 5, 4.0, " MT8797| MT8797Z/NZA"),
        ("MT8791", 4, 4.0, " MT8791| MT8791V/NZA"), ("MT8781", 6, 3.0, " MT8781| MT8781V/CA"),
        ("MT6833P", 5, 4.0, " MT6833P| MT6833V/PNZA"), ("MT6877T", 6, 4.0, " MT6877T| MT6877V/TTZA"),
    ]
    extra = {"MT6765": ["mt6765"], "MT6768": ["mt6768"], "MT6771": [], "MT6877": ["mt6877"],
             "MT6853": ["mt6853"], "MT6779": ["mt6779"], "MT6769": ["mt6769"],
             "MT6785": [], "MT6833": [], "MT6893": [], "MT6762": []}
    out = []
    for chip, gen, tier, names in chips:
        forms = names.split("|")
        for name in extra.get(chip, []):
            if name.lstrip().lower() not in [f.strip().lower() for f in forms]:
                forms.append(name)
        out.append((chip, "mediatek", gen, tier, forms))
    return out


def _qcom():
    Q = " Qualcomm Technologies, Inc "
    chips = [
        ("MSM8960", 0, 2.0, [" Qualcomm MSM8960", " QCT MSM8960 CDP"]),
        ("APQ8064", 0, 2.0, [Q + "APQ8064", " QCT APQ8064 MAKO", " QCT APQ8064 FLO"]),
        ("MSM8226", 0, 1.0, [" Qualcomm MSM8226", " Qualcomm MSM 8226 (Flattened Device Tree)"]),
        ("MSM8228", 0, 1.0, [" Qualcomm MSM8228"]), ("MSM8926", 0, 1.0, [" Qualcomm MSM8926"]),
        ("MSM8610", 0, 0.0, [" Qualcomm MSM8610", " Qualcomm MSM 8610 (Flattened Device Tree)"]),
        ("MSM8212", 0, 0.0, [" Qualcomm MSM8212"]), ("MSM8930", 0, 1.0, [" Qualcomm MSM8930"]),
        ("MSM8974", 0, 4.0, [" Qualcomm MSM8974", " Qualcomm MSM 8974 HAMMERHEAD (Flattened Device Tree)",
                             " Qualcomm MSM8974AB", " Qualcomm MSM8974AC"]),
        ("MSM8974PRO", 1, 4.0, [" Qualcomm MSM8974PRO-AB", " Qualcomm MSM8974PRO-AC"]),
        ("APQ8084", 1, 4.0, [Q + "APQ8084", " Qualcomm APQ8084"]),
        ("MSM8916", 1, 1.0, [" Qualcomm MSM8916", " Qualcomm Technologies, Inc MSM8916",
                             " Qualcomm MSM 8916 (Flattened Device Tree)", "msm8916"]),
        ("MSM8909", 1, 0.0, [" Qualcomm MSM8909", Q + "MSM8909", "msm8909"]),
        ("MSM8939", 2, 2.0, [Q + "MSM8939", " Qualcomm MSM8939"]),
        ("MSM8936", 2, 2.0, [Q + "MSM8936"]), ("MSM8929", 2, 1.0, [Q + "MSM8929"]),
        ("MSM8992", 2, 4.0, [Q + "MSM8992"]), ("MSM8994", 2, 4.0, [Q + "MSM8994", "msm8994"]),
        ("MSM8905", 2, 0.0, [Q + "MSM8905"]), ("MSM8952", 2, 2.0, [Q + "MSM8952", "msm8952"]),
        ("MSM8917", 3, 1.0, [Q + "MSM8917", "msm8917"]), ("MSM8920", 3, 1.0, [Q + "MSM8920"]),
        ("MSM8937", 3, 1.0, [Q + "MSM8937", "msm8937"]), ("MSM8940", 3, 1.0, [Q + "MSM8940"]),
        ("MSM8953", 3, 2.0, [Q + "MSM8953", " Qualcomm Technologies, Inc MSM8953 PRO", " Qualcomm MSM8953",
                             "msm8953"]),
        ("MSM8956", 3, 2.0, [Q + "MSM8956"]), ("MSM8976", 3, 2.0, [Q + "MSM8976", Q + "MSM8976SG", "msm8976"]),
        ("MSM8996", 3, 4.0, [Q + "MSM8996", Q + "MSM8996pro", "msm8996"]),
        ("APQ8096", 3, 4.0, [Q + "APQ8096"]),
        ("SDM450", 4, 1.0, [Q + "SDM450", "sdm450"]), ("SDM630", 4, 2.0, [Q + "SDM630", "sdm630"]),
        ("SDM660", 4, 2.0, [Q + "SDM660", "sdm660"]), ("MSM8998", 4, 4.0, [Q + "MSM8998", "msm8998"]),
        ("APQ8098", 4, 4.0, [Q + "APQ8098"]), ("QM215", 4, 0.0, [Q + "QM215"]),
        ("SDM429", 5, 1.0, [Q + "SDM429"]), ("SDM439", 5, 1.0, [Q + "SDM439", "sdm439"]),
        ("SDM632", 5, 2.0, [Q + "SDM632", "sdm632"]), ("SDM636", 5, 2.0, [Q + "SDM636", "sdm636"]),
        ("SDM670", 5, 2.0, [Q + "SDM670"]), ("SDM710", 5, 3.0, [Q + "SDM710", "sdm710"]),
        ("SDM845", 5, 4.0, [Q + "SDM845", "sdm845"]), ("SDM850", 5, 4.0, [Q + "SDM850"]),
        ("SM6125", 6, 2.0, [Q + "SM6125", Q + "TRINKET", "trinket"]),
        ("SM6150", 6, 2.0, [Q + "SM6150", Q + "SM6150P"]),
        ("SDM712", 6, 3.0, [Q + "SDM712"]),
        ("SM7150", 6, 3.0, [Q + "SM7150", Q + "SDMMAGPIE", Q + "SM7150-AB", "sdmmagpie"]),
        ("SM8150", 6, 4.0, [Q + "SM8150", Q + "MSMNILE", Q + "SM8150-AC", "msmnile"]),
        ("SM4250", 7, 1.0, [Q + "SM4250", Q + "BENGAL", "bengal"]),
        ("SM6115", 7, 2.0, [Q + "SM6115", Q + "BENGALP"]),
        ("SM7125", 7, 3.0, [Q + "SM7125", Q + "ATOLL"]),
        ("SM7225", 7, 3.0, [Q + "SM7225", Q + "LITO"]),
        ("SM7250", 7, 3.0, [Q + "SM7250", Q + "LITO-AB"]),
        ("SM8250", 7, 4.0, [Q + "SM8250", Q + "KONA", Q + "SM8250-AB", Q + "SM8250-AC"]),
        ("SM4350", 8, 1.0, [Q + "SM4350", Q + "HOLI"]),
        ("SM6350", 8, 2.0, [Q + "SM6350", Q + "LAGOON", "lagoon"]),
        ("SM6375", 8, 2.0, [Q + "SM6375", Q + "BLAIR"]),
        ("SM7325", 8, 3.0, [Q + "SM7325", Q + "YUPIK"]),
        ("SM8350", 8, 4.0, [Q + "SM8350", Q + "LAHAINA", Q + "SM8350-AC", "lahaina"]),
        ("SM4375", 9, 1.0, [Q + "SM4375"]), ("SM6450", 9, 2.0, [Q + "SM6450"]),
        ("SM7450", 9, 3.0, [Q + "SM7450", Q + "CAPE-7"]),
        ("SM8450", 9, 4.5, [Q + "SM8450", Q + "TARO"]),
        ("SM8475", 9, 4.5, [Q + "SM8475", Q + "CAPE"]),
        ("SM7475", 10, 3.0, [Q + "SM7475"]),
        ("SM8550", 10, 4.5, [Q + "SM8550", Q + "KALAMA", "kalama"]),
        ("SM8650", 11, 4.5, [Q + "SM8650", Q + "PINEAPPLE", "pineapple"]),
        ("SM7550", 11, 3.0, [Q + "SM7550", Q + "CROW"]),
        ("SM6225", 8, 2.0, [Q + "SM6225", Q + "KHAJE"]),
        ("SM4450", 10, 1.0, [Q + "SM4450"]), ("SM7435", 10, 3.0, [Q + "SM7435", Q + "PARROT"]),
        ("SM7635", 11, 3.0, [Q + "SM7635", Q + "CLIFFS"]), ("SM8635", 11, 4.5, [Q + "SM8635", Q + "CLIFFS-8S"]),
        ("SM8750", 12, 4.5, [Q + "SM8750", Q + "SUN"]), ("SM6450P", 10, 2.0, [Q + "SM6450P"]),
        ("MSM8976PRO", 4, 2.0, [Q + "MSM8976PRO"]), ("MSM8974AA", 0, 4.0, [" Qualcomm MSM8974AA"]),
        ("APQ8016", 1, 1.0, [Q + "APQ8016"]), ("APQ8053", 3, 2.0, [Q + "APQ8053"]),
        ("APQ8017", 3, 1.0, [Q + "APQ8017"]), ("SDA845", 5, 4.0, [Q + "SDA845"]),
    ]
    return [(chip, "qualcomm", gen, tier, names) for chip, gen, tier, names in chips]


def _hisi():
    chips = [
        ("hi6210", 0, 0.5, [" hi6210sft", " Hisilicon Kirin 620"]),
        ("kirin930", 0, 3.0, [" hi3635", " Hisilicon Kirin 930", " Hisilicon Kirin 935"]),
        ("kirin925", 0, 3.0, [" Hisilicon Kirin 925", " Kirin925"]),
        ("kirin920", 0, 3.0, [" Hisilicon Kirin 920", "kirin920"]),
        ("hi6250", 1, 1.0, [" hi6250", "hi6250", " Hisilicon Kirin 650", " HiSilicon Kirin 655",
                            " Hisilicon Kirin 658", " Hisilicon Kirin 659"]),
        ("kirin950", 1, 3.0, [" hi3650", " Hisilicon Kirin 950", " Hisilicon Kirin 955",
                              "kirin950"]),
        ("kirin960", 2, 3.0, [" Hisilicon Kirin 960", " Kirin960", "hi3660"]),
        ("kirin970", 3, 3.0, [" Hisilicon Kirin 970", " vendor Kirin970", " hi3670", "kirin970"]),
        ("kirin710", 3, 1.0, [" hi6260", " Hisilicon Kirin 710", " vendor Kirin710", "kirin710",
                              " Kirin710", " HiSilicon Kirin 710F"]),
        ("kirin980", 4, 3.0, [" Hisilicon Kirin 980", " vendor Kirin980", " hi3680", "kirin980",
                              " Kirin980"]),
        ("kirin810", 4, 2.0, [" Hisilicon Kirin 810", " vendor Kirin810", "kirin810"]),
        ("kirin990", 5, 3.0, [" vendor Kirin990", " Kirin990", "kirin990", " hi3690",
                              " HiSilicon Kirin 990", " HiSilicon Kirin 990 5G"]),
        ("kirin985", 5, 3.0, [" vendor Kirin985", " HiSilicon Kirin 985", "kirin985"]),
        ("kirin820", 5, 2.0, [" vendor Kirin820", " HiSilicon Kirin 820", "kirin820"]),
        ("kirin9000", 6, 3.0, [" vendor Kirin9000", " HiSilicon Kirin 9000", "kirin9000",
                               " vendor Kirin9000E"]),
        ("kirin9000s", 7, 3.0, [" vendor Kirin9000S", " HiSilicon Kirin 9000S"]),
        ("kirin9010", 8, 3.0, [" vendor Kirin9010", " HiSilicon Kirin 9010"]),
        ("kirin8000", 8, 2.0, [" vendor Kirin8000", " HiSilicon Kirin 8000"]),
        ("kirin9000sl", 7, 2.5, [" vendor Kirin9000SL"]),
    ]
    return [(chip, "hisilicon", gen, tier, names) for chip, gen, tier, names in chips]


def _samsung():
    chips = [
        ("exynos4412", 0, 1.0, [" SMDK4x12", " Samsung EXYNOS4412"]),
        ("exynos5410", 0, 3.0, [" Samsung EXYNOS5410", " UNIVERSAL5410"]),
        ("exynos5420", 0, 3.0, [" Samsung EXYNOS5420", " UNIVERSAL5420"]),
        ("exynos5422", 0, 3.0, [" Samsung EXYNOS5422", " ODROID-XU3"]),
        ("exynos5430", 0, 3.0, [" Samsung EXYNOS5430"]),
        ("exynos5433", 0, 3.0, [" Samsung EXYNOS5433", " UNIVERSAL5433"]),
        ("exynos3475", 1, 0.0, [" SAMSUNG Exynos3475"]),
        ("exynos7420", 1, 3.0, [" SAMSUNG Exynos7420", " UNIVERSAL7420", "exynos7420"]),
        ("exynos7580", 1, 1.0, [" SAMSUNG Exynos7580", " universal7580"]),
        ("exynos8890", 2, 3.0, [" SAMSUNG Exynos8890", " universal8890", "exynos8890"]),
        ("exynos7870", 2, 1.0, [" SAMSUNG Exynos7870", " universal7870", "exynos7870"]),
        ("exynos7570", 3, 0.0, [" SAMSUNG Exynos7570", " universal7570"]),
        ("exynos7880", 3, 1.0, [" SAMSUNG Exynos7880", " universal7880"]),
        ("exynos7885", 3, 1.0, [" SAMSUNG Exynos7885", " universal7885", "exynos7885"]),
        ("exynos7872", 3, 1.0, [" SAMSUNG Exynos7872"]),
        ("exynos8895", 3, 3.0, [" SAMSUNG Exynos8895", " universal8895", "exynos8895"]),
        ("exynos7884", 4, 1.0, [" SAMSUNG Exynos7884", " universal7884B"]),
        ("exynos7904", 4, 1.0, [" SAMSUNG Exynos7904", " universal7904"]),
        ("exynos9610", 4, 1.0, [" SAMSUNG Exynos9610", " universal9610", "exynos9610"]),
        ("exynos9810", 4, 3.0, [" SAMSUNG Exynos9810", " universal9810", "exynos9810"]),
        ("exynos9611", 5, 1.0, [" SAMSUNG Exynos9611", " universal9611", "exynos9611"]),
        ("exynos9820", 5, 3.0, [" SAMSUNG Exynos9820", " universal9820", "exynos9820"]),
        ("exynos9825", 5, 3.0, [" SAMSUNG Exynos9825", " universal9825", "exynos9825"]),
        ("exynos850", 6, 1.0, [" SAMSUNG Exynos850", " universal3830", "exynos850"]),
        ("exynos880", 6, 2.0, [" SAMSUNG Exynos880", " universal880"]),
        ("exynos990", 6, 3.0, [" SAMSUNG Exynos990", " universal990", "exynos990"]),
        ("exynos1080", 6, 2.5, [" SAMSUNG Exynos1080", " universal1080"]),
        ("exynos2100", 7, 3.0, [" SAMSUNG Exynos2100", " universal2100", "exynos2100"]),
        ("exynos1280", 7, 2.5, [" SAMSUNG Exynos1280", " universal1280"]),
        ("exynos2200", 8, 3.0, [" SAMSUNG Exynos2200", "exynos2200"]),
        ("exynos1380", 8, 2.5, [" SAMSUNG Exynos1380", " universal1380"]),
        ("exynos1330", 8, 1.0, [" SAMSUNG Exynos1330", " universal1330"]),
        ("exynos2400", 9, 3.0, [" SAMSUNG Exynos2400"]), ("exynos1480", 9, 2.5, [" SAMSUNG Exynos1480"]),
        ("exynos1580", 10, 2.5, [" SAMSUNG Exynos1580"]),
    ]
    return [(chip, "samsung", gen, tier, names) for chip, gen, tier, names in chips]


def _unisoc():
    chips = [
        ("SC7731E", 0, 0.0, [" Spreadtrum SC7731E", " SC7731e"]),
        ("SC9832E", 0, 0.0, [" Spreadtrum SC9832E", " SC9832e"]),
        ("SC9850", 0, 0.0, [" Spreadtrum SC9850K"]),
        ("SC9853I", 0, 1.0, [" Spreadtrum SC9853I-IA"]),
        ("SC9863A", 1, 1.0, [" Unisoc SC9863A", " Spreadtrum SC9863A", " SC9863a"]),
        ("T310", 2, 1.0, [" Unisoc T310"]),
        ("T610", 2, 2.0, [" Unisoc T610"]), ("T618", 2, 2.0, [" Unisoc T618", " Unisoc ums512"]),
        ("T606", 3, 2.0, [" Unisoc T606", " Unisoc UMS9230"]),
        ("T612", 3, 2.0, [" Unisoc T612"]), ("T616", 3, 2.0, [" Unisoc T616"]),
        ("T700", 3, 2.0, [" Unisoc T700"]), ("T760", 3, 3.0, [" Unisoc T760", " Unisoc ums9620"]),
        ("T770", 4, 3.0, [" Unisoc T770"]), ("T820", 4, 3.0, [" Unisoc T820"]),
        ("T603", 4, 1.0, [" Unisoc T603"]), ("T615", 4, 2.0, [" Unisoc T615"]),
        ("T620", 5, 2.0, [" Unisoc T620"]), ("T750", 4, 3.0, [" Unisoc T750"]),
        ("T765", 5, 3.0, [" Unisoc T765"]), ("SC9863A1", 2, 1.0, [" Unisoc SC9863A1"]),
    ]
    return [(chip, "unisoc", gen, tier, names) for chip, gen, tier, names in chips]


def _tablets():
    chips = [
        ("RK3126", 0, 0.0, [" Rockchip RK3126c"]), ("RK3188", 0, 0.0, [" Rockchip RK3188"]),
        ("RK3288", 1, 2.0, [" Rockchip RK3288"]), ("RK3368", 1, 1.0, [" Rockchip RK3368"]),
        ("RK3326", 2, 1.0, [" Rockchip RK3326"]), ("RK3399", 2, 2.0, [" Rockchip RK3399"]),
        ("RK3566", 3, 1.0, [" Rockchip RK3566"]), ("RK3568", 3, 1.0, [" Rockchip RK3568"]),
        ("RK3588", 4, 3.0, [" Rockchip RK3588", " Rockchip RK3588S"]),
        ("RK3562", 4, 1.0, [" Rockchip RK3562"]), ("RK3576", 5, 2.0, [" Rockchip RK3576"]),
        ("RK3328", 2, 1.0, [" Rockchip RK3328"]), ("RK3229", 1, 0.0, [" Rockchip RK3229"]),
        ("A33", 1, 0.0, [" sun8i"]), ("A64", 2, 1.0, [" sun50iw1p1"]),
        ("H616", 3, 1.0, [" sun50iw9"]), ("A133", 3, 0.0, [" sun50iw10"]),
    ]
    return [(chip, "tablet-soc", gen, tier, names) for chip, gen, tier, names in chips]


# cores and the clock of the fastest core cluster (GHz) of every chip (the chip vendors'
# product briefs)
SOC_SPECS = dict((k, (int(c), float(f))) for k, c, f in (item.split(":") for item in (
    "MT6515:1:1.0 MT6517:2:1.0 MT6572:2:1.3 MT6575:1:1.0 MT6577:2:1.0 MT6580:4:1.3 "
    "MT6582:4:1.3 MT6589:4:1.2 MT6592:8:1.7 MT6595:8:2.2 MT8121:4:1.3 MT8125:4:1.2 "
    "MT8127:4:1.3 MT8135:4:1.7 MT8382:4:1.3 MT8321:4:1.3 MT6732:4:1.5 MT6735:4:1.3 "
    "MT6737:4:1.3 MT6750:8:1.5 MT6752:8:1.7 MT6753:8:1.3 MT6755:8:2.0 MT6755T:8:2.2 "
    "MT6795:8:2.2 MT6797:10:2.3 MT8163:4:1.5 MT8167:4:1.3 MT8173:4:2.1 MT8176:6:2.1 "
    "MT8735:4:1.1 MT8783:8:1.3 MT6739:4:1.5 MT6761:4:2.0 MT6761D:4:2.0 MT6762:8:2.0 "
    "MT6762D:8:2.0 MT6765:8:2.3 MT6757:8:2.3 MT6757CD:8:2.5 MT6763:8:2.0 MT6758:8:2.3 "
    "MT6799:10:2.6 MT8765:4:1.3 MT8766:4:2.0 MT8768:8:2.0 MT6771:8:2.0 MT6771T:8:2.1 "
    "MT6768:8:2.0 MT6779:8:2.2 MT6769:8:2.0 MT6785:8:2.05 MT8183:8:2.0 MT8788:8:2.0 "
    "MT6833:8:2.2 MT6853:8:2.0 MT6873:8:2.6 MT6875:8:2.6 MT6885:8:2.6 MT6889:8:2.6 "
    "MT6891:8:2.6 MT6893:8:3.0 MT6877:8:2.4 MT6781:8:2.05 MT6789:8:2.2 MT6855:8:2.2 "
    "MT6895:8:2.85 MT6983:8:3.05 MT6985:8:3.05 MT6886:8:2.8 MT6835:8:2.2 MT6878:8:2.5 "
    "MT6897:8:3.35 MT6989:8:3.25 MT6991:8:3.63 MT8786:8:2.0 MT8797:8:2.6 MT8791:8:2.6 "
    "MT8781:8:2.2 MT6833P:8:2.4 MT6877T:8:2.6 "
    "MSM8960:2:1.5 APQ8064:4:1.5 MSM8226:4:1.2 MSM8228:4:1.2 MSM8926:4:1.2 MSM8610:2:1.2 "
    "MSM8212:4:1.2 MSM8930:2:1.2 MSM8974:4:2.3 MSM8974PRO:4:2.45 APQ8084:4:2.7 "
    "MSM8916:4:1.2 MSM8909:4:1.1 MSM8939:8:1.7 MSM8936:8:1.5 MSM8929:8:1.6 MSM8992:6:1.8 "
    "MSM8994:8:2.0 MSM8905:4:1.1 MSM8952:8:1.5 MSM8917:4:1.4 MSM8920:4:1.4 MSM8937:8:1.4 "
    "MSM8940:8:1.4 MSM8953:8:2.0 MSM8956:6:1.8 MSM8976:8:1.8 MSM8996:4:2.15 "
    "APQ8096:4:2.15 SDM450:8:1.8 SDM630:8:2.2 SDM660:8:2.2 MSM8998:8:2.45 APQ8098:8:2.45 "
    "QM215:4:1.3 SDM429:4:2.0 SDM439:8:2.0 SDM632:8:1.8 SDM636:8:1.8 SDM670:8:2.0 "
    "SDM710:8:2.2 SDM845:8:2.8 SDM850:8:2.96 SM6125:8:2.0 SM6150:8:2.0 SDM712:8:2.3 "
    "SM7150:8:2.2 SM8150:8:2.84 SM4250:8:1.8 SM6115:8:2.0 SM7125:8:2.3 SM7225:8:2.2 "
    "SM7250:8:2.4 SM8250:8:2.84 SM4350:8:2.2 SM6350:8:2.0 SM6375:8:2.2 SM7325:8:2.4 "
    "SM8350:8:2.84 SM4375:8:2.2 SM6450:8:2.2 SM7450:8:2.4 SM8450:8:3.0 SM8475:8:3.2 "
    "SM7475:8:2.91 SM8550:8:3.2 SM8650:8:3.3 SM7550:8:2.63 SM6225:8:2.4 SM4450:8:2.2 "
    "SM7435:8:2.4 SM7635:8:2.5 SM8635:8:3.0 SM8750:8:4.32 SM6450P:8:2.3 "
    "MSM8976PRO:8:1.95 MSM8974AA:4:2.26 APQ8016:4:1.2 APQ8053:8:2.0 APQ8017:4:1.4 "
    "SDA845:8:2.8 "
    "hi6210:8:1.2 kirin930:8:2.0 kirin925:8:1.8 kirin920:8:1.7 hi6250:8:2.0 "
    "kirin950:8:2.3 kirin960:8:2.4 kirin970:8:2.36 kirin710:8:2.2 kirin980:8:2.6 "
    "kirin810:8:2.27 kirin990:8:2.86 kirin985:8:2.58 kirin820:8:2.36 kirin9000:8:3.13 "
    "kirin9000s:8:2.62 kirin9010:8:2.3 kirin8000:8:2.4 kirin9000sl:8:2.49 "
    "exynos4412:4:1.4 exynos5410:8:1.6 exynos5420:8:1.9 exynos5422:8:2.1 exynos5430:8:1.8 "
    "exynos5433:8:1.9 exynos3475:4:1.3 exynos7420:8:2.1 exynos7580:8:1.6 "
    "exynos8890:8:2.3 exynos7870:8:1.6 exynos7570:4:1.4 exynos7880:8:1.9 "
    "exynos7885:8:2.2 exynos7872:6:2.0 exynos8895:8:2.3 exynos7884:8:1.56 "
    "exynos7904:8:1.8 exynos9610:8:2.3 exynos9810:8:2.9 exynos9611:8:2.3 "
    "exynos9820:8:2.73 exynos9825:8:2.73 exynos850:8:2.0 exynos880:8:2.0 exynos990:8:2.73 "
    "exynos1080:8:2.8 exynos2100:8:2.9 exynos1280:8:2.4 exynos2200:8:2.8 "
    "exynos1380:8:2.4 exynos1330:8:2.4 exynos2400:10:3.2 exynos1480:8:2.75 "
    "exynos1580:8:2.9 "
    "SC7731E:4:1.3 SC9832E:4:1.4 SC9850:4:1.3 SC9853I:8:1.8 SC9863A:8:1.6 T310:4:2.0 "
    "T610:8:1.8 T618:8:2.0 T606:8:1.6 T612:8:1.8 T616:8:2.0 T700:8:1.8 T760:8:2.2 "
    "T770:8:2.5 T820:8:2.7 T603:8:1.8 T615:8:1.8 T620:8:2.2 T750:8:2.0 T765:8:2.3 "
    "SC9863A1:8:1.6 "
    "RK3126:4:1.3 RK3188:4:1.6 RK3288:4:1.8 RK3368:8:1.5 RK3326:4:1.5 RK3399:6:2.0 "
    "RK3566:4:1.8 RK3568:4:2.0 RK3588:8:2.4 RK3562:4:2.0 RK3576:8:2.2 RK3328:4:1.5 "
    "RK3229:4:1.5 A33:4:1.2 A64:4:1.2 H616:4:1.5 A133:4:1.6").split()))


def socs():
    """[Proc] of the phone and tablet chips; every further name of a chip in `alt`. The
    segment of a chip is its class of core design (the tiers above)."""
    out = []
    for chip, line, gen, tier, names in _mtk() + _qcom() + _hisi() + _samsung() + _unisoc() + \
            _tablets():
        p = Proc(names[0], line, gen, tier, model_number(chip), 1, chip)
        p.alt = list(names[1:])
        cores, clock = SOC_SPECS[chip]
        out.append(p.set(cores, cores, clock, None, tier, "soc"))
    return out


def all_parts():
    return via_zhaoxin() + apple() + woa()
