// SPDX-License-Identifier: LGPL-2.1-or-later
// The legacy loader on arbitrary INI bytes.
#include "fuzzsupport.h"
#include "tavresource_p.h"
#include "tavthemeengine_p.h"

#include <QCoreApplication>
#include <QRegularExpression>

// Writes each input to a temporary INI file and loads it into an empty map with the legacy loader;
// no result is checked, so only a crash or sanitizer report counts.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzSupport::silenceMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const auto pattern = TavTheme::newReferencePattern();
    const FuzzSupport::InputFile input(data, size, ".ini");
    QMap<QString, QString> values;
    TavLegacyTheme::loadConfig(values, *pattern, input.path);
    return 0;
}
