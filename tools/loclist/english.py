# SPDX-License-Identifier: LGPL-2.1-or-later
"""English names as English writes them: without the marks of a romanisation, with the
letters of the language they come from, without the sources' annotations."""

import re
import unicodedata

# Letters the sources write with a look-alike: Azerbaijani's schwa (ISO writes the turned
# e), Romanian's comma below (the sources mix in the cedilla), quotation marks and dashes.
LOOKALIKES = {'\u01dd': '\u0259', '\u018e': '\u018f', '\u2018': "'", '\u2019': "'",
              '\u2013': '-'}
ROMANIAN = {'\u015f': '\u0219', '\u015e': '\u0218', '\u0163': '\u021b', '\u0162': '\u021a'}
# Marks of a romanisation that are letters of no language English takes names from as
# they are written: ʻ ʿ ʾ (ayn, hamza, ʻokina).
ROMANISATION_MARKS = '\u02bb\u02bf\u02be\u02bc'
# Footnote marks that iso-codes leaves on some names ("Lacs²").
FOOTNOTES = re.compile('[\u00b2\u00b3\u00b9\u2070-\u209f*]+$')
# Words that geonames adds to a city's name: "Muar town", "Tokat Province".
ADDED_WORDS = re.compile(' (town|Province|Municipality)$')


def plain(text):
    """Without diacritics: "Marsá Maţrūḩ" -> "Marsa Matruh"."""
    text = ''.join(c for c in text if c not in ROMANISATION_MARKS)
    d = unicodedata.normalize('NFD', text.replace('đ', 'd').replace('Đ', 'D'))
    return unicodedata.normalize('NFC', ''.join(c for c in d if not unicodedata.combining(c)))


def english(name, script, romanian=False, city=False):
    """The English name of a place of a country whose language is written in `script`
    (CLDR's script code): a name romanised from another script loses the romanisation's
    marks ("Aswān" -> "Aswan"), a Latin-script language's letters stay ("Bərdə", "Łódź")."""
    name = FOOTNOTES.sub('', ''.join(LOOKALIKES.get(c, c) for c in name)).strip()
    if romanian:
        name = ''.join(ROMANIAN.get(c, c) for c in name)
    if script != 'Latn':
        name = plain(name)
    if city:
        name = ADDED_WORDS.sub('', name)
    return name
