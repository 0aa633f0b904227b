# SPDX-License-Identifier: LGPL-2.1-or-later
"""Countries, states and cities outside mainland China."""

import collections
import re
import unicodedata

from . import sources
from . import tables
from . import plan
from .collate import pinyin_key, romanise
from .model import Place, FULL, EN, ZH, TW
from .hanzi import opencc
from .sources import has_han, t2s, fold, ascii_name, distance_km
from .english import english
from tools.common.errors import SourceError


class Sources:
    def __init__(self):
        self.iso = sources.Iso()
        self.cldr = sources.Cldr()
        self.gw = sources.Gweather()
        self.geo = sources.Geonames()
        self.airports = sources.airports()
        self._air_grid = collections.defaultdict(list)
        for a in self.airports:
            self._air_grid[(round(a['coord'][0]), round(a['coord'][1]))].append(a)
        self._pools = {}
        opencc([t for t in list(self.cldr.sub['zh'].values()) + list(self.iso.zh2.values())
                if '\n' not in t], 't2s')
        self.geo_by_country = collections.defaultdict(list)
        for c in self.geo.cities:
            self.geo_by_country[c['country']].append(c)
        self.kstars = sources.kstars_cities()
        names = {}
        for c in self.iso.c1:
            for f in ('name', 'common_name', 'official_name'):
                if f in c:
                    names.setdefault(fold(c[f]), c['alpha_2'])
        self.capitals = collections.defaultdict(list)
        for a2, en, zh in sources.kgeography_capitals(lambda n: names.get(fold(n))):
            self.capitals[a2].append(dict(en=en, zh=zh))

    def iata(self, en, coord):
        """IATA code of the airport that serves a city of this name here, if any."""
        if coord is None:
            return None
        best = None
        lat, lon = round(coord[0]), round(coord[1])
        for dlat in (-1, 0, 1):
            for dlon in (-1, 0, 1):
                for a in self._air_grid[(lat + dlat, lon + dlon)]:
                    if fold(a['city']) != fold(en):
                        continue
                    d = distance_km(coord, a['coord'])
                    if d < 40 and (best is None or d < best[0]):
                        best = (d, a['iata'])
        return best[1] if best else None

    def alpha2(self, a3):
        if a3 in tables.EXTRA_COUNTRIES:
            return tables.EXTRA_COUNTRIES[a3]
        return self.iso.by_a3[a3]['alpha_2']

    # ------------------------------------------------------------ subdivisions

    def subdivision_names(self, s):
        """(English, simplified, traditional Chinese) of an ISO 3166-2 entry, or None;
        the English name as ISO gives it, the traditional one where iso-codes has it."""
        zh = tables.SUBDIVISION_NAMES.get(s['code']) or self.iso.zh2.get(s['name'])
        if not has_han(zh):
            zh = self.cldr.subdivision('zh', s['code'])
        if not has_han(zh):
            return None
        en = s['name']
        if ', ' in en or '(' in en:
            # ISO's inverted or annotated forms ("Adygeja, Respublika"): CLDR's plain name
            en = self.cldr.subdivision('en', s['code']) or en
        return en, t2s(zh), tables.SUBDIVISION_TW.get(s['code']) or \
            sources.traditional(self.iso.tw2.get(s['name']), t2s(zh))

    def english(self, iso_code, iso_name):
        """CLDR's English name of a subdivision ("Arkhangelsk", "Abu Dhabi"); ISO's
        romanisation, without combining marks, only where CLDR has none."""
        en = self.cldr.subdivision('en', iso_code)
        if en:
            return en.replace('\u2019', "'")
        return unicodedata.normalize('NFC', ''.join(
            c for c in unicodedata.normalize('NFD', iso_name) if not unicodedata.combining(c)))

    def subdivisions(self, a2, level=1, iso_names=False):
        out, seen, seen_en, shown = [], set(), set(), set()
        for s in self.iso.subdivisions(a2, level):
            names = self.subdivision_names(s)
            if not names or names[1] in seen:
                continue
            if fold(names[0]) in seen_en:
                # two subdivisions of one name (a province and its capital prefecture)
                en = self.cldr.subdivision('en', s['code'])
                if not en or fold(en) in seen_en:
                    continue
                names = (en,) + names[1:]
            seen.add(names[1])
            seen_en.add(fold(names[0]))
            en = names[0] if iso_names else self.english(s['code'], names[0])
            if fold(en) in shown:
                en = names[0]
            shown.add(fold(en))
            out.append(dict(code=s['code'].split('-')[1], en=en, zh=names[1], tw=names[2],
                            iso=s['code'], parent=s.get('parent')))
        return out

    # ------------------------------------------------------------ cities

    def pool(self, a2):
        """Cities of a country, the most populous first, parts of larger cities left out:
        the cities of libgeonames with their population, named in Chinese by the first
        source that has a name (`chinese`), or without a Chinese name (zh None)."""
        if a2 in self._pools:
            return self._pools[a2]
        cities = self.geo_by_country[a2]
        grid = collections.defaultdict(list)
        for c in cities:
            grid[(round(c['coord'][0]), round(c['coord'][1]))].append(c)

        def nearest(points):
            """{geonames id: point} of the points (with "en" and "coord") that name a city of
            the same name within 20 km."""
            out = {}
            for w in points:
                if not w['coord']:
                    continue
                lat, lon = round(w['coord'][0]), round(w['coord'][1])
                en = fold(GEONAMES_NAMES.get((a2, w['en']), w['en']))
                near = [(distance_km(w['coord'], c['coord']), c['id'])
                        for dlat in (-1, 0, 1) for dlon in (-1, 0, 1)
                        for c in grid[(lat + dlat, lon + dlon)] if fold(c['en']) == en]
                if near and min(near)[0] < 20:
                    out.setdefault(min(near)[1], w)
            return out
        weather = nearest(w for w in self.gw.cities.get(a2, []) if has_han(w['zh']))
        stars = nearest(k for k in self.kstars if has_han(k['zh']))
        capitals = {}
        for k in self.capitals.get(a2, []):
            same = [c for c in cities if fold(c['en']) == fold(k['en'])]
            if same and has_han(k['zh']):
                capitals.setdefault(max(same, key=lambda c: c['pop'])['id'], k)
        parts = districts(cities) | set(tables.NOT_CITIES)
        items = []
        for c in cities:
            if c['id'] in parts:
                continue
            zh, tw, hand = self.chinese(c, weather.get(c['id']), stars.get(c['id']),
                                        capitals.get(c['id']))
            en = english(ENGLISH_NAMES.get((a2, c['en']), c['en']),
                         self.cldr.script.get(a2, 'Latn'), a2 in ('RO', 'MD'), city=True)
            if a2 == 'KR':
                en = re.sub('(-si| City)$', '', en)     # "Suwon-si": "Suwon"
            if en.endswith(' City') and any(
                    fold(w['en']) == fold(en[:-5]) and w['coord'] and
                    distance_km(w['coord'], c['coord']) < 30
                    for w in self.gw.cities.get(a2, [])):
                en = en[:-5]    # "Davao City": libgweather's and English "Davao"
            items.append(dict(en=en, zh=zh, tw=tw, coord=c['coord'], pop=c['pop'],
                              admin1=c['admin1'], id=c['id'], hand=hand))
        items.sort(key=lambda it: (-it['pop'], fold(it['en'])))
        self._pools[a2] = items
        return items

    def chinese(self, city, weather, star, capital):
        """(simplified, traditional or None, written) Chinese names of a libgeonames city:
        the mainland name where a source's is another (tables.py), geonames' main Chinese
        catalogues, CLDR's name of a time zone's city, libgweather's, KStars', a Japanese city's name in its own characters,
        kgeography's, geonames' other Chinese catalogues; else the name DATA.md writes
        (written True), or none. The traditional name is Taiwan's entry: CLDR's zh_Hant
        name of a time zone's city, geonames' zh_TW one, that of the source that gave the
        simplified name, libgweather's."""
        gid = city['id']
        japanese = self.geo.japanese(gid) if city['country'] == 'JP' else None
        zone = self.cldr.cities.get((city['zone'], fold(city['en'])), (None, None))
        geo = self.geo.chinese(gid)
        if geo and self.geo.taiwan_form(gid):
            # a mainland name where geonames has only Taiwan's: CLDR's, or libgweather's
            # and KStars' where they agree (not for a unit only: "福冈市", "福冈")
            both = weather and star and t2s(weather['zh']) == sources.simplified(star['zh'])
            mainland = zone[0] or (both and t2s(weather['zh']))
            if mainland and UNIT.sub('', mainland) not in UNIT.sub('', geo):
                geo = mainland
        for zh, tw in ((tables.MAINLAND_NAMES.get(gid), None),
                       (geo, None),
                       zone,
                       (weather and t2s(weather['zh']), weather and weather['tw']),
                       (star and sources.simplified(star['zh']), None),
                       (japanese and t2s(japanese), japanese),
                       (capital and sources.simplified(capital['zh']), None),
                       (self.geo.other_chinese(gid), None)):
            if has_han(zh):
                break
        else:
            zh, tw = tables.HAND_CHINESE.get(gid, (None, None))
            return zh, tw, bool(zh)
        # Taiwan's entry of the source, else libgweather's for the same city (KStars' and
        # kgeography's Taiwan catalogues name other places: "捷克斯洛伐克" for České
        # Budějovice, "敘拉古" for Syracuse, New York)
        taiwan = [zone[1], tw, weather and weather['tw']]
        return zh, next((t for t in (sources.traditional(t, zh) for t in taiwan[:1]) if t),
                        None) or self.geo.traditional(gid, zh) or next(
            (t for t in (sources.traditional(t, zh) for t in taiwan[1:]) if t), None), False

    def ranking(self, a2, admin1=None):
        """All cities of libgeonames in a country (or one of its first-level divisions),
        the most populous first, named or not."""
        cities = [c for c in self.geo_by_country[a2] if admin1 is None or c['admin1'] == admin1]
        return sorted(cities, key=lambda c: (-c['pop'], fold(c['en'])))


def districts(cities):
    """The ids of the places that are parts of a larger city of the same first-level
    division: within its radius (taken as growing with the square root of its population:
    12 km for 9 million, 4 km for 1 million) and a third of its population at most
    (Brooklyn and Manhattan in New York, Islington in London)."""
    grid = collections.defaultdict(list)
    for c in cities:
        grid[(round(c['coord'][0] * 4), round(c['coord'][1] * 4))].append(c)
    out = set()
    for c in cities:
        lat, lon = round(c['coord'][0] * 4), round(c['coord'][1] * 4)
        for dlat in (-1, 0, 1):
            for dlon in (-1, 0, 1):
                for big in grid[(lat + dlat, lon + dlon)]:
                    if big['pop'] > 3 * c['pop'] and big['admin1'] == c['admin1'] and \
                            distance_km(big['coord'], c['coord']) < 0.004 * big['pop'] ** 0.5:
                        out.add(c['id'])
    return out


# The unit that ends a Chinese place name.
UNIT = re.compile('[市郡县区州省]$')
# libgweather's names of cities that libgeonames names otherwise.
GEONAMES_NAMES = {('NL', 'Den Bosch'): "'s-Hertogenbosch", ('NL', 'Almere'): 'Almere Stad',
                  ('KR', 'Cheongju'): 'Cheongju-si', ('MY', 'Victoria'): 'Labuan'}
# English names of the lists where libgeonames' name is another.
ENGLISH_NAMES = {('NL', 'Almere Stad'): 'Almere',
                 ('DZ', 'ash-Shalif'): 'Chlef', ('PH', 'NIA Valencia'): 'Valencia',
                 ('MY', 'Labuan'): 'Victoria', ('KZ', 'Nur-Sultan'): 'Astana',
                 ('SA', 'Makkah al Mukarramah'): 'Mecca', ('PH', 'City of Taguig'): 'Taguig',
                 ('PH', 'Caloocan City'): 'Caloocan', ('PH', 'Antipolo City'): 'Antipolo',
                 ('DZ', 'District of Taher'): 'Taher', ('IE', 'Droichead Nua'): 'Newbridge',
                 ('US', 'Sandy City'): 'Sandy', ('US', 'Charter Township of Clinton'):
                 'Clinton Township', ('MY', 'Kampung Pasir Gudang Baru'): 'Pasir Gudang',
                 ('MY', 'Bentong Town'): 'Bentong', ('TH', 'Amphoe Phra Pradaeng'):
                 'Phra Pradaeng', ('CO', 'Girardot City'): 'Girardot',
                 ('MX', 'Heroica Matamoros'): 'Matamoros', ('PH', 'Iligan City'): 'Iligan',
                 ('PH', 'Makati City'): 'Makati', ('PH', 'Bacolod City'): 'Bacolod',
                 ('PH', 'Mandaluyong City'): 'Mandaluyong', ('PH', 'Mandaue City'): 'Mandaue',
                 ('PH', 'Cabanatuan City'): 'Cabanatuan', ('US', 'Mililani Town'): 'Mililani',
                 ('MY', 'Kampong Masjid Tanah'): 'Masjid Tanah',
                 ('PH', 'Magugpo Poblacion'): 'Tagum'}
# English's own names of cities that libgeonames romanises letter by letter: Arabic names
# with the article and the scholars' vowels, Ukrainian with the soft sign's apostrophe,
# Korean by McCune-Reischauer where English writes the Revised Romanization.
ENGLISH_NAMES.update({
    ('EG', 'Al ‘Arīsh'): 'Arish', ('EG', 'Al Fayyum'): 'Faiyum',
    ('EG', 'Al Maḩallah al Kubrá'): 'El Mahalla El Kubra', ('EG', 'Al Mansurah'): 'Mansoura',
    ('EG', 'Banī Suwayf'): 'Beni Suef', ('EG', 'Kafr ad Dawwār'): 'Kafr El Dawwar',
    ('EG', 'Kafr ash Shaykh'): 'Kafr El Sheikh', ('EG', 'Shibīn al Kawm'): 'Shibin El Kom',
    ('EG', 'Qina'): 'Qena', ('SA', 'Al Hufūf'): 'Hofuf', ('SA', 'Al Mubarraz'): 'Mubarraz',
    ('SA', 'Al Qaţīf'): 'Qatif', ('SA', "Ta'if"): 'Taif', ('BH', 'Ar Rifā‘'): 'Riffa',
    ('BH', 'Al Muharraq'): 'Muharraq', ('PS', 'Al Bīrah'): 'Al-Bireh',
    ('PS', 'Bayt Ḩānūn'): 'Beit Hanoun', ('PS', 'Az̧ Z̧āhirīyah'): 'Adh-Dhahiriya',
    ('PS', 'An Nuşayrāt'): 'Nuseirat', ('PS', 'Al Burayj'): 'Bureij',
    ('MA', 'Al Fqih Ben Çalah'): 'Fquih Ben Salah', ('MA', 'Fes'): 'Fez',
    ('IL', 'Ashquelon'): 'Ashkelon', ('IL', 'Rishon LeZiyyon'): 'Rishon LeZion',
    ('UA', "Alchevs'k"): 'Alchevsk', ('UA', "Syeverodonets'k"): 'Sievierodonetsk',
    ('UA', 'Khmelnytskyy'): 'Khmelnytskyi', ('UA', 'Zaporizhzhya'): 'Zaporizhzhia',
    ('UA', 'Mykolayiv'): 'Mykolaiv', ('KG', 'Kzyl-Kiya'): 'Kyzyl-Kyya',
    ('AZ', 'Nakhichivan'): 'Nakhchivan', ('KR', 'Tonghae'): 'Donghae',
    ('KR', 'Kwangyang'): 'Gwangyang', ('KR', "Chinch'ŏn"): 'Jincheon',
})


def invented_code(en, used):
    letters = re.sub('[^A-Z]', '', ascii_name(en).upper())
    letters = letters if len(letters) >= 3 else (letters + 'XXX')[:3]
    tries = [letters[:3]]
    for i in range(1, len(letters)):
        for j in range(i + 1, len(letters)):
            tries.append(letters[0] + letters[i] + letters[j])
    for t in tries:
        if t not in used:
            return t
    for a in 'ABCDEFGHIJKLMNOPQRSTUVWXYZ':
        for b in 'ABCDEFGHIJKLMNOPQRSTUVWXYZ':
            t = letters[0] + a + b
            if t not in used:
                return t
    raise ValueError(en)


# How the three-letter city codes came about, for the data note.
CODE_STATS = collections.Counter()


def distinct(items):
    """Drops items whose English or Chinese name an earlier one already has."""
    out, seen_zh, seen_en = [], set(), set()
    for it in items:
        if (it['zh'] and it['zh'] in seen_zh) or fold(it['en']) in seen_en:
            continue
        seen_zh.add(it['zh'])
        seen_en.add(fold(it['en']))
        out.append(it)
    return out


def city_places(src, items):
    """Places for pool items, coded by IATA where an airport serves the city."""
    items = distinct(items)
    out, used = [], set()
    coded = [(it, src.iata(it['en'], it['coord'])) for it in items]
    for it, code in coded:
        if code and code not in used:
            used.add(code)
            it['code'] = code
            CODE_STATS['IATA'] += 1
        else:
            it['code'] = None
    for it in items:
        if it['code'] is None:
            it['code'] = invented_code(it['en'], used | {c for _, c in coded if c})
            CODE_STATS['made from the name'] += 1
            used.add(it['code'])
        out.append(Place(it['code'], it['en'], it['zh'], it.get('tw')))
        out[-1].source = it
    return out


# ------------------------------------------------------------------ countries

def country_names(src, a3):
    """Chinese names of a country, the preferred first: (simplified, traditional) pairs,
    the traditional name the same entry's in the source's traditional catalogue (None
    where it has none)."""
    a2 = src.alpha2(a3)
    iso = src.iso.by_a3.get(a3, {})
    zht = src.cldr.terr['zh_Hant'].get(a2, {})
    out = []
    # CLDR's traditional names as they are; the catalogues' where they are the same name
    zh = src.cldr.terr['zh'].get(a2, {})
    out += [(zh[alt], zht.get(alt) or zht.get(''), False) for alt in ('', 'short', 'variant')
            if alt in zh]
    for f in ('name', 'common_name', 'official_name'):
        if f in iso:
            for cat, tw in ((src.iso.zh1, src.iso.tw1), (src.iso.zh3, {}),
                            (src.gw.zh, src.gw.tw)):
                if has_han(cat.get(iso[f])):
                    out.append((cat[iso[f]], tw.get(iso[f]), True))
    if a2 in src.gw.countries and has_han(src.gw.zh.get(src.gw.countries[a2])):
        out.append((src.gw.zh[src.gw.countries[a2]], src.gw.tw.get(src.gw.countries[a2]),
                    True))
    trad = []
    trad += [(zht[alt], False) for alt in ('', 'short', 'variant') if alt in zht]
    for f in ('name', 'common_name'):
        if f in iso and has_han(src.iso.tw1.get(iso[f])):
            trad.append((src.iso.tw1[iso[f]], True))
    out += [(t2s(t), t, same) for t, same in trad]
    seen, uniq = set(), []
    for n, tw, same in out:
        tw = sources.traditional(tw, n if same else None) or \
            sources.traditional(zht.get(''))
        if n not in seen and '米尼克共和国' != n:
            seen.add(n)
            uniq.append((n, tw))
    return uniq


def country_candidates(src, a3):
    return [n for n, _ in country_names(src, a3)]


def country_tw(src, a3, zh):
    if a3 in tables.COUNTRY_NAMES:
        return tables.COUNTRY_NAMES[a3][2]
    if a3 in tables.HAND_COUNTRY_TW:
        return tables.HAND_COUNTRY_TW[a3]
    return dict(country_names(src, a3)).get(zh)


def country_zh(src):
    """Chinese names that keep ORDER in pinyin order, the preferred names where possible."""
    codes = tables.ORDER[1:]
    opts = []
    for a3 in codes:
        if a3 in tables.COUNTRY_NAMES:
            opts.append([tables.COUNTRY_NAMES[a3][1]])
        elif a3 in tables.HAND_COUNTRY_ZH:
            opts.append([tables.HAND_COUNTRY_ZH[a3]])
        else:
            opts.append(country_candidates(src, a3))
    best = [{j: (j, None) for j in range(len(opts[0]))}]
    for i in range(1, len(codes)):
        cur = {}
        for j, name in enumerate(opts[i]):
            k = pinyin_key(name)
            cands = [(cost + j, pj) for pj, (cost, _) in best[-1].items()
                     if pinyin_key(opts[i - 1][pj]) < k]
            if cands:
                cur[j] = min(cands)
        if not cur:
            raise ValueError('no names keep %s before %s' % (codes[i - 1], codes[i]))
        best.append(cur)
    j = min(best[-1], key=lambda j: best[-1][j])
    chosen = []
    for i in range(len(codes) - 1, -1, -1):
        chosen.append(opts[i][j])
        j = best[i][j][1]
    return dict(zip(codes, reversed(chosen)))


def country_en(src, a3, zh=None):
    if a3 in tables.COUNTRY_NAMES:
        return tables.COUNTRY_NAMES[a3][0]
    a2 = src.alpha2(a3)
    iso = src.iso.by_a3.get(a3, {})
    gw = src.gw.countries.get(a2)
    if gw and zh == src.gw.zh.get(gw) and zh not in country_candidates(src, a3)[:1]:
        return gw                       # the name that goes with the chosen Chinese one
    name = iso.get('common_name') or iso.get('name')
    if not name or ',' in name:
        en = src.cldr.terr['en'].get(a2, {})
        name = en.get('short') or en.get('')
        if ' - ' in name:
            name = en.get('variant')
        name = name.replace(' & ', ' and ').replace('St. ', 'Saint ')
    return name


def build_countries(src):
    zh = country_zh(src)
    out = []
    for a3 in tables.ORDER[1:]:
        c = Place(a3, country_en(src, a3, zh[a3]), zh[a3], country_tw(src, a3, zh[a3]))
        if a3 in tables.NO_STATE:
            pass
        elif a3 == 'VNM':
            c.kids = vietnam(src)
            c.state_unnamed = True
            c.english_order = tables.VIETNAM_ORDER_EXCEPTIONS
        elif a3 in tables.NAMED_STATES:
            c.kids = plan.named_states(src, a3)
        else:
            kids = plan.unnamed_cities(src, a3)
            if isinstance(kids, plan.Pending):
                c.pending = kids
            else:
                c.kids = kids
            c.state_unnamed = True
        out.append(c)
    return out


def allocate_cities(src, root, named_total, three_letter_total):
    """Chooses the cities of the states and countries that list the most populous ones,
    so that the lists hold `named_total` cities in named states and `three_letter_total`
    cities with three-letter codes."""
    named, lists, fixed_named, fixed_three = [], [], 0, 0
    for c in root.kids:
        if getattr(c, 'pending', None):
            lists.append(c)
        for s in ([] if c.state_unnamed else c.kids):
            if getattr(s, 'pending', None):
                named.append(s)
                s.path = c.code + '/' + s.code
            else:
                fixed_named += sum(1 for k in s.kids if FULL in k.files)
        cities = c.kids if c.state_unnamed else [k for s in c.kids for k in s.kids]
        fixed_three += sum(1 for k in cities if FULL in k.files and
                           re.fullmatch('[A-Z]{3}', k.code))
    plan.allocate([s.pending for s in named], named_total - fixed_named)
    in_named = sum(s.pending.size() for s in named)
    plan.allocate([c.pending for c in lists], three_letter_total - fixed_three - in_named)
    nameless = [(getattr(p, 'path', p.code), it) for p in named + lists
                for it in p.pending.chosen() if not it['zh']]
    if nameless:
        raise SourceError('%d of the largest cities have no Chinese name in any source; write '
                          'them into the table "Hand-written city names" of DATA.md:\n%s' % (
                              len(nameless), '\n'.join('| %s | %s (%s) | | | |  pop %d' % (
                                  it['id'], it['en'], where, it['pop'])
                                  for where, it in nameless)))
    unused = set(tables.HAND_CHINESE) - {it['id'] for p in named + lists
                                         for it in p.pending.chosen() if it.get('hand')}
    if unused:
        raise SourceError('DATA.md writes names of cities that the lists do not hold: %s'
                          % ', '.join(sorted(unused)))
    for p in named + lists:
        p.kids = city_places(src, p.pending.chosen())
    root.city_groups = [(c.code, c.pending, c) for c in lists] + [
        (c.code + '/' + s.code, s.pending, s) for c in root.kids if not c.state_unnamed
        for s in c.kids if getattr(s, 'pending', None)]


def tidy_english(src, root):
    """English names of the places outside China as English writes them (english.py)."""
    def walk(p, script, romanian, level):
        if p.en:
            p.en = english(p.en, script, romanian)
        if EN in p.single:
            p.single[EN] = english(p.single[EN], script, romanian)
        for k in p.kids:
            walk(k, script, romanian, 2 if p.state_unnamed else level + 1)
    for c in root.kids:
        if c.code == '1':
            continue
        a2 = src.alpha2(c.code)
        script = 'Latn' if c.code == 'SCG' else src.cldr.script.get(a2, 'Latn')
        for k in c.kids:
            walk(k, script, a2 in ('RO', 'MD'), 2 if c.state_unnamed else 1)


def tidy_chinese(root):
    """One hyphen in the Chinese names (the sources mix "-", "－" and "—"), and a
    source's explanation in parentheses ("阿德拉尔省 (毛里塔尼亚)") only where a sibling
    has the same name without it."""
    def plain(name):
        return re.sub(r' \(.*\)$', '', name.replace('－', '-').replace('—', '-'))

    def walk(p):
        short = collections.Counter(plain(k.zh) for k in p.kids if k.zh)
        for k in p.kids:
            for attr in ('zh', 'tw'):
                name = getattr(k, attr)
                if name and short[plain(k.zh)] == 1:
                    setattr(k, attr, plain(name))
                elif name:
                    setattr(k, attr, name.replace('－', '-').replace('—', '-'))
            walk(k)
    for c in root.kids:
        walk(c)


def population_rows(root):
    """The cities of libgeonames in each state or country that lists its most populous
    cities, parts of larger cities and places that are none left out, down to the least
    populous one it lists: (path, rank among all the area's places, population, English
    and Chinese name; an unlisted namesake's may be empty); hand-supplied places with rank
    "-"."""
    rows = []
    for path, pending, place in root.city_groups:
        rank = {c['id']: i + 1 for i, c in enumerate(pending.area)}
        listed = [k.source for k in place.kids if 'id' in k.source]
        cut = max(rank[s['id']] for s in listed)
        for it in sorted(pending.named, key=lambda it: rank[it['id']]):
            if rank[it['id']] <= cut:
                rows.append((path, str(rank[it['id']]), str(it['pop']), it['en'],
                             it['zh'] or ''))
        for it in pending.hand:
            rows.append((path, '-', '', it['en'], it['zh']))
    return rows


def vietnam(src):
    """The 63 provinces for the trilingual list, three cities for the others."""
    out = []
    for p in plan.subdivision_places(src, 'VN', 1, iso_names=True):
        if p.en in tables.VIETNAM_ZH:
            p.zh, p.tw = tables.VIETNAM_ZH[p.en]
        p.en = tables.VIETNAM_NAMES.get(p.en) or ascii_name(p.en)
        p.files = {FULL}
        out.append(p)
    single = {code: (en, zh) for code, en, zh in tables.VIETNAM_SINGLE}
    for p in out:
        if p.code in single:
            en, zh = single.pop(p.code)
            p.files = {FULL, EN, ZH, TW}
            p.single = {EN: en, ZH: zh}
    for code, (en, zh) in single.items():
        out.append(Place(code, en, zh, files=(EN, ZH, TW)))
    return out


def taiwan(src):
    """Taiwan's 23 cities and counties as they stood until 2010: the Chinese names
    that iso-codes and CLDR give for its subdivisions, less the two counties of
    Fujian and the city that Taoyuan county became in 2014."""
    names = set()
    for s in src.iso.subdivisions('TW'):
        for z in (src.iso.zh2.get(s['name']), src.cldr.subdivision('zh', s['code'])):
            if has_han(z):
                names.add(t2s(z))
    names -= set(tables.TAIWAN_LATER)
    if len(names) != 23:
        raise ValueError('Taiwan: %d cities and counties, 23 wanted: %s'
                         % (len(names), sorted(names)))
    shorts = {}
    for n in names:
        shorts.setdefault(n[:-1], []).append(n)
    # Taiwan's own romanisations ("Kaohsiung", "Keelung"), by the short Chinese name
    english = {}
    for s in src.iso.subdivisions('TW'):
        z = src.cldr.subdivision('zh', s['code'])
        if has_han(z):
            english.setdefault(t2s(z)[:-1], s['name'])
    out = []
    for i, n in enumerate(sorted(names, key=pinyin_key)):
        en = english.get(n[:-1]) or romanise(n[:-1])
        if len(shorts[n[:-1]]) > 1 and n.endswith('县'):
            en += ' County'
        out.append(Place(str(i + 1), en, n))
    return out

