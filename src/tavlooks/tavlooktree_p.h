// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef TAVLOOKTREE_P_H
#define TAVLOOKTREE_P_H

#include "tavlook.h"

#include <QColor>
#include <QHash>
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
    /// Its own rules (no sub-control) draw a picture, an image or a ground picture in its middle:
    /// it shows no text.
    bool pictureOnly = false;
    bool centredGround = false;
    QSize pictureSize;
    QString label;
    /// The style switches that carry the look's style name.
    QStringList styleSwitches;
    /// The text colour and ground its own rules give it in the normal state; invalid for none.
    QColor textColour;
    QColor groundColour;
    /// Its normal-state rules draw a border or a ground: a box that its text should not touch.
    bool boxed = false;
    /// The largest radius its rules give each corner: top-left, top-right, bottom-right,
    /// bottom-left (empty for none).
    QVector<int> radii;
};

/// A look planned: its tree, and for each picture which states go to which widgets.
class TavLookTree
{
public:
    explicit TavLookTree(const TavLook &look);

    QVector<TavLookImage> images() const;
    QStringList notes() const { return m_notes; }
    const QVector<TavLookNode> &nodes() const { return m_nodes; }

    /// The widget that selector @p selector of the look styles, or -1 where no picture draws it.
    int styledNode(int selector) const;
    /// Whether selector @p selector matches in picture @p image: the widgets it names are in the
    /// states it tests there.
    bool matchesIn(int selector, int image) const;

    /// The tree in the states of picture @p image, with @p screenSheet on its top widget; what is
    /// cut or overlaps in it to @p faults (tavLayoutFaults()).
    QImage render(int image, const QString &screenSheet, QStringList *faults = nullptr) const;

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
    /// For each selector: the states it tests of each widget, and the widget it styles.
    QVector<QMap<int, QSet<QString>>> m_selectorStates;
    QVector<int> m_styledNodes;
    QStringList m_notes;
    bool m_darkGround = false;
};

/// The style option @p widget draws with, from its initStyleOption() (protected in Qt 5).
template<class Widget, class Option> Option tavStyleOption(const Widget *widget)
{
    struct Access : Widget
    {
        using Widget::initStyleOption;
    };
    Option option;
    (widget->*(&Access::initStyleOption))(&option);
    return option;
}

/// The name a plain widget of a look's tree paints where it has no content of its own.
class TavLookCaption
{
public:
    QString caption() const { return m_caption; }
    bool centred() const { return m_centred; }
    void setCaption(const QString &caption, bool centred)
    {
        m_caption = caption;
        m_centred = centred;
    }

protected:
    ~TavLookCaption() = default;

private:
    QString m_caption;
    bool m_centred = false;
};

/// The caption of a widget of a look's tree, or null for a widget that Qt made.
TavLookCaption *tavLookCaption(QWidget *widget);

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

/// The widgets that a look's tree made for a picture, not the parts Qt makes inside them.
struct TavLookSample
{
    /// Each by its name in the look.
    QHash<QWidget *, QString> names;
    /// Those whose rules draw a box (a border or a ground) that their text should not touch, with
    /// the largest radius of its corners.
    QHash<QWidget *, int> boxed;
    /// Those whose own rules draw a picture (image), in their middle, with its size.
    QHash<QWidget *, QSize> pictures;
};

/// Makes room in the sample under @p host for every text that its widget cuts or that touches
/// its button's box, where the sheet lets the widget of @p sample that holds it grow, and elides
/// the text where it does not; makes a tab bar that scrolls as wide as its tabs with text and its
/// scroll buttons.
void tavFitTexts(QWidget *host, const TavLookSample &sample);

/// Moves each of @p popups that would stand over a widget of @p sample or over another pop-up
/// beside the sample, level with where it opened.
void tavPlacePopups(QWidget *host, const QVector<QWidget *> &popups, const TavLookSample &sample);

/// What a designer would take for a fault of a drawn look rather than of its sheet: text that its
/// widget cuts (labels, buttons, inputs, combo boxes, tabs, group titles, captions), that
/// touches its button's box or that stands over the picture its rules draw, a widget of @p sample
/// cut by its parent or over a sibling, a pop-up over another or over a widget other than its own.
QStringList tavLayoutFaults(QWidget *host, const QVector<QWidget *> &popups,
                            const TavLookSample &sample);

#endif // TAVLOOKTREE_P_H
