// SPDX-License-Identifier: LGPL-2.1-or-later
// syntax: a place where Qt's parser gives up, after which Qt ignores the whole sheet. The finding
// names the cause where it can tell it: a missing ';', a '{' never closed, a stray character.

#include "checkcontext_p.h"
#include "checks_p.h"

using namespace QCss;
using TavSheetModel::Item;

namespace TavQssCheck {

namespace {

int skipBlanks(const QVector<Symbol> &symbols, int index)
{
    while (index < symbols.size() && symbols.at(index).token == S)
        ++index;
    return index;
}

QString quoted(const Context &context, int index)
{
    if (index >= context.symbols().size())
        return QStringLiteral("the end of the sheet");
    return QLatin1Char('\'') + context.writtenSymbols(index, index + 1) + QLatin1Char('\'');
}

// The "{" at @p open is never closed when the braces after it never balance.
bool neverClosed(const QVector<Symbol> &symbols, int open)
{
    int depth = 0;
    for (int i = open; i < symbols.size(); ++i) {
        if (symbols.at(i).token == LBRACE)
            ++depth;
        else if (symbols.at(i).token == RBRACE && --depth == 0)
            return false;
    }
    return true;
}

// A declaration that runs on over a line break into the next one and stops at its ':' lacks the
// ';' at the end of its line. Returns where the ';' belongs, or -1.
int missingSemicolon(const Context &context, const Item &item, int error)
{
    const QVector<Symbol> &symbols = context.symbols();
    if (item.openBrace < 0 || error <= item.openBrace || error > symbols.size())
        return -1;
    // Where Qt's parser met a symbol it did not expect by taking it, it stops after it.
    if (error == symbols.size() || symbols.at(error).token != COLON) {
        --error;
        while (error > item.openBrace && symbols.at(error).token == S)
            --error;
        if (symbols.at(error).token != COLON)
            return -1;
    }
    int start = error - 1;
    int depth = 0;
    for (; start > item.openBrace; --start) {
        const TokenType token = symbols.at(start).token;
        if (token == RPAREN || token == RBRACKET)
            ++depth;
        else if ((token == LPAREN || token == FUNCTION || token == LBRACKET) && depth > 0)
            --depth;
        else if (depth == 0 && token == SEMICOLON)
            break;
    }
    bool colonSeen = false;
    int lastValue = -1;
    for (int i = start + 1; i < error; ++i) {
        const Symbol &symbol = symbols.at(i);
        if (symbol.token == COLON) {
            colonSeen = true;
        } else if (symbol.token == S) {
            if (colonSeen && lastValue >= 0 && symbol.lexem().contains(QLatin1Char('\n')))
                return context.sheet().endOffsetOf(lastValue);
        } else if (colonSeen) {
            lastValue = i;
        }
    }
    return -1;
}

QString describeStray(const Context &context, int index)
{
    const QVector<Symbol> &symbols = context.symbols();
    switch (symbols.at(index).token) {
    case RBRACE:
        return QStringLiteral("a '}' that closes no rule");
    case SEMICOLON:
        return QStringLiteral("a ';' outside any rule");
    case LBRACE:
        return QStringLiteral("a '{' with no selector before it");
    case STAR:
        if (index + 1 < symbols.size() && symbols.at(index + 1).token == SLASH)
            return QStringLiteral("a '*/' that closes no comment (comments do not nest: the "
                                  "first '*/' closes them)");
        break;
    default:
        break;
    }
    return QStringLiteral("the stray %1, which begins no rule").arg(quoted(context, index));
}

QString referenceHint(const Context &context, int index)
{
    if (context.composed() || index >= context.symbols().size()
        || context.symbols().at(index).token != ATKEYWORD_SYM)
        return QString();
    return QStringLiteral(" (theme references are replaced only in the application-wide "
                          "stylesheet)");
}

// A sheet whose rest Qt's scanner never reads, or a comment never closed, is reported by the
// checks of those causes.
bool causedElsewhere(const Context &context, const Item &item)
{
    const QVector<Symbol> &symbols = context.symbols();
    if (context.sheet().unscannedOffset() >= 0 && item.errorSymbol >= symbols.size())
        return true;
    for (int i = 0; i < item.end && i < symbols.size(); ++i) {
        if (symbols.at(i).token == S && isUnclosedComment(symbols.at(i).lexem()))
            return true;
    }
    return false;
}

void run(Context &context)
{
    const QVector<Symbol> &symbols = context.symbols();
    bool rejected = false;
    for (const Item &item : context.sheet().items()) {
        if (item.accepted)
            continue;
        const bool first = !rejected;
        rejected = true;
        if (causedElsewhere(context, item))
            continue;
        const int error = skipBlanks(symbols, item.errorSymbol);
        int at = context.sheet().offsetOf(error);
        QString cause;
        if (item.kind == Item::Charset) {
            at = context.sheet().offsetOf(item.first);
            cause = QStringLiteral("'@charset', which must be followed by a string and ';'");
        } else if (item.kind == Item::Stray
                   || (symbols.at(item.first).token == STAR && item.first + 1 < symbols.size()
                       && symbols.at(item.first + 1).token == SLASH)) {
            at = context.sheet().offsetOf(item.first);
            cause = describeStray(context, item.first);
        } else if (item.kind == Item::Ruleset && item.openBrace >= 0
                   && neverClosed(symbols, item.openBrace)) {
            at = context.sheet().offsetOf(item.openBrace);
            cause = QStringLiteral("the end of the sheet: the '{' opened here is never closed");
        } else if (item.kind == Item::AtRule && error >= symbols.size()) {
            at = context.sheet().offsetOf(item.first);
            cause = QStringLiteral("the end of the sheet: Qt skips '%1' up to the next '}', and "
                                   "there is none")
                        .arg(item.keyword);
        } else if (const int semicolon = missingSemicolon(context, item, error); semicolon >= 0) {
            at = semicolon;
            cause = QStringLiteral("the ':' of the next line: a ';' is missing at the end of this "
                                   "line, so Qt reads the next line on as this declaration's "
                                   "value");
        } else if (item.kind == Item::Ruleset && (item.openBrace < 0 || error < item.openBrace)) {
            cause = QStringLiteral("%1 in the selector '%2'")
                        .arg(quoted(context, error),
                             context.writtenSymbols(item.first,
                                                    item.openBrace < 0 ? error : item.openBrace));
        } else {
            cause = quoted(context, error) + referenceHint(context, error);
        }
        context.report(syntaxCheck, at,
                       QStringLiteral("Qt's parser stops at %1; %2")
                           .arg(cause,
                                first ? QStringLiteral("Qt ignores the whole stylesheet")
                                      : QStringLiteral("found after the first rejection")));
    }
}

} // namespace

const Check syntaxCheck = {
    QLatin1String("syntax"),
    StyleSheetFinding::Error,
    QLatin1String("text Qt's parser rejects, at its cause: Qt then ignores the whole sheet"),
    run,
};

} // namespace TavQssCheck
