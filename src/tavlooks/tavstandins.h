// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef TAVSTANDINS_H
#define TAVSTANDINS_H

#include <QByteArray>
#include <QColor>
#include <QMap>
#include <QScopedPointer>
#include <QSize>
#include <QString>

class TavStandInHandler;

/**
 * Neutral pictures for the paths that stylesheets name and other modules of the client register:
 * while an object of this class lives, opening such a path through Qt's file system (QFile,
 * QImage, QIcon, the style-sheet engine) reads a grey box of the given size with a cross in it,
 * darker for a hover picture, darker still for a pressed one, pale for a disabled one, with a mark
 * in the middle for a checked or selected one, as the words of its file name say ("close_hover2",
 * "closeIconHover"), and the file's name on it where the box is wide enough; a smaller box shows
 * a key number instead, and one too small for that a colour of its key's, which the legend of a
 * look's picture explains.
 * Paths that a registered resource provides are left to it.
 */
class TavStandIns
{
public:
    TavStandIns();
    ~TavStandIns();
    TavStandIns(const TavStandIns &) = delete;
    TavStandIns &operator=(const TavStandIns &) = delete;

    /// Stands in for @p path (":name" reads as ":/name") at @p size, showing @p key (1, 2, ...)
    /// where the box is too small for the file's name; the first size given wins.
    /// Returns false when a registered resource provides the path.
    bool add(const QString &path, const QSize &size, int key = 0);
    int count() const;

    /// The picture standing in for @p path: SVG text, which Qt's image readers recognise under
    /// any file name.
    static QByteArray picture(const QString &path, const QSize &size, int key = 0);
    /// The size a picture has when no declaration names one.
    static QSize defaultSize() { return QSize(16, 16); }
    /// The file's name as a box of @p size shows it, elided; empty where it is too small.
    static QString nameOnBox(const QString &path, const QSize &size);
    /// Whether a box of @p size has room for @p key.
    static bool keyFits(int key, const QSize &size);
    /// A picture unlike every stand-in (a magenta square), for a rule's image changed to see
    /// whether it shows.
    static QString probePath();
    /// The key of the stand-in for @p path, which it shows in place of its name, or 0 (none, or
    /// the stand-ins are not in place).
    static int keyOf(const QString &path);
    /// The colour of a stand-in too small for its key too (its normal state's), or an invalid one.
    static QColor tintOf(const QString &path);

private:
    static QSize boxSize(const QSize &size);
    static QColor tint(int key, const QColor &grey);
    static QSize keySize(int key);

    QScopedPointer<TavStandInHandler> m_handler;
};

#endif // TAVSTANDINS_H
