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
    const QString &text = sheet.text();
    for (const Symbol &symbol : sheet.symbols()) {
        if (symbol.token != S || !isComment(symbol.lexem()) || isUnclosedComment(symbol.lexem()))
            continue;
        // One blank symbol may hold several comments one after the other.
        const int end = symbol.start + symbol.len;
        for (int open = symbol.start; open >= 0 && open < end;) {
            const int close = text.indexOf(QLatin1String("*/"), open + 2);
            if (close < 0 || close >= end)
                break;
            const int next = text.indexOf(QLatin1String("/*"), close + 2);
            const QString inside = text.mid(open + 2, close - open - 2);
            const int inner = inside.indexOf(QLatin1String("/*"));
            // A comment opened right where one closes was closed and opened again on purpose.
            const bool reopened = next == close + 2;
            const QString read = QString(inside).replace(qMax(0, inner), 2, QStringLiteral("  "));
            if (inner >= 0 && !reopened && read.contains(QLatin1Char('{'))) {
                const QStringList rules = rulesIn(read);
                context.report(
                    nestedCommentCheck, open,
                    QStringLiteral("this comment holds a second '/*' on line %1; comments do not "
                                   "nest, so it ends at the first '*/' (line %2), and Qt reads "
                                   "nothing of the rules written inside it%3")
                        .arg(context.lineOf(open + 2 + inner))
                        .arg(context.lineOf(close))
                        .arg(rules.isEmpty() ? QString()
                                             : QStringLiteral(" (%1)").arg(listRules(rules))));
            }
            open = next;
        }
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
