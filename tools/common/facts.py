# SPDX-License-Identifier: LGPL-2.1-or-later
"""The check a generator makes of what it produced before it writes anything.

A generator states each fact its output must have with `expect` (a value) or `require` (a
condition), then calls `check()`, which stops it with every difference listed. Only then
does it call `write()`, which replaces each output file whole. The same facts are checked
of the committed files by a generator's `--check` mode.
"""

import os
import tempfile

from .errors import FactsError


class Facts:
    def __init__(self, what):
        self.what = what
        self.wrong = []

    def expect(self, fact, found, wanted):
        """Records a difference when `found` is not `wanted`; returns whether they agree."""
        if found == wanted:
            return True
        if isinstance(found, dict) and isinstance(wanted, dict):
            keys = [k for k in {**wanted, **found} if found.get(k) != wanted.get(k)]
            found = {k: found.get(k) for k in keys}
            wanted = {k: wanted.get(k) for k in keys}
        self.wrong.append(f"{fact}: {_show(found)}, {_show(wanted)} wanted")
        return False

    def require(self, fact, condition, detail=""):
        """Records `fact` as not met (with `detail`) when `condition` is false."""
        if not condition:
            self.wrong.append(f"{fact}: {detail}" if detail else fact)
        return bool(condition)

    def check(self):
        """Raises FactsError, listing every difference, when any fact is not met."""
        if self.wrong:
            shown = self.wrong[:40]
            more = len(self.wrong) - len(shown)
            lines = "\n".join(f"  {w}" for w in shown)
            tail = f"\n  ... and {more} more" if more > 0 else ""
            raise FactsError(f"{self.what}: {len(self.wrong)} facts not met:\n{lines}{tail}")


def _show(value):
    text = repr(value)
    return text if len(text) <= 200 else text[:200] + "..."


def write(files):
    """Writes {path: bytes}, each through a temporary file beside it, so that an output file
    is either the old one or the new one whole."""
    for path, data in files.items():
        folder = os.path.dirname(os.path.abspath(path))
        os.makedirs(folder, exist_ok=True)
        fd, temporary = tempfile.mkstemp(dir=folder, prefix=".tmp-")
        try:
            with os.fdopen(fd, "wb") as f:
                f.write(data)
            os.chmod(temporary, 0o644)
            os.replace(temporary, path)
        except BaseException:
            if os.path.exists(temporary):
                os.unlink(temporary)
            raise
