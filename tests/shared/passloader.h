// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef PASSLOADER_H
#define PASSLOADER_H

#include "tavthemeengine_p.h"

#include <QMap>
#include <QRegularExpression>

// The skin's loader written plainly: the first definition of a name wins, values with references
// wait in a pending table, and passes over it in name order move what resolves into the table,
// until a pass moves nothing. The engine schedules the same work without the passes and must
// give the same table. Bounds are left out: the configurations it is given stay far from them.
struct PassLoad
{
    QMap<QString, QString> values;
    /// What stayed pending and was dropped, in name order.
    QStringList dropped;

    static PassLoad load(const QRegularExpression &pattern, const QString &path)
    {
        PassLoad result;
        QMap<QString, QString> pending;
        TavTheme::ThemeFile file(path);
        file.forEachGroup([&](const QStringList &names) {
            for (const QString &name : names) {
                if (result.values.contains(name))
                    continue;
                const QString value = file.value(name);
                if (pattern.match(value).hasMatch())
                    pending.insert(name, value);
                else
                    result.values.insert(name, value);
            }
        });
        for (bool moved = true; moved && !pending.isEmpty();) {
            moved = false;
            for (auto it = pending.begin(); it != pending.end();) {
                QString work = it.value();
                bool found = true;
                for (const QString &reference : TavTheme::collectReferences(pattern, work, true)) {
                    const QString value = result.values.value(TavTheme::variableName(reference));
                    if (value.isEmpty())
                        found = false;
                    else
                        work.replace(reference, value, Qt::CaseSensitive);
                }
                if (found) {
                    result.values.insert(it.key(), work);
                    it = pending.erase(it);
                    moved = true;
                } else {
                    ++it;
                }
            }
        }
        result.dropped = pending.keys();
        return result;
    }
};

#endif // PASSLOADER_H
