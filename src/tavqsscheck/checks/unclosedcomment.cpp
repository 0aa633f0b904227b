// SPDX-License-Identifier: LGPL-2.1-or-later
// unclosed-comment: a comment without its '*/'. Qt's scanner reads the text after it into the
// comment, so the rules there are lost without a word.

#include "checkcontext_p.h"
#include "checks_p.h"

using namespace QCss;

namespace TavQssCheck {

namespace {

void run(Context &context)
{
    const TavSheetModel::Sheet &sheet = context.sheet();
    const QVector<Symbol> &symbols = sheet.symbols();
    for (int i = 0; i < symbols.size(); ++i) {
        const Symbol &symbol = symbols.at(i);
        if (symbol.token != S || !isUnclosedComment(symbol.lexem()))
            continue;
        const QStringList lost = rulesIn(symbol.lexem().mid(2));
        if (lost.isEmpty() && sheet.accepted())
            continue;
        QString message = QStringLiteral("this comment is never closed: Qt reads the rest of the "
                                         "sheet as part of it");
        if (!lost.isEmpty()) {
            message += QStringLiteral(" and loses %1 %2 (%3)")
                           .arg(lost.size())
                           .arg(lost.size() == 1 ? QStringLiteral("rule") : QStringLiteral("rules"),
                                listRules(lost));
        }
        message += sheet.accepted() ? QStringLiteral(", without a word")
                                    : QStringLiteral("; Qt ignores the whole stylesheet");
        context.report(unclosedCommentCheck, symbol.start, message);
        return;
    }
}

} // namespace

const Check unclosedCommentCheck = {
    QLatin1String("unclosed-comment"),
    StyleSheetFinding::Error,
    QLatin1String("a comment never closed, which swallows the rules after it"),
    run,
};

} // namespace TavQssCheck
