# SPDX-License-Identifier: LGPL-2.1-or-later
"""The data generators. Each is a package run from the top of the repository,
`python3 -m tools.pinyin`; `tools.common` holds what they share."""
