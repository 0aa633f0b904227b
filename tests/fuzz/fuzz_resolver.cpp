// SPDX-License-Identifier: LGPL-2.1-or-later
// The engine's resolver against the plain sequential form, on arbitrary tables and texts: the
// same text, the same missing and refused references, the same lookups in the same order; and
// with its map back to the text as written, the same text and a map that holds.
//
// Input: one byte of options (which list, what a missing reference becomes, the bound), then
// lines; up to the first empty line they are "name=value" entries of the table, the rest is the
// text to resolve.
#include "fuzzsupport.h"
#include "sequentialresolver.h"
#include "tavthemeengine_p.h"

#include <QMap>
#include <QRegularExpression>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzSupport::silenceMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const auto pattern = TavTheme::newReferencePattern();
    if (size < 1)
        return 0;
    const uint8_t options = data[0];
    const auto list
        = options & 1 ? TavTheme::ReferenceList::Every : TavTheme::ReferenceList::Distinct;
    const auto missing
        = options & 2 ? TavTheme::MissingReference::Remove : TavTheme::MissingReference::Keep;
    // Small bounds, so that refusals happen.
    const int limit = 16 << ((options >> 2) & 15);

    const QString input
        = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), int(size - 1));
    const int split = input.indexOf(QLatin1String("\n\n"));
    const QString tablePart = split < 0 ? QString() : input.left(split);
    const QString text = split < 0 ? input : input.mid(split + 2);
    QMap<QString, QString> table;
    for (const QString &line : tablePart.split(QLatin1Char('\n'))) {
        const int equals = line.indexOf(QLatin1Char('='));
        if (equals > 0)
            table.insert(line.left(equals), line.mid(equals + 1));
    }

    QStringList engineLookups;
    QStringList plainLookups;
    const auto lookupInto = [&table](QStringList &log) {
        return [&table, &log](const QString &reference) {
            log.append(reference);
            return table.value(TavTheme::variableName(reference));
        };
    };
    const TavTheme::Resolution engine
        = TavTheme::resolve(*pattern, text, lookupInto(engineLookups), list, missing, limit);
    const TavTheme::Resolution plain
        = sequentialResolve(*pattern, text, lookupInto(plainLookups), list, missing, limit);
    // The plain form looks up once more per distinct text, to report: compare the first calls.
    if (engine.text != plain.text || engine.missing != plain.missing
        || engine.refused != plain.refused
        || plainLookups.mid(0, engineLookups.size()) != engineLookups)
        std::abort();

    const TavTheme::Resolution mapped = TavTheme::resolve(
        *pattern, text, lookupInto(engineLookups), list, missing, limit, TavTheme::SourceMap::With);
    if (mapped.text != engine.text)
        std::abort();
    // Between replacements the resolved text is the text as written.
    int resolvedAt = 0;
    int sourceAt = 0;
    for (const TavTheme::Replacement &r : mapped.replacements) {
        if (r.resolvedStart < resolvedAt || r.sourceStart < sourceAt || r.resolvedLength < 0
            || r.sourceLength < 0
            || QStringView(mapped.text).mid(resolvedAt, r.resolvedStart - resolvedAt)
                != QStringView(text).mid(sourceAt, r.sourceStart - sourceAt))
            std::abort();
        resolvedAt = r.resolvedStart + r.resolvedLength;
        sourceAt = r.sourceStart + r.sourceLength;
    }
    if (QStringView(mapped.text).mid(resolvedAt) != QStringView(text).mid(sourceAt))
        std::abort();
    return 0;
}
