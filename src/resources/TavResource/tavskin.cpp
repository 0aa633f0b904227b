// SPDX-License-Identifier: LGPL-2.1-or-later
#include "tavskin.h"

#include "tavskin_p.h"

#include <QApplication>
#include <QThread>

using TavTheme::lcTheme;

bool TavSkinPrivate::applyThemeByName(const QString &themeName, bool force)
{
    // There is one built-in theme: the name and force select nothing yet.
    Q_UNUSED(themeName)
    Q_UNUSED(force)
    // Not a literal: QSettings keeps the path in a process-wide cache that outlives the library.
    engine.loadThemeConfig(QString::fromLatin1(":/theme/morvela.ini"));
    return applyAppStyleShee();
}

bool TavSkinPrivate::applyAppStyleShee()
{
    const QString sheet = TavTheme::joinedText(engine.composeStyleSheets());
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    if (!app) {
        qCWarning(lcTheme) << "no QApplication: the style sheet was not installed";
        return false;
    }
    app->setStyleSheet(sheet);
    return true;
}

TavSkin *TavSkin::instance()
{
    static TavSkin skin(nullptr);
    return &skin;
}

TavSkin::TavSkin(QObject *parent)
    : QObject(parent)
    , d(new TavSkinPrivate)
{
}

TavSkin::~TavSkin() = default;

void TavSkin::operator delete(void *object)
{
    ::operator delete(object);
}

bool TavSkin::applyTheme(const QString &themeName, bool force)
{
    if (themeName.isEmpty())
        return false;
    // Style sheets belong to a QApplication and its GUI thread; elsewhere Qt's style-sheet code
    // crashes or races.
    const QCoreApplication *app = QCoreApplication::instance();
    if (!qobject_cast<const QApplication *>(app)) {
        qCWarning(lcTheme) << "applyTheme needs a QApplication: nothing was applied";
        return false;
    }
    if (QThread::currentThread() != app->thread()) {
        qCWarning(lcTheme) << "applyTheme must be called on the GUI thread: nothing was applied";
        return false;
    }
    if (d->applying) {
        qCWarning(lcTheme) << "applyTheme called while a theme is being applied: refused";
        return false;
    }
    d->applying = true;
    const bool applied = d->applyThemeByName(themeName, force);
    if (applied)
        Q_EMIT themeChanged(themeName);
    d->applying = false;
    return applied;
}
