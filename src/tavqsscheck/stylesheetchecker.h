// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef STYLESHEETCHECKER_H
#define STYLESHEETCHECKER_H

#include "stylesheetfinding.h"
#include "tavthemeengine_p.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

class QRegularExpression;
class StyleSheetCheckerPrivate;

/**
 * Checks Qt style sheets against Qt's own style-sheet parser (QCss::Parser) and the tables of its
 * widget style: what Qt rejects or drops is an error; what it reads but cannot use, or most likely
 * misreads, is a warning. Each finding stands at the line of its cause and quotes the sheet.
 */
class StyleSheetChecker
{
public:
    StyleSheetChecker();
    ~StyleSheetChecker();

    /// What the theme engine installs of a composed sheet.
    struct Composed
    {
        /// The sheet with its theme references replaced, as the engine installs it.
        QString text;
        /// How the engine's text maps onto the sheet as written.
        QVector<TavTheme::Replacement> replacements;
        /// The engine's reference pattern.
        const QRegularExpression *pattern = nullptr;
    };

    /// Style names of the catalogue: other sheets may test only these with PropertyStyle_Morvela.
    void setCatalogueStyleNames(const QSet<QString> &names);
    /**
     * Where the pictures named by url() live: directories, which hold relative paths and whose
     * trees mirror the resource paths, binary resource files (.rcc, registered while the checker
     * runs) and resource lists (.qrc). Without any, images are not checked. Returns false and an
     * error text for a source that cannot be read.
     */
    bool addImageSource(const QString &source, QString *errorText);
    /**
     * A search-path prefix, as QDir::addSearchPath(): "url(prefix:x.png)" names x.png in
     * @p directory. Turns image checks on, as addImageSource() does.
     */
    bool addSearchPath(const QString &prefix, const QString &directory, QString *errorText);

    /**
     * Checks the stylesheet @p text, read from @p path. For a composed sheet, @p composed gives
     * what the engine makes of it. Qt's own warnings while it reads the sheet are appended to
     * @p qtMessages, or dropped without it.
     */
    QVector<StyleSheetFinding> check(const QString &path, const QString &text,
                                     const Composed *composed = nullptr,
                                     QStringList *qtMessages = nullptr) const;

    /// One of the checks: its name, the severity of its findings and what it finds.
    struct Description
    {
        QString name;
        StyleSheetFinding::Severity severity;
        QString summary;
    };
    static QVector<Description> checks();

    /// The style names that the selectors of @p text test with PropertyStyle_Morvela.
    static QSet<QString> styleNames(const QString &text);

private:
    std::unique_ptr<StyleSheetCheckerPrivate> const d;
};

#endif // STYLESHEETCHECKER_H
