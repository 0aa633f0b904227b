# SPDX-License-Identifier: LGPL-2.1-or-later
from .faces import NotoSans

raise SystemExit(NotoSans().main())
