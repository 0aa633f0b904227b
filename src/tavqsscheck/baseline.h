// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef BASELINE_H
#define BASELINE_H

#include "stylesheetfinding.h"

#include <QHash>
#include <QString>
#include <QVector>

/**
 * Known findings: a list of findings as the checker prints them, each of which hides one
 * occurrence of the same finding (file, severity, message, check) wherever its line has moved.
 * Blank lines, "#" lines and the checker's summary line are skipped, so a saved report reads as
 * a baseline.
 */
class Baseline
{
public:
    /// Reads the list at @p path; false and an error text where it cannot.
    bool read(const QString &path, QString *errorText);
    /// Whether a known finding hides @p finding; it then hides no other occurrence.
    bool take(const StyleSheetFinding &finding);
    /// A "stale-baseline" warning for each known finding that hid nothing, at its line of the
    /// list.
    QVector<StyleSheetFinding> staleFindings() const;
    bool isEmpty() const { return m_entries.isEmpty(); }

    /// Paths compare as QDir::cleanPath() writes them: "./a.qss" is "a.qss".
    static QString normalizedPath(const QString &path);

private:
    struct Entry
    {
        QString text;
        int line;
        bool used;
    };
    QString m_path;
    QVector<Entry> m_entries;
    QMultiHash<QString, int> m_index;
};

#endif // BASELINE_H
