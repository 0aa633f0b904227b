// SPDX-License-Identifier: LGPL-2.1-or-later
#include "checks_p.h"

namespace TavQssCheck {

const QVector<const Check *> &allChecks()
{
    static const QVector<const Check *> checks = {
        &syntaxCheck,
        &unreadableCharacterCheck,
        &unclosedCommentCheck,
        &nestedCommentCheck,
        &droppedDeclarationCheck,
        &droppedRuleCheck,
        &unresolvedReferenceCheck,
        &unknownPropertyCheck,
        &unknownPseudoStateCheck,
        &unknownSubControlCheck,
        &ignoredPseudoCheck,
        &invalidValueCheck,
        &missingImageCheck,
        &duplicatePropertyCheck,
        &conflictingDuplicateCheck,
        &unknownStyleNameCheck,
        &templateCheck,
        &selfCheck,
    };
    return checks;
}

} // namespace TavQssCheck
