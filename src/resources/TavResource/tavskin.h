#ifndef TAVSKIN_H
#define TAVSKIN_H

#include "tavresource_export.h"

#include <QObject>
#include <QScopedPointer>
#include <QString>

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
    Q_DECLARE_PRIVATE(TavSkin)

public:
    /// The one skin object of the process, created on first use; it has no parent.
    static TavSkin *instance();

    ~TavSkin() override;

    /**
     * Loads the built-in theme and installs the composed stylesheet.
     * Returns false, doing nothing, when @p themeName is empty; true otherwise.
     * Neither the name nor @p force selects what is applied: there is one built-in theme.
     */
    bool applyTheme(const QString &themeName, bool force);

Q_SIGNALS:
    /// Emitted after applyTheme() has installed a stylesheet.
    void themeChanged(const QString &themeName);

private:
    explicit TavSkin(QObject *parent);

    QScopedPointer<TavSkinPrivate> d_ptr;
};

#endif // TAVSKIN_H
