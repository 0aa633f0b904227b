// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef TAVSKIN_P_H
#define TAVSKIN_P_H

// Private to the library and never installed: the state behind TavSkin.

#include "tavthemeengine_p.h"

#include <QString>

class TavSkinPrivate
{
public:
    /// Loads the built-in theme and installs the stylesheet composed from it; false when nothing
    /// was installed.
    bool applyThemeByName(const QString &themeName, bool force);
    /// Composes, resolves and installs the application-wide stylesheet; false when there is no
    /// QApplication to install it on. "Shee" is the name the library has always given it.
    bool applyAppStyleShee();

    TavTheme::Engine engine;
    /// Set while applyTheme() runs, slots of themeChanged() included.
    bool applying = false;
};

#endif // TAVSKIN_P_H
