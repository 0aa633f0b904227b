// SPDX-License-Identifier: LGPL-2.1-or-later
#include "values_p.h"

#include <QBrush>
#include <QColor>
#include <QSet>
#include <QStringList>

using namespace QCss;

namespace TavQssCheck {

ValueKind valueKind(Property property)
{
    switch (property) {
    case Color:
    case BackgroundColor:
    case QtSelectionForeground:
    case QtSelectionBackground:
    case QtAlternateBackground:
    case BorderLeftColor:
    case BorderRightColor:
    case BorderTopColor:
    case BorderBottomColor:
    case BorderColor:
    case OutlineColor:
        return ValueKind::Brushes;
    case Margin:
    case MarginBottom:
    case MarginLeft:
    case MarginRight:
    case MarginTop:
    case Padding:
    case PaddingLeft:
    case PaddingRight:
    case PaddingTop:
    case PaddingBottom:
    case BorderLeftWidth:
    case BorderRightWidth:
    case BorderTopWidth:
    case BorderBottomWidth:
    case BorderWidth:
    case BorderTopLeftRadius:
    case BorderTopRightRadius:
    case BorderBottomLeftRadius:
    case BorderBottomRightRadius:
    case BorderRadius:
    case QtSpacing:
    case Width:
    case Height:
    case MinimumWidth:
    case MinimumHeight:
    case MaximumWidth:
    case MaximumHeight:
    case Left:
    case Right:
    case Top:
    case Bottom:
    case OutlineOffset:
    case OutlineWidth:
    case OutlineRadius:
    case OutlineTopLeftRadius:
    case OutlineTopRightRadius:
    case OutlineBottomLeftRadius:
    case OutlineBottomRightRadius:
        return ValueKind::Lengths;
    case Font:
    case FontSize:
    case FontWeight:
    case FontStyle:
        return ValueKind::Font;
    case Border:
    case BorderLeft:
    case BorderRight:
    case BorderTop:
    case BorderBottom:
    case Outline:
        return ValueKind::Border;
    case BorderStyles:
    case BorderLeftStyle:
    case BorderRightStyle:
    case BorderTopStyle:
    case BorderBottomStyle:
    case OutlineStyle:
        return ValueKind::BorderStyles;
    case BackgroundImage:
    case BorderImage:
    case QtImage:
        return ValueKind::Image;
    case Background:
        return ValueKind::Background;
    default:
        return ValueKind::Other;
    }
}

bool isNone(const Value &value)
{
    return value.type == Value::KnownIdentifier && value.variant.toInt() == Value_None;
}

bool isBorderStyle(const Value &value)
{
    if (value.type != Value::KnownIdentifier)
        return false;
    switch (value.variant.toInt()) {
    case Value_None:
    case Value_Solid:
    case Value_Dotted:
    case Value_Dashed:
    case Value_DotDash:
    case Value_DotDotDash:
    case Value_Double:
    case Value_Groove:
    case Value_Ridge:
    case Value_Inset:
    case Value_Outset:
    case Value_Native:
        return true;
    default:
        return false;
    }
}

namespace {

QBrush brushOf(const Value &value)
{
    Declaration probe;
    probe.d->propertyId = Color;
    probe.d->values.append(value);
    return probe.brushValue();
}

// A length as Qt's lengthValue() reads it: the unit px, em or ex, or none.
bool splitLength(const Value &value, double *number, QString *unit)
{
    QString text = value.variant.toString();
    unit->clear();
    for (const QLatin1String known :
         {QLatin1String("px"), QLatin1String("em"), QLatin1String("ex")}) {
        if (text.endsWith(known, Qt::CaseInsensitive)) {
            *unit = known;
            text.chop(2);
            break;
        }
    }
    bool ok = false;
    *number = text.toDouble(&ok);
    if (!ok)
        *number = 0;
    return ok;
}

} // namespace

bool isBrush(const Value &value)
{
    if (isNone(value))
        return true;
    const QBrush brush = brushOf(value);
    if (brush.style() == Qt::NoBrush)
        return false;
    return brush.gradient() || brush.color().isValid();
}

// The box and geometry lengths: Qt reads a bare number or a number with px, em or ex; a
// percentage as that number of pixels, any other unit ("10pt") or word as 0.
bool isBoxLength(const Value &value)
{
    if (value.type == Value::Number)
        return true;
    if (value.type != Value::Length)
        return false;
    double number = 0;
    QString unit;
    return splitLength(value, &number, &unit) && !unit.isEmpty();
}

QString lengthReading(const Value &value)
{
    double number = 0;
    QString unit;
    splitLength(value, &number, &unit);
    return QStringLiteral("%1 px").arg(number);
}

bool isBackgroundWord(const Value &value)
{
    static const QSet<QString> words = {
        QStringLiteral("repeat"),    QStringLiteral("repeat-x"),  QStringLiteral("repeat-y"),
        QStringLiteral("no-repeat"), QStringLiteral("repeat-xy"), QStringLiteral("top"),
        QStringLiteral("bottom"),    QStringLiteral("left"),      QStringLiteral("right"),
        QStringLiteral("center"),    QStringLiteral("scroll"),    QStringLiteral("fixed"),
        QStringLiteral("padding"),   QStringLiteral("border"),    QStringLiteral("content"),
        QStringLiteral("margin"),
    };
    if (value.type != Value::Identifier && value.type != Value::KnownIdentifier)
        return false;
    return words.contains(value.toString().toLower()) || isNone(value);
}

QString readingOf(const Declaration &declaration)
{
    const ValueKind kind = valueKind(declaration.d->propertyId);
    const bool lengths = kind == ValueKind::Lengths || kind == ValueKind::Border;
    const bool colours
        = kind == ValueKind::Brushes || kind == ValueKind::Border || kind == ValueKind::Background;
    QStringList parts;
    for (const Value &value : declaration.d->values) {
        switch (value.type) {
        case Value::TermOperatorComma:
            parts.append(QStringLiteral(","));
            continue;
        case Value::TermOperatorSlash:
            parts.append(QStringLiteral("/"));
            continue;
        case Value::String:
            parts.append(QLatin1Char('"') + value.variant.toString() + QLatin1Char('"'));
            continue;
        case Value::Number:
        case Value::Length:
        case Value::Percentage:
            if (lengths && (value.type != Value::Length || isBoxLength(value))) {
                double number = 0;
                QString unit;
                splitLength(value, &number, &unit);
                parts.append(QString::number(number)
                             + (unit.isEmpty() ? QStringLiteral("px") : unit));
                continue;
            }
            break;
        default:
            break;
        }
        if (colours && !isNone(value) && isBrush(value)) {
            const QBrush brush = brushOf(value);
            if (!brush.gradient()) {
                parts.append(brush.color().name(QColor::HexArgb));
                continue;
            }
        }
        parts.append(value.toString().toLower().simplified());
    }
    return parts.join(QLatin1Char(' '));
}

} // namespace TavQssCheck
