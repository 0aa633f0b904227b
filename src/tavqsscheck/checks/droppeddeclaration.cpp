// SPDX-License-Identifier: LGPL-2.1-or-later
// dropped-declaration: a declaration Qt skips inside a rule it otherwise reads (no colon, no
// value, a value it cannot read), and the declarations Qt's recovery loses with it.

#include "checkcontext_p.h"
#include "checks_p.h"

using namespace QCss;

namespace TavQssCheck {

namespace {

QString reason(const Context &context, const DeclarationView &declaration)
{
    const QVector<Symbol> &symbols = context.symbols();
    if (symbols.at(declaration.first).token != IDENT)
        return QStringLiteral("it does not begin with a property name");
    int next = declaration.first + 1;
    while (next < declaration.end && symbols.at(next).token == S)
        ++next;
    if (next >= declaration.end || symbols.at(next).token != COLON)
        return QStringLiteral("':' is missing after '%1'")
            .arg(context.writtenSymbols(declaration.first, declaration.first + 1));
    if (declaration.valueFirst < 0)
        return QStringLiteral("it has no value");
    const QString written = context.writtenValue(declaration);
    const int start = context.sheet().offsetOf(declaration.valueFirst);
    const QString read = context.sheet()
                             .text()
                             .mid(start, context.sheet().endOffsetOf(declaration.end - 1) - start)
                             .simplified();
    if (read != written) {
        return QStringLiteral("Qt cannot read its value '%1', which is '%2' once the theme's "
                              "references are replaced")
            .arg(written, read);
    }
    if (!context.composed() && written.contains(QLatin1Char('@')))
        return QStringLiteral("Qt cannot read its value '%1' (theme references are replaced only "
                              "in the application-wide stylesheet)")
            .arg(written);
    return QStringLiteral("Qt cannot read its value '%1'").arg(written);
}

void run(Context &context)
{
    const QVector<Symbol> &symbols = context.symbols();
    for (const RuleView &rule : context.rules()) {
        const DeclarationView *unreadable = nullptr;
        QStringList lost;
        for (const DeclarationView &declaration : rule.declarations) {
            if (!declaration.readable) {
                if (!unreadable)
                    unreadable = &declaration;
                continue;
            }
            if (!declaration.kept)
                lost.append(QLatin1Char('\'') + context.writtenDeclaration(declaration)
                            + QLatin1Char('\''));
        }
        for (const DeclarationView &declaration : rule.declarations) {
            if (declaration.readable)
                continue;
            QString message
                = QStringLiteral("Qt drops the declaration '%1': %2")
                      .arg(context.writtenDeclaration(declaration), reason(context, declaration));
            // Qt's recovery looks for the ';' that ends an unreadable declaration from its
            // first symbol on; right after the '{' it counts that brace and finds none.
            if (&declaration == unreadable && !lost.isEmpty()) {
                const bool atBrace = declaration.first == rule.item->openBrace + 1
                    && symbols.at(rule.item->openBrace).token == LBRACE;
                message += atBrace
                    ? QStringLiteral("; standing right after '{', it makes Qt skip to the rule's "
                                     "end and drop the whole rule, %1 with it")
                          .arg(lost.join(QStringLiteral(", ")))
                    : QStringLiteral("; Qt drops %1 with it").arg(lost.join(QStringLiteral(", ")));
            }
            context.report(droppedDeclarationCheck, context.sheet().offsetOf(declaration.first),
                           message);
        }
    }
}

} // namespace

const Check droppedDeclarationCheck = {
    QLatin1String("dropped-declaration"),
    StyleSheetFinding::Error,
    QLatin1String("a declaration Qt skips inside a rule (no colon, no value, a value it cannot "
                  "read), and what Qt loses with it"),
    run,
};

} // namespace TavQssCheck
