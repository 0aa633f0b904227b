// SPDX-License-Identifier: LGPL-2.1-or-later
// unknown-style-name: a PropertyStyle_Morvela value that the style catalogue does not define.

#include "checkcontext_p.h"
#include "checks_p.h"

using namespace QCss;

namespace TavQssCheck {

namespace {

void run(Context &context)
{
    if (!context.options().hasCatalogue || context.composed())
        return;
    const QVector<Symbol> &symbols = context.symbols();
    for (const RuleView &rule : context.rules()) {
        for (const Selector &selector : rule.item->rule.selectors) {
            for (const BasicSelector &basic : selector.basicSelectors) {
                for (const AttributeSelector &attribute : basic.attributeSelectors) {
                    if (attribute.name != QLatin1String("PropertyStyle_Morvela")
                        || context.options().catalogue.contains(attribute.value))
                        continue;
                    int at = rule.item->first;
                    for (int i = rule.item->first; i < rule.item->openBrace; ++i) {
                        if (symbols.at(i).lexem().contains(attribute.value)) {
                            at = i;
                            break;
                        }
                    }
                    context.report(unknownStyleNameCheck, context.sheet().offsetOf(at),
                                   QStringLiteral("the style catalogue defines no style named '%1'")
                                       .arg(attribute.value));
                }
            }
        }
    }
}

} // namespace

const Check unknownStyleNameCheck = {
    QLatin1String("unknown-style-name"),
    StyleSheetFinding::Warning,
    QLatin1String("a PropertyStyle_Morvela value that the style catalogue does not define"),
    run,
};

} // namespace TavQssCheck
