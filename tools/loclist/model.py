# SPDX-License-Identifier: LGPL-2.1-or-later
"""The tree that all four lists are written from."""

from . import hanzi
FULL, EN, ZH, TW = 'full', 'en', 'zh', 'tw'
FILES = (FULL, EN, ZH, TW)


class Place:
    """One country, state, city or region.

    en, zh, tw are the names of "locList.json" (possibly empty); single holds other
    names for the single-language lists; files says which lists hold the place."""

    def __init__(self, code, en, zh, tw=None, kids=None, files=FILES, single=None):
        self.code = code
        self.en, self.zh = en, zh
        self.tw = tw
        self.kids = kids if kids is not None else []
        self.files = set(files)
        self.single = single or {}
        self.state_unnamed = False  # a country whose cities stand in one unnamed state
        self.numeric = False      # kids stored in the order built, not sorted
        self.source = None        # the source's city a city was made from

    def name(self, f):
        if f == FULL:
            return self.en, self.zh, self.tw
        if f in self.single:
            return self.single[f]
        if f == TW and ZH in self.single:
            return self.single.get(TW)
        return {EN: self.en, ZH: self.zh, TW: self.tw}[f]

    def __repr__(self):
        return 'Place(%s %s %s)' % (self.code, self.en, self.zh)


def fill_traditional(root):
    convert = hanzi.tables().s2tw

    def walk(p):
        if p.tw is None and p.zh:
            p.tw = convert(p.zh)
        if ZH in p.single and TW not in p.single:
            p.single[TW] = convert(p.single[ZH])
        for k in p.kids:
            walk(k)
    walk(root)
