// SPDX-License-Identifier: LGPL-2.1-or-later
// ignored-pseudo: a state or sub-control before the last part of a selector. Qt tests states and
// takes sub-controls from the last part only; before it, it ignores them, so the rule matches
// whatever state the ancestor is in ("QFrame:disabled QLabel" styles every label in a frame).

#include "checkcontext_p.h"
#include "checks_p.h"

using namespace QCss;

namespace TavQssCheck {

namespace {

void run(Context &context)
{
    forEachPseudo(context, [&context](const PseudoView &view) {
        if (view.last)
            return;
        const Pseudo &pseudo = *view.pseudo;
        const QString written = (view.twoColons ? QStringLiteral("::") : QStringLiteral(":"))
            + (pseudo.negated ? QStringLiteral("!") : QString())
            + (pseudo.name.isEmpty() ? pseudo.function : pseudo.name);
        context.report(ignoredPseudoCheck, context.sheet().offsetOf(view.symbol),
                       QStringLiteral("Qt ignores '%1' before the last part of a selector: it "
                                      "reads states and sub-controls of the last part only")
                           .arg(written));
    });
}

} // namespace

const Check ignoredPseudoCheck = {
    QLatin1String("ignored-pseudo"),
    StyleSheetFinding::Warning,
    QLatin1String("a state or sub-control before the last part of a selector, which Qt ignores"),
    run,
};

} // namespace TavQssCheck
