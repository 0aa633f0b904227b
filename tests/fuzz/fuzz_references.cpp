// SPDX-License-Identifier: LGPL-2.1-or-later
// Reference collection and replacement on arbitrary text, against the built-in theme table.
#include "fuzzsupport.h"
#include "tavresource_p.h"
#include "tavthemeengine_p.h"

#include <QCoreApplication>
#include <QRegularExpression>

static TavTheme::Engine *engine = nullptr;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzSupport::silenceMessages();
    engine = new TavTheme::Engine;
    engine->loadThemeConfig(QStringLiteral(":/theme/morvela.ini"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));

    const QStringList all = TavTheme::collectReferences(*engine->pattern, text, false);
    const QStringList distinct = TavTheme::collectReferences(*engine->pattern, text, true);
    if (distinct.size() > all.size() || engine->hasReference(text) != !all.isEmpty())
        std::abort();
    for (const QString &reference : distinct) {
        if (!reference.startsWith(QLatin1Char('@')) || TavTheme::variableName(reference).isEmpty())
            std::abort();
    }

    const QString resolved = engine->resolveStyleSheet(text);
    QString legacy = text;
    TavLegacyTheme::applyThemeValue(engine->values, *engine->pattern, legacy);
    // Both builders replace the same references by the same values.
    if (resolved != legacy)
        std::abort();
    return 0;
}
