# SPDX-License-Identifier: LGPL-2.1-or-later
from .lists import LocationLists

raise SystemExit(LocationLists().main())
