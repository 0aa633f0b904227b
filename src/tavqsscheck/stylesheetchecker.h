// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef STYLESHEETCHECKER_H
#define STYLESHEETCHECKER_H

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

/// One finding, located as compilers locate theirs: lines and columns count from 1.
struct StyleSheetFinding
{
    enum Severity { Note, Warning, Error };

    QString path;
    int line = 1;
    int column = 1;
    Severity severity = Error;
    QString message;
    QString check;

    /// "path:line:column: error: message [check]"
    QString toString() const;
    static QString severityName(Severity severity);
};

/**
 * Checks Qt style sheets against Qt's own style-sheet parser (QCss::Parser) and its tables of
 * properties and pseudo-states: what Qt rejects or drops is an error; what it reads but cannot
 * use, or most likely misreads, is a warning.
 */
class StyleSheetChecker
{
public:
    StyleSheetChecker();

    /**
     * The theme variables that replace references in composed sheets, as the theme engine
     * resolved them. Without them composed sheets are checked as written.
     */
    void setThemeValues(const QMap<QString, QString> &values);
    /// Style names of the catalogue: other sheets may test only these with PropertyStyle_Morvela.
    void setCatalogueStyleNames(const QSet<QString> &names);
    /**
     * Where the pictures named by url() live: directories whose trees mirror the resource paths,
     * binary resource files (.rcc, registered while the checker runs) and resource lists (.qrc).
     * Without any, images are not checked. Returns false and an error text for a source that
     * cannot be read.
     */
    bool addImageSource(const QString &source, QString *errorText);

    /**
     * Checks the stylesheet @p text, read from @p path. A @p composed sheet has its theme
     * references replaced before Qt reads it, as the application-wide stylesheet has.
     */
    QVector<StyleSheetFinding> check(const QString &path, const QString &text,
                                     bool composed = false) const;

    /// The style names that the selectors of @p text test with PropertyStyle_Morvela.
    static QSet<QString> styleNames(const QString &text);
    /// The file's text as Qt reads it: UTF-8, a leading byte-order mark dropped.
    static QString decode(QByteArray bytes);

private:
    bool imageExists(const QString &path) const;

    QMap<QString, QString> m_themeValues;
    bool m_hasThemeValues = false;
    QSet<QString> m_catalogueNames;
    bool m_hasCatalogue = false;
    QStringList m_imageDirectories;
    QSet<QString> m_listedImages;
    bool m_checkImages = false;
};

#endif // STYLESHEETCHECKER_H
