// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef SEQUENTIALRESOLVER_H
#define SEQUENTIALRESOLVER_H

#include "tavthemeengine_p.h"

#include <QRegularExpression>
#include <QSet>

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

#endif // SEQUENTIALRESOLVER_H
