# SPDX-License-Identifier: LGPL-2.1-or-later
"""The command line every generator has.

A generator is a package under tools/ whose `__main__.py` runs a `Generator`:

    class PinyinTable(Generator):
        name = "pinyin table"
        pins = (pins.PINYIN_DATA,)
        outputs = ("resources/pinyin/pinyin.txt",)

        def produce(self, sources, args):   # {output: bytes} from the fetched sources
        def verify(self, facts, files):     # states the facts of {output: bytes}

    raise SystemExit(PinyinTable().main())

`python3 -m tools.pinyin` (from the top of the repository) fetches the pins, produces the
files, checks their facts and only then writes them. `--check` writes nothing and downloads
nothing: it checks the facts of the committed files, and when every pinned source is at hand
(in the cache, or the shared data folder) it also produces the files and compares them byte
for byte with the committed ones; `--check --fetch` downloads what is missing first, and
`--check --no-sources` (the test suite's) never looks at the sources. A generator that stops
prints why and exits with 1.
"""

import argparse
import hashlib
import os
import sys

from . import sources
from .errors import GeneratorError
from .facts import Facts, write


class Generator:
    name = ""  # what the files are, for messages: "pinyin table"
    pins = ()  # the sources read, from tools/common/pins.py
    outputs = ()  # the files written, as paths below the top of the repository
    root = sources.REPOSITORY

    def add_arguments(self, parser):
        """Adds a generator's own options."""

    def produce(self, sources, args):
        """Returns {output: bytes} for every path of `outputs`, read from `sources`
        ({pin name: Package or SharedFolder})."""
        raise NotImplementedError

    def verify(self, facts, files):
        """States on `facts` the facts that {output: bytes} must have."""

    # ------------------------------------------------------------------------------------

    def parser(self):
        package = type(self).__module__.rsplit(".", 1)[0]
        parser = argparse.ArgumentParser(
            prog=f"python3 -m {package}",
            description=f"Writes the {self.name} ({', '.join(self.outputs)}) from its pinned "
                        "sources, once its facts hold.")
        parser.add_argument("--check", action="store_true",
                            help="write nothing: check the committed files' facts and, when "
                                 "the sources are at hand, that the sources reproduce them")
        parser.add_argument("--fetch", action="store_true",
                            help="with --check: download missing sources first")
        parser.add_argument("--no-sources", action="store_true",
                            help="with --check: check only the committed files' facts, even "
                                 "where the sources are at hand (as the test suite does)")
        parser.add_argument("--cache", default=sources.default_cache(self.root),
                            help="where downloaded packages are kept (default: %(default)s)")
        parser.add_argument("--shared-data", default=sources.default_shared_data(self.root),
                            metavar="DIR",
                            help="the shared data folder (default: %(default)s)")
        self.add_arguments(parser)
        return parser

    def main(self, argv=None):
        args = self.parser().parse_args(argv)
        try:
            if args.check:
                self.check(args)
            else:
                self.generate(args)
        except GeneratorError as e:
            print(f"{self.name}: {e}" + ("" if args.check else "\nnothing written"),
                  file=sys.stderr)
            return 1
        return 0

    def path(self, output):
        return os.path.join(self.root, output)

    def build(self, args):
        """Fetches the sources and produces the files, their facts checked."""
        fetched = sources.fetch(list(self.pins), args.cache, args.shared_data)
        files = self.produce(fetched, args)
        if sorted(files) != sorted(self.outputs):
            raise GeneratorError(f"produced {sorted(files)}, not {sorted(self.outputs)}")
        self.check_facts(files, self.name)
        return files

    def check_facts(self, files, what):
        facts = Facts(what)
        self.verify(facts, files)
        facts.check()

    def generate(self, args):
        files = self.build(args)
        write({self.path(p): files[p] for p in self.outputs})
        for p in self.outputs:
            print(f"wrote {p}: {_summary(files[p])}")

    def check(self, args):
        committed = {}
        for p in self.outputs:
            try:
                with open(self.path(p), "rb") as f:
                    committed[p] = f.read()
            except OSError as e:
                raise GeneratorError(f"{p}: {e.strerror}") from None
        self.check_facts(committed, f"{self.name} (committed files)")
        print(f"{self.name}: the facts of the committed files hold")
        for p in self.outputs:
            print(f"  {p}: {_summary(committed[p])}")

        if args.no_sources:
            return
        absent = sources.missing(self.pins, args.cache, args.shared_data)
        if absent and not args.fetch:
            where = [f"{p.label} (not in {os.path.join(args.shared_data, p.folder)})"
                     if isinstance(p, sources.Shared) else f"{p.label} (--fetch downloads it)"
                     for p in absent]
            print(f"{self.name}: not reproduced, sources not at hand: {', '.join(where)}")
            return
        files = self.build(args)
        differ = [p for p in self.outputs if files[p] != committed[p]]
        if differ:
            raise GeneratorError("the pinned sources produce other bytes for "
                                 + ", ".join(f"{p} ({_summary(files[p])})" for p in differ))
        print(f"{self.name}: the pinned sources reproduce every committed file byte for byte")


def _summary(data):
    return f"{len(data)} bytes, sha256 {hashlib.sha256(data).hexdigest()}"
