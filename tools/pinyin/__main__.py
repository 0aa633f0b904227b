# SPDX-License-Identifier: LGPL-2.1-or-later
from .table import PinyinTable

raise SystemExit(PinyinTable().main())
