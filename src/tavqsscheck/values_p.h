// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef VALUES_P_H
#define VALUES_P_H

// How Qt's style-sheet engine reads the values of its properties, as far as the checks need to
// know it.

#include <QtGui/private/qcssparser_p.h>

#include <QString>

namespace TavQssCheck {

/// The kind of value a known property takes.
enum class ValueKind { Other, Brushes, Lengths, Font, Border, BorderStyles, Image, Background };
ValueKind valueKind(QCss::Property property);

bool isNone(const QCss::Value &value);
bool isBorderStyle(const QCss::Value &value);
/// A brush as Qt reads it for a colour property: a colour, a gradient, palette(), or none.
bool isBrush(const QCss::Value &value);
/// A length Qt reads as written: a number, or a number with px, em or ex.
bool isBoxLength(const QCss::Value &value);
/// What Qt makes of a length it does not read as written ("50%" is 50 px, "10pt" 0 px).
QString lengthReading(const QCss::Value &value);
bool isBackgroundWord(const QCss::Value &value);

/// The value of @p declaration as Qt reads it, for comparing two declarations: "0" and "0px"
/// agree for a length, "red" and "#ff0000" for a colour.
QString readingOf(const QCss::Declaration &declaration);

} // namespace TavQssCheck

#endif // VALUES_P_H
