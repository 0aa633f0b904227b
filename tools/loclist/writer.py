# SPDX-License-Identifier: LGPL-2.1-or-later
"""Turns the tree into the four documents and their bytes."""

import json

from . import tables
from .collate import english_key, pinyin_key
from .model import FULL, EN, ZH, TW


class Obj(list):
    """A JSON object: a list of (key, value) pairs in stored order."""


KID_KEYS = ('State', 'City', 'Region')


def _english_order(kids, path):
    kids = sorted(kids, key=lambda p: english_key(p.name(EN)))
    for parent, name, after in tables.ENGLISH_EXCEPTIONS:
        if tuple(parent) != path:
            continue
        names = [p.name(EN) for p in kids]
        moved = kids.pop(names.index(name))
        names = [p.name(EN) for p in kids]
        kids.insert(names.index(after) + 1, moved)
    return kids


def ordered(parent, f, path):
    kids = [k for k in parent.kids if f in k.files]
    if f == EN:
        return _english_order(kids, path)
    if parent.numeric or getattr(parent, 'fixed_order', None):
        return kids
    if f == FULL and getattr(parent, 'english_order', None):
        kids = sorted(kids, key=lambda p: english_key(p.en))
        for first, second in parent.english_order:
            names = [p.en for p in kids]
            moved = kids.pop(names.index(first))
            kids.insert(names.index(second), moved)
        return kids
    return sorted(kids, key=lambda p: pinyin_key(p.zh if f == FULL else p.name(ZH)))


def _name(p, f):
    if f == FULL:
        en, zh, tw = p.name(FULL)
        return Obj([('en', en), ('zh', zh), ('zh-tw', tw)])
    return p.name(f)


def _place(p, f, level, path):
    obj = Obj([('Name', _name(p, f)), ('Code', p.code)])
    kids = ordered(p, f, path + (p.code,))
    if kids:
        key = KID_KEYS[level]
        if p.state_unnamed:
            # a country whose cities stand in one state without name and code
            cities = [_place(k, f, level + 2, path + (p.code,)) for k in kids]
            obj.append(('State', Obj([('City', cities if len(cities) > 1 else cities[0])])))
        else:
            values = [_place(k, f, level + 1, path + (p.code,)) for k in kids]
            obj.append((key, values if len(values) > 1 else values[0]))
    return obj


def document(root, f):
    countries = [_place(c, f, 0, ()) for c in ordered(root, f, ())]
    return Obj([('Location', Obj([('CountryRegion', countries)]))])


def serialise(doc, f):
    indent = ' ' * (4 if f == FULL else 2)
    lines = []

    def emit(value, level, prefix, comma):
        pad = indent * level
        tail = ',' if comma else ''
        if isinstance(value, str):
            text = json.dumps(value, ensure_ascii=False)
            lines.append(pad + prefix + text + tail)
        elif isinstance(value, Obj):
            lines.append(pad + prefix + '{')
            for i, (k, v) in enumerate(value):
                emit(v, level + 1, json.dumps(k) + ': ', i + 1 < len(value))
            lines.append(pad + '}' + tail)
        else:
            lines.append(pad + prefix + '[')
            for i, v in enumerate(value):
                emit(v, level + 1, '', i + 1 < len(value))
                if f in (ZH, TW) and level == 2 and _code(v) == 'FSM':
                    lines.append('')
            lines.append(pad + ']' + tail)

    emit(doc, 0, '', False)
    text = '\r\n'.join(lines)
    if f in (ZH, TW):
        text += '\r\n'
    return text.encode('utf-8')


def _code(obj):
    for k, v in obj:
        if k == 'Code':
            return v
    return None
