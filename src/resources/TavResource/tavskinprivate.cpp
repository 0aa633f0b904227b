#include "tavskinprivate.h"

#include "tavthemeengine_p.h"

#include <QApplication>
#include <QDebug>
#include <QRegularExpression>
#include <QSettings>

TavSkinPrivate::TavSkinPrivate()
    : pattern(TavTheme::newReferencePattern())
{
}

TavSkinPrivate::~TavSkinPrivate()
{
    delete pattern;
}

void TavSkinPrivate::loadThemeConfig(const QString &path)
{
    values.clear();

    QSettings settings(path, QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    // Values that still hold references wait here until what they name is known.
    QMap<QString, QString> pending;

    const auto readKeys = [&]() {
        const QStringList names = settings.childKeys();
        for (const QString &name : names) {
            if (containsKey(name)) {
                qWarning()
                    << QStringLiteral(
                           "Key Name [%1] occurs multiple times. Only effective for first time.")
                           .arg(name);
                continue;
            }
            const QString value = settings.value(name).toString();
            if (hasReference(value))
                pending.insert(name, value);
            else
                values.insert(name, value);
        }
    };

    TavTheme::forEachGroup(settings, readKeys);

    // A pending entry can only resolve once the table gains a variable it names, and the table
    // grows only by moving entries out of the pending table: a pass that moves nothing ends it.
    bool moved = !pending.isEmpty();
    while (moved) {
        moved = false;
        for (auto it = pending.begin(); it != pending.end();) {
            QString work = it.value();
            bool complete = true;
            const QStringList references = TavTheme::collectReferences(*pattern, work, true);
            for (const QString &reference : references) {
                const QString value = matchedValue(reference);
                if (value.isEmpty()
                    || !TavTheme::replacementFits(work, reference, value,
                                                  TavTheme::maximumValueLength))
                    complete = false;
                else
                    work.replace(reference, value, Qt::CaseSensitive);
            }
            if (complete) {
                values.insert(it.key(), work);
                it = pending.erase(it);
                moved = true;
            } else {
                ++it;
            }
        }
    }

    if (!pending.isEmpty())
        qWarning() << "some keys not assigned value, these keys ignored: " << pending.keys();
}

bool TavSkinPrivate::containsKey(const QString &name) const
{
    return values.contains(name);
}

bool TavSkinPrivate::hasReference(const QString &text) const
{
    return pattern->match(text).hasMatch();
}

QString TavSkinPrivate::matchedValue(const QString &referenceText) const
{
    return values.value(TavTheme::variableName(referenceText));
}

void TavSkinPrivate::applyAppStyleShee()
{
    installStyleSheet(resolveStyleSheet(TavTheme::composeAppStyleSheet()));
}

QString TavSkinPrivate::resolveStyleSheet(QString sheet) const
{
    QStringList missing;
    const QStringList references = TavTheme::collectReferences(*pattern, sheet, true);
    for (const QString &reference : references) {
        const QString value = matchedValue(reference);
        if (value.isEmpty()
            || !TavTheme::replacementFits(sheet, reference, value,
                                          TavTheme::maximumStyleSheetLength))
            missing.append(reference);
        else
            sheet.replace(reference, value, Qt::CaseSensitive);
    }
    if (!missing.isEmpty())
        qWarning() << "some keys not assigned value, these keys ignored: " << missing;
    return sheet;
}

void TavSkinPrivate::installStyleSheet(const QString &sheet)
{
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    if (!app) {
        qWarning() << "no QApplication: the style sheet was not installed";
        return;
    }
    app->setStyleSheet(sheet);
}

QString TavSkinPrivate::load(const QString &path)
{
    return TavTheme::loadFile(path);
}

bool TavSkinPrivate::applyThemeByName(const QString &themeName, bool force)
{
    // There is one built-in theme: the name and force select nothing yet.
    Q_UNUSED(themeName)
    Q_UNUSED(force)
    // Not a literal: QSettings keeps the path in a process-wide cache that outlives the library.
    loadThemeConfig(QString::fromLatin1(":/theme/morvela.ini"));
    applyAppStyleShee();
    return true;
}
