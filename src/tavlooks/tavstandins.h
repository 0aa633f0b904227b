// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef TAVSTANDINS_H
#define TAVSTANDINS_H

#include <QByteArray>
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
 * "closeIconHover"), and the file's name on it where the box is wide enough.
 * Paths that a registered resource provides are left to it.
 */
class TavStandIns
{
public:
    TavStandIns();
    ~TavStandIns();
    TavStandIns(const TavStandIns &) = delete;
    TavStandIns &operator=(const TavStandIns &) = delete;

    /// Stands in for @p path (":name" reads as ":/name") at @p size; the first size given
    /// wins.
    /// Returns false when a registered resource provides the path.
    bool add(const QString &path, const QSize &size);
    int count() const;

    /// The picture standing in for @p path: SVG text, which Qt's image readers recognise under
    /// any file name.
    static QByteArray picture(const QString &path, const QSize &size);
    /// The size a picture has when no declaration names one.
    static QSize defaultSize() { return QSize(16, 16); }

private:
    QScopedPointer<TavStandInHandler> m_handler;
};

#endif // TAVSTANDINS_H
