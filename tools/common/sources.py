# SPDX-License-Identifier: LGPL-2.1-or-later
"""Fetches the sources of the data generators, each pinned to a version and a checksum.

The pins themselves are the table of `pins.py`. A generator names the ones it reads and
calls `fetch()`:

- Debian packages are downloaded by exact version with `apt-get download` through a private
  apt state in the cache folder (its own source list, package lists and status file, for
  the architectures the pins name). The machine's apt configuration, package lists and
  installed packages are left alone and nothing is installed. Their files are read with
  dpkg-deb.
- Debian source packages (`DebSource`) are downloaded by exact version with
  `apt-get source --download-only` through the same kind of private apt state, every file
  of the source package pinned by its SHA-256, and unpacked with dpkg-source.
- npm packages are downloaded by exact version with `npm pack` into the cache folder, with
  npm's own cache kept there too. Nothing is installed, no lockfile is written and no
  package script runs.
- A dataset that no package carries at the version needed is a `Shared` pin: files of a
  folder of the shared data beside the repository (../shared/data), which the team keeps
  and which is never downloaded. A clone without that folder cannot run the generators
  that read one; the error names the files and where they come from.

Every package file is checked against its recorded SHA-256 before anything reads it, the
ones already in the cache included; a file that differs stops the generator. A pin with an
empty checksum stops it too, after the download, and the message gives the checksum to
record.
"""

import hashlib
import io
import os
import shutil
import subprocess
import tarfile
from dataclasses import dataclass

from .errors import SourceError

REPOSITORY = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

DEBIAN_MIRROR = "http://deb.debian.org/debian"
DEBIAN_SECURITY = "http://deb.debian.org/debian-security"
DEBIAN_RELEASE = "bookworm"
DEBIAN_KEYRING = "/usr/share/keyrings/debian-archive-keyring.gpg"


@dataclass(frozen=True)
class Deb:
    """A Debian package of the release, by exact version and architecture ("all" or a port)."""

    name: str
    version: str
    arch: str
    sha256: str

    @property
    def filename(self):
        # apt-get download's name: the epoch's colon is written %3a
        return f"{self.name}_{self.version.replace(':', '%3a')}_{self.arch}.deb"

    @property
    def label(self):
        return f"Debian {self.name} {self.version} ({self.arch})"


@dataclass(frozen=True)
class DebSource:
    """A Debian source package of the release, by exact version; `files` maps each file of
    the source package (.dsc, tarballs) to its SHA-256."""

    name: str
    version: str
    files: tuple

    @property
    def label(self):
        return f"Debian source {self.name} {self.version}"


@dataclass(frozen=True)
class Npm:
    """An npm package by exact version."""

    name: str
    version: str
    sha256: str

    @property
    def filename(self):
        # npm pack's name: "@scope/name" becomes "scope-name"
        return f"{self.name.lstrip('@').replace('/', '-')}-{self.version}.tgz"

    @property
    def label(self):
        return f"npm {self.name} {self.version}"


@dataclass(frozen=True)
class Shared:
    """Files of a folder of the shared data, each by its SHA-256 ({name: sha256}), with the
    place they were published (`origin`) and the licence file among them."""

    name: str
    version: str
    folder: str
    files: tuple  # ((file, sha256), ...)
    origin: str

    @property
    def label(self):
        return f"{self.name} {self.version}"


class Package:
    """A fetched and verified package file, read without installing it."""

    def __init__(self, pin, path):
        self.pin = pin
        self.path = path
        self._tar = None

    def _archive(self):
        if self._tar is None:
            if isinstance(self.pin, Deb):
                data = _run(["dpkg-deb", "--fsys-tarfile", self.path], f"reading {self.path}",
                            capture=True)
            else:
                with open(self.path, "rb") as f:
                    data = f.read()
            self._tar = tarfile.open(fileobj=io.BytesIO(data))
        return self._tar

    def names(self):
        """The paths of the regular files in the package, as `read()` takes them.

        Debian packages give them from the root of the file system without the leading
        slash ("usr/share/..."), npm packages from the folder the tarball holds
        ("package/...")."""
        return [_member_name(m) for m in self._archive().getmembers() if m.isfile()]

    def read(self, name):
        """The bytes of one regular file of the package."""
        for member in self._archive().getmembers():
            if member.isfile() and _member_name(member) == name:
                return self._archive().extractfile(member).read()
        raise SourceError(f"{self.pin.label}: no file {name}")

    def unpack(self, folder):
        """Unpacks the whole package below `folder` (made anew) and returns it.

        For sources that tools read by path: a Debian package's /usr/share/x is then
        folder/usr/share/x (unpacked by dpkg-deb); an npm package's files are below
        folder/package. An npm tarball may hold only regular files and folders that stay
        inside the folder."""
        shutil.rmtree(folder, ignore_errors=True)
        os.makedirs(folder)
        if isinstance(self.pin, Deb):
            _run(["dpkg-deb", "--extract", self.path, folder], f"unpacking {self.path}")
            return folder
        for member in self._archive().getmembers():
            name = _member_name(member)
            parts = name.split("/")
            if not name or name.startswith("/") or ".." in parts \
                    or not (member.isfile() or member.isdir()):
                raise SourceError(f"{self.pin.label}: will not unpack {member.name!r}")
            target = os.path.join(folder, *parts)
            if member.isdir():
                os.makedirs(target, exist_ok=True)
                continue
            os.makedirs(os.path.dirname(target), exist_ok=True)
            with open(target, "wb") as f:
                f.write(self._archive().extractfile(member).read())
        return folder


def _member_name(member):
    name = member.name
    while name.startswith("./"):
        name = name[2:]
    return name.rstrip("/")


def _run(cmd, what, cwd=None, capture=False):
    env = dict(os.environ, DEBIAN_FRONTEND="noninteractive", LC_ALL="C")
    try:
        done = subprocess.run(cmd, cwd=cwd, env=env, check=True,
                              stdout=subprocess.PIPE if capture else subprocess.DEVNULL)
    except FileNotFoundError:
        raise SourceError(f"{cmd[0]} is needed (see the README's data generators)") from None
    except subprocess.CalledProcessError as e:
        raise SourceError(f"{what} failed (exit code {e.returncode})") from None
    return done.stdout


def sha256(path):
    digest = hashlib.sha256()
    with open(path, "rb") as f:
        for block in iter(lambda: f.read(1 << 20), b""):
            digest.update(block)
    return digest.hexdigest()


def _apt_options(cache, archs, kind="deb"):
    state = os.path.join(cache, "apt" if kind == "deb" else f"apt-{kind}")
    for sub in ("lists/partial", "cache/archives/partial"):
        os.makedirs(os.path.join(state, sub), exist_ok=True)
    sources = os.path.join(state, "sources.list")
    options = f"[arch={','.join(archs)} signed-by={DEBIAN_KEYRING}]"
    with open(sources, "w") as f:
        f.write(f"{kind} {options} {DEBIAN_MIRROR} {DEBIAN_RELEASE} main\n")
        f.write(f"{kind} {options} {DEBIAN_MIRROR} {DEBIAN_RELEASE}-updates main\n")
        f.write(f"{kind} {options} {DEBIAN_SECURITY} {DEBIAN_RELEASE}-security main\n")
    status = os.path.join(state, "status")
    open(status, "a").close()
    return [
        "-o", f"Dir::Etc::SourceList={sources}",
        "-o", "Dir::Etc::SourceParts=/nonexistent",
        "-o", f"Dir::State::Lists={state}/lists",
        "-o", f"Dir::State::status={status}",
        "-o", f"Dir::Cache={state}/cache",
        "-o", f"APT::Architectures={','.join(archs)}",
        "-o", "Debug::NoLocking=1",
        "-o", "APT::Sandbox::User=root",
        "-q",
    ]


def _download_debs(pins, cache):
    archs = sorted({p.arch for p in pins if p.arch != "all"} or {"amd64"})
    opts = _apt_options(cache, archs)
    _run(["apt-get", *opts, "update"], "apt-get update (of the private package lists)")
    specs = [f"{p.name}={p.version}" if p.arch == "all" else f"{p.name}:{p.arch}={p.version}"
             for p in pins]
    _run(["apt-get", *opts, "download", *specs], f"apt-get download {' '.join(specs)}", cwd=cache)


def _download_npm(pin, cache):
    _run(["npm", "pack", f"{pin.name}@{pin.version}", "--pack-destination", cache,
          "--cache", os.path.join(cache, "npm"), "--ignore-scripts", "--loglevel=error",
          "--no-audit", "--no-fund", "--no-update-notifier"],
         f"npm pack {pin.name}@{pin.version}", cwd=cache)


class SharedFolder:
    """A verified folder of the shared data, read like a package: `read("pinyin.txt")`."""

    def __init__(self, pin, path):
        self.pin = pin
        self.path = path

    def names(self):
        return [name for name, _ in self.pin.files]

    def read(self, name):
        if name not in self.names():
            raise SourceError(f"{self.pin.label}: no pinned file {name}")
        with open(os.path.join(self.path, name), "rb") as f:
            return f.read()


def _shared_folder(pin, shared):
    """Verifies the files of a `Shared` pin below `shared`; returns a SharedFolder."""
    folder = os.path.join(shared, pin.folder)
    for name, digest in pin.files:
        path = os.path.join(folder, name)
        if not os.path.isfile(path):
            listed = ", ".join(f"{n} (sha256 {d})" for n, d in pin.files)
            raise SourceError(
                f"{pin.label}: {os.path.normpath(path)} not found. This source is not "
                f"downloaded: it is read from the shared data folder beside the repository "
                f"({os.path.normpath(shared)}), which a clone elsewhere does not have. Put "
                f"the files {listed} of {pin.origin} into {os.path.normpath(folder)}, or "
                "name another shared data folder with --shared-data DIR")
        found = sha256(path)
        if found != digest:
            raise SourceError(f"{pin.label}: {path} has sha256 {found}, {digest} recorded")
    return SharedFolder(pin, folder)


def missing(pins, cache, shared=None):
    """The pins that are not at hand without downloading: package files not in `cache`,
    shared folders without their files."""
    shared = shared or default_shared_data()
    out = []
    for pin in pins:
        if isinstance(pin, Shared):
            there = all(os.path.isfile(os.path.join(shared, pin.folder, name))
                        for name, _ in pin.files)
        else:
            there = os.path.exists(os.path.join(cache, pin.filename))
        if not there:
            out.append(pin)
    return out


def fetch(pins, cache, shared=None):
    """Downloads the pinned packages that `cache` lacks, verifies every source and returns
    {name: Package or SharedFolder}. Shared pins are read from `shared` (by default the
    shared data folder beside the repository)."""
    names = [p.name for p in pins]
    if len(set(names)) != len(names):
        raise SourceError(f"a package is pinned twice: {names}")
    shared = shared or default_shared_data()
    folders = {p.name: _shared_folder(p, shared) for p in pins if isinstance(p, Shared)}
    pins = [p for p in pins if not isinstance(p, Shared)]
    os.makedirs(cache, exist_ok=True)
    missing = [p for p in pins if not os.path.exists(os.path.join(cache, p.filename))]
    debs = [p for p in missing if isinstance(p, Deb)]
    if debs:
        _download_debs(debs, cache)
    for pin in missing:
        if isinstance(pin, Npm):
            _download_npm(pin, cache)
    packages = {}
    for pin in pins:
        path = os.path.join(cache, pin.filename)
        if not os.path.exists(path):
            raise SourceError(f"{pin.label}: {path} missing after the download")
        _check(pin.label, path, pin.sha256)
        packages[pin.name] = Package(pin, path)
    return {**packages, **folders}


def _check(label, path, recorded):
    found = sha256(path)
    if not recorded:
        raise SourceError(f"{label}: no checksum recorded; {os.path.basename(path)} has "
                          f"sha256 {found}")
    if found != recorded:
        raise SourceError(f"{label}: {path} has sha256 {found}, {recorded} recorded "
                          "(remove the file to fetch it again)")


def fetch_source(pin, cache, folder):
    """Downloads the files of a pinned source package that `cache` lacks, verifies every one
    and unpacks the package into `folder` (made anew), with Debian's patches applied."""
    os.makedirs(cache, exist_ok=True)
    if any(not os.path.exists(os.path.join(cache, name)) for name, _ in pin.files):
        opts = _apt_options(cache, ["amd64"], kind="deb-src")
        _run(["apt-get", *opts, "update"], "apt-get update (of the private source lists)")
        _run(["apt-get", *opts, "source", "--download-only", f"{pin.name}={pin.version}"],
             f"apt-get source {pin.name}={pin.version}", cwd=cache)
    dsc = None
    for name, recorded in pin.files:
        path = os.path.join(cache, name)
        if not os.path.exists(path):
            raise SourceError(f"{pin.label}: {path} missing after the download")
        _check(pin.label, path, recorded)
        if name.endswith(".dsc"):
            dsc = path
    if dsc is None:
        raise SourceError(f"{pin.label}: no .dsc file pinned")
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(os.path.dirname(os.path.abspath(folder)), exist_ok=True)
    # The checksums above stand for the signature, which needs a keyring of maintainers.
    _run(["dpkg-source", "--no-check", "-x", dsc, folder], f"unpacking {dsc}")
    return folder


def default_cache(root=REPOSITORY):
    """The cache folder all generators share: .cache/sources at the top of the repository."""
    return os.path.join(root, ".cache", "sources")


def default_shared_data(root=REPOSITORY):
    """The shared data folder: ../shared/data beside the repository."""
    return os.path.normpath(os.path.join(root, "..", "shared", "data"))
