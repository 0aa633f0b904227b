# SPDX-License-Identifier: LGPL-2.1-or-later
"""The generator of resources/pinyin/pinyin.txt (DATA.md): python3 -m tools.pinyin [--check]."""
