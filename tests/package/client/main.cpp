// SPDX-License-Identifier: LGPL-2.1-or-later
// A client of the installed package: applies the theme and reads a carried file.
#include <tavresource.h>
#include <tavskin.h>

#include <QApplication>
#include <QFile>
#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (!TavSkin::instance()->applyTheme(QStringLiteral("default"), false))
        return 1;
    if (app.styleSheet() != TavResource().globalQss())
        return 2;
    QFile theme(QStringLiteral(":/theme/morvela.ini"));
    if (!theme.open(QIODevice::ReadOnly) || theme.size() != 2013)
        return 3;
    std::printf("client (Qt %s): theme applied, %d characters installed\n", qVersion(),
                int(app.styleSheet().size()));
    return 0;
}
