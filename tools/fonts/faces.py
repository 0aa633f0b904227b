# SPDX-License-Identifier: LGPL-2.1-or-later
"""The Noto Sans static instances carried as resources/font/*.ttf, and their licence as
tools/fonts/OFL.txt, copied unmodified from the npm package @expo-google-fonts/noto-sans.
Their bytes and SHA-256 are those of facts.json; what the client relies on in them (weights,
names, metrics, coverage) is checked by tests/auto/fonts through Qt."""

import hashlib
import json
import os

from tools.common import pins
from tools.common.generator import Generator

HERE = os.path.dirname(os.path.abspath(__file__))

# each output and the file of the package it is copied from
MEMBERS = {
    "resources/font/NotoSans-Regular.ttf": "package/400Regular/NotoSans_400Regular.ttf",
    "resources/font/NotoSans-Medium.ttf": "package/500Medium/NotoSans_500Medium.ttf",
    "resources/font/NotoSans-SemiBold.ttf": "package/600SemiBold/NotoSans_600SemiBold.ttf",
    "tools/fonts/OFL.txt": "package/LICENSE_FONT",
}


def load_facts():
    with open(os.path.join(HERE, "facts.json"), encoding="utf-8") as f:
        return json.load(f)


class NotoSans(Generator):
    name = "fonts"
    pins = (pins.NOTO_SANS,)
    outputs = tuple(MEMBERS)

    def produce(self, sources, args):
        package = sources[pins.NOTO_SANS.name]
        return {output: package.read(member) for output, member in MEMBERS.items()}

    def verify(self, facts, files):
        wanted = {path: (size, digest) for path, size, digest in load_facts()["files"]}
        facts.expect("files", sorted(files), sorted(wanted))
        for path, data in files.items():
            facts.expect(f"{path}: bytes, sha256",
                         (len(data), hashlib.sha256(data).hexdigest()), wanted.get(path))
