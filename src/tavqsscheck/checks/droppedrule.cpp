// SPDX-License-Identifier: LGPL-2.1-or-later
// dropped-rule: "@media", "@import", "@page" and unknown at-rules, which widget styles ignore;
// an at-rule that ends with ';' makes Qt skip on to the next '}', and the rule there with it.

#include "checkcontext_p.h"
#include "checks_p.h"

using namespace QCss;
using TavSheetModel::Item;

namespace TavQssCheck {

namespace {

// The ';' that ends an at-rule without a block, or -1 where it has a block.
int statementEnd(const QVector<Symbol> &symbols, const Item &item)
{
    for (int i = item.first; i < item.end; ++i) {
        if (symbols.at(i).token == LBRACE)
            return -1;
        if (symbols.at(i).token == SEMICOLON)
            return i;
    }
    return -1;
}

void run(Context &context)
{
    const TavSheetModel::Sheet &sheet = context.sheet();
    for (const Item &item : sheet.items()) {
        if (!item.accepted)
            continue;
        const int at = sheet.offsetOf(item.first);
        switch (item.kind) {
        case Item::Import:
        case Item::Media:
        case Item::Page:
            context.report(droppedRuleCheck, at,
                           QStringLiteral("Qt's widget styles ignore %1 rules").arg(item.keyword));
            break;
        case Item::AtRule: {
            const int end = statementEnd(sheet.symbols(), item);
            if (end < 0) {
                context.report(
                    droppedRuleCheck, at,
                    QStringLiteral("Qt skips the rule %1 and its block").arg(item.keyword));
                break;
            }
            const int from = sheet.endOffsetOf(end);
            const QStringList lost
                = rulesIn(sheet.text().mid(from, sheet.offsetOf(item.end) - from));
            QString message = QStringLiteral("Qt skips '%1' and everything after it up to the "
                                             "next '}', as it skips an at-rule with a block")
                                  .arg(context.writtenSymbols(item.first, end + 1));
            if (item.keyword.endsWith(QLatin1String("import"), Qt::CaseInsensitive))
                message += QStringLiteral(" (Qt reads @import only before the first rule)");
            if (!lost.isEmpty())
                message += QStringLiteral(": %1 is lost").arg(listRules(lost));
            context.report(droppedRuleCheck, at, message);
            break;
        }
        default:
            break;
        }
    }
}

} // namespace

const Check droppedRuleCheck = {
    QLatin1String("dropped-rule"),
    StyleSheetFinding::Error,
    QLatin1String(
        "@media, @import, @page and unknown at-rules, which widget styles ignore, and the "
        "rules an at-rule without a block takes with it"),
    run,
};

} // namespace TavQssCheck
