# SPDX-License-Identifier: LGPL-2.1-or-later
"""Pinyin collation, romanisation of Chinese place names and the English order."""

import os
import re
import unicodedata

from tools.common.sources import REPOSITORY
from . import sources
from .facts import FACTS
from .sources import fold

_TONES = {'\u0304': 1, '\u0301': 2, '\u030c': 3, '\u0300': 4}
_ALPHABET = 'abcdefghijklmnopqrstu\u00fcvwxyz'   # "ü" right after "u"


def _load_dict():
    out = {}
    for line in sources.read(sources.GO_PINYIN, sources.PINYIN_DICT).decode('utf-8').split('\n'):
        m = re.match(r'\s*0x([0-9A-F]+): "(.*)",', line)
        if m:
            out[int(m.group(1), 16)] = m.group(2).split(',')
    return out


_READINGS = {}
# The pinyin table the library carries, which the lists' readers order by: the check of the
# lists reads it, so that the order holds for them whichever table built the lists.
CARRIED_TABLE = os.path.join(REPOSITORY, 'resources', 'pinyin', 'pinyin.txt')


def readings():
    """Readings by code point; read on first use, after the packages are fetched."""
    if not _READINGS:
        _READINGS.update(_load_dict())
    return _READINGS


def use_carried_table():
    """Orders by the carried pinyin table from now on (lines "U+4E2D: zhōng,zhòng  # 中")."""
    _READINGS.clear()
    with open(CARRIED_TABLE, encoding='utf-8') as f:
        for line in f:
            m = re.match(r'U\+([0-9A-F]+): ([^#]+)', line)
            if m:
                _READINGS[int(m.group(1), 16)] = m.group(2).strip().split(',')

# Readings that the collation takes instead of a character's first reading, by the
# name (or part of a name) in which they occur.
# (the carried table reads 地 "de" first)
COLLATION_READINGS = dict((name, list(r)) for name, r in FACTS['pinyinOrder']['readings'])

# Readings of Chinese place names, for romanisation: first by part of name, then by
# character; all other characters take their first reading.
PLACE_PHRASES = {
    '六安': ['lù', 'ān'], '六合': ['lù', 'hé'], '单县': ['shàn', 'xiàn'],
    '番禺': ['pān', 'yú'], '洪洞': ['hóng', 'tóng'], '铅山': ['yán', 'shān'],
    '费县': ['bì', 'xiàn'], '荥经': ['yíng', 'jīng'], '大埔': ['dà', 'bù'],
    '尉犁': ['yù', 'lí'], '台州': ['tāi', 'zhōu'], '天台': ['tiān', 'tāi'],
    '华县': ['huà', 'xiàn'], '华阴': ['huà', 'yīn'], '新干': ['xīn', 'gàn'],
    '丽水': ['lí', 'shuǐ'], '乐亭': ['lào', 'tíng'], '乐清': ['yuè', 'qīng'],
    '长子': ['zhǎng', 'zǐ'], '蠡县': ['lǐ', 'xiàn'], '莘县': ['shēn', 'xiàn'],
    '阿坝': ['ā', 'bà'], '朝天': ['cháo', 'tiān'], '闵行': ['mǐn', 'háng'],
    '宝坻': ['bǎo', 'dǐ'],
}
PLACE_CHARS = {
    '重': 'chóng', '厦': 'xià', '长': 'cháng', '都': 'dū', '济': 'jǐ', '藏': 'zàng',
    '朝': 'cháo', '蚌': 'bèng', '泌': 'bì', '犍': 'qián', '筠': 'jūn', '调': 'diào',
    '枞': 'zōng', '浚': 'xùn', '蔚': 'yù', '什': 'shí', '柞': 'zhà', '乾': 'qián',
    '应': 'yìng', '涡': 'guō', '圩': 'xū', '沈': 'shěn', '宿': 'sù', '曲': 'qū',
    '会': 'huì', '行': 'xíng', '埔': 'pǔ', '系': 'xì', '校': 'jiào', '色': 'sè',
    '佛': 'fó',
}


def split_tone(reading):
    """"zhōng" -> ("zhong", 1); a reading without mark has tone 5 (neutral)."""
    tone, base = 5, ''
    for ch in unicodedata.normalize('NFD', reading):
        if ch in _TONES:
            tone = _TONES[ch]
        else:
            base += ch
    return unicodedata.normalize('NFC', base), tone


def _apply_phrases(name, readings, phrases):
    for phrase, rs in phrases.items():
        i = name.find(phrase)
        while i >= 0:
            readings[i:i + len(phrase)] = rs
            i = name.find(phrase, i + 1)
    return readings


def collation_readings(name):
    table = readings()
    rs = [table[ord(c)][0] if ord(c) in table else None for c in name]
    return _apply_phrases(name, rs, COLLATION_READINGS)


def _gbk(ch):
    try:
        b = ch.encode('gbk')
    except UnicodeEncodeError:
        return 0x10000 + ord(ch)
    return b[0] * 256 + b[1] if len(b) == 2 else b[0]


def pinyin_key(name):
    """Orders by the reading of every character (letters, then tone), then by the
    characters themselves in GBK order. Other characters rank before all syllables."""
    syllables = []
    for ch, r in zip(name, collation_readings(name)):
        if r is None:
            syllables.append(((), 0, ord(ch)))
        else:
            base, tone = split_tone(r)
            syllables.append((tuple(_ALPHABET.index(c) + 1 for c in base), tone, 0))
    return (syllables, [_gbk(c) for c in name])


APOSTROPHES_AND_HYPHENS = "-'`\u2018\u2019\u02bb\u02bc"


def english_key(name):
    """Letter case, diacritics, hyphens and apostrophes do not count."""
    return (''.join(c for c in fold(name) if c not in APOSTROPHES_AND_HYPHENS), name)


def romanise(name):
    """Chinese place name -> joined pinyin without tones, "Nan'an"."""
    table = readings()
    rs = [PLACE_CHARS.get(c) or (table[ord(c)][0] if ord(c) in table else None)
          for c in name]
    rs = _apply_phrases(name, rs, PLACE_PHRASES)
    out = ''
    for ch, r in zip(name, rs):
        if r is None:
            raise ValueError('no reading for %r in %r' % (ch, name))
        syl = split_tone(r)[0]
        if out and syl[0] in 'aeo':
            out += "'"
        out += syl
    return out[0].upper() + out[1:]
