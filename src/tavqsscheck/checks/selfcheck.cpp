// SPDX-License-Identifier: LGPL-2.1-or-later
// checker: the checker's own reading must agree with Qt's parse of the whole sheet, or its
// findings mean nothing. A finding here is a fault of the checker, never of the sheet.

#include "checkcontext_p.h"
#include "checks_p.h"

using namespace QCss;

namespace TavQssCheck {

namespace {

void run(Context &context)
{
    const TavSheetModel::Sheet &sheet = context.sheet();
    StyleSheet whole;
    Parser parser(sheet.text());
    bool accepted = false;
    {
        const QuietQt quiet;
        accepted = parser.parse(&whole);
    }
    if (accepted != sheet.accepted()) {
        context.report(selfCheck, 0,
                       QStringLiteral("the checker and Qt's parser disagree on whether the sheet "
                                      "parses"));
        return;
    }
    for (const RuleView &rule : context.rules()) {
        const int kept = int(std::count_if(rule.declarations.cbegin(), rule.declarations.cend(),
                                           [](const DeclarationView &d) { return d.kept; }));
        if (kept != rule.item->rule.declarations.size()) {
            context.report(selfCheck, sheet.offsetOf(rule.item->first),
                           QStringLiteral("the checker finds %1 of the %2 declarations Qt keeps "
                                          "in this rule")
                               .arg(kept)
                               .arg(rule.item->rule.declarations.size()));
        }
    }
    if (!accepted)
        return;
    int declarations = 0;
    for (const StyleRule &rule : TavSheetModel::rulesInOrder(whole))
        declarations += rule.declarations.size();
    int walked = 0;
    for (const RuleView &rule : context.rules())
        walked += rule.item->rule.declarations.size();
    if (declarations != walked) {
        context.report(selfCheck, 0,
                       QStringLiteral("the checker counts %1 declarations, Qt's parser %2")
                           .arg(walked)
                           .arg(declarations));
    }
}

} // namespace

const Check selfCheck = {
    QLatin1String("checker"),
    StyleSheetFinding::Error,
    QLatin1String("a disagreement between the checker and Qt's parser: a fault of the checker"),
    run,
};

} // namespace TavQssCheck
