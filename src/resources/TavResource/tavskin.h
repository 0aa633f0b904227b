// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef TAVSKIN_H
#define TAVSKIN_H

#include "tavresource_export.h"

#include <QObject>
#include <QString>

#include <cstddef>
#include <memory>

class TavSkinPrivate;

/**
 * The process-wide skin object: applies the built-in theme to the running QApplication.
 *
 * Create the QApplication first, then call
 * @code
 * TavSkin::instance()->applyTheme(QStringLiteral("default"), false);
 * @endcode
 * on the GUI thread. Every call reads the built-in theme configuration again, composes the
 * application-wide stylesheet and installs it with QApplication::setStyleSheet().
 */
class TAVRESOURCE_EXPORT TavSkin : public QObject
{
    Q_OBJECT

public:
    /**
     * The one skin object of the process, created on first use and destroyed when the library
     * is unloaded; it has no parent. Should a client delete it all the same (deleteLater(),
     * through a QObject pointer, or with a parent it gave it), the next call creates a new one.
     */
    static TavSkin *instance();

    ~TavSkin() override;

    /**
     * Loads the built-in theme and installs the composed stylesheet, then emits themeChanged().
     * Returns true when it did. Returns false, doing nothing, when @p themeName is empty, when
     * there is no QApplication, when called off the GUI thread, and when called again while a
     * theme is being applied (from a slot of themeChanged(), say); all but the first say why in
     * a warning. Neither the name nor @p force selects what is applied: there is one built-in
     * theme.
     */
    bool applyTheme(const QString &themeName, bool force);

Q_SIGNALS:
    /// Emitted after applyTheme() has installed a stylesheet.
    void themeChanged(const QString &themeName);

private:
    explicit TavSkin(QObject *parent);
    // The library owns the object: "delete TavSkin::instance()" does not compile. Deleting it
    // by other means is safe; see instance(). Allocated by the class's own operator new, to
    // match.
    static void *operator new(std::size_t size);
    static void operator delete(void *object);

    // The private accessor, kept for the class's interface; the code uses d directly.
    TavSkinPrivate *d_func() { return d.get(); }
    const TavSkinPrivate *d_func() const { return d.get(); }

    // Beside QObject's own d_ptr, which it does not touch.
    std::unique_ptr<TavSkinPrivate> const d;
};

#endif // TAVSKIN_H
