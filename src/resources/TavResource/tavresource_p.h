// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef TAVRESOURCE_P_H
#define TAVRESOURCE_P_H

// Internal to the library: the legacy loading rules behind TavResource, kept apart from the
// class so that they can be exercised on any configuration.

#include <QMap>
#include <QString>

class QRegularExpression;

namespace TavLegacyTheme {

/// Fills @p values from the configuration at @p path; a later definition replaces an earlier one.
void loadConfig(QMap<QString, QString> &values, const QRegularExpression &pattern,
                const QString &path);
/// The value of one reference, with an information line when there is none.
QString matchedValue(const QMap<QString, QString> &values, const QString &referenceText);
/// Replaces the known references of @p sheet in place; unknown ones stay.
void applyThemeValue(const QMap<QString, QString> &values, const QRegularExpression &pattern,
                     QString &sheet);

} // namespace TavLegacyTheme

#endif // TAVRESOURCE_P_H
