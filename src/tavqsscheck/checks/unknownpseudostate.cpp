// SPDX-License-Identifier: LGPL-2.1-or-later
// unknown-pseudo-state: a state Qt does not know in the last part of a selector, where Qt reads
// states: first there, Qt takes it for a sub-control and the rule matches nothing; after another
// it tests nothing. A sub-control after a state is no sub-control.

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
        if (pseudo.type != PseudoClass_Unknown || !view.last)
            return;
        const bool subControl = isKnownSubControl(pseudo.name);
        QString message;
        if (view.first) {
            if (subControl || view.twoColons)
                return;
            message = QStringLiteral("Qt knows no state or sub-control '%1'; the rule matches "
                                     "nothing")
                          .arg(pseudo.name);
        } else if (subControl) {
            message = QStringLiteral("the sub-control '%1' must come first; after a state Qt "
                                     "reads it as a state it does not know, and the rule styles "
                                     "the widget itself")
                          .arg(pseudo.name);
        } else {
            message = QStringLiteral("Qt does not know the state '%1'; the rule then matches in "
                                     "every state")
                          .arg(pseudo.name);
        }
        context.report(unknownPseudoStateCheck, context.sheet().offsetOf(view.symbol), message);
    });
}

} // namespace

const Check unknownPseudoStateCheck = {
    QLatin1String("unknown-pseudo-state"),
    StyleSheetFinding::Warning,
    QLatin1String("a state Qt does not know, or a sub-control after a state"),
    run,
};

} // namespace TavQssCheck
