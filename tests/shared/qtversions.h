// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef QTVERSIONS_H
#define QTVERSIONS_H

// What the tests ask of Qt where Qt 5 and Qt 6 spell it differently. Where the two behave
// differently, the test says so itself.

#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QMouseEvent>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <QtGlobal>

/// One of Qt's configured paths (QLibraryInfo::location() in Qt 5, path() in Qt 6).
inline QString qtLibraryPath(decltype(QLibraryInfo::PluginsPath) which)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return QLibraryInfo::path(which);
#else
    return QLibraryInfo::location(which);
#endif
}

/**
 * The QFont weight that the style-sheet engine gives a numeric CSS font-weight: Qt 5 keeps its
 * own scale, an eighth of the CSS number rounded (at most 99: CSS 500 is 63, 600 is 75); Qt 6's
 * QFont uses the CSS scale and takes the number as it is.
 */
inline int fontWeightOfCss(int cssWeight)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return cssWeight;
#else
    return qMin(qRound(cssWeight / 8.0), 99);
#endif
}

/// Sends @p widget a hover event at @p pos, coming from @p oldPos.
inline void sendHoverEvent(QWidget *widget, QEvent::Type type, const QPoint &pos,
                           const QPoint &oldPos)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    // The global position as Qt 5's event gave it: the local one.
    QHoverEvent event(type, pos, pos, oldPos);
#else
    QHoverEvent event(type, pos, oldPos);
#endif
    QCoreApplication::sendEvent(widget, &event);
}

#endif // QTVERSIONS_H
