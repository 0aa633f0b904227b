# SPDX-License-Identifier: LGPL-2.1-or-later
"""The generator of resources/cpu_score/cpu_score.json (DATA.md): python3 -m tools.cpu_score
[--check | --scale | --fit ...]."""
