"""Checks the four documents before they are written: counts, codes, orders and the
differences between the lists."""

import re

import tables
from collate import pinyin_key, english_key

FULL, EN, ZH, TW = 'full', 'en', 'zh', 'tw'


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


EXPECTED = {
    FULL: (240, 128, 7, 1149, 2706, 3855, 331, 2742),
    EN: (240, 128, 9, 1125, 2646, 3771, 0, 0),
    ZH: (240, 128, 7, 1149, 2646, 3795, 331, 2742),
    TW: (240, 128, 7, 1149, 2646, 3795, 331, 2742),
}


def check_all(docs):
    problems = []

    def expect(cond, what):
        if not cond:
            problems.append(what)

    trees = {f: Tree(d, f) for f, d in docs.items()}
    for f, t in trees.items():
        got = counts(t)
        expect(got == EXPECTED[f], 'counts %s: %s, expected %s' % (f, got, EXPECTED[f]))
    full = trees[FULL]
    codes = [get(c, 'Code') for c in full.countries]
    expect(codes == tables.ORDER, 'country order')
    for f in (ZH, TW):
        expect([get(c, 'Code') for c in trees[f].countries] == codes, 'country order ' + f)
    # code forms
    forms = {}
    for _, c, _ in full.cities():
        forms[form(get(c, 'Code'))] = forms.get(form(get(c, 'Code')), 0) + 1
    expect(forms == {'digits': 778, 'L1': 111, 'L2': 899, 'L3': 2056, 'A': 11},
           'city code forms %s' % forms)
    rforms = {}
    for _, c, _ in full.cities():
        for r in kids(c, 'Region'):
            rforms[form(get(r, 'Code'))] = rforms.get(form(get(r, 'Code')), 0) + 1
    expect(rforms == {'digits': 2742}, 'region code forms %s' % rforms)
    # named states in stored order
    stored = {
        'AUS': 'NT ACT QLD SA TAS VIC WA NSW',
        'KOR': '27 30 26 29 41 42 49 43 44 47 48 28 11 31 45 46',
        'MYS': 'PH PS TR KD KN KL ML LB PG PK JH NS SB SR SL',
        'USA': 'AR AL AK ID IA ND NC PA TX OH OK OR FL VT DC WA WY CA KS CT CO KY LA RI MD '
               'MA MT MO MS MI ME MN SD SC NE NV NY DE TN WI VA WV HI NH NM NJ AZ IL IN UT GA',
        'GBR': 'NIR SCT WLS ENG'}
    for a3, order in stored.items():
        for f in (FULL, ZH, TW):
            expect([get(s, 'Code') for s in trees[f].named[a3]] == order.split(),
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
        want = [('AUS', 'ACT', 'CBR'), ('MYS', 'PS', 'KGR'), ('MYS', 'KL', 'KUL'),
                ('USA', 'DC', 'WAS')]
        expect(sorted(bare_states) == sorted(want), 'bare cities %s %s' % (f, bare_states))
        if f != EN:
            want = [('1', '44', '19', '0'), ('1', '44', '20', '0'), ('1', '62', '2', '0')]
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
    if problems:
        raise SystemExit('the lists do not hold:\n  ' + '\n  '.join(problems))
