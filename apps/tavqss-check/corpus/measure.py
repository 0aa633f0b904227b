# SPDX-License-Identifier: LGPL-2.1-or-later
"""Runs the checker over the corpus and measures it: each finding judged true or false by the
judgements in judgements.tsv, the share of true findings per check, the findings of the checker's
self-check and on style hints, and the time it takes (against stylelint on the same files, when
given one).

    python3 apps/tavqss-check/corpus/measure.py [--checker PATH] [--corpus DIR]
        [--stylelint PATH] [--findings FILE]

Reads the corpus directory only (see README.md); fetches nothing. Exits 1 when a file is missing
or differs from the manifest, or when a finding has no judgement.
"""

import argparse
import csv
import hashlib
import json
import os
import re
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(HERE)))


def corpus_files(corpus):
    manifest = json.load(open(os.path.join(HERE, 'manifest.json')))
    files = []
    problems = []
    for entry in manifest['files']:
        path = os.path.join(corpus, entry['repository'].replace('/', '+'), entry['path'])
        try:
            digest = hashlib.sha256(open(path, 'rb').read()).hexdigest()
        except OSError as error:
            problems.append('%s: %s' % (path, error.strerror))
            continue
        if digest != entry['sha256']:
            problems.append('%s: SHA-256 %s, the manifest says %s' % (path, digest, entry['sha256']))
        files.append(path)
    return files, problems


def judgements():
    """Rows of (check, pattern, verdict, class, reason), in the order they are tried."""
    rows = []
    with open(os.path.join(HERE, 'judgements.tsv'), newline='') as f:
        for row in csv.reader(f, delimiter='\t'):
            if not row or row[0].startswith('#'):
                continue
            check, pattern, verdict, kind, reason = row
            rows.append((check, re.compile(pattern), verdict == 'true', kind, reason))
    return rows


def judge(rows, finding):
    for check, pattern, verdict, kind, _ in rows:
        if check == finding['check'] and pattern.search(finding['message']):
            return verdict, kind
    return None, None


def best_of(runs, command, env=None):
    times = []
    for _ in range(runs):
        began = time.perf_counter()
        subprocess.run(command, capture_output=True, env=env)
        times.append(time.perf_counter() - began)
    return min(times)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--checker', default=os.path.join(ROOT, 'build/apps/tavqss-check/tavqss-check'))
    parser.add_argument('--corpus', default=os.path.join(ROOT, '.cache/qss-corpus'))
    parser.add_argument('--stylelint', help='a stylelint executable to time on the same files')
    parser.add_argument('--findings', help='write the judged findings to this JSON file')
    args = parser.parse_args()

    files, problems = corpus_files(args.corpus)
    if problems:
        sys.exit('the corpus is not the manifest\'s (see README.md to rebuild it):\n  '
                 + '\n  '.join(problems))
    env = dict(os.environ, QT_QPA_PLATFORM='offscreen')
    run = subprocess.run([args.checker, '--json'] + files, capture_output=True, env=env)
    report = json.loads(run.stdout)

    rows = judgements()
    per_check = {}
    unjudged = []
    false_classes = {}
    judged = []
    for finding in report['findings']:
        verdict, kind = judge(rows, finding)
        entry = per_check.setdefault(finding['check'], [0, 0])
        if verdict is None:
            unjudged.append(finding)
            continue
        entry[0 if verdict else 1] += 1
        if not verdict:
            false_classes[kind] = false_classes.get(kind, 0) + 1
        judged.append(dict(finding, path=os.path.relpath(finding['path'], args.corpus),
                           true=verdict, **{'class': kind}))

    print('%d files of %d repositories, %d findings (%d errors, %d warnings, %d notes)\n' % (
        report['files'], len({os.path.relpath(f, args.corpus).split('/')[0] for f in files}),
        len(report['findings']), report['errors'], report['warnings'], report['notes']))
    print('| Check | Findings | True | False | True share |')
    print('|---|---:|---:|---:|---:|')
    total_true = total_false = 0
    for check in sorted(per_check):
        true, false = per_check[check]
        total_true += true
        total_false += false
        print('| `%s` | %d | %d | %d | %.1f %% |' % (check, true + false, true, false,
                                                    100.0 * true / max(true + false, 1)))
    print('| all | %d | %d | %d | %.1f %% |' % (
        total_true + total_false, total_true, total_false,
        100.0 * total_true / max(total_true + total_false, 1)))
    print('\n`[checker]` findings: %d'
          % sum(1 for f in report['findings'] if f['check'] == 'checker'))
    print('false alarms on style hints: %d' % false_classes.get('style-hint', 0))
    if false_classes:
        print('false alarms by class: ' + ', '.join('%s %d' % item
                                                    for item in sorted(false_classes.items())))

    checker_time = best_of(3, [args.checker] + files, env)
    print('\ntime for the %d files, best of 3: tavqss-check %.2f s' % (len(files), checker_time),
          end='')
    if args.stylelint:
        # stylelint's own rules for what the checker's checks find, as far as it has them.
        rules = ['property-no-unknown', 'declaration-block-no-duplicate-properties',
                 'no-duplicate-selectors', 'color-no-invalid-hex', 'unit-no-unknown',
                 'selector-pseudo-class-no-unknown', 'selector-pseudo-element-no-unknown',
                 'at-rule-no-unknown', 'no-invalid-double-slash-comments', 'block-no-empty']
        with tempfile.NamedTemporaryFile('w', suffix='.json', delete=False) as config:
            json.dump({'rules': {rule: True for rule in rules}}, config)
        stylelint_time = best_of(3, [args.stylelint, '--config', config.name,
                                     '--allow-empty-input'] + files)
        os.unlink(config.name)
        print(', stylelint %.2f s' % stylelint_time, end='')
    print()

    if args.findings:
        with open(args.findings, 'w') as f:
            json.dump(judged, f, indent=1)
    if unjudged:
        print('\n%d findings without a judgement:' % len(unjudged))
        for finding in unjudged[:20]:
            print('  %s:%d [%s] %s' % (os.path.relpath(finding['path'], args.corpus),
                                       finding['line'], finding['check'], finding['message']))
        sys.exit(1)


if __name__ == '__main__':
    main()
