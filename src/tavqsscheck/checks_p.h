// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef CHECKS_P_H
#define CHECKS_P_H

// The checks, one unit each under checks/: a name, the severity of its findings, what it finds,
// and the function that looks at one sheet.

#include "stylesheetfinding.h"

#include <QLatin1String>
#include <QPair>
#include <QString>
#include <QVector>

namespace TavQssCheck {

class Context;

struct Check
{
    QLatin1String name;
    StyleSheetFinding::Severity severity;
    QLatin1String summary;
    void (*run)(Context &context);
};

extern const Check syntaxCheck;
extern const Check unreadableCharacterCheck;
extern const Check unclosedCommentCheck;
extern const Check nestedCommentCheck;
extern const Check droppedDeclarationCheck;
extern const Check droppedRuleCheck;
extern const Check unresolvedReferenceCheck;
extern const Check unknownPropertyCheck;
extern const Check unknownPseudoStateCheck;
extern const Check unknownSubControlCheck;
extern const Check ignoredPseudoCheck;
extern const Check invalidValueCheck;
extern const Check missingImageCheck;
extern const Check duplicatePropertyCheck;
extern const Check conflictingDuplicateCheck;
extern const Check unknownStyleNameCheck;
extern const Check templateCheck;
extern const Check selfCheck;

/// Every check, in the order they run.
const QVector<const Check *> &allChecks();

/**
 * The numbered placeholders of a template ("%1px"), which the client fills before it applies the
 * sheet: spans of @p text, those in image paths and comments left out.
 */
QVector<QPair<int, int>> templatePlaceholders(const QString &text);

} // namespace TavQssCheck

#endif // CHECKS_P_H
