// SPDX-License-Identifier: LGPL-2.1-or-later
// unknown-sub-control: "::name" that Qt's widget style draws no sub-control for; the rule
// matches nothing.

#include "checkcontext_p.h"
#include "checks_p.h"
#include "qttables_p.h"

using namespace QCss;

namespace TavQssCheck {

namespace {

void run(Context &context)
{
    forEachPseudo(context, [&context](const PseudoView &view) {
        const Pseudo &pseudo = *view.pseudo;
        if (pseudo.type != PseudoClass_Unknown || !view.last || !view.first || !view.twoColons
            || isKnownSubControl(pseudo.name))
            return;
        context.report(unknownSubControlCheck, context.sheet().offsetOf(view.symbol),
                       QStringLiteral("Qt knows no sub-control '%1'; the rule matches nothing")
                           .arg(pseudo.name));
    });
}

} // namespace

const Check unknownSubControlCheck = {
    QLatin1String("unknown-sub-control"),
    StyleSheetFinding::Warning,
    QLatin1String("a sub-control Qt's widget style does not draw"),
    run,
};

} // namespace TavQssCheck
