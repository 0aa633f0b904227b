// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef TAVLOOKSHEET_H
#define TAVLOOKSHEET_H

#include <QtGui/private/qcssparser_p.h>

#include <QPair>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

// A stylesheet as Qt's own parser reads it, kept in file order with the selectors as written, so
// that widget trees can be built from what the selectors name.

/// One compound selector: what stands between two combinators.
struct TavSelectorPart
{
    /// A Qt class or a class of the client; empty for any widget.
    QString className;
    /// The object name tested with "#", empty for none.
    QString objectName;
    /// Properties tested for a value ("[name='value']"; an empty value where only presence is).
    QVector<QPair<QString, QString>> equals;
    /// Properties tested for a word ("[name~='word']", and ".word" as the property "class").
    QVector<QPair<QString, QString>> words;
    /// The sub-control ("::indicator"), which Qt reads from the first pseudo of the last part.
    QString subControl;
    /// The states tested, by Qt's names, "!" before a negated one.
    QStringList states;
    /// Only a direct child of the part before matches (">").
    bool directChild = false;

    /// The part as CSS text, in a fixed order: class, object name, properties, states.
    QString text() const;
};

/// One selector of a rule, with the rule's declarations.
struct TavSelector
{
    /// As written in the file, comments dropped and blanks collapsed.
    QString text;
    QVector<TavSelectorPart> parts;
    int line = 0;
    QVector<QCss::Declaration> declarations;
};

struct TavSheetRule
{
    int line = 0;
    QVector<TavSelector> selectors;
    /// The section banner the rule stands under (catalogues), or an empty string.
    QString section;
};

/// A picture named by url() in a declaration, and the size the declaration block gives it.
struct TavNamedPicture
{
    QString path;
    /// Width and height declared beside it, or for a nine-part border image its slices plus a
    /// middle; invalid where the block names no size.
    QSize size;
    /// The property that names it ("image", "border-image", "background", "qproperty-icon").
    QString property;
};

class TavLookSheet
{
public:
    /// Reads @p text (without byte-order mark), the stylesheet at @p path.
    static TavLookSheet read(const QString &path, const QString &text);
    /// Reads the file at @p path, dropping a leading byte-order mark.
    static TavLookSheet load(const QString &path);

    QString path;
    QString text;
    /// False when Qt's parser stops: Qt then ignores the whole sheet.
    bool parsed = false;
    QVector<TavSheetRule> rules;
    /// Section titles in file order, as the banners give them.
    QStringList sections;

    /// Every picture that url() names, in file order, as often as rules name it; ":name" reads
    /// as ":/name".
    QVector<TavNamedPicture> pictures() const;
};

/// One declaration as written in a sheet.
struct TavWrittenDeclaration
{
    int line = 0;
    /// "property: value", comments dropped and blanks collapsed.
    QString text;
};

/// The declarations of the rule whose selectors begin on @p line of @p text, as written.
QVector<TavWrittenDeclaration> tavDeclarationsAt(const QString &text, int line);

/// A resource path as the resource system resolves it: ":Images/a.svg" is ":/Images/a.svg".
QString tavResourcePath(const QString &url);

/// The pictures that the declarations name.
QVector<TavNamedPicture> tavPicturesOf(const QVector<QCss::Declaration> &declarations);

#endif // TAVLOOKSHEET_H
