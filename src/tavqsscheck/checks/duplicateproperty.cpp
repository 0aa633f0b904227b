// SPDX-License-Identifier: LGPL-2.1-or-later
// duplicate-property: a property set twice in one rule. Qt uses the last declaration, so the
// earlier one has no effect.

#include "checkcontext_p.h"
#include "checks_p.h"

#include <QHash>

using namespace QCss;

namespace TavQssCheck {

namespace {

// Qt finds the properties it knows in any case; the others, style hints and qproperty- names,
// by their exact names.
QString key(const Declaration &declaration)
{
    return declaration.d->propertyId == UnknownProperty ? declaration.d->property
                                                        : declaration.d->property.toLower();
}

void run(Context &context)
{
    for (const RuleView &rule : context.rules()) {
        if (rule.programData)
            continue;
        QHash<QString, const DeclarationView *> last;
        for (const DeclarationView &declaration : rule.declarations) {
            if (declaration.kept)
                last.insert(key(declaration.declaration), &declaration);
        }
        for (const DeclarationView &declaration : rule.declarations) {
            if (!declaration.kept)
                continue;
            const DeclarationView *later = last.value(key(declaration.declaration));
            if (later == &declaration || declaration.declaration.d->important
                || later->declaration.d->important)
                continue;
            const QString value = context.writtenValue(declaration);
            const QString laterValue = context.writtenValue(*later);
            const QString &property = declaration.declaration.d->property;
            context.report(duplicatePropertyCheck, context.sheet().offsetOf(declaration.first),
                           value == laterValue
                               ? QStringLiteral("'%1' is set to '%2' again later in this rule; "
                                                "this declaration is redundant")
                                     .arg(property, value)
                               : QStringLiteral("'%1' is set again later in this rule, to '%2'; "
                                                "Qt uses the last, so '%3' here has no effect")
                                     .arg(property, laterValue, value));
        }
    }
}

} // namespace

const Check duplicatePropertyCheck = {
    QLatin1String("duplicate-property"),
    StyleSheetFinding::Warning,
    QLatin1String("a property set twice in one rule, whose first declaration has no effect"),
    run,
};

} // namespace TavQssCheck
