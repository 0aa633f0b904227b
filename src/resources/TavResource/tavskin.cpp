#include "tavskin.h"

#include "tavskinprivate.h"

TavSkin *TavSkin::instance()
{
    static TavSkin skin(nullptr);
    return &skin;
}

TavSkin::TavSkin(QObject *parent)
    : QObject(parent)
    , d_ptr(new TavSkinPrivate)
{
}

TavSkin::~TavSkin() = default;

bool TavSkin::applyTheme(const QString &themeName, bool force)
{
    if (themeName.isEmpty())
        return false;
    Q_D(TavSkin);
    const bool applied = d->applyThemeByName(themeName, force);
    if (applied)
        Q_EMIT themeChanged(themeName);
    return applied;
}
