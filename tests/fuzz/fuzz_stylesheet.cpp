// SPDX-License-Identifier: LGPL-2.1-or-later
// Stylesheet assembly on arbitrary stylesheet bytes: read as a file, joined with the shipped
// sheets, resolved against the built-in theme.
#include "fuzzsupport.h"
#include "tavthemeengine_p.h"

#include <QCoreApplication>

static TavTheme::Engine *engine = nullptr;
static QString shipped;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzSupport::silenceMessages();
    engine = new TavTheme::Engine;
    engine->loadThemeConfig(QStringLiteral(":/theme/morvela.ini"));
    shipped = TavTheme::composeAppStyleSheet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const FuzzSupport::InputFile input(data, size, ".qss");
    const QString sheet = TavTheme::loadFile(input.path);
    if (sheet.startsWith(QChar(0xFEFF))
        && !(size >= 6 && data[3] == 0xEF && data[4] == 0xBB && data[5] == 0xBF))
        std::abort(); // one leading mark is dropped, never kept
    engine->resolveStyleSheet(shipped + sheet);
    return 0;
}
