// SPDX-License-Identifier: LGPL-2.1-or-later
// invalid-value: a value Qt reads but cannot use for its property or style hint: a colour that
// is no colour, a font size without px or pt, a length in a unit Qt reads otherwise, an icon hint
// without url(), a whole-number hint with a fraction.

#include "checkcontext_p.h"
#include "checks_p.h"
#include "qttables_p.h"
#include "values_p.h"

#include <QFont>

using namespace QCss;

namespace TavQssCheck {

namespace {

// Qt reads an icon or pixel size from one or two whole numbers of pixels ("16px"); Qt 6 also
// from a first value in em or ex.
bool isHintSize(const QVector<Value> &values)
{
    if (values.isEmpty())
        return false;
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    const QString first = values.constFirst().variant.toString();
    if (first.endsWith(QLatin1String("em"), Qt::CaseInsensitive)
        || first.endsWith(QLatin1String("ex"), Qt::CaseInsensitive)) {
        bool ok = false;
        return first.chopped(2).toDouble(&ok) > 0 && ok;
    }
#endif
    for (int i = 0; i < values.size() && i < 2; ++i) {
        const Value &value = values.at(i);
        QString text = value.variant.toString();
        if (value.type != Value::Length || !text.endsWith(QLatin1String("px"), Qt::CaseInsensitive))
            return false;
        text.chop(2);
        bool ok = false;
        text.toInt(&ok);
        if (!ok)
            return false;
    }
    return true;
}

bool isAlignment(const QVector<Value> &values)
{
    if (values.isEmpty() || values.size() > 2)
        return false;
    for (const Value &value : values) {
        if (value.type != Value::KnownIdentifier)
            return false;
        switch (value.variant.toInt()) {
        case Value_Left:
        case Value_Right:
        case Value_Top:
        case Value_Bottom:
        case Value_Center:
            break;
        default:
            return false;
        }
    }
    return true;
}

bool isWholeNumber(const QVector<Value> &values)
{
    if (values.size() != 1)
        return false;
    bool ok = false;
    values.constFirst().variant.toString().toInt(&ok);
    return ok;
}

class ValueCheck
{
public:
    ValueCheck(Context &context, const DeclarationView &declaration)
        : m_context(context)
        , m_declaration(declaration)
        , m_values(declaration.declaration.d->values)
    {
    }

    void run();

private:
    void invalid(const QString &why)
    {
        m_context.report(
            invalidValueCheck, m_context.sheet().offsetOf(m_declaration.valueFirst),
            QStringLiteral("'%1': %2").arg(m_context.writtenDeclaration(m_declaration), why));
    }
    QString term(int index) const { return m_context.writtenValue(m_declaration, index); }
    void styleHint(HintType type);

    Context &m_context;
    const DeclarationView &m_declaration;
    const QVector<Value> &m_values;
};

void ValueCheck::styleHint(HintType type)
{
    const Declaration &declaration = m_declaration.declaration;
    switch (type) {
    case HintType::Alignment:
        if (!isAlignment(m_values))
            invalid(QStringLiteral("Qt reads an alignment from left, right, top, bottom and "
                                   "center only"));
        break;
    case HintType::Color:
        if (!declaration.colorValue().isValid())
            invalid(QStringLiteral("'%1' is not a colour Qt can read")
                        .arg(m_context.writtenValue(m_declaration)));
        break;
    case HintType::Size:
        if (!isHintSize(m_values)) {
            const QSize size = declaration.sizeValue();
            invalid(QStringLiteral("Qt reads this size in whole pixels ('16px'), and '%1' as %2 by "
                                   "%3 px")
                        .arg(m_context.writtenValue(m_declaration))
                        .arg(size.width())
                        .arg(size.height()));
        }
        break;
    case HintType::Icon:
        if (m_values.isEmpty() || m_values.constFirst().type != Value::Uri)
            invalid(QStringLiteral("Qt reads this icon only from url(...); with '%1' the style's "
                                   "own icon stays")
                        .arg(term(0)));
        break;
    case HintType::ButtonLayout:
        if (!m_values.isEmpty() && m_values.constFirst().type == Value::String)
            break;
        Q_FALLTHROUGH();
    case HintType::Integer:
        if (!isWholeNumber(m_values))
            invalid(QStringLiteral("Qt reads this style hint as one whole number and cannot read "
                                   "'%1'; the hint takes an undefined value")
                        .arg(m_context.writtenValue(m_declaration)));
        break;
    case HintType::None:
        break;
    }
}

void ValueCheck::run()
{
    const Declaration &declaration = m_declaration.declaration;
    if (declaration.d->propertyId == UnknownProperty) {
        styleHint(styleHintType(declaration.d->property));
        return;
    }
    switch (valueKind(declaration.d->propertyId)) {
    case ValueKind::Brushes:
        for (int i = 0; i < m_values.size(); ++i) {
            if (!isBrush(m_values.at(i)))
                return invalid(QStringLiteral("'%1' is not a colour Qt can read").arg(term(i)));
        }
        break;
    case ValueKind::Lengths:
        for (int i = 0; i < m_values.size(); ++i) {
            const Value &value = m_values.at(i);
            if (isBoxLength(value) || isNone(value))
                continue;
            if (value.type == Value::Percentage)
                return invalid(QStringLiteral("Qt reads '%1' as %2, not as a share")
                                   .arg(term(i), lengthReading(value)));
            return invalid(
                QStringLiteral("Qt reads '%1' as 0 px here; write px, em or ex").arg(term(i)));
        }
        break;
    case ValueKind::Font: {
        QFont font;
        int adjustment = -255;
        ValueExtractor(QVector<Declaration> {declaration}).extractFont(&font, &adjustment);
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
        const auto setFields = font.resolveMask();
#else
        const auto setFields = font.resolve();
#endif
        if (setFields == 0 && adjustment == -255) {
            return invalid(declaration.d->propertyId == FontSize
                               ? QStringLiteral("Qt reads font sizes only in px or pt")
                               : QStringLiteral("Qt cannot read this font value"));
        }
        break;
    }
    case ValueKind::Border:
        for (int i = 0; i < m_values.size(); ++i) {
            const Value &value = m_values.at(i);
            if (!isBoxLength(value) && !isBorderStyle(value) && !isBrush(value))
                return invalid(QStringLiteral("'%1' is neither a width in px, a border style nor "
                                              "a colour")
                                   .arg(term(i)));
        }
        break;
    case ValueKind::BorderStyles:
        for (int i = 0; i < m_values.size(); ++i) {
            if (!isBorderStyle(m_values.at(i)))
                return invalid(QStringLiteral("'%1' is not a border style").arg(term(i)));
        }
        break;
    case ValueKind::Image:
        if (std::none_of(m_values.cbegin(), m_values.cend(), [](const Value &value) {
                return value.type == Value::Uri || isNone(value);
            }))
            return invalid(QStringLiteral("an image is written url(path)"));
        break;
    case ValueKind::Background:
        for (int i = 0; i < m_values.size(); ++i) {
            const Value &value = m_values.at(i);
            if (value.type != Value::Uri && !isBackgroundWord(value) && !isBrush(value)
                && !isBoxLength(value))
                return invalid(QStringLiteral("Qt cannot read '%1' in a background").arg(term(i)));
        }
        break;
    case ValueKind::Other:
        break;
    }
}

void run(Context &context)
{
    context.forEachDeclaration([&context](const DeclarationView &declaration) {
        if (declaration.valueFirst >= 0)
            ValueCheck(context, declaration).run();
    });
}

} // namespace

const Check invalidValueCheck = {
    QLatin1String("invalid-value"),
    StyleSheetFinding::Warning,
    QLatin1String("a value Qt reads but cannot use for its property or style hint"),
    run,
};

} // namespace TavQssCheck
