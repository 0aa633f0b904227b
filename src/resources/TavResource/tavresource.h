// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef TAVRESOURCE_H
#define TAVRESOURCE_H

#include "tavresource_export.h"

#include <QMap>
#include <QSharedPointer>
#include <QString>

class QRegularExpression;

/**
 * The older way to obtain the application-wide stylesheet.
 *
 * A value class: the constructor loads the built-in theme configuration, globalQss() returns
 * the composed stylesheet with its theme references replaced, and nothing is installed.
 * Copies take the theme table and share one compiled reference pattern.
 */
class TAVRESOURCE_EXPORT TavResource
{
public:
    TavResource();
    TavResource(const TavResource &other);
    TavResource &operator=(const TavResource &other);
    ~TavResource();

    /// The four application stylesheets joined, with every known theme reference replaced.
    QString globalQss() const;

private:
    bool initConfigFile(const QString &path);
    // Exported with the class since its first release, as are evaluateColor() and load(); being
    // private, no client calls them, and nothing of the library does: the legacy loader and
    // builder (TavLegacyTheme) look references up themselves, and globalQss() reads through the
    // engine.
    QString getMatchedValue(const QString &referenceText) const;
    void applyThemeValue(QString &sheet) const;
    QString evaluateColor(QString name);
    static QString load(const QString &path);

    QMap<QString, QString> values;
    QSharedPointer<const QRegularExpression> pattern;
};

#endif // TAVRESOURCE_H
