// SPDX-License-Identifier: LGPL-2.1-or-later
// Compiled twice by the suite: as it stands it must build; with TAV_DELETE_SKIN it must not,
// since the one skin object lives in the library's static storage.
#include "tavskin.h"

int main()
{
    TavSkin *skin = TavSkin::instance();
#ifdef TAV_DELETE_SKIN
    delete skin;
#endif
    return skin ? 0 : 1;
}
