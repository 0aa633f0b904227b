// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef QTTABLES_P_H
#define QTTABLES_P_H

// What Qt's widget style knows beyond its parser's tables, as the Qt this tool is built with has
// it: the sub-controls it draws and the style hints it reads by name.

#include <QString>

namespace TavQssCheck {

/// Whether Qt's style-sheet style draws a sub-control of this name (any case).
bool isKnownSubControl(const QString &name);

/// How Qt reads the value of a style hint.
enum class HintType {
    None, ///< not a style hint
    Alignment, ///< left, right, top, bottom, center
    Color, ///< a colour
    Size, ///< a length (and a second one for the height)
    Icon, ///< url() with optional states
    ButtonLayout, ///< a string of button letters, or a number
    Integer, ///< one whole number
};

/**
 * The type of the style hint @p name, which Qt matches case-sensitively: a property its parser
 * does not know but its widget style reads. HintType::None for any other name.
 */
HintType styleHintType(const QString &name);

} // namespace TavQssCheck

#endif // QTTABLES_P_H
