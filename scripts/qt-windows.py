#!/usr/bin/env python3
# SPDX-License-Identifier: LGPL-2.1-or-later
"""Builds Qt 5.15 for Windows x64 with Debian's MinGW-w64, from Debian's own Qt sources.

    scripts/qt-windows.py [--jobs N] [--cache DIR]

Prints the installation prefix (the directory whose lib/cmake holds Qt's CMake packages) as
its last line; the toolchain file cmake/windows-mingw.cmake takes it as TAV_QT_WINDOWS_PREFIX.

The sources are Debian's source packages of the release, pinned by version and the SHA-256 of
each of their files, fetched through a private apt state (tools/common/sources.py). Qt is
built once per machine: it goes to DIR/qt-windows/<key>, where DIR is $TAV_CACHE_DIR or
~/.cache/tavresource and <key> is a checksum of the sources, the compiler and the options
below, so that a fresh clone finds it again and any change builds anew beside it. Only what
the library, its programs and its tests use is built: Core, Gui, Widgets, Test, the windows,
offscreen and minimal platforms, and the SVG image plugin.
"""

import argparse
import fcntl
import hashlib
import json
import os
import shutil
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, ROOT)
from tools.common.sources import DebSource, SourceError, fetch_source  # noqa: E402

QTBASE = DebSource("qtbase-opensource-src", "5.15.8+dfsg-11+deb12u3", (
    ("qtbase-opensource-src_5.15.8+dfsg-11+deb12u3.dsc",
     "f442936526e336a033acb1021bfed0d59b42ee520483a015cf245478c75b3b7f"),
    ("qtbase-opensource-src_5.15.8+dfsg.orig.tar.xz",
     "d1c61b777850c2953862a8d52c7afb56350a99b23af763beb44c51c6fe8c0e38"),
    ("qtbase-opensource-src_5.15.8+dfsg-11+deb12u3.debian.tar.xz",
     "07c7f0f7df5336ebbf3a7121dcd30c9b83112af6c76454c78b5ef3f02c7067d0"),
))
QTSVG = DebSource("qtsvg-opensource-src", "5.15.8-3", (
    ("qtsvg-opensource-src_5.15.8-3.dsc",
     "4d25b3ee99370815f990cc1840af476dffc2ccd5df49c51dd3f497cda778eeaf"),
    ("qtsvg-opensource-src_5.15.8.orig.tar.xz",
     "9c2fba3e7fd06ee629b159804703466469679e3153f5c313c6e42a59ee66d562"),
    ("qtsvg-opensource-src_5.15.8-3.debian.tar.xz",
     "00836828c5e8fa5cfb943f95b8a7361d2989683d110816b7453921c9d2ca7694"),
))

TARGET = "x86_64-w64-mingw32"
# The POSIX thread model: Qt's threads and C++11's need it. Named, not taken from the
# system's alternatives.
COMPILERS = {"gcc": f"{TARGET}-gcc-posix", "g++": f"{TARGET}-g++-posix"}
BINUTILS = ("ar", "nm", "objcopy", "objdump", "ranlib", "strip", "windres", "dlltool")

CONFIGURE = [
    "-xplatform", "win32-g++",
    "-opensource", "-confirm-license", "-release", "-shared",
    "-nomake", "examples", "-nomake", "tests",
    "-no-pkg-config", "-no-dbus", "-no-icu", "-no-opengl", "-no-vulkan",
    "-qt-zlib", "-qt-libpng", "-qt-pcre", "-qt-harfbuzz", "-qt-freetype",
    "-no-libjpeg", "-no-gif", "-no-ico", "-no-direct2d", "-no-feature-accessibility",
    # Debian's tarball leaves out the tablet library's header.
    "-no-feature-tabletevent",
    # Modules nothing of ours uses.
    "-no-feature-sql", "-no-feature-network", "-no-feature-concurrent", "-no-feature-xml",
    "-no-feature-printer",
]
# Bumped when the recipe changes in a way the options above do not show.
RECIPE = 1


def run(cmd, cwd, env=None, log=None):
    print("+ " + " ".join(cmd), file=sys.stderr, flush=True)
    with open(log, "a") if log else open(os.devnull, "w") as out:
        done = subprocess.run(cmd, cwd=cwd, env=env, stdout=out if log else None,
                              stderr=subprocess.STDOUT if log else None)
    if done.returncode != 0:
        if log:
            with open(log) as f:
                sys.stderr.write("".join(f.readlines()[-60:]))
        raise SystemExit(f"qt-windows: {' '.join(cmd[:2])} failed (exit code "
                         f"{done.returncode}); the whole log is {log}")


def compiler_version():
    out = subprocess.run([COMPILERS["g++"], "--version"], capture_output=True, text=True)
    if out.returncode != 0:
        raise SystemExit(f"qt-windows: {COMPILERS['g++']} is missing: run "
                         "scripts/install-dependencies.sh --windows")
    return out.stdout.splitlines()[0]


def key():
    recipe = {
        "sources": [[p.name, p.version, list(p.files)] for p in (QTBASE, QTSVG)],
        "configure": CONFIGURE,
        "compiler": compiler_version(),
        "recipe": RECIPE,
    }
    text = json.dumps(recipe, sort_keys=True)
    return hashlib.sha256(text.encode()).hexdigest()[:16], recipe


def build(prefix, work, downloads, jobs):
    shutil.rmtree(work, ignore_errors=True)
    shutil.rmtree(prefix, ignore_errors=True)
    os.makedirs(work)
    log = os.path.join(work, "build.log")
    # The compiler names Qt's mkspec derives from CROSS_COMPILE, bound to the POSIX variants.
    tools = os.path.join(work, "toolchain")
    os.makedirs(tools)
    for name, real in COMPILERS.items():
        os.symlink(shutil.which(real) or real, os.path.join(tools, f"{TARGET}-{name}"))
    for name in BINUTILS:
        os.symlink(shutil.which(f"{TARGET}-{name}") or name, os.path.join(tools, f"{TARGET}-{name}"))
    env = dict(os.environ, LC_ALL="C")
    env.pop("QMAKESPEC", None)
    began = time.monotonic()

    qtbase = fetch_source(QTBASE, downloads, os.path.join(work, "qtbase"))
    qtsvg = fetch_source(QTSVG, downloads, os.path.join(work, "qtsvg"))
    qtbase_build = os.path.join(work, "qtbase-build")
    os.makedirs(qtbase_build)
    run([os.path.join(qtbase, "configure"), *CONFIGURE,
         "-device-option", f"CROSS_COMPILE={tools}/{TARGET}-",
         "-prefix", prefix, "-extprefix", prefix, "-hostprefix", os.path.join(prefix, "host")],
        qtbase_build, env, log)
    run(["make", f"-j{jobs}"], qtbase_build, env, log)
    run(["make", "install"], qtbase_build, env, log)

    qmake = os.path.join(prefix, "host", "bin", "qmake")
    qtsvg_build = os.path.join(work, "qtsvg-build")
    os.makedirs(qtsvg_build)
    run([qmake, os.path.join(qtsvg, "qtsvg.pro")], qtsvg_build, env, log)
    run(["make", f"-j{jobs}"], qtsvg_build, env, log)
    run(["make", "install"], qtsvg_build, env, log)
    return time.monotonic() - began


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("--cache", default=os.environ.get("TAV_CACHE_DIR") or os.path.join(
        os.path.expanduser("~"), ".cache", "tavresource"))
    args = parser.parse_args()

    base = os.path.join(os.path.abspath(args.cache), "qt-windows")
    os.makedirs(base, exist_ok=True)
    name, recipe = key()
    prefix = os.path.join(base, name)
    stamp = os.path.join(prefix, "tav-qt-windows.json")
    # One build at a time per key; a second caller waits and then finds it done.
    with open(os.path.join(base, f"{name}.lock"), "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        if os.path.exists(stamp):
            print(f"qt-windows: Qt for Windows is built in {prefix}", file=sys.stderr)
        else:
            print(f"qt-windows: building Qt 5.15.8 for Windows x64 into {prefix}",
                  file=sys.stderr, flush=True)
            work = os.path.join(base, f"{name}.work")
            try:
                seconds = build(prefix, work, os.path.join(base, "sources"), args.jobs)
            except SourceError as e:
                raise SystemExit(f"qt-windows: {e}") from None
            with open(stamp, "w") as f:
                json.dump(dict(recipe, seconds=round(seconds), jobs=args.jobs), f, indent=1)
            shutil.rmtree(work)
            print(f"qt-windows: built in {seconds:.0f} s", file=sys.stderr)
    print(prefix)


if __name__ == "__main__":
    main()
