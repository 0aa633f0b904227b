// SPDX-License-Identifier: LGPL-2.1-or-later
// nested-comment: a comment that holds a second '/*' and rules. Comments do not nest: the first
// '*/' closes it, so either the comment was not closed before the next one began and swallows the
// rules between, or what was meant to be commented out runs on after the inner comment.

#include "checkcontext_p.h"
#include "checks_p.h"

using namespace QCss;

namespace TavQssCheck {

namespace {

void run(Context &context)
{
    const TavSheetModel::Sheet &sheet = context.sheet();
    for (const Symbol &symbol : sheet.symbols()) {
        if (symbol.token != S)
            continue;
        const QString blank = symbol.lexem();
        if (!isComment(blank) || isUnclosedComment(blank))
            continue;
        const QString inside = blank.mid(2, blank.size() - 4);
        const int inner = inside.indexOf(QLatin1String("/*"));
        if (inner < 0)
            continue;
        const QStringList rules = rulesIn(QString(inside).replace(inner, 2, QStringLiteral("  ")));
        if (rules.isEmpty())
            continue;
        context.report(
            nestedCommentCheck, symbol.start,
            QStringLiteral("this comment holds a second '/*' on line %1; comments do not nest, so "
                           "it ends at the first '*/' (line %2), and Qt reads none of the %3 %4 "
                           "inside it (%5)")
                .arg(context.lineOf(symbol.start + 2 + inner))
                .arg(context.lineOf(symbol.start + symbol.len - 1))
                .arg(rules.size())
                .arg(rules.size() == 1 ? QStringLiteral("rule") : QStringLiteral("rules"),
                     listRules(rules)));
    }
}

} // namespace

const Check nestedCommentCheck = {
    QLatin1String("nested-comment"),
    StyleSheetFinding::Warning,
    QLatin1String("a comment that holds a second '/*' and rules, which Qt does not read"),
    run,
};

} // namespace TavQssCheck
