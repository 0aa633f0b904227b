// SPDX-License-Identifier: LGPL-2.1-or-later
#include "tavskin.h"

#include "tavskinprivate.h"

#include <QApplication>
#include <QDebug>
#include <QThread>

// Guards and serialises theme changes around one lazily created object. applyTheme() checks its
// preconditions, hands the work to the private engine, then announces the result.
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
    // The cast also yields null when no application exists, so app can be dereferenced below.
    if (!qobject_cast<const QApplication *>(app)) {
        qWarning() << "applyTheme needs a QApplication: nothing was applied";
        return false;
    }
    if (QThread::currentThread() != app->thread()) {
        qWarning() << "applyTheme must be called on the GUI thread: nothing was applied";
        return false;
    }
    Q_D(TavSkin);
    if (d->applying) {
        qWarning() << "applyTheme called while a theme is being applied: refused";
        return false;
    }
    // Cleared only after the signal, so a directly connected slot that calls applyTheme() again is
    // refused instead of recursing.
    d->applying = true;
    const bool applied = d->applyThemeByName(themeName, force);
    if (applied)
        Q_EMIT themeChanged(themeName);
    d->applying = false;
    return applied;
}
