# SPDX-License-Identifier: LGPL-2.1-or-later
"""Injects one fault into each corpus sheet per kind of fault, runs the checker on every variant
and tells, per kind, how many of the faults it finds and how many it finds at the line of their
cause. Every injection keeps the number of lines, so a finding's line compares with the cause's.

    python3 apps/tavqss-check/corpus/inject.py [--checker PATH] [--corpus DIR] [--json FILE]

Reads the corpus directory only (see README.md); fetches nothing.
"""

import argparse
import json
import os
import re
import subprocess
import sys
import tempfile
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(HERE)))

DECLARATION = re.compile(r'^(\s*)([a-zA-Z-]+)(\s*:\s*)([^;{}]*?)(\s*;)\s*$')
SELECTOR_LINE = re.compile(r'^\s*[A-Za-z*#.:\[][^{};]*\{\s*$')
COMMON = ('color', 'background-color', 'border', 'padding', 'margin', 'border-radius',
          'font-size', 'min-width', 'min-height', 'width', 'height', 'border-color', 'spacing')
LENGTHS = ('padding', 'margin', 'width', 'height', 'min-width', 'min-height', 'max-width',
           'max-height', 'border-radius', 'spacing', 'padding-left', 'padding-right',
           'padding-top', 'padding-bottom', 'margin-left', 'margin-right', 'margin-top',
           'margin-bottom')
COLOURS = ('color', 'background-color', 'border-color', 'selection-color',
           'selection-background-color')


def comment_mask(text):
    """True for each character inside a comment."""
    mask = [False] * len(text)
    i = 0
    inside = False
    while i < len(text):
        if not inside and text.startswith('/*', i):
            inside = True
            mask[i] = mask[i + 1] = True
            i += 2
            continue
        if inside and text.startswith('*/', i):
            mask[i] = mask[i + 1] = True
            inside = False
            i += 2
            continue
        mask[i] = inside
        i += 1
    return mask


class Sheet:
    def __init__(self, text):
        self.text = text
        self.lines = text.split('\n')
        mask = comment_mask(text)
        self.live = []  # per line: no character of it inside a comment
        self.clean = []  # per line: no comment at all
        start = 0
        for line in self.lines:
            span = mask[start:start + len(line)]
            self.live.append(not any(span))
            self.clean.append(not any(span) and '/*' not in line and '*/' not in line)
            start += len(line) + 1

    def declarations(self, names=None):
        for number, line in enumerate(self.lines):
            match = DECLARATION.match(line)
            if match and self.clean[number] and (names is None or match.group(2) in names):
                yield number, match

    def rule_starts(self):
        for number, line in enumerate(self.lines):
            if SELECTOR_LINE.match(line) and self.clean[number]:
                yield number

    def rule_ends(self):
        for number, line in enumerate(self.lines):
            if line.strip() == '}' and self.clean[number]:
                yield number

    def opening_line(self, closing):
        """The line of the '{' that the '}' alone on line @p closing closes."""
        depth = 0
        for number in range(closing, -1, -1):
            if not self.clean[number] and number != closing:
                continue
            line = self.lines[number]
            for c in reversed(line):
                if c == '}':
                    depth += 1
                elif c == '{':
                    depth -= 1
                    if depth == 0:
                        return number
        return None

    def with_line(self, number, line):
        lines = list(self.lines)
        lines[number] = line
        return '\n'.join(lines)


def shorter(word):
    """The word with one letter left out, a slip of the keyboard."""
    middle = len(word) // 2
    if word[middle] == '-':
        middle += 1
    return word[:middle] + word[middle + 1:]


# Each kind: a function of the sheet giving (variant text, cause line from 1) for each site.
def unknown_property(sheet):
    for number, m in sheet.declarations(COMMON):
        yield sheet.with_line(number, m.group(1) + shorter(m.group(2)) + m.group(3) + m.group(4)
                              + m.group(5)), number + 1


def unreadable_colour(sheet):
    for number, m in sheet.declarations(COLOURS):
        yield sheet.with_line(number, m.group(1) + m.group(2) + m.group(3) + '#12345Z'
                              + m.group(5)), number + 1


def missing_semicolon(sheet):
    for number, m in sheet.declarations():
        following = number + 1
        while following < len(sheet.lines) and not sheet.lines[following].strip():
            following += 1
        if following < len(sheet.lines) and DECLARATION.match(sheet.lines[following]) \
                and sheet.clean[following]:
            line = sheet.lines[number]
            yield sheet.with_line(number, line[:line.rindex(';')]), number + 1


def brace_never_closed(sheet):
    for number in sheet.rule_ends():
        opening = sheet.opening_line(number)
        if opening is not None and number + 1 < len(sheet.lines):
            yield sheet.with_line(number, ' '), opening + 1


def stray_brace(sheet):
    for number in sheet.rule_ends():
        yield sheet.with_line(number, sheet.lines[number] + ' }'), number + 1


def comment_left_open(sheet):
    for number in sheet.rule_starts():
        if number > 0:
            yield sheet.with_line(number, '/* ' + sheet.lines[number]), number + 1


def control_character(sheet):
    for number in sheet.rule_starts():
        yield sheet.with_line(number, '\x01' + sheet.lines[number]), number + 1


def nul_character(sheet):
    for number in sheet.rule_starts():
        yield sheet.with_line(number, '\x00' + sheet.lines[number]), number + 1


def unknown_state(sheet):
    for number in sheet.rule_starts():
        line = sheet.lines[number]
        if ':hover' in line:
            yield sheet.with_line(number, line.replace(':hover', ':hovr', 1)), number + 1


def unknown_sub_control(sheet):
    for number in sheet.rule_starts():
        line = sheet.lines[number]
        m = re.search(r'::([a-z-]{4,})', line)
        if m:
            yield sheet.with_line(number, line[:m.start(1)] + shorter(m.group(1))
                                  + line[m.end(1):]), number + 1


def length_in_points(sheet):
    for number, m in sheet.declarations(LENGTHS):
        value = m.group(4)
        n = re.search(r'\b([1-9][0-9]*)px\b', value)
        if n:
            yield sheet.with_line(number, m.group(1) + m.group(2) + m.group(3) + value[:n.start()]
                                  + n.group(1) + 'pt' + value[n.end():] + m.group(5)), number + 1


def property_twice(sheet):
    for number, m in sheet.declarations(('color', 'background-color')):
        yield sheet.with_line(number, sheet.lines[number] + ' %s: #010203;' % m.group(2)), \
            number + 1


def unreadable_after_brace(sheet):
    for number in sheet.rule_starts():
        yield sheet.with_line(number, sheet.lines[number].rstrip() + 'color:#12345Z;'), number + 1


def import_after_rule(sheet):
    starts = list(sheet.rule_starts())
    for number in starts[1:]:
        yield sheet.with_line(number, '@import "more.qss"; ' + sheet.lines[number]), number + 1


def conflicting_rule(sheet):
    for number in sheet.rule_ends():
        opening = sheet.opening_line(number)
        if opening is None:
            continue
        selector = sheet.lines[opening].strip()[:-1].strip()
        if ',' in selector or not selector:
            continue
        body = sheet.lines[opening + 1:number]
        colours = [DECLARATION.match(line) for line in body]
        colours = [m for m in colours if m and m.group(2) == 'color']
        if colours:
            yield sheet.with_line(number, sheet.lines[number] + ' %s { color: #010203; }'
                                  % selector), number + 1


def bad_hint_value(sheet):
    for number, m in sheet.declarations(COMMON):
        yield sheet.with_line(number, sheet.lines[number] + ' icon-size: 16;'), number + 1


KINDS = [
    ('unknown property (a letter left out)', unknown_property),
    ('unreadable colour', unreadable_colour),
    ('missing ";" at the end of a line', missing_semicolon),
    ('"{" never closed', brace_never_closed),
    ('stray "}"', stray_brace),
    ('comment left open', comment_left_open),
    ('control character between rules', control_character),
    ('NUL between rules', nul_character),
    ('unknown state', unknown_state),
    ('unknown sub-control', unknown_sub_control),
    ('length in pt', length_in_points),
    ('property twice in a rule', property_twice),
    ('unreadable declaration right after "{"', unreadable_after_brace),
    ('@import after a rule', import_after_rule),
    ('rule repeated with another value', conflicting_rule),
    ('style hint of the wrong type', bad_hint_value),
]


def run_checker(checker, files):
    env = dict(os.environ, QT_QPA_PLATFORM='offscreen')
    result = subprocess.run([checker, '--json'] + files, capture_output=True, env=env)
    if result.returncode not in (0, 1):
        sys.exit('the checker failed: %s' % result.stderr.decode(errors='replace'))
    findings = {}
    for f in json.loads(result.stdout)['findings']:
        findings.setdefault(f['path'], set()).add((f['line'], f['check'], f['message']))
    return findings


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--checker', default=os.path.join(ROOT, 'build/apps/tavqss-check/tavqss-check'))
    parser.add_argument('--corpus', default=os.path.join(ROOT, '.cache/qss-corpus'))
    parser.add_argument('--json', help='write every variant and its verdict to this file')
    args = parser.parse_args()

    manifest = json.load(open(os.path.join(HERE, 'manifest.json')))
    names = [entry['repository'].replace('/', '+') + '/' + entry['path']
             for entry in manifest['files']]
    texts = {}
    for name in names:
        with open(os.path.join(args.corpus, name), 'rb') as f:
            texts[name] = f.read().decode('utf-8-sig')

    rows = []
    variants = []
    with tempfile.TemporaryDirectory() as work:
        originals = run_checker(args.checker, [os.path.join(args.corpus, n) for n in names])
        originals = {os.path.relpath(k, args.corpus): v for k, v in originals.items()}
        for kind, inject in KINDS:
            planned = []
            for name in names:
                sites = list(inject(Sheet(texts[name])))
                if not sites:
                    continue
                # One site a file, chosen by a checksum of the file and kind: reproducible.
                variant, cause = sites[zlib.crc32((name + kind).encode()) % len(sites)]
                path = os.path.join(work, str(len(rows)), name)
                os.makedirs(os.path.dirname(path), exist_ok=True)
                with open(path, 'w', encoding='utf-8', newline='') as f:
                    f.write(variant)
                planned.append((name, path, cause))
            found = run_checker(args.checker, [p for _, p, _ in planned]) if planned else {}
            hits = at_line = 0
            for name, path, cause in planned:
                new = found.get(path, set()) - originals.get(name, set())
                hit = bool(new)
                here = any(line == cause for line, _, _ in new)
                hits += hit
                at_line += here
                variants.append({'kind': kind, 'file': name, 'cause line': cause, 'found': hit,
                                 'at cause line': here,
                                 'new findings': sorted('%d [%s] %s' % n for n in new)})
            rows.append((kind, len(planned), hits, at_line))

    print('| Fault injected | Variants | Found | Found at the cause line |')
    print('|---|---:|---:|---:|')
    total = [0, 0, 0]
    for kind, count, hits, at_line in rows:
        print('| %s | %d | %d (%.1f %%) | %d (%.1f %%) |' % (
            kind, count, hits, 100.0 * hits / max(count, 1), at_line,
            100.0 * at_line / max(count, 1)))
        total = [total[0] + count, total[1] + hits, total[2] + at_line]
    print('| all | %d | %d (%.1f %%) | %d (%.1f %%) |' % (
        total[0], total[1], 100.0 * total[1] / max(total[0], 1), total[2],
        100.0 * total[2] / max(total[0], 1)))
    if args.json:
        with open(args.json, 'w') as f:
            json.dump(variants, f, indent=1)


if __name__ == '__main__':
    main()
