#include "tavresource.h"

#include "tavresource_p.h"
#include "tavthemeengine_p.h"

#include <QDebug>
#include <QRegularExpression>
#include <QSettings>

namespace TavLegacyTheme {

void loadConfig(QMap<QString, QString> &values, const QRegularExpression &pattern,
                const QString &path)
{
    QSettings settings(path, QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    qInfo() << "theme name:" << settings.value(QStringLiteral("ThemeName")).toString();

    const auto readKeys = [&]() {
        const QStringList names = settings.childKeys();
        for (const QString &name : names)
            values.insert(name, settings.value(name).toString());
    };
    TavTheme::forEachGroup(settings, readKeys);

    // One pass in name order; each result is written back at once, so later names see it.
    for (auto it = values.begin(); it != values.end(); ++it) {
        const QStringList references = TavTheme::collectReferences(pattern, it.value(), false);
        if (references.isEmpty())
            continue;
        QString work = it.value();
        for (const QString &reference : references) {
            const QString value = matchedValue(values, reference);
            if (TavTheme::replacementFits(work, reference, value, TavTheme::maximumValueLength))
                work.replace(reference, value, Qt::CaseSensitive);
        }
        it.value() = work;
    }
}

QString matchedValue(const QMap<QString, QString> &values, const QString &referenceText)
{
    const QString name = TavTheme::variableName(referenceText);
    const QString value = values.value(name);
    if (value.isEmpty())
        qInfo() << name << "not exist";
    return value;
}

void applyThemeValue(const QMap<QString, QString> &values, const QRegularExpression &pattern,
                     QString &sheet)
{
    const QStringList references = TavTheme::collectReferences(pattern, sheet, true);
    for (const QString &reference : references) {
        const QString value = matchedValue(values, reference);
        if (!value.isEmpty()
            && TavTheme::replacementFits(sheet, reference, value,
                                         TavTheme::maximumStyleSheetLength))
            sheet.replace(reference, value, Qt::CaseSensitive);
    }
}

} // namespace TavLegacyTheme

TavResource::TavResource()
    : pattern(TavTheme::newReferencePattern())
{
    // Not a literal: QSettings keeps the path in a process-wide cache that outlives the library.
    initConfigFile(QString::fromLatin1(":/theme/morvela.ini"));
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
