// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef SEQUENTIALRESOLVER_H
#define SEQUENTIALRESOLVER_H

#include "tavthemeengine_p.h"

#include <QByteArray>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QVector>

// Resolution as the theme engine defines it, written plainly: each collected reference in turn,
// replaced everywhere in the whole text. The engine must give the same result, faster.
inline TavTheme::Resolution sequentialResolve(const QRegularExpression &pattern,
                                              const QString &text,
                                              const std::function<QString(const QString &)> &lookup,
                                              TavTheme::ReferenceList list,
                                              TavTheme::MissingReference missing, int limit)
{
    TavTheme::Resolution result;
    result.text = text;
    const QStringList references
        = TavTheme::collectReferences(pattern, text, list == TavTheme::ReferenceList::Distinct);
    QSet<QString> refused;
    QStringList order;
    for (const QString &reference : references) {
        if (!order.contains(reference))
            order.append(reference);
        const QString value = lookup(reference);
        if (value.isEmpty() && missing == TavTheme::MissingReference::Keep)
            continue;
        const qint64 growth
            = qint64(value.size() - reference.size()) * result.text.count(reference);
        if (growth > 0 && result.text.size() + growth > limit) {
            refused.insert(reference);
            continue;
        }
        result.text.replace(reference, value, Qt::CaseSensitive);
    }
    for (const QString &reference : std::as_const(order)) {
        if (lookup(reference).isEmpty())
            result.missing.append(reference);
        if (refused.contains(reference))
            result.refused.append(reference);
    }
    return result;
}

// One input of the resolver's fuzz target (tests/fuzz/resolver-seeds holds some): a byte of
// options (bit 0: every match, bit 1: remove missing references, bits 2 to 5: the bound, 16
// shifted left by them), then lines; up to the first empty line they are "name=value" entries of
// the table, the rest is the text to resolve.
struct ResolverInput
{
    TavTheme::ReferenceList list = TavTheme::ReferenceList::Distinct;
    TavTheme::MissingReference missing = TavTheme::MissingReference::Keep;
    int limit = 16;
    QMap<QString, QString> table;
    QString text;

    static ResolverInput decode(const QByteArray &bytes)
    {
        ResolverInput input;
        if (bytes.isEmpty())
            return input;
        const auto options = uchar(bytes.at(0));
        input.list
            = options & 1 ? TavTheme::ReferenceList::Every : TavTheme::ReferenceList::Distinct;
        input.missing
            = options & 2 ? TavTheme::MissingReference::Remove : TavTheme::MissingReference::Keep;
        // Small bounds, so that refusals happen.
        input.limit = 16 << ((options >> 2) & 15);
        const QString rest = QString::fromUtf8(bytes.mid(1));
        const int split = rest.indexOf(QLatin1String("\n\n"));
        const QString tablePart = split < 0 ? QString() : rest.left(split);
        input.text = split < 0 ? rest : rest.mid(split + 2);
        for (const QString &line : tablePart.split(QLatin1Char('\n'))) {
            const int equals = line.indexOf(QLatin1Char('='));
            if (equals > 0)
                input.table.insert(line.left(equals), line.mid(equals + 1));
        }
        return input;
    }
};

// Where a map of replacements does not hold between a text as written and its resolution (the
// texts must be the same between two replacements), or an empty string.
inline QString sourceMapFault(const QString &source, const QString &resolved,
                              const QVector<TavTheme::Replacement> &replacements)
{
    int resolvedAt = 0;
    int sourceAt = 0;
    for (const TavTheme::Replacement &r : replacements) {
        if (r.resolvedStart < resolvedAt || r.sourceStart < sourceAt || r.resolvedLength < 0
            || r.sourceLength < 0)
            return QStringLiteral("replacement at %1 out of order").arg(r.resolvedStart);
        if (QStringView(resolved).mid(resolvedAt, r.resolvedStart - resolvedAt)
            != QStringView(source).mid(sourceAt, r.sourceStart - sourceAt))
            return QStringLiteral("the texts differ before the replacement at %1")
                .arg(r.resolvedStart);
        resolvedAt = r.resolvedStart + r.resolvedLength;
        sourceAt = r.sourceStart + r.sourceLength;
    }
    if (QStringView(resolved).mid(resolvedAt) != QStringView(source).mid(sourceAt))
        return QStringLiteral("the texts differ after the last replacement");
    return QString();
}

// What differs between the engine's resolution of @p input and the plain sequential form's (the
// text, missing and refused references, the lookups in their order), and whether the engine's map
// holds; an empty string when nothing does.
inline QString differenceFromSequential(const QRegularExpression &pattern,
                                        const ResolverInput &input)
{
    QStringList engineLookups;
    QStringList plainLookups;
    const auto lookupInto = [&input](QStringList &log) {
        return [&input, &log](const QString &reference) {
            log.append(reference);
            return input.table.value(TavTheme::variableName(reference));
        };
    };
    const TavTheme::Resolution engine = TavTheme::resolve(
        pattern, input.text, lookupInto(engineLookups), input.list, input.missing, input.limit);
    const TavTheme::Resolution plain = sequentialResolve(
        pattern, input.text, lookupInto(plainLookups), input.list, input.missing, input.limit);
    if (engine.text != plain.text)
        return QStringLiteral("text: \"%1\", sequentially \"%2\"").arg(engine.text, plain.text);
    if (engine.missing != plain.missing)
        return QStringLiteral("missing references differ");
    if (engine.refused != plain.refused)
        return QStringLiteral("refused references differ");
    // The plain form looks up once more per distinct text, to report: compare the first calls.
    if (plainLookups.mid(0, engineLookups.size()) != engineLookups)
        return QStringLiteral("lookups differ");

    QStringList mappedLookups;
    const TavTheme::Resolution mapped
        = TavTheme::resolve(pattern, input.text, lookupInto(mappedLookups), input.list,
                            input.missing, input.limit, TavTheme::SourceMap::With);
    if (mapped.text != engine.text)
        return QStringLiteral("the text differs with a map");
    return sourceMapFault(input.text, mapped.text, mapped.replacements);
}

#endif // SEQUENTIALRESOLVER_H
