// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef TAVLOOK_H
#define TAVLOOK_H

#include "tavlooksheet.h"

#include <QImage>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

// The looks of the carried stylesheets as Qt draws them: each look is a small widget tree built
// from what a group of selectors names (classes, object names, style switches, states and
// sub-controls), drawn once per state that its rules style.

namespace TavTheme {
struct ComposedSheet;
}

/// One picture of a look: the tree in one state.
struct TavLookImage
{
    /// "normal", or the states joined by " + " ("checked + hover", "open").
    QString state;
    /// The selectors this picture shows, as written.
    QStringList selectors;

    /// The state as a file name: "normal", "checked-hover".
    QString fileName() const;
};

struct TavLook
{
    enum Kind {
        /// One style name of a catalogue, on a widget of its type.
        StyleName,
        /// Rules of an application-wide sheet for one class or object name.
        Rules,
        /// A per-screen or sibling sheet on a sample of its screen.
        Screen,
        /// Stock Qt widgets without any stylesheet and under the application-wide one.
        Stock,
    };

    Kind kind = Screen;
    /// Unique, stable and usable as a file name: "catalogue-QPushButton_NormalGreenBg".
    QString id;
    /// Where the index shows it: "Style catalogue", "Per-screen stylesheets", ...
    QString group;
    /// A catalogue's section, or a screen's directory.
    QString section;
    /// The style name, the class or object name, or the file name.
    QString title;
    /// The sheet the rules come from (a ":/" path).
    QString file;
    /// The text of the sheet the rules were read from, theme references replaced in a composed
    /// sheet: line numbers as in the file.
    QString text;
    /// The text set on the sample's top widget, as the client sets a screen's file; empty for
    /// the rules of the application-wide stylesheet.
    QString screenSheet;
    /// The selectors the look is built from, in file order.
    QVector<TavSelector> selectors;
    /// Object names and the classes the file's other selectors give them.
    QMap<QString, QString> objectClasses;
    QVector<TavLookImage> images;
    /// What the pictures show, where the title does not say it.
    QString description;
    /// What the pictures leave out, and why.
    QStringList notes;
};

namespace TavLooks {

/// Every look of the stylesheets that the loaded library carries, and of the stock widgets, in
/// the index's order. Reads the sheets through their ":/" paths, the composed ones as the theme
/// engine composes them for the installed stylesheet.
QVector<TavLook> all();
/// The same with the composed sheets @p composed, one by one, references replaced.
QVector<TavLook> all(const QVector<TavTheme::ComposedSheet> &composed);

/// Every picture that a carried stylesheet names, with the size a declaration gives it.
QVector<TavNamedPicture> pictures();

/// The stand-in of a picture: its path (":/..."), its size, and its key, a number that a box too
/// small for the file's name shows instead.
struct TavStandInPicture
{
    QString path;
    QSize size;
    int key = 0;
};

/// Every picture as pictures() gives it, with keys: no two pictures that one of @p looks names
/// have the same key.
QVector<TavStandInPicture> standInPictures(const QVector<TavLook> &looks);

/// The look of a screen's sheet @p text read from @p path, as the gallery makes one for each
/// per-screen file.
TavLook screenLook(const QString &path, const QString &text);

/// Draws picture @p image of @p look at a device pixel ratio of 1. Needs the application-wide
/// stylesheet installed and the pictures standing in (TavStandIns). Names in @p faults what the
/// picture cuts off or draws over something else (text cut by its widget, widgets over each other
/// or cut by their parent, pop-ups over each other); the stock widgets show their quirks as they
/// are and report none.
QImage render(const TavLook &look, int image, QStringList *faults = nullptr);

/// The rules of picture @p image of @p look that change none of its pixels (@p drawn, as render()
/// draws it): each selector is taken out of the sheet in turn and the picture drawn again. Maps
/// each such selector to the reason, found by drawing it again with its values changed and with
/// a conspicuous ground added, and by the other rules that style the same widget (of the look, and
/// of the application-wide sheets among @p looks).
QMap<QString, QString> idleRules(const TavLook &look, int image, const QImage &drawn,
                                 const QVector<TavLook> &looks = {});

/// @p text without the selector @p selector (its rule goes when it was the rule's only one).
QString withoutSelector(const QString &text, const TavSelector &selector);

/// What a screen sets to bring back the stock looks that the application-wide stylesheet
/// changes: the third picture of the stock widgets.
QString restoringSheet();

/// Before the QApplication exists: draw off screen unless a platform is named, at a device
/// pixel ratio of 1 whatever the environment asks for.
void prepareProcess();

/// Once the QApplication exists: Qt's Fusion style and its palette, the library's three fonts
/// (registered from their ":/font/" paths) as the application font, a text cursor that does
/// not blink. Returns the font families registered, empty when none could be.
QStringList prepareApplication();

/// The four composed sheets, in the order the theme joins them.
const QStringList &composedSheets();
/// The three sheets beside the composed ones that no screen of their own reads.
const QStringList &siblingSheets();
/// The per-screen sheets, sorted by path.
QStringList screenSheets();

} // namespace TavLooks

#endif // TAVLOOK_H
