// SPDX-License-Identifier: LGPL-2.1-or-later
#include "qttables_p.h"

#include <QSet>
#include <QStringList>

namespace TavQssCheck {

// Qt's table of pseudo-elements (knownPseudoElements in qstylesheetstyle.cpp), the same in Qt 5.15
// and Qt 6. Qt's parser cannot tell a sub-control from an unknown state: both are pseudos of
// unknown type.
bool isKnownSubControl(const QString &name)
{
    static const QSet<QString> names = {
        QStringLiteral("add-line"),
        QStringLiteral("add-page"),
        QStringLiteral("branch"),
        QStringLiteral("chunk"),
        QStringLiteral("close-button"),
        QStringLiteral("contexthelp-button"),
        QStringLiteral("corner"),
        QStringLiteral("down-arrow"),
        QStringLiteral("down-button"),
        QStringLiteral("drop-down"),
        QStringLiteral("first"),
        QStringLiteral("float-button"),
        QStringLiteral("groove"),
        QStringLiteral("handle"),
        QStringLiteral("icon"),
        QStringLiteral("indicator"),
        QStringLiteral("item"),
        QStringLiteral("last"),
        QStringLiteral("left-arrow"),
        QStringLiteral("left-corner"),
        QStringLiteral("maximize-button"),
        QStringLiteral("menu-arrow"),
        QStringLiteral("menu-button"),
        QStringLiteral("menu-indicator"),
        QStringLiteral("minimize-button"),
        QStringLiteral("normal-button"),
        QStringLiteral("pane"),
        QStringLiteral("right-arrow"),
        QStringLiteral("right-corner"),
        QStringLiteral("scroller"),
        QStringLiteral("section"),
        QStringLiteral("separator"),
        QStringLiteral("shade-button"),
        QStringLiteral("sub-line"),
        QStringLiteral("sub-page"),
        QStringLiteral("sys-menu"),
        QStringLiteral("tab"),
        QStringLiteral("tab-bar"),
        QStringLiteral("tear"),
        QStringLiteral("tearoff"),
        QStringLiteral("text"),
        QStringLiteral("tick-mark"),
        QStringLiteral("title"),
        QStringLiteral("unshade-button"),
        QStringLiteral("up-arrow"),
        QStringLiteral("up-button"),
    };
    return names.contains(name.toLower());
}

namespace {

// Qt's style hints (knownStyleHints in qstylesheetstyle.cpp): 89 names in Qt 5.15, and Qt 6 reads
// one more, "lineedit-clear-button-icon".
const QSet<QString> &styleHints()
{
    static const QSet<QString> names = [] {
        QSet<QString> result;
        const char *const qt5[] = {
            "activate-on-singleclick",
            "alignment",
            "arrow-keys-navigate-into-children",
            "backward-icon",
            "button-layout",
            "cd-icon",
            "combobox-list-mousetracking",
            "combobox-popup",
            "computer-icon",
            "desktop-icon",
            "dialog-apply-icon",
            "dialog-cancel-icon",
            "dialog-close-icon",
            "dialog-discard-icon",
            "dialog-help-icon",
            "dialog-no-icon",
            "dialog-ok-icon",
            "dialog-open-icon",
            "dialog-reset-icon",
            "dialog-save-icon",
            "dialog-yes-icon",
            "dialogbuttonbox-buttons-have-icons",
            "directory-closed-icon",
            "directory-icon",
            "directory-link-icon",
            "directory-open-icon",
            "dither-disable-text",
            "dockwidget-close-icon",
            "downarrow-icon",
            "dvd-icon",
            "etch-disabled-text",
            "file-icon",
            "file-link-icon",
            "filedialog-backward-icon",
            "filedialog-contentsview-icon",
            "filedialog-detailedview-icon",
            "filedialog-end-icon",
            "filedialog-infoview-icon",
            "filedialog-listview-icon",
            "filedialog-new-directory-icon",
            "filedialog-parent-directory-icon",
            "filedialog-start-icon",
            "floppy-icon",
            "forward-icon",
            "gridline-color",
            "harddisk-icon",
            "home-icon",
            "icon-size",
            "leftarrow-icon",
            "lineedit-password-character",
            "lineedit-password-mask-delay",
            "mdi-fill-space-on-maximize",
            "menu-scrollable",
            "menubar-altkey-navigation",
            "menubar-separator",
            "messagebox-critical-icon",
            "messagebox-information-icon",
            "messagebox-question-icon",
            "messagebox-text-interaction-flags",
            "messagebox-warning-icon",
            "mouse-tracking",
            "network-icon",
            "opacity",
            "paint-alternating-row-colors-for-empty-area",
            "rightarrow-icon",
            "scrollbar-contextmenu",
            "scrollbar-leftclick-absolute-position",
            "scrollbar-middleclick-absolute-position",
            "scrollbar-roll-between-buttons",
            "scrollbar-scroll-when-pointer-leaves-control",
            "scrollview-frame-around-contents",
            "show-decoration-selected",
            "spinbox-click-autorepeat-rate",
            "spincontrol-disable-on-bounds",
            "tabbar-elide-mode",
            "tabbar-prefer-no-arrows",
            "titlebar-close-icon",
            "titlebar-contexthelp-icon",
            "titlebar-maximize-icon",
            "titlebar-menu-icon",
            "titlebar-minimize-icon",
            "titlebar-normal-icon",
            "titlebar-shade-icon",
            "titlebar-show-tooltips-on-buttons",
            "titlebar-unshade-icon",
            "toolbutton-popup-delay",
            "trash-icon",
            "uparrow-icon",
            "widget-animation-duration",
        };
        for (const char *name : qt5)
            result.insert(QLatin1String(name));
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
        result.insert(QStringLiteral("lineedit-clear-button-icon"));
#endif
        return result;
    }();
    return names;
}

} // namespace

// Qt picks the type by the hint's name, in this order.
HintType styleHintType(const QString &name)
{
    if (!styleHints().contains(name))
        return HintType::None;
    if (name.endsWith(QLatin1String("alignment")))
        return HintType::Alignment;
    if (name.endsWith(QLatin1String("color")))
        return HintType::Color;
    if (name.endsWith(QLatin1String("size")))
        return HintType::Size;
    if (name.endsWith(QLatin1String("icon")))
        return HintType::Icon;
    if (name == QLatin1String("button-layout"))
        return HintType::ButtonLayout;
    return HintType::Integer;
}

} // namespace TavQssCheck
