// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef TAVLOOKTREE_P_H
#define TAVLOOKTREE_P_H

#include "tavlook.h"

#include <QColor>
#include <QImage>
#include <QMap>
#include <QSet>
#include <QSize>
#include <QString>
#include <QVector>

class QWidget;

/// One widget of a look's tree: what the parts of its selectors that lead to it say.
struct TavLookNode
{
    int parent = -1;
    QVector<int> children;
    /// Class, object name and switches; no states, no sub-control.
    TavSelectorPart identity;
    /// "vertical", "horizontal" or empty: a scroll bar's or slider's orientation.
    QString orientation;
    /// The Qt class the widget is made of; the client's class name, if any, is identity's.
    QString type;
    bool client = false;
    /// The sub-controls its rules style, and what its content must show ("checkable",
    /// "selected-item", "disabled-item", "editable", "read-only", "default", "flat",
    /// "alternate", "indeterminate", "scroll-buttons", "calendar-popup", "menu", "styled-items").
    QSet<QString> subControls;
    QSet<QString> content;
    /// A part of its parent that Qt makes ("view", "line-edit", "vertical-bar",
    /// "horizontal-bar", "tab-bar", "scroll-buttons", "calendar", "internal"), or empty.
    QString attach;
    /// The combo box or date edit whose pop-up shows it, or -1.
    int popupOwner = -1;
    /// Its own rules (no sub-control) draw a picture and set no text colour or font.
    bool pictureOnly = false;
    QSize pictureSize;
    QString label;
    /// The style switches that carry the look's style name.
    QStringList styleSwitches;
    /// The text colour and ground its own rules give it in the normal state; invalid for none.
    QColor textColour;
    QColor groundColour;
};

/// A look planned: its tree, and for each picture which states go to which widgets.
class TavLookTree
{
public:
    explicit TavLookTree(const TavLook &look);

    QVector<TavLookImage> images() const;
    QStringList notes() const { return m_notes; }
    const QVector<TavLookNode> &nodes() const { return m_nodes; }

    /// The tree in the states of picture @p image, with @p screenSheet on its top widget.
    QImage render(int image, const QString &screenSheet) const;

private:
    struct Picture
    {
        TavLookImage image;
        /// Node, and the states it takes.
        QMap<int, QSet<QString>> states;
    };

    int nodeFor(int parent, const TavSelectorPart &part);
    void resolveTypes();
    void nestInContainers();
    void chooseGround();
    bool statesOf(int node, const TavSelectorPart &part, QSet<QString> *states, QString *reason);
    QWidget *build(int node, QWidget *parent, QMap<int, QVector<QWidget *>> *widgets) const;

    TavLook m_look;
    QString m_styleName;
    QVector<TavLookNode> m_nodes;
    QVector<Picture> m_pictures;
    QStringList m_notes;
    bool m_darkGround = false;
};

/// Whether @p name is a class of Qt's that a look can make (or an abstract one it stands in
/// for), rather than one of the client's.
bool tavIsQtClass(const QString &name);

/// A look's top widget: the client's screen on a neutral ground, laying out in rows what it
/// holds.
QWidget *tavNewLookHost();
/// Shows @p host (off screen without a display) with the keyboard focus nowhere.
void tavShowLookHost(QWidget *host);
/// Draws @p host, and the pop-ups @p popups where they stand beside it, at a device pixel ratio
/// of 1.
QImage tavDrawLookHost(QWidget *host, const QVector<QWidget *> &popups = {});

#endif // TAVLOOKTREE_P_H
