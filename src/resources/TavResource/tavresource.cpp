// SPDX-License-Identifier: LGPL-2.1-or-later
#include "tavresource.h"

#include "tavresource_p.h"
#include "tavthemeengine_p.h"

#include <QRegularExpression>

using TavTheme::lcTheme;

namespace TavLegacyTheme {

void loadConfig(QMap<QString, QString> &values, const QRegularExpression &pattern,
                const QString &path)
{
    TavTheme::ThemeFile file(path);
    qCInfo(lcTheme) << "theme name:" << file.value(QStringLiteral("ThemeName"));

    file.forEachGroup([&](const QStringList &names) {
        for (const QString &name : names)
            values.insert(name, file.value(name));
    });

    // One pass in name order; each result is written back at once, so later names see it.
    qint64 tableLength = 0;
    for (const QString &value : std::as_const(values))
        tableLength += value.size();
    for (auto it = values.begin(); it != values.end(); ++it) {
        const TavTheme::Resolution resolution = TavTheme::resolve(
            pattern, it.value(),
            [&values](const QString &reference) { return matchedValue(values, reference); },
            TavTheme::ReferenceList::Every, TavTheme::MissingReference::Remove,
            TavTheme::maximumValueLength);
        if (!resolution.refused.isEmpty())
            qCWarning(lcTheme) << "theme variable" << it.key() << "keeps"
                               << TavTheme::MessageList {resolution.refused}
                               << "as written: its value would grow past"
                               << TavTheme::maximumValueLength << "characters";
        if (tableLength - it.value().size() + resolution.text.size()
            > TavTheme::maximumTableLength) {
            qCWarning(lcTheme) << "theme variable" << it.key()
                               << "is left as written: the theme would grow past"
                               << TavTheme::maximumTableLength << "characters";
            continue;
        }
        tableLength += resolution.text.size() - it.value().size();
        it.value() = resolution.text;
    }
}

QString matchedValue(const QMap<QString, QString> &values, const QString &referenceText)
{
    const QString name = TavTheme::variableName(referenceText);
    const QString value = values.value(name);
    if (value.isEmpty())
        qCInfo(lcTheme) << name << "not exist";
    return value;
}

void applyThemeValue(const QMap<QString, QString> &values, const QRegularExpression &pattern,
                     QString &sheet)
{
    sheet = TavTheme::resolveStyleSheet(pattern, sheet, [&values](const QString &reference) {
                return matchedValue(values, reference);
            }).text;
}

} // namespace TavLegacyTheme

TavResource::TavResource()
    : pattern(TavTheme::newReferencePattern().release())
{
    initConfigFile(TavTheme::builtInThemeConfigPath());
}

TavResource::TavResource(const TavResource &other) = default;
TavResource &TavResource::operator=(const TavResource &other) = default;
TavResource::~TavResource() = default;

QString TavResource::globalQss() const
{
    QString sheet = TavTheme::composeAppStyleSheet();
    applyThemeValue(sheet);
    return sheet;
}

// The table is not cleared first: entries from an earlier load remain unless the new configuration
// redefines them.
bool TavResource::initConfigFile(const QString &path)
{
    TavLegacyTheme::loadConfig(values, *pattern, path);
    return true;
}

QString TavResource::getMatchedValue(const QString &referenceText) const
{
    return TavLegacyTheme::matchedValue(values, referenceText);
}

void TavResource::applyThemeValue(QString &sheet) const
{
    TavLegacyTheme::applyThemeValue(values, *pattern, sheet);
}

QString TavResource::evaluateColor(QString name)
{
    return values.value(name);
}

QString TavResource::load(const QString &path)
{
    return TavTheme::loadFile(path);
}
