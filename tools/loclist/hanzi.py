# SPDX-License-Identifier: LGPL-2.1-or-later
"""Simplified and traditional characters: OpenCC's tables, and the conversion of place names.

OpenCC's tools run from its pinned packages, unpacked into one folder (`use_opencc()`);
its dictionaries are read as text (dumped with its `opencc_dict` tool). The conversion
to traditional characters is OpenCC's `s2tw` (the longest phrase of STPhrases, else the
character's first form in STCharacters, then TWVariants), with a layer of place names on
top: phrases that OpenCC's tables lack or get wrong for places, and characters whose first
form in OpenCC is the word sense (裏 "inside", 幹 "trunk", 鬥 "fight") while place names and
transcriptions keep the character as it is.
"""

import os
import subprocess
import tempfile

from tools.common.errors import SourceError

DICTS = ('STPhrases', 'STCharacters', 'TSCharacters', 'TWVariants')

# Characters that keep their form in place names, inside OpenCC's phrases too ("克星",
# "布雷", "马夫" are words of another sense), unless PLACE_PHRASES decides otherwise:
# transcriptions ("马里", "伊基托斯", "布列斯特", "姆万扎", "列克星敦", "凯尔采", "占碑",
# "夸拉") and Chinese names ("新干", "江干", "斗湖", "范县", "安岳").
PLACE_CHARS = {
    '里': '里', '干': '干', '斗': '斗', '布': '布', '夫': '夫', '托': '托', '扎': '扎',
    '克': '克', '于': '于', '采': '采', '朴': '朴', '夸': '夸', '范': '范', '占': '占',
    '岳': '岳',
}
# Place names that OpenCC's phrases lack or convert by another sense. They win over any
# phrase of OpenCC's that starts at the same place or overlaps them.
PLACE_PHRASES = {
    '北马里亚纳': '北馬里亞納',   # OpenCC keeps "马"
    '苏仙': '蘇仙',               # not 甦
    '钟山': '鍾山',               # the districts and county, not Nanjing's 鐘山
    '南岳': '南嶽', '岱岳': '岱嶽', '岳麓': '嶽麓',   # named after the mountains
    '浮梁': '浮梁', '石拐': '石拐', '凌河': '凌河',   # OpenCC: 浮樑, 石柺, 淩河
    '扶余': '扶餘',               # OpenCC keeps 余 (the surname)
    '沈北': '瀋北',               # Shenyang's district, after the Shen river
    '云溪': '雲溪', '云城': '雲城', '紫云': '紫雲',   # OpenCC keeps 云 ("to say")
    '个旧': '個舊',               # OpenCC: 箇舊
    '巨鹿': '巨鹿', '巨野': '巨野',   # OpenCC: 鉅
    '昆山': '昆山',               # OpenCC: 崑山
}


_root = None   # where OpenCC's packages are unpacked
_converted = {}


def use_opencc(root):
    """Runs OpenCC's tools from `root`, where its packages are unpacked as they install."""
    global _root
    _root = root


def _run(tool, args, text=None):
    if _root is None:
        raise RuntimeError('OpenCC\'s packages are not unpacked (use_opencc)')
    env = dict(os.environ, LD_LIBRARY_PATH=os.path.join(_root, 'usr', 'lib', 'x86_64-linux-gnu'))
    done = subprocess.run([os.path.join(_root, 'usr', 'bin', tool)] + args, input=text,
                          capture_output=True, encoding='utf-8', env=env)
    if done.returncode != 0:
        raise SourceError('%s failed (exit code %d): %s'
                          % (tool, done.returncode, done.stderr.strip()))
    return done.stdout


def _data(name):
    return os.path.join(_root, 'usr', 'share', 'opencc', name)


def opencc(texts, config):
    """Converts many strings in one call of the opencc tool, with one of OpenCC's
    configurations ("t2s")."""
    todo = sorted({t for t in texts if (config, t) not in _converted})
    if todo:
        if any('\n' in t for t in todo):
            raise ValueError('opencc converts lines: %r' % [t for t in todo if '\n' in t])
        out = _run('opencc', ['-c', _data(config + '.json')], '\n'.join(todo) + '\n')
        for t, c in zip(todo, out.split('\n')):
            _converted[(config, t)] = c
    return [_converted[(config, t)] for t in texts]


class Tables:
    """OpenCC's dictionaries and the character classes derived from them."""

    def __init__(self):
        self.dicts = {}
        with tempfile.TemporaryDirectory() as tmp:
            for name in DICTS:
                out = os.path.join(tmp, name + '.txt')
                _run('opencc_dict', ['-i', _data(name + '.ocd2'), '-o', out, '-f', 'ocd2',
                                     '-t', 'text'])
                table = {}
                with open(out, encoding='utf-8') as fh:
                    for line in fh:
                        key, _, values = line.rstrip('\n').partition('\t')
                        table[key] = values.split(' ')
                self.dicts[name] = table
        st, ts, tw = self.dicts['STCharacters'], self.dicts['TSCharacters'], \
            self.dicts['TWVariants']
        taiwan = {v[0] for v in tw.values()}
        # A character that the simplified-to-traditional table always replaces, that is no
        # traditional character itself and not Taiwan's standard form of one.
        simplified_only = {c for c, v in st.items() if c not in v and c not in ts and
                           c not in taiwan}
        # A character that the traditional-to-simplified table always replaces and that is
        # no simplified character itself.
        traditional_only = {c for c, v in ts.items() if c not in v and c not in st}
        self.simplified_only = simplified_only - traditional_only
        self.traditional_only = traditional_only - simplified_only
        self.phrases = dict(self.dicts['STPhrases'])
        self.longest = max(len(k) for k in self.phrases)

    # ------------------------------------------------------------ conversion

    def _segments(self, text, place):
        """The converted pieces of text: the place phrases first, wherever they stand
        (the longest at each place), OpenCC's phrases and characters in between."""
        if not place:
            yield from self._opencc_segments(text, False)
            return
        longest = max(len(k) for k in PLACE_PHRASES)
        i = start = 0
        while i < len(text):
            for n in range(min(longest, len(text) - i), 1, -1):
                if text[i:i + n] in PLACE_PHRASES:
                    yield from self._opencc_segments(text[start:i], True)
                    yield PLACE_PHRASES[text[i:i + n]]
                    i = start = i + n
                    break
            else:
                i += 1
        yield from self._opencc_segments(text[start:], True)

    def _opencc_segments(self, text, place):
        i = 0
        while i < len(text):
            for n in range(min(self.longest, len(text) - i), 1, -1):
                piece = text[i:i + n]
                if piece in self.phrases:
                    value = self.phrases[piece][0]
                    if place and len(value) == n:
                        value = ''.join(c if c in PLACE_CHARS else v
                                        for c, v in zip(piece, value))
                    yield value
                    break
            else:
                c = text[i]
                n = 1
                if place and c in PLACE_CHARS:
                    yield PLACE_CHARS[c]
                else:
                    yield self.dicts['STCharacters'].get(c, [c])[0]
            i += n

    def s2tw(self, text, place=True):
        """Traditional characters, Taiwan standard; place=False gives OpenCC's own result."""
        tw = self.dicts['TWVariants']
        return ''.join(tw.get(c, [c])[0] for c in ''.join(self._segments(text, place)))

    # ------------------------------------------------------------ classes

    def simplified_chars(self, text):
        return [c for c in text or '' if c in self.simplified_only]

    def traditional_chars(self, text):
        return [c for c in text or '' if c in self.traditional_only]

    def is_traditional(self, text):
        """Written in traditional characters: some traditional-only, no simplified-only."""
        return bool(self.traditional_chars(text)) and not self.simplified_chars(text)


    def table_text(self, version):
        """The two character classes as the lists' test reads them."""
        return ('# Characters of one script only, derived from OpenCC\'s STCharacters, '
                'TSCharacters and\n# TWVariants (Debian libopencc1.1 %s) by '
                'python3 -m tools.loclist:\n# simplified-only: converted by the '
                'simplified-to-traditional table and no\n# traditional character '
                '(nor Taiwan\'s standard form of one); traditional-only: converted\n# by '
                'the traditional-to-simplified table and no simplified character.\n'
                'simplified-only\t%s\ntraditional-only\t%s\n' % (
                    version, ''.join(sorted(self.simplified_only)),
                    ''.join(sorted(self.traditional_only))))


_tables = None


def tables():
    global _tables
    if _tables is None:
        _tables = Tables()
    return _tables
