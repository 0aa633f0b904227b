// SPDX-License-Identifier: LGPL-2.1-or-later
#include "tavskin.h"

#include "tavskin_p.h"

#include <QApplication>
#include <QPointer>
#include <QThread>

#include <atomic>

using TavTheme::lcTheme;

bool TavSkinPrivate::applyThemeByName(const QString &themeName, bool force)
{
    // There is one built-in theme: the name and force select nothing yet.
    Q_UNUSED(themeName)
    Q_UNUSED(force)
    engine.loadThemeConfig(TavTheme::builtInThemeConfigPath());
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

namespace {

// The one skin object, created on first use. A client may delete it (deleteLater(), delete
// through a QObject pointer, a parent it was given): then the next instance() call makes a new
// one.
std::atomic<TavSkin *> theSkin {nullptr};

// Deletes the skin object when the library is unloaded, before the collections are withdrawn.
struct SkinReaper
{
    ~SkinReaper() { delete static_cast<QObject *>(theSkin.exchange(nullptr)); }
};

} // namespace

TavSkin *TavSkin::instance()
{
    static const SkinReaper reaper;
    TavSkin *skin = theSkin.load(std::memory_order_acquire);
    if (skin)
        return skin;
    // The first call, or the first after the client deleted the object; of threads that get
    // here at once, one object wins and the others are dropped.
    auto *fresh = new TavSkin(nullptr);
    if (theSkin.compare_exchange_strong(skin, fresh, std::memory_order_acq_rel))
        return fresh;
    delete static_cast<QObject *>(fresh);
    return skin;
}

TavSkin::TavSkin(QObject *parent)
    : QObject(parent)
    , d(new TavSkinPrivate)
{
}

TavSkin::~TavSkin()
{
    TavSkin *self = this;
    theSkin.compare_exchange_strong(self, nullptr, std::memory_order_acq_rel);
}

void *TavSkin::operator new(std::size_t size)
{
    return ::operator new(size);
}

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
    // A slot of themeChanged() may delete the object.
    const QPointer<TavSkin> alive(this);
    if (applied)
        Q_EMIT themeChanged(themeName);
    if (alive)
        d->applying = false;
    return applied;
}
