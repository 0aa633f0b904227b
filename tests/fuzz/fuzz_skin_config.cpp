// SPDX-License-Identifier: LGPL-2.1-or-later
// The skin's configuration loader on arbitrary INI bytes.
#include "fuzzsupport.h"
#include "tavthemeengine_p.h"

#include <QCoreApplication>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzSupport::silenceMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const FuzzSupport::InputFile input(data, size, ".ini");
    TavTheme::Engine engine;
    engine.loadThemeConfig(input.path);
    return 0;
}
