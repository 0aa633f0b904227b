// SPDX-License-Identifier: LGPL-2.1-or-later
#include "tavskinprivate.h"

#include "tavthemeengine_p.h"

#include <QApplication>
#include <QDebug>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>

#include <set>

TavSkinPrivate::TavSkinPrivate()
    : pattern(TavTheme::newReferencePattern())
{
}

TavSkinPrivate::~TavSkinPrivate() = default;

void TavSkinPrivate::loadThemeConfig(const QString &path)
{
    values.clear();

    QSettings settings(path, QSettings::IniFormat);
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    settings.setIniCodec("UTF-8"); // Qt 6 reads INI files as UTF-8 without being told
#endif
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
            const QString value = TavTheme::stringValue(settings, name);
            if (hasReference(value))
                pending.insert(name, value);
            else
                values.insert(name, value);
        }
    };

    TavTheme::forEachGroup(settings, readKeys);
    resolvePending(pending);
}

// The pending entries resolve as passes in name order would resolve them, without the passes:
// an entry is taken up once everything it names has a value, at the point of the pass where it
// would come next, so each entry is resolved once whatever the order of its chain.
void TavSkinPrivate::resolvePending(QMap<QString, QString> &pending)
{
    if (pending.isEmpty())
        return;
    using Slot = QPair<int, QString>; // the pass, and the name's place in it
    std::set<Slot> due;
    QHash<QString, QStringList> waiting; // a variable name, and the entries that wait for it
    QHash<QString, QStringList> users; // a variable name, and the pending entries that name it
    QHash<QString, int> unknown; // an entry, and how many of its names have no value yet
    qint64 tableLength = 0;
    for (const QString &value : qAsConst(values))
        tableLength += value.size();

    const auto present = [this](const QString &name) { return !values.value(name).isEmpty(); };
    for (auto it = pending.cbegin(); it != pending.cend(); ++it) {
        int absent = 0;
        QSet<QString> names;
        for (const QString &reference : TavTheme::collectReferences(*pattern, it.value(), true))
            names.insert(TavTheme::variableName(reference));
        for (const QString &name : qAsConst(names)) {
            users[name].append(it.key());
            if (!present(name)) {
                waiting[name].append(it.key());
                ++absent;
            }
        }
        unknown.insert(it.key(), absent);
        if (absent == 0)
            due.insert({1, it.key()});
    }

    QSet<QString> tooLong;
    const auto schedule = [&](const Slot &now, const QString &name) {
        due.insert({name > now.second ? now.first : now.first + 1, name});
    };
    while (!due.empty()) {
        const Slot now = *due.begin();
        due.erase(due.begin());
        const auto entry = pending.find(now.second);
        if (entry == pending.end())
            continue;
        const TavTheme::Resolution resolution = TavTheme::resolve(
            *pattern, entry.value(),
            [this](const QString &reference) { return matchedValue(reference); },
            TavTheme::ReferenceList::Distinct, TavTheme::MissingReference::Keep,
            TavTheme::maximumValueLength);
        if (!resolution.missing.isEmpty())
            continue;
        const qint64 replacedLength = values.value(now.second).size();
        if (!resolution.refused.isEmpty()
            || tableLength - replacedLength + resolution.text.size()
                > TavTheme::maximumTableLength) {
            // Tried again only if a value it names changes.
            tooLong.insert(now.second);
            continue;
        }
        tooLong.remove(now.second);
        const bool changed = values.contains(now.second);
        tableLength += resolution.text.size() - replacedLength;
        values.insert(now.second, resolution.text);
        pending.erase(entry);
        for (const QString &name : waiting.take(now.second)) {
            if (--unknown[name] == 0)
                schedule(now, name);
        }
        // A plain value overwritten by the resolved one: what read the plain one reads anew.
        if (changed) {
            for (const QString &name : users.value(now.second)) {
                if (unknown.value(name) == 0 && pending.contains(name))
                    schedule(now, name);
            }
        }
    }

    for (const QString &name : pending.keys()) {
        if (tooLong.contains(name))
            qWarning() << "theme variable" << name << "is not resolved: its value would grow past"
                       << TavTheme::maximumValueLength << "characters, or the theme past"
                       << TavTheme::maximumTableLength;
    }
    if (!pending.isEmpty())
        qWarning() << "some keys not assigned value, these keys ignored: "
                   << TavTheme::MessageList {pending.keys()};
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
    const TavTheme::Resolution resolution = TavTheme::resolveStyleSheet(
        *pattern, sheet, [this](const QString &reference) { return matchedValue(reference); });
    if (!resolution.missing.isEmpty())
        qWarning() << "some keys not assigned value, these keys ignored: "
                   << TavTheme::MessageList {resolution.missing};
    return resolution.text;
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
