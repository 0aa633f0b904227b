# SPDX-License-Identifier: LGPL-2.1-or-later
"""What the data generators share: their pinned sources and the check of their facts."""
