# SPDX-License-Identifier: LGPL-2.1-or-later
from .table import CpuScoreTable

raise SystemExit(CpuScoreTable().main())
