# SPDX-License-Identifier: LGPL-2.1-or-later
"""The facts of the lists (facts.json), which the generator builds and checks the lists by
and the lists' test reads too."""

import json
import os

with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), 'facts.json'),
          encoding='utf-8') as _f:
    FACTS = json.load(_f)


def path(text):
    """A path as facts.json writes it ("1/44/19") as a tuple of codes."""
    return tuple(text.split('/'))


def by_list(key):
    """{list: value} of a member of each list's entry ("lines", "counts")."""
    return {entry['list']: entry[key] for entry in FACTS['lists']}
