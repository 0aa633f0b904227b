# SPDX-License-Identifier: LGPL-2.1-or-later
"""Checks what the generator produced before it writes anything: the tree, the four
documents (counts, codes, orders, the differences between the lists, the names they must
carry, their stored form) and the two tables of the lists' test."""

import hashlib
import json
import re
import unicodedata

from . import collate, tables
from .facts import FACTS, by_list, path as fact_path
from .collate import pinyin_key, english_key
from tools.common.facts import Facts
from .model import FULL, EN, ZH, TW, FILES
from .sources import fold


def get(obj, key):
    for k, v in obj:
        if k == key:
            return v
    return None


def kids(obj, key):
    v = get(obj, key)
    if v is None:
        return []
    return list(v) if type(v) is list else [v]


class Tree:
    """The document read back as countries -> states -> cities -> regions."""

    def __init__(self, doc, f):
        self.f = f
        self.countries = list(get(get(doc, 'Location'), 'CountryRegion'))
        self.named, self.unnamed = {}, {}
        for c in self.countries:
            code = get(c, 'Code')
            for s in kids(c, 'State'):
                if get(s, 'Code') is None:
                    self.unnamed[code] = kids(s, 'City')
                else:
                    self.named.setdefault(code, []).append(s)

    def name(self, obj, lang=None):
        n = get(obj, 'Name')
        if self.f == FULL:
            return get(n, {'en': 'en', 'zh': 'zh', 'tw': 'zh-tw'}[lang or 'en'])
        return n

    def country(self, code):
        return next(c for c in self.countries if get(c, 'Code') == code)

    def cities(self):
        for code, states in self.named.items():
            for s in states:
                for c in kids(s, 'City'):
                    yield (code, get(s, 'Code')), c, True
        for code, cities in self.unnamed.items():
            for c in cities:
                yield (code,), c, False


def form(code):
    if code.isdigit():
        return 'digits'
    if re.fullmatch('A[0-9]{2}', code):
        return 'A'
    if re.fullmatch('[A-Z]+', code):
        return 'L%d' % len(code)
    return 'other ' + code


def counts(t):
    named_states = sum(len(v) for v in t.named.values())
    no_city = sum(1 for v in t.named.values() for s in v if not kids(s, 'City'))
    in_named = sum(1 for _, _, n in t.cities() if n)
    in_unnamed = sum(1 for _, _, n in t.cities() if not n)
    with_region = sum(1 for _, c, _ in t.cities() if kids(c, 'Region'))
    regions = sum(len(kids(c, 'Region')) for _, c, _ in t.cities())
    return (len(t.countries), named_states, no_city, in_named, in_unnamed,
            in_named + in_unnamed, with_region, regions)


CITY_CODE_FORMS = FACTS['cityCodeForms']
EXPECTED = {f: tuple(c) for f, c in by_list('counts').items()}


def check_built(root):
    """Stops the generator when a place of the tree it built lacks a name."""
    facts = Facts('location lists (the tree)')
    check_tree(facts, root)
    facts.check()


class Obj(list):
    """A JSON object read back: its (key, value) pairs in stored order."""


class ScriptTable:
    """The script table (script-characters.txt): the characters of one script only."""

    def __init__(self, text):
        classes = dict(line.split('\t', 1) for line in text.splitlines()
                       if '\t' in line and not line.startswith('#'))
        self.simplified_only = set(classes.get('simplified-only', ''))
        self.traditional_only = set(classes.get('traditional-only', ''))

    def simplified_chars(self, text):
        return [c for c in text or '' if c in self.simplified_only]

    def traditional_chars(self, text):
        return [c for c in text or '' if c in self.traditional_only]


def verify(facts, data, script_text, population_text, digests):
    """States the facts of the four lists (their bytes `data` by list), the script table
    and the population table, and the SHA-256 of each file ({path: bytes} `digests`): what
    the generator checks before it writes, and what --check checks of the committed files."""
    check_digests(facts, digests)
    docs = {}
    for f in FILES:
        try:
            docs[f] = json.loads(data[f].decode('utf-8'), object_pairs_hook=Obj)
        except ValueError as e:
            facts.require('%s is a JSON document' % f, False, str(e))
    if len(docs) != len(FILES):
        return
    collate.use_carried_table()
    script = ScriptTable(script_text.decode('utf-8'))
    rows = [line.split('\t') for line in population_text.decode('utf-8').splitlines()
            if line and not line.startswith('#')]
    trees = {f: Tree(d, f) for f, d in docs.items()}
    check_lists(facts, docs, trees)
    for f in FILES:
        check_bytes(facts, f, data[f])
    check_facts(facts, trees)
    check_names(facts, trees, script)
    check_populations(facts, trees[FULL], rows)
    check_tables(facts, script, rows)


def check_tree(facts, root):
    """Every place below the root has a name in each list that holds it, without
    surrounding spaces."""
    def walk(p, depth):
        for f in (EN, ZH, TW):
            if f in p.files and depth > 0:
                n = p.name(f)
                facts.require('name of %r in %s' % (p, f), n and n == n.strip(), repr(n))
        for k in p.kids:
            walk(k, depth + 1)
    walk(root, 0)


def check_lists(facts, docs, trees):
    def expect(cond, what):
        facts.require(what, cond)

    for f, t in trees.items():
        facts.expect('counts of %s (countries, named states, of them without a city, cities '
                     'in named states, in unnamed ones, cities, with regions, regions)' % f,
                     counts(t), EXPECTED[f])
    full = trees[FULL]
    codes = [get(c, 'Code') for c in full.countries]
    expect(codes == tables.ORDER, 'country order')
    for f in (ZH, TW):
        expect([get(c, 'Code') for c in trees[f].countries] == codes, 'country order ' + f)
    # code forms
    forms = {}
    for _, c, _ in full.cities():
        forms[form(get(c, 'Code'))] = forms.get(form(get(c, 'Code')), 0) + 1
    facts.expect('city code forms', forms, CITY_CODE_FORMS)
    rforms = {}
    for _, c, _ in full.cities():
        for r in kids(c, 'Region'):
            rforms[form(get(r, 'Code'))] = rforms.get(form(get(r, 'Code')), 0) + 1
    facts.expect('region code forms', rforms, FACTS['regionCodeForms'])
    # named states in stored order
    for a3, order in FACTS['namedStates'].items():
        for f in (FULL, ZH, TW):
            expect([get(s, 'Code') for s in trees[f].named[a3]] == order,
                   'state order %s %s' % (a3, f))
    expect(sorted(trees[FULL].named) == sorted(tables.NAMED_STATES), 'named countries')
    expect(set(c for c in codes if c not in full.named and c not in full.unnamed)
           == tables.NO_STATE, 'countries without State')
    # single objects and arrays
    for f, t in trees.items():
        bare_states, bare_cities, short = [], [], []

        def walk(v, path):
            if type(v) is list:
                if len(v) < 2:
                    short.append(path)
                for x in v:
                    walk(x, path)
            elif hasattr(v, 'append'):
                for k, x in v:
                    if k in ('State', 'City', 'Region') and type(x) is not list and \
                            get(x, 'Code') is not None:
                        (bare_states if k == 'City' else bare_cities if k == 'Region'
                         else short).append(path + (get(v, 'Code'), get(x, 'Code')))
                    walk(x, path + ((get(v, 'Code'),) if get(v, 'Code') else ()))
        walk(docs[f], ())
        expect(not short, 'short arrays or bare states in %s: %s' % (f, short[:5]))
        want = [fact_path(p) for p in FACTS['bareCities']]
        expect(sorted(bare_states) == sorted(want), 'bare cities %s %s' % (f, bare_states))
        if f != EN:
            want = [fact_path(p) for p in FACTS['bareRegions']]
            expect(sorted(bare_cities) == sorted(want), 'bare regions %s %s' % (f, bare_cities))
    # pinyin order outside China, English order in the English list
    for f in (FULL, ZH, TW):
        t = trees[f]

        def zh_name(o):
            return t.name(o, 'zh') if f == FULL else get(o, 'Name')
        if f == ZH or f == FULL:
            others = t.countries[1:]
            expect(all(pinyin_key(zh_name(a)) < pinyin_key(zh_name(b))
                       for a, b in zip(others, others[1:])), 'country pinyin ' + f)
        for a3, states in t.named.items():
            if a3 == '1':
                continue
            seq = [zh_name(s) for s in states]
            if f != TW:
                expect(seq == sorted(seq, key=pinyin_key), 'state pinyin %s %s' % (a3, f))
    for f, t in trees.items():
        for c in t.countries:
            code = get(c, 'Code')
            if code == '1':
                continue
            groups = [kids(s, 'City') for s in kids(c, 'State')]
            for g in groups:
                names = [get(x, 'Name') if f != FULL else get(get(x, 'Name'), 'zh') for x in g]
                if f == EN:
                    names = [get(x, 'Name') for x in g]
                    keys = [english_key(n) for n in names]
                    bad = [(a, b) for a, b, ka, kb in zip(names, names[1:], keys, keys[1:])
                           if not ka < kb]
                    exceptions = {(after, name) for p, name, after in tables.ENGLISH_EXCEPTIONS}
                    bad = [x for x in bad if x not in exceptions and
                           not any(x[0] == name for p, name, after in tables.ENGLISH_EXCEPTIONS)]
                    expect(not bad, 'English order %s %s' % (code, bad[:3]))
                elif f in (FULL, ZH) and not (f == FULL and code == 'VNM'):
                    keys = [pinyin_key(n) for n in names]
                    expect(all(a < b for a, b in zip(keys, keys[1:])),
                           'city pinyin %s %s' % (code, f))


# ------------------------------------------------------------------ the stated facts

LINES = by_list('lines')
# China's states: cities and regions in "locList.json".
CHINA_COUNTS = {code: (cities, regions) for code, _, _, _, cities, regions in FACTS['chinaStates']}
# Names the lists must hold: path -> (en, zh, zh-tw) of "locList.json".
NAMED = {fact_path(p): tuple(names) for p, *names in FACTS['named']}
# Names of the single-language lists: path -> (English, simplified, traditional).
NAMED_SINGLE = {fact_path(p): tuple(names) for p, *names in FACTS['namedSingle']}
FINAL_BREAK = by_list('finalLineBreak')


def check_bytes(facts, f, data):
    """The stored form: UTF-8 without byte-order mark, CR LF only, no tab, no backslash,
    the lines and the end of file of each list."""
    lines = data.count(b'\r\n') + (0 if data.endswith(b'\r\n') else 1)
    facts.expect('lines of %s' % f, lines, LINES[f])
    end = b'}\r\n' if FINAL_BREAK[f] else b'}'
    facts.require('%s ends with %r' % (f, end), data.endswith(end), repr(data[-3:]))
    facts.require('%s: no byte-order mark, tab or backslash' % f,
                  not data.startswith(b'\xef\xbb\xbf') and b'\t' not in data
                  and b'\\' not in data)
    facts.require('%s: lines end with CR LF' % f,
                  data.count(b'\n') == data.count(b'\r\n') == data.count(b'\r'))
    try:
        data.decode('utf-8')
    except UnicodeDecodeError as e:
        facts.require('%s: UTF-8' % f, False, str(e))


def places(t):
    """Every place of a list by its path of codes, with its level (1 state, 2 city,
    3 region; the cities of an unnamed state are level 2 below the country)."""
    out = {}

    def walk(obj, path, level):
        code = get(obj, 'Code')
        if code is None:                 # an unnamed state
            for c in kids(obj, 'City'):
                walk(c, path, 2)
            return
        path = path + (code,)
        out[path] = (obj, level)
        for key, nxt in (('State', 1), ('City', 2), ('Region', 3)):
            if key in [k for k, _ in obj] and level < nxt:
                for k in kids(obj, key):
                    walk(k, path, nxt)
    for c in t.countries:
        walk(c, (), 0)
    return out


def all_names(t, obj):
    if t.f == FULL:
        return [t.name(obj, lang) for lang in ('en', 'zh', 'tw')]
    return [get(obj, 'Name')]


def check_facts(facts, trees):
    def expect(cond, what):
        facts.require(what, cond)

    p = {f: places(t) for f, t in trees.items()}
    full = trees[FULL]
    china = full.country('1')
    states = kids(china, 'State')
    expect([get(s, 'Code') for s in states] == [c for c, *_ in tables.CHINA_STATES],
           'China\'s states')
    for s, (code, en, zh, tw) in zip(states, tables.CHINA_STATES):
        cities = kids(s, 'City')
        got = (all_names(full, s), len(cities), sum(len(kids(c, 'Region')) for c in cities))
        expect(got == ([en, zh, tw],) + CHINA_COUNTS[code], 'China %s: %s' % (code, got))
    for a3, (en, zh, tw) in tables.COUNTRY_NAMES.items():
        if a3 != 'VIR':
            expect(all_names(full, full.country(a3)) == [en, zh, tw], 'names of ' + a3)
    for path, want in NAMED.items():
        obj = p[FULL].get(path)
        got = all_names(full, obj[0]) if obj else None
        expect(got and all(w is None or w == g for w, g in zip(want, got)),
               'names of %s: %s' % ('/'.join(path), got))
    for path, want in NAMED_SINGLE.items():
        for f, w in zip((EN, ZH, TW), want):
            if w is not None:
                obj = p[f].get(path)
                expect(obj and get(obj[0], 'Name') == w, 'name of %s in %s' % (path, f))
    # China in code order, with the stated exceptions; Vietnam's provinces in English order
    # but for two pairs
    def numeric(codes):
        return sorted(codes, key=lambda c: (1, int(c[1:])) if c[0] == 'A' else (0, int(c)))
    moves = {state: (code, after) for state, code, after in FACTS['chinaOrderExceptions']}
    for f in (FULL, ZH, TW):
        for s in kids(trees[f].country('1'), 'State'):
            code, codes = get(s, 'Code'), [get(c, 'Code') for c in kids(s, 'City')]
            want = FACTS['districtOrder'].get(code) or numeric(codes)
            if code in moves and moves[code][0] in want:
                moved, after = moves[code]
                want.remove(moved)
                want.insert(want.index(after) + 1 if after else len(want), moved)
            expect(codes == want, 'order of China\'s %s in %s' % (code, f))
            for c in kids(s, 'City'):
                regions = [get(r, 'Code') for r in kids(c, 'Region')]
                expect(regions == numeric(regions), 'regions of %s/%s' % (code, get(c, 'Code')))
    provinces = [full.name(c, 'en') for c in kids(get(full.country('VNM'), 'State'), 'City')]
    want = sorted(provinces, key=english_key)
    vietnam = FACTS['vietnam']
    for first, second in vietnam['orderExceptions']:
        want.remove(first)
        want.insert(want.index(second), first)
    expect(len(provinces) == vietnam['provinces'] and provinces == want,
           'order of Vietnam\'s provinces')
    for f in (EN, ZH, TW):
        cities = kids(get(trees[f].country('VNM'), 'State'), 'City')
        expect([get(c, 'Code') for c in cities] == vietnam['singleLists'], 'Vietnam in ' + f)
    # state codes: two digits for China and Korea, two or three letters elsewhere
    forms = {}
    for path, (obj, level) in p[FULL].items():
        if level == 1:
            k = {'1': 'China', 'KOR': 'Korea'}.get(path[0], '') if form(path[-1]) == 'digits' \
                else form(path[-1])
            forms[k] = forms.get(k, 0) + 1
    facts.expect('state code forms', forms, FACTS['stateCodeForms'])
    # the same place, the same name; the one exception is Vietnam's "HP"
    differs = {fact_path(q): (en, zh) for q, en, zh in FACTS['nameDiffers']}
    for q, (en, zh) in differs.items():
        expect(all_names(full, p[FULL][q][0])[:2] == [en, zh], 'names of %s' % (q,))
    for f, lang in ((EN, 'en'), (ZH, 'zh'), (TW, 'tw')):
        for path, (obj, _) in p[f].items():
            if path in p[FULL] and path not in differs:
                member = full.name(p[FULL][path][0], lang)
                expect(not member or member == get(obj, 'Name'),
                       'name of %s in %s: %s' % ('/'.join(path), f, get(obj, 'Name')))
    # which places each list holds
    expect(set(p[ZH]) == set(p[TW]), 'places of the Chinese lists')
    extra = {q for f in (EN, ZH, TW) for q in p[f] if q not in p[FULL]}
    expect(extra == {fact_path(q) for q in FACTS['onlyInSingleLists']},
           'places missing from the trilingual list: %s' % sorted(extra))
    only_full = set(p[FULL]) - set(p[EN]) - set(p[ZH])
    expect(len(only_full) == vietnam['provinces'] - 1 and all(q[0] == 'VNM' for q in only_full),
           'places of the trilingual list only')
    districts = {fact_path(q) for q in FACTS['districtOrder'] for q in ('1/' + q,)}
    not_en = set(p[FULL]) - set(p[EN])
    expect(all(q[0] == 'VNM' or len(q) == 4 or q[:2] in districts for q in not_en),
           'places missing from the English list')
    # empty names of the trilingual list: "en" of regions and of Hong Kong's and Macao's
    # districts, all three of the regions "0"
    nameless = {fact_path(q) for q in FACTS['bareRegions']}
    empty = {'regions': 0, 'districts': 0}
    for path, (obj, level) in p[FULL].items():
        en, zh, tw = all_names(full, obj)
        district = level == 2 and path[:2] in districts
        empty['regions' if level == 3 else 'districts'] += not en
        expect(bool(en) != (level == 3 or district), 'English name of %s' % (path,))
        expect(bool(zh) == bool(tw) == (path not in nameless), 'Chinese names of %s' % (path,))
    facts.expect('empty English names', empty, FACTS['emptyEnglish'])


def check_names(facts, trees, script):
    """Names in the script of their language: no simplified-only character in a
    traditional name (but the given name of Dak Lak), no traditional-only one in a
    simplified name, no combining mark in an English name."""
    given = {tw for _, tw in tables.VIETNAM_ZH.values()}
    for f, t in trees.items():
        for path, (obj, _) in places(t).items():
            names = dict(zip(('en', 'zh', 'tw'), all_names(t, obj))) if f == FULL else \
                {{EN: 'en', ZH: 'zh', TW: 'tw'}[f]: get(obj, 'Name')}
            tw, zh, en = names.get('tw'), names.get('zh'), names.get('en')
            if tw and tw not in given:
                facts.require('no simplified characters in %s %s' % (f, path),
                              not script.simplified_chars(tw), tw)
            if zh:
                facts.require('no traditional characters in %s %s' % (f, path),
                              not script.traditional_chars(zh), zh)
            if en:
                facts.require('no combining mark in %s %s' % (f, path),
                              not any(unicodedata.category(c).startswith('M') for c in en), en)


def check_populations(facts, full, rows):
    """Each state or country that lists its most populous cities lists every city with a
    Chinese name down to its least populous one, but for namesakes of a listed city."""
    p = places(full)
    groups = {}
    for row in rows:
        groups.setdefault(tuple(row[0].split('/')), []).append(row)
    for path, group in groups.items():
        listed = {(full.name(obj, 'en'), full.name(obj, 'zh'))
                  for q, (obj, _) in p.items() if q[:-1] == path and len(q) == len(path) + 1}
        named = {(en, zh) for _, _, _, en, zh in group}
        facts.require('the cities of %s are in the ranking' % '/'.join(path), listed <= named,
                      repr(listed - named))
        seen_en, seen_zh = set(), set()
        for _, rank, _, en, zh in group:
            passed = (en, zh) not in listed and fold(en) not in seen_en and zh not in seen_zh
            facts.require('%s passes over no city' % '/'.join(path), not passed,
                          '%s (%s, rank %s)' % (en, zh, rank))
            seen_en.add(fold(en))
            seen_zh.add(zh)


# ------------------------------------------------------------------ the test's tables

SCRIPT_TABLE = FACTS['scriptTable']
POPULATION_TABLE = FACTS['populationTable']


def check_tables(facts, script, rows):
    """The script table tells the scripts apart; the population table has one row of five
    fields per city of each area that lists its most populous cities."""
    facts.expect('characters of each class of the script table',
                 {'simplified-only': len(script.simplified_only),
                  'traditional-only': len(script.traditional_only)}, SCRIPT_TABLE['classes'])
    facts.require('no character of both classes',
                  not script.simplified_only & script.traditional_only)
    for cls, text, chars in SCRIPT_TABLE['examples']:
        found = script.simplified_chars(text) if cls == 'simplified-only' else \
            script.traditional_chars(text)
        facts.expect('%s characters of %s' % (cls, text), ''.join(found), chars)
    facts.expect('areas and hand-supplied places of the population table',
                 (len({r[0] for r in rows}), sum(r[1] == '-' for r in rows)),
                 (POPULATION_TABLE['areas'], POPULATION_TABLE['handSupplied']))
    facts.require('areas of the population table include %s' % POPULATION_TABLE['includes'],
                  set(POPULATION_TABLE['includes']) <= {r[0] for r in rows})
    for row in rows:
        facts.require('population row of five fields without tab or line break',
                      len(row) == 5 and not any(c in field for field in row for c in '\t\r\n'),
                      repr(row))


def check_digests(facts, files):
    """The SHA-256 of each file: a change of bytes is a change of the generator or its
    sources, recorded in facts.json."""
    facts.expect('files with a digest', sorted(files), sorted(FACTS['digests']))
    for p, data in sorted(files.items()):
        facts.expect('SHA-256 of %s (record a new one in tools/loclist/facts.json)' % p,
                     hashlib.sha256(data).hexdigest(), FACTS['digests'].get(p))
