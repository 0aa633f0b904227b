# SPDX-License-Identifier: LGPL-2.1-or-later
"""The generator of resources/font/*.ttf (DATA.md): python3 -m tools.fonts [--check]."""
