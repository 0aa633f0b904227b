# SPDX-License-Identifier: LGPL-2.1-or-later
"""Rebuilds the corpus from clones of its repositories: writes each file of manifest.json, taken
from its commit, into the corpus directory and checks its SHA-256.

    python3 apps/tavqss-check/corpus/collect.py --clones DIR [--corpus DIR]

DIR holds one clone a repository, named owner+name ("qt+qtbase"), with the history back to the
commits the manifest names; it may be a bare clone. The script fetches nothing.
"""

import argparse
import hashlib
import json
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(HERE)))


def git_dir(clones, repository):
    base = os.path.join(clones, repository.replace('/', '+'))
    for candidate in (os.path.join(base, '.git'), os.path.join(base, 'repo', '.git'),
                      os.path.join(base, 'repo'), base):
        if os.path.exists(os.path.join(candidate, 'HEAD')):
            return candidate
    return None


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--clones', required=True)
    parser.add_argument('--corpus', default=os.path.join(ROOT, '.cache/qss-corpus'))
    args = parser.parse_args()

    manifest = json.load(open(os.path.join(HERE, 'manifest.json')))
    failed = []
    for entry in manifest['files']:
        where = git_dir(args.clones, entry['repository'])
        name = '%s %s' % (entry['repository'], entry['path'])
        if not where:
            failed.append('%s: no clone of %s in %s' % (name, entry['repository'], args.clones))
            continue
        shown = subprocess.run(['git', '--git-dir', where, 'show',
                                '%s:%s' % (entry['commit'], entry['path'])], capture_output=True)
        if shown.returncode != 0:
            failed.append('%s: %s' % (name, shown.stderr.decode(errors='replace').strip()))
            continue
        if hashlib.sha256(shown.stdout).hexdigest() != entry['sha256']:
            failed.append('%s: not the bytes the manifest names' % name)
            continue
        target = os.path.join(args.corpus, entry['repository'].replace('/', '+'), entry['path'])
        os.makedirs(os.path.dirname(target), exist_ok=True)
        with open(target, 'wb') as f:
            f.write(shown.stdout)
    print('%d of %d files written to %s' % (len(manifest['files']) - len(failed),
                                            len(manifest['files']), args.corpus))
    if failed:
        sys.exit('\n'.join(failed))


if __name__ == '__main__':
    main()
