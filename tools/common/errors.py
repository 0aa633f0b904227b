# SPDX-License-Identifier: LGPL-2.1-or-later
"""The errors that stop a generator. They are ordinary exceptions, so that a caller (a test,
another tool) can catch them; a generator's command line prints them and exits with 1."""


class GeneratorError(Exception):
    """A generator cannot produce or check its files; the message says why."""


class SourceError(GeneratorError):
    """A source cannot be fetched, differs from its pin, or lacks what is read from it."""

    def __init__(self, message):
        super().__init__(f"sources: {message}")


class FactsError(GeneratorError):
    """Files do not have the facts their generator states for them."""
