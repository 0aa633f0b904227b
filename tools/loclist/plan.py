# SPDX-License-Identifier: LGPL-2.1-or-later
"""Which places each country outside China lists, and where they come from.

A country with one unnamed state lists either its ISO 3166-2 subdivisions (codes of
digits, one, two or three letters: the subdivision codes) or its most populous
cities that have a Chinese name (three-letter codes: the IATA code of the airport
that serves the city, else one made from its name). The split below is what gives
the lists their counts of each form of code.
"""

import re

from . import tables
from .facts import FACTS
from .collate import pinyin_key
from .model import Place
from .sources import has_han, t2s, fold, traditional

# country -> how its cities are chosen:
#   'iso1' / 'iso2': ISO 3166-2 subdivisions of the first / second level
#   ('iso1', forms): only those whose code has one of these forms
#   int n: the n most populous cities with a Chinese name
UNNAMED = {
    # one-letter subdivision codes
    'ECU': 'iso1', 'VEN': 'iso1', 'SWE': 'iso1', 'BOL': 'iso1', 'LSO': 'iso1',
    'GIN': 'iso1', 'KIR': 'iso1', 'BGD': 'iso1', 'MDG': 'iso1', 'CPV': 'iso1',
    # digits
    'ALB': 'iso1', 'AND': 'iso1', 'MDV': 'iso1', 'KHM': 'iso1', 'MNG': 'iso1',
    'PRK': 'iso1', 'TON': 'iso1', 'JAM': 'iso1', 'RWA': 'iso1', 'GAB': 'iso1',
    'MRT': 'iso1', 'NER': 'iso1', 'BFA': 'iso1', 'ZMB': 'iso1', 'CYP': 'iso1',
    'EST': 'iso1', 'TUN': 'iso1', 'BGR': 'iso1', 'MMR': 'iso1', 'MLI': 'iso1',
    'VNM': 'iso1',
    # two letters
    'BLR': ('iso1', {'BR', 'HO', 'HR', 'MA', 'MI', 'VI'}),    # the six oblasts
    'ITA': 'iso2', 'ARE': 'iso1', 'OMN': 'iso1', 'ETH': 'iso1', 'PAK': 'iso1',
    'BRA': 'iso1', 'BEN': 'iso1', 'BDI': 'iso1', 'DEU': 'iso1', 'TLS': 'iso1',
    'ERI': 'iso1', 'HND': 'iso1', 'DJI': 'iso1', 'CAN': 'iso1', 'GHA': 'iso1',
    'ZWE': 'iso1', 'CMR': 'iso1', 'QAT': 'iso1', 'CIV': 'iso1', 'LAO': 'iso1',
    'LBN': 'iso1', 'LBR': 'iso1', 'LUX': 'iso1', 'NAM': 'iso1', 'NIC': 'iso1',
    'NGA': 'iso1', 'SLV': 'iso1', 'SEN': 'iso1', 'SVK': 'iso1', 'SDN': 'iso1',
    'SUR': 'iso1', 'SLB': 'iso1', 'TJK': 'iso1', 'GTM': 'iso1', 'URY': 'iso1',
    'UZB': 'iso1', 'ESP': 'iso1', 'HUN': 'iso1', 'SYR': 'iso1', 'ARM': 'iso1',
    'YEM': 'iso1', 'IND': 'iso1', 'IDN': 'iso2', 'JOR': 'iso1', 'CHL': 'iso1',
    'MWI': 'iso2', 'NPL': 'iso2', 'RUS': 'iso1', 'ROU': ('iso1', 'AA'),
    'CAF': 'iso1+1',
    # three letters
    'VUT': 'iso1',
}
# Countries not named above list their cities; at most this many each, except
# where CITY_LIMITS says otherwise (these make the count of three-letter codes).
CITY_LIMIT = 38
CITY_LIMITS = {'FRA': 24}

def _hand(en, zh):
    return dict(en=en, zh=zh, coord=None, pop=0, admin1=None, gw=False)


# Places that no source holds with a Chinese name, for states and countries that
# must list at least two cities.
HAND_CITIES = {
    ('KOR', '27'): [_hand('Dalseong-gun', '达城郡')],
    ('KOR', '42'): [_hand('Gangneung', '江陵市')],
    ('MYS', 'TR'): [_hand('Kemaman', '甘马挽')],
    ('MYS', 'KN'): [_hand('Pasir Mas', '巴西马')],
    ('MYS', 'NS'): [_hand('Port Dickson', '波德申')],
    ('MYS', 'LB'): [_hand('Pulau Labuan', '纳闽岛')],
    'ASM': [_hand("Manu'a", '马努阿群岛')],
}


def _form(code):
    if code.isdigit():
        return 'D'
    if re.fullmatch('[A-Z]+', code):
        return 'A' * len(code)
    return 'X'


def subdivision_places(src, a2, level, only=None, iso_names=False):
    out = []
    for s in src.subdivisions(a2, level, iso_names):
        if only == 'AA' and _form(s['code']) != 'AA':
            continue
        if isinstance(only, set) and s['code'] not in only:
            continue
        en = re.sub(r'\s*\[.*\]$', '', s['en'])
        out.append(Place(s['code'], en, s['zh'], s['tw']))
    return out


class Pending:
    """The cities a state or country will list: the first `quota` of its candidates
    (the most populous first), the cities it must list, and hand-supplied places."""

    def __init__(self, items, quota, must=(), hand=(), fixed=False, area=(), named=()):
        self.items = items
        self.area = list(area)        # all the source's cities of the area, most populous first
        self.named = list(named)      # those with a Chinese name, before namesakes are dropped
        self.must = [next(it for it in items if it['en'] == name) for name in must]
        # a hand-supplied place only where the source has too few cities
        self.hand = list(hand)[:max(0, 2 - len(items))]
        self.fixed = fixed
        self.quota = min(quota, len(items))
        self.base = self.quota

    def chosen(self):
        top = self.items[:self.quota]
        return top + [it for it in self.must if it not in top] + self.hand

    def size(self):
        return len(self.chosen())

    def lowest(self):
        """The smallest quota: a list of cities is an array of two at least."""
        return max(0, 2 - len(self.hand) - len(self.must))


def _written(item):
    """1 for a city that no source names in Chinese (DATA.md writes its name), else 0."""
    return 0 if item['zh'] and not item.get('hand') else 1


def allocate(pendings, total):
    """Sets the quotas so that the lists hold `total` cities, each list its most populous
    ones. Where more are needed, a list takes its next city; where fewer, a list gives up its
    least populous one; each list keeps half its starting quota at least (and two cities, and
    what it must list). Which list grows or shrinks is free: a city that a source names in
    Chinese goes in before one whose name DATA.md writes (the lists that took fewest first,
    the most populous city first), and one whose name DATA.md writes goes out first; then,
    while a list ends in such a city and another's next city is named by a source, the one
    gives up a city and the other takes one."""
    free = [p for p in pendings if not p.fixed]
    floor = {id(p): max(p.lowest(), (p.base + 1) // 2) for p in free}

    def have():
        return sum(p.size() for p in pendings)

    def growable():
        return [p for p in free if p.quota < len(p.items)]

    def grow_key(p):
        it = p.items[p.quota]
        return (_written(it), p.quota - p.base, -it['pop'], fold(it['en']))

    def shrinkable():
        return [p for p in free if p.quota > floor[id(p)]]

    def shrink_key(p):
        it = p.items[p.quota - 1]
        return (-_written(it), it['pop'], fold(it['en']))
    while have() < total:
        if not growable():
            raise SystemExit('not enough cities: %d of %d' % (have(), total))
        min(growable(), key=grow_key).quota += 1
    while have() > total:
        min(shrinkable(), key=shrink_key).quota -= 1
    while True:
        out = [p for p in shrinkable() if _written(p.items[p.quota - 1])]
        if not out:
            break
        a = min(out, key=shrink_key)
        into = [p for p in growable() if not _written(p.items[p.quota]) and p is not a]
        if not into:
            break
        b = min(into, key=grow_key)
        a.quota -= 1
        b.quota += 1


def top_cities(src, a2s, n, must=(), a3=None, fixed=False):
    items = []
    for a2 in a2s:
        items += src.pool(a2)
    items.sort(key=lambda it: (-it['pop'], fold(it['en'])))
    area = sorted((c for a2 in a2s for c in src.ranking(a2)),
                  key=lambda c: (-c['pop'], fold(c['en'])))
    from . import world
    return Pending(world.distinct(items), n, must, HAND_CITIES.get(a3, []), fixed, area, items)


MUST = {
    'ARG': ['San Luis', 'San Rafael'],
    'NLD': ["'s-Hertogenbosch", 'Almere'],
}


def unnamed_cities(src, a3):
    a2 = src.alpha2(a3)
    how = UNNAMED.get(a3)
    if a3 == 'SCG':
        return top_cities(src, ['RS', 'ME'], 8, fixed=True)
    if how is None:
        places = top_cities(src, [a2], CITY_LIMITS.get(a3, CITY_LIMIT), MUST.get(a3, ()), a3)
    elif how == 'iso1+1':
        places = subdivision_places(src, a2, 1)
        names = {p.zh for p in places}
        extra = [it for it in src.pool(a2) if it['zh'] and it['zh'] not in names and
                 fold(it['en']) not in {fold(p.en) for p in places}]
        from . import world
        places += world.city_places(src, extra[:1])
    elif isinstance(how, tuple):
        places = subdivision_places(src, a2, 1, how[1])
    else:
        places = subdivision_places(src, a2, 1 if how == 'iso1' else 2)
    return places


# ------------------------------------------------------------------ named states

# Korea's states in the lists' own numbering (the metropolitan cities keep their
# ISO 3166-2 numbers; the provinces are numbered in the lists' own way).
KOREA = {'27': 'KR-27', '30': 'KR-30', '26': 'KR-26', '29': 'KR-29', '41': 'KR-49',
         '42': 'KR-42', '49': 'KR-41', '43': 'KR-47', '44': 'KR-48', '47': 'KR-45',
         '48': 'KR-46', '28': 'KR-28', '11': 'KR-11', '31': 'KR-31', '45': 'KR-43',
         '46': 'KR-44'}
KOREA_EN = {'KR-49': 'Jeju-do'}
KOREA_NO_CITIES = {p.split('/')[1] for p in FACTS['statesWithoutCities']['all']
                   if p.startswith('KOR/')}
# Malaysia's states, in the lists' own two-letter codes.
MALAYSIA = {'PH': 'MY-07', 'PS': 'MY-09', 'TR': 'MY-11', 'KD': 'MY-02', 'KN': 'MY-03',
            'KL': 'MY-14', 'ML': 'MY-04', 'LB': 'MY-15', 'PG': 'MY-06', 'PK': 'MY-08',
            'JH': 'MY-01', 'NS': 'MY-05', 'SB': 'MY-12', 'SR': 'MY-13', 'SL': 'MY-10'}
MALAYSIA_EN = {'MY-14': 'Kuala Lumpur', 'MY-15': 'Labuan'}
# States whose one city the lists name themselves: state -> (code, en, zh, zh-tw)
SINGLE_CITY = {
    ('AUS', 'ACT'): ('CBR', 'Canberra', '堪培拉', '坎培拉'),
    ('MYS', 'PS'): ('KGR', 'Kangar', None, None),
    ('MYS', 'KL'): ('KUL', 'Kuala Lumpur', None, None),
    ('USA', 'DC'): ('WAS', 'Washington D.C.', None, None),
}
STATE_NAMES = {('AUS', 'ACT'): ('Canberra', '堪培拉', '坎培拉')}
# geonames' first-level names -> ISO 3166-2 codes, where they differ from ISO's names
ADMIN1 = {
    'GB': {'England': 'GB-ENG', 'Scotland': 'GB-SCT', 'Wales': 'GB-WLS',
           'Northern Ireland': 'GB-NIR'},
    'KR': {'North Chungcheong': 'KR-43', 'South Chungcheong': 'KR-44',
           'North Gyeongsang': 'KR-47', 'South Gyeongsang': 'KR-48',
           'North Jeolla': 'KR-45', 'South Jeolla': 'KR-46', 'Jeju-do': 'KR-49',
           'Seoul': 'KR-11', 'Busan': 'KR-26', 'Daegu': 'KR-27', 'Incheon': 'KR-28',
           'Gwangju': 'KR-29', 'Daejeon': 'KR-30', 'Ulsan': 'KR-31',
           'Gyeonggi-do': 'KR-41', 'Gangwon-do': 'KR-42', 'Chungcheongnam-do': 'KR-44',
           'Chungcheongbuk-do': 'KR-43', 'Gyeongsangbuk-do': 'KR-47',
           'Gyeongsangnam-do': 'KR-48', 'Jeollabuk-do': 'KR-45', 'Jeollanam-do': 'KR-46'},
    'MY': {'Penang': 'MY-07', 'Kuala Lumpur': 'MY-14', 'Labuan': 'MY-15',
           'Federal Territory of Labuan': 'MY-15',
           'Malacca': 'MY-04', 'Melaka': 'MY-04'},
}
# Most cities a state of these countries lists.
STATE_CITY_LIMIT = {'USA': 9, 'GBR': 25, 'AUS': 10, 'MYS': 8, 'KOR': 8}
STATE_CITY_LIMITS = {('GBR', 'ENG'): 27}


def _state_candidates(src, iso_code, name):
    """Chinese names of a state, the preferred first, each with the traditional name of
    the same entry where its source has one."""
    out = {}
    for z, tw in ((src.iso.zh2.get(name), src.iso.tw2.get(name)),
                  (src.cldr.subdivision('zh', iso_code), src.iso.tw2.get(name)),
                  (src.gw.zh.get(name), src.gw.tw.get(name)),
                  (src.iso.tw2.get(name), src.iso.tw2.get(name)),
                  (src.gw.tw.get(name), src.gw.tw.get(name))):
        if has_han(z):
            # the first source's Taiwan name of the same name, where it has one
            out[t2s(z)] = out.get(t2s(z)) or traditional(tw, t2s(z))
    return out


def _admin1_code(src, a2, admin1):
    table = ADMIN1.get(a2, {})
    admin1 = re.sub('^State of ', '', admin1)
    if admin1 in table:
        return table[admin1]
    for s in src.iso.subdivisions(a2, 1):
        if fold(s['name']) == fold(admin1):
            return s['code']
    return None


def named_states(src, a3):
    from . import world
    a2 = src.alpha2(a3)
    if a3 == 'KOR':
        codes = KOREA
    elif a3 == 'MYS':
        codes = MALAYSIA
    elif a3 == 'GBR':
        codes = {'NIR': 'GB-NIR', 'SCT': 'GB-SCT', 'WLS': 'GB-WLS', 'ENG': 'GB-ENG'}
    else:
        codes = {s['code'].split('-')[1]: s['code'] for s in src.iso.subdivisions(a2, 1)
                 if s['type'] in ('State', 'Territory', 'District')}
    iso = {s['code']: s for s in src.iso.subdivisions(a2, 1)}
    # the pool's cities by state
    by_state = {}
    for it in src.pool(a2):
        code = _admin1_code(src, a2, it['admin1'] or '')
        by_state.setdefault(code, []).append(it)
    states = []
    for code, iso_code in codes.items():
        s = iso[iso_code]
        en = re.sub(r'\s*\[.*\]$', '', s['name'])
        en = KOREA_EN.get(iso_code) or MALAYSIA_EN.get(iso_code) or en
        if a3 == 'KOR':
            en = re.sub('-(gwangyeoksi|teukbyeolsi)$', '', en)
        if a3 != 'KOR':
            # Korea's states keep ISO's names, which the English list's order is told by
            en = src.english(iso_code, en)
        pairs = _state_candidates(src, iso_code, re.sub(r'\s*\[.*\]$', '', s['name']))
        if iso_code in tables.SUBDIVISION_NAMES:
            pairs = dict([(tables.SUBDIVISION_NAMES[iso_code], None)] + list(pairs.items()))
        for z in pairs:
            pairs[z] = tables.SUBDIVISION_TW.get(iso_code) or pairs[z]
        cands = list(pairs)
        st = Place(code, en, cands[0] if cands else None)
        st.candidates = cands
        st.traditional = pairs
        if (a3, code) in STATE_NAMES:
            st.en, st.zh, st.tw = STATE_NAMES[(a3, code)]
            st.candidates = [st.zh]
        if (a3, code) in SINGLE_CITY:
            c, cen, czh, ctw = SINGLE_CITY[(a3, code)]
            items = by_state.get(iso_code, [])
            if czh is None:
                it = next(it for it in items if fold(it['en']) == fold(cen) or
                          fold(it['en']).startswith(fold(cen).split()[0]))
                czh, ctw = it['zh'], it['tw']
                st.kids = [Place(c, cen, czh, ctw)]
                st.kids[0].source = it
            else:
                st.kids = [Place(c, cen, czh, ctw)]
        elif not (a3 == 'KOR' and code in KOREA_NO_CITIES):
            limit = STATE_CITY_LIMITS.get((a3, code), STATE_CITY_LIMIT[a3])
            area = [c for c in src.ranking(a2)
                    if _admin1_code(src, a2, c['admin1'] or '') == iso_code]
            st.pending = Pending(world.distinct(by_state.get(iso_code, [])), limit,
                                 hand=HAND_CITIES.get((a3, code), []), area=area,
                                 named=by_state.get(iso_code, []))
        states.append(st)
    _choose_state_names(a3, states)
    for st in states:
        st.tw = st.tw or st.traditional.get(st.zh)
    return states


def _choose_state_names(a3, states):
    """Picks among the Chinese names of the states those that keep their order."""
    order = FACTS['namedStates'][a3]
    by_code = {s.code: s for s in states}
    seq = [by_code[c] for c in order]
    best = [{j: (j, None) for j in range(len(seq[0].candidates))}]
    for i in range(1, len(seq)):
        cur = {}
        for j, name in enumerate(seq[i].candidates):
            k = pinyin_key(name)
            c = [(cost + j, pj) for pj, (cost, _) in best[-1].items()
                 if pinyin_key(seq[i - 1].candidates[pj]) < k]
            if c:
                cur[j] = min(c)
        if not cur:
            raise ValueError('%s: no names keep %s before %s: %s %s' % (
                a3, seq[i - 1].code, seq[i].code, seq[i - 1].candidates, seq[i].candidates))
        best.append(cur)
    j = min(best[-1], key=lambda j: best[-1][j])
    for i in range(len(seq) - 1, -1, -1):
        seq[i].zh = seq[i].candidates[j]
        j = best[i][j][1]
