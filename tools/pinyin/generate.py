#!/usr/bin/env python3
"""Writes resources/pinyin/pinyin.txt from the pinyin-data table that Debian's
go-pinyin package carries (pinyin_dict.go), byte for byte reproducibly.

Usage: tools/pinyin/generate.py [--output PATH]
Installs golang-github-mozillazg-go-pinyin-dev with apt-get when it is missing.
"""

import argparse
import os
import re
import subprocess
import sys
import unicodedata

PACKAGE = "golang-github-mozillazg-go-pinyin-dev"
PACKAGE_VERSION = "0.19.0"  # upstream part of the Debian version
DATA_VERSION = "0.12.0"  # pinyin-data version that go-pinyin 0.19.0 was generated from
DATA_SOURCE = "https://github.com/mozillazg/pinyin-data"
DICT_FILE = "/usr/share/gocode/src/github.com/mozillazg/go-pinyin/pinyin_dict.go"
EXPECTED_ENTRIES = 41497

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DEFAULT_OUTPUT = os.path.join(ROOT, "resources", "pinyin", "pinyin.txt")


def installed_version():
    try:
        out = subprocess.run(
            ["dpkg-query", "-W", "-f=${Status}\t${Version}", PACKAGE],
            check=True, capture_output=True, text=True).stdout
    except (subprocess.CalledProcessError, FileNotFoundError):
        return None
    status, _, version = out.partition("\t")
    return version if status.endswith(" installed") else None


def ensure_package():
    version = installed_version()
    if version is None:
        env = dict(os.environ, DEBIAN_FRONTEND="noninteractive")
        install = ["apt-get", "install", "-y", "--no-install-recommends", PACKAGE]
        if subprocess.run(install, env=env).returncode != 0:
            subprocess.run(["apt-get", "update"], env=env, check=True)
            subprocess.run(install, env=env, check=True)
        version = installed_version()
    if version is None or not version.startswith(PACKAGE_VERSION + "+"):
        sys.exit(f"{PACKAGE} {PACKAGE_VERSION} needed, found {version}")


ENTRY = re.compile(r'^\t0x([0-9A-F]{4,5}): "([^"\\]+)",$')


def read_dict(path):
    entries = []
    with open(path, encoding="utf-8", newline="") as f:
        for line in f.read().split("\n"):
            m = ENTRY.match(line)
            if m:
                entries.append((int(m.group(1), 16), m.group(2)))
            elif line.startswith("\t0x"):
                sys.exit(f"unexpected entry line: {line!r}")
    return entries


def check(entries):
    if len(entries) != EXPECTED_ENTRIES:
        sys.exit(f"expected {EXPECTED_ENTRIES} entries, found {len(entries)}")
    # lower-case pinyin with precomposed tone letters; combining macron, grave and
    # caron only where no precomposed letter exists (m and ê)
    reading = re.compile("^(?:[a-zāáǎàēéěèīíǐìōóǒòūúǔùüǘǚǜḿńňǹêếề]|(?<=[mê])[\u0300\u0304\u030c])+$")
    for cp, readings in entries:
        parts = readings.split(",")
        if len(set(parts)) != len(parts) or not all(reading.match(p) for p in parts):
            sys.exit(f"unexpected readings for U+{cp:04X}: {readings!r}")
        if unicodedata.normalize("NFC", readings) != readings:
            sys.exit(f"readings of U+{cp:04X} are not NFC")


def render(entries):
    lines = [f"# version: {DATA_VERSION}", f"# source: {DATA_SOURCE}"]
    for cp, readings in sorted(entries):
        lines.append(f"U+{cp:04X}: {readings}  # {chr(cp)}")
    return "".join(line + "\r\n" for line in lines).encode("utf-8")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--output", default=DEFAULT_OUTPUT)
    args = parser.parse_args()

    ensure_package()
    entries = read_dict(DICT_FILE)
    check(entries)
    data = render(entries)
    os.makedirs(os.path.dirname(args.output), exist_ok=True)
    with open(args.output, "wb") as f:
        f.write(data)
    print(f"wrote {args.output}: {len(entries)} characters, {len(data)} bytes")


if __name__ == "__main__":
    main()
