# SPDX-License-Identifier: LGPL-2.1-or-later
"""What the data generators share: the table of their pinned sources (`pins`), the fetching
and reading of those sources (`sources`), the check of the facts of what they produce
(`facts`) and their command line with its `--check` mode (`generator`)."""
