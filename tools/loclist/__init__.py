# SPDX-License-Identifier: LGPL-2.1-or-later
"""The generator of the location lists (DATA.md): python3 -m tools.loclist [--check]."""
