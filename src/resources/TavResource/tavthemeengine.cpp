#include "tavthemeengine_p.h"

#include <QDebug>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

namespace TavTheme {

QRegularExpression *newReferencePattern()
{
    return new QRegularExpression(QStringLiteral("(@(\\w+)|@{(\\w+)})"));
}

bool replacementFits(const QString &text, const QString &reference, const QString &value, int limit)
{
    const qint64 growth = qint64(value.size() - reference.size()) * text.count(reference);
    return text.size() + growth <= limit;
}

QStringList collectReferences(const QRegularExpression &pattern, const QString &text, bool distinct)
{
    QStringList references;
    QSet<QString> seen; // a list lookup would make long texts quadratic
    QRegularExpressionMatchIterator it = pattern.globalMatch(text);
    while (it.hasNext()) {
        const QString reference = it.next().captured(0);
        if (distinct) {
            if (seen.contains(reference))
                continue;
            seen.insert(reference);
        }
        references.append(reference);
    }
    return references;
}

QString variableName(const QString &referenceText)
{
    QString name = referenceText;
    name.remove(QLatin1Char('@')).remove(QLatin1Char('{')).remove(QLatin1Char('}'));
    return name;
}

QString loadFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << QString(QLatin1String("load [") + path + QLatin1String("] failed:"))
                   << file.errorString();
        return QString();
    }
    QByteArray bytes = file.readAll();
    file.close();
    // The byte-order mark is an encoding signature, not stylesheet text.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    return QString::fromUtf8(bytes);
}

QString composeAppStyleSheet()
{
    // Later files win over equal rules of earlier ones.
    static const char *const paths[] = {
        ":/qss/global.qss",
        ":/qss/TavLogin/GeneratedStyle_Morvela.qss",
        ":/qss/resourceplugins/resourceplugins.qss",
        ":/qss/global_im.qss",
    };
    QString sheet;
    for (const char *path : paths)
        sheet += loadFile(QString::fromLatin1(path));
    return sheet;
}

} // namespace TavTheme
