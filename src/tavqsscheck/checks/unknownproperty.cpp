// SPDX-License-Identifier: LGPL-2.1-or-later
// unknown-property: a property neither Qt's parser nor its widget style knows. Style hints, which
// the style reads by name, and "qproperty-" names, the widget's own, are known.

#include "checkcontext_p.h"
#include "checks_p.h"
#include "qttables_p.h"

using namespace QCss;

namespace TavQssCheck {

namespace {

void run(Context &context)
{
    context.forEachDeclaration([&context](const DeclarationView &declaration) {
        const QString &property = declaration.declaration.d->property;
        if (declaration.declaration.d->propertyId != UnknownProperty
            || property.startsWith(QLatin1String("qproperty-"), Qt::CaseInsensitive)
            || styleHintType(property) != HintType::None)
            return;
        const int at = context.sheet().offsetOf(declaration.first);
        if (styleHintType(property.toLower()) != HintType::None) {
            context.report(unknownPropertyCheck, at,
                           QStringLiteral("Qt reads the style hint '%1' only in lower case; '%2' "
                                          "has no effect")
                               .arg(property.toLower(), property));
            return;
        }
        context.report(unknownPropertyCheck, at,
                       QStringLiteral("Qt does not know the property '%1'; the declaration has no "
                                      "effect")
                           .arg(property));
    });
}

} // namespace

const Check unknownPropertyCheck = {
    QLatin1String("unknown-property"),
    StyleSheetFinding::Warning,
    QLatin1String("a property Qt does not know, neither a style hint nor a qproperty- name"),
    run,
};

} // namespace TavQssCheck
