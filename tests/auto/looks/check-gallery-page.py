#!/usr/bin/env python3
# SPDX-License-Identifier: LGPL-2.1-or-later
"""Opens the gallery's index.html in headless Chromium and fails on a broken page: a JavaScript
error or a resource that does not load, a search that does not narrow or does not say that
nothing matches, an address that does not follow the search box, a #q= that does not apply, a
linked look under the sticky header, a picture that does not load or whose width and height the
page does not give as drawn, a missing h1 or search label.

It drives Chromium through its DevTools protocol on a pipe (--remote-debugging-pipe), so it needs
nothing but Python and the browser: the browser is CHROMIUM, or chromium on the PATH.

    check-gallery-page.py GALLERY_DIR

Exit status: 0 when the page passes, 1 when it fails, 77 when no browser is found (CTest skips);
with TAV_REQUIRE_BROWSER=1 a missing browser fails.
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

TIMEOUT = 60.0


class Browser:
    """One headless Chromium and one page of it, driven over the DevTools pipe."""

    def __init__(self, executable, profile):
        commands_read, self._commands = os.pipe()
        self._replies, replies_write = os.pipe()
        # The browser reads commands on descriptor 3 and writes replies on 4; move both out of
        # the way first, so that neither is overwritten by the other's dup2.
        def descriptors():
            high = [os.dup(commands_read), os.dup(replies_write)]
            os.dup2(high[0], 3)
            os.dup2(high[1], 4)

        flags = [
            "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
            "--disable-background-networking", "--disable-component-update", "--disable-sync",
            "--remote-debugging-pipe", "--user-data-dir=" + profile,
            "--window-size=1280,900", "--allow-file-access-from-files",
        ]
        # Chromium's sandbox refuses to start as root; users run it with the sandbox on.
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            flags.append("--no-sandbox")
        self._process = subprocess.Popen(
            [executable] + flags + ["about:blank"],
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            preexec_fn=descriptors, close_fds=False)
        os.close(commands_read)
        os.close(replies_write)
        self._buffer = b""
        self._next = 0
        self.events = []
        self._session = None
        try:
            target = self.call("Target.createTarget", {"url": "about:blank"})["targetId"]
            self._session = self.call("Target.attachToTarget",
                                      {"targetId": target, "flatten": True})["sessionId"]
        except Exception:
            self.close()
            raise

    def close(self):
        try:
            self.call("Browser.close", session=False)
        except Exception:  # the browser may already be gone
            pass
        try:
            self._process.wait(10)
        except subprocess.TimeoutExpired:
            self._process.kill()
            self._process.wait()
        os.close(self._commands)
        os.close(self._replies)

    def _message(self, deadline):
        while b"\0" not in self._buffer:
            if time.monotonic() > deadline:
                raise TimeoutError("the browser did not answer")
            chunk = os.read(self._replies, 1 << 16)
            if not chunk:
                raise RuntimeError("the browser closed its pipe")
            self._buffer += chunk
        message, self._buffer = self._buffer.split(b"\0", 1)
        return json.loads(message)

    def call(self, method, params=None, session=True):
        self._next += 1
        message = {"id": self._next, "method": method, "params": params or {}}
        if session and self._session:
            message["sessionId"] = self._session
        os.write(self._commands, json.dumps(message).encode() + b"\0")
        deadline = time.monotonic() + TIMEOUT
        while True:
            reply = self._message(deadline)
            if reply.get("id") == self._next:
                if "error" in reply:
                    raise RuntimeError("%s: %s" % (method, reply["error"]))
                return reply.get("result", {})
            self.events.append(reply)

    def wait_for(self, method):
        deadline = time.monotonic() + TIMEOUT
        for event in self.events:
            if event.get("method") == method:
                self.events.remove(event)
                return event
        while True:
            event = self._message(deadline)
            if event.get("method") == method:
                return event
            self.events.append(event)

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", {"expression": expression, "awaitPromise": True,
                                                "returnByValue": True})
        if "exceptionDetails" in result:
            raise RuntimeError("%s: %s" % (expression.strip().splitlines()[0],
                                           result["exceptionDetails"].get("text")))
        return result["result"].get("value")


def errors_of(events):
    found = []
    for event in events:
        method = event.get("method")
        params = event.get("params", {})
        if method == "Runtime.exceptionThrown":
            details = params.get("exceptionDetails", {})
            found.append("JavaScript error: %s %s" % (
                details.get("text", ""), details.get("exception", {}).get("description", "")))
        elif method == "Runtime.consoleAPICalled" and params.get("type") == "error":
            found.append("console error: %s" % " ".join(
                str(a.get("value", a.get("description", ""))) for a in params.get("args", [])))
        elif method == "Log.entryAdded" and params.get("entry", {}).get("level") == "error":
            entry = params["entry"]
            found.append("%s: %s %s" % (entry.get("source"), entry.get("text"),
                                        entry.get("url", "")))
    return found


# Each check returns a list of faults; the page's own search box and address are used as a
# person would use them.
CHECKS = r"""
(async () => {
  const faults = [];
  const settle = () => new Promise(r => requestAnimationFrame(() => setTimeout(r, 0)));
  const field = document.getElementById('search');
  const visible = () => Array.from(document.querySelectorAll('.card'))
                            .filter(c => c.offsetParent !== null);
  const type = async text => {
    field.value = text;
    field.dispatchEvent(new Event('input', {bubbles: true}));
    await settle();
  };
  const all = document.querySelectorAll('.card').length;
  if (!document.querySelector('h1')) faults.push('no h1');
  const label = document.querySelector('label[for="search"]');
  if (!field || !label) faults.push('no search box with a label');
  if (!document.querySelector('nav a[href^="#"]')) faults.push('no section index');
  if (all < 100) faults.push('only ' + all + ' looks on the page');
  if (visible().length !== all) faults.push('not every look shows before a search');

  await type('ComboBox');
  const narrowed = visible();
  if (!(narrowed.length > 0 && narrowed.length < all))
    faults.push('searching "ComboBox" shows ' + narrowed.length + ' of ' + all + ' looks');
  if (narrowed.some(c => !c.dataset.search.includes('combobox')))
    faults.push('a look without "combobox" shows for that search');
  const count = document.getElementById('matches').textContent;
  if (!count.includes(String(narrowed.length)))
    faults.push('the match count says "' + count + '" for ' + narrowed.length + ' looks');
  if (location.hash !== '#q=ComboBox')
    faults.push('the address does not follow the search: ' + location.hash);

  await type('#f7f7f7');
  if (visible().length === 0) faults.push('a colour of a declaration finds nothing');

  await type('zz-no-such-look');
  if (visible().length !== 0) faults.push('a search for nothing still shows looks');
  if (!/no look matches/.test(document.getElementById('matches').textContent))
    faults.push('a search for nothing does not say "no look matches"');

  location.hash = '#q=' + encodeURIComponent('QPushButton hover');
  await new Promise(r => window.addEventListener('hashchange', r, {once: true}));
  await settle();
  if (field.value !== 'QPushButton hover') faults.push('a changed #q= does not fill the box');
  const pushed = visible();
  if (!(pushed.length > 0 && pushed.length < all)
      || pushed.some(c => !c.dataset.search.includes('qpushbutton')))
    faults.push('a changed #q= does not search');

  await type('');
  const target = document.querySelectorAll('.card')[Math.floor(all / 2)];
  location.hash = '#' + target.id;
  await new Promise(r => window.addEventListener('hashchange', r, {once: true}));
  await settle();
  const header = document.querySelector('header').getBoundingClientRect();
  const top = target.getBoundingClientRect().top;
  if (top < header.bottom - 1)
    faults.push('a linked look (' + target.id + ') stands under the sticky header: top ' + top
                + ', header to ' + header.bottom);

  const images = Array.from(document.images);
  for (const image of images) image.loading = 'eager';
  await Promise.all(images.map(image => image.complete ? null : new Promise(r => {
    image.addEventListener('load', r, {once: true});
    image.addEventListener('error', r, {once: true});
  })));
  let broken = 0;
  for (const image of images) {
    const src = image.getAttribute('src');
    if (!image.naturalWidth) {
      if (broken++ < 10) faults.push('a picture does not load: ' + src);
    } else if (image.getAttribute('width') !== String(image.naturalWidth)
               || image.getAttribute('height') !== String(image.naturalHeight)) {
      if (broken++ < 10)
        faults.push('a picture is ' + image.naturalWidth + 'x' + image.naturalHeight
                    + ', its width and height say ' + image.getAttribute('width') + 'x'
                    + image.getAttribute('height') + ': ' + src);
    }
  }
  if (broken > 10) faults.push('and ' + (broken - 10) + ' more pictures');
  return {faults: faults, looks: all, images: images.length, narrowed: narrowed.length};
})()
"""


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    page = os.path.abspath(os.path.join(sys.argv[1], "index.html"))
    if not os.path.isfile(page):
        print("no page %s" % page, file=sys.stderr)
        return 1
    executable = os.environ.get("CHROMIUM") or shutil.which("chromium") \
        or shutil.which("chromium-browser")
    if not executable:
        print("no chromium on the PATH (scripts/install-dependencies.sh --browser installs it)",
              file=sys.stderr)
        return 1 if os.environ.get("TAV_REQUIRE_BROWSER") == "1" else 77

    with tempfile.TemporaryDirectory(prefix="tav-page-") as profile:
        browser = Browser(executable, profile)
        try:
            for domain in ("Runtime", "Log", "Page"):
                browser.call(domain + ".enable")
            browser.call("Page.navigate", {"url": "file://" + page})
            browser.wait_for("Page.loadEventFired")
            result = browser.evaluate(CHECKS)
            faults = errors_of(browser.events) + result["faults"]
        finally:
            browser.close()

    for fault in faults:
        print("FAIL: " + fault)
    print("%s: %d looks, %d pictures loaded, a search for ComboBox shows %d" % (
        page, result["looks"], result["images"], result["narrowed"]))
    print("%d passed, %d failed" % (1 if not faults else 0, 1 if faults else 0))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
