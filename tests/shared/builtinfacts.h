// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef BUILTINFACTS_H
#define BUILTINFACTS_H

// The facts a data generator checks before it writes (its facts.json), built into a test so that
// both check the same figures.

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

/// The JSON object at @p resourcePath; stops the test when it is missing or not an object.
inline QJsonObject builtInFacts(const QString &resourcePath)
{
    QFile file(resourcePath);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("%s is not built in", qPrintable(resourcePath));
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (!document.isObject())
        qFatal("%s holds no JSON object", qPrintable(resourcePath));
    return document.object();
}

#endif // BUILTINFACTS_H
