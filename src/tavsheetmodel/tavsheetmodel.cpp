// SPDX-License-Identifier: LGPL-2.1-or-later
#include "tavsheetmodel_p.h"

#include <QMap>

#include <algorithm>

using namespace QCss;

namespace TavSheetModel {

TextPositions::TextPositions(const QString &text)
{
    m_lineStarts.append(0);
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('\n'))
            m_lineStarts.append(i + 1);
    }
}

int TextPositions::line(int offset) const
{
    return int(std::upper_bound(m_lineStarts.cbegin(), m_lineStarts.cend(), offset)
               - m_lineStarts.cbegin());
}

int TextPositions::column(int offset) const
{
    return offset - m_lineStarts.at(line(offset) - 1) + 1;
}

int TextPositions::lineStart(int line) const
{
    return m_lineStarts.at(qBound(1, line, lineCount()) - 1);
}

Sheet::Sheet(const QString &text)
    : m_text(text)
    , m_positions(text)
{
    Parser parser(text);
    read(parser);
    m_symbols = parser.symbols;
    const int scanned = offsetOf(int(m_symbols.size()));
    if (scanned < m_text.size())
        m_unscanned = scanned;
}

int Sheet::offsetOf(int index) const
{
    if (m_symbols.isEmpty())
        return 0;
    if (index >= m_symbols.size())
        return endOffsetOf(int(m_symbols.size()) - 1);
    // Qt's scanner takes the blanks before "{", ",", ">", "+" and "~" into their symbols.
    const Symbol &symbol = m_symbols.at(qMax(0, index));
    int start = symbol.start;
    if (symbol.token != S) {
        while (start < symbol.start + symbol.len - 1 && m_text.at(start).isSpace())
            ++start;
    }
    return start;
}

int Sheet::endOffsetOf(int index) const
{
    if (m_symbols.isEmpty())
        return 0;
    const Symbol &symbol = m_symbols.at(qBound(0, index, int(m_symbols.size()) - 1));
    return symbol.start + qMax(0, symbol.len);
}

QString Sheet::source(int first, int end) const
{
    if (first >= end || first >= m_symbols.size())
        return QString();
    const int start = offsetOf(first);
    return m_text.mid(start, endOffsetOf(end - 1) - start).simplified();
}

QStringList Sheet::selectorTexts(const Item &item) const
{
    QStringList texts {QString()};
    for (int i = item.first; i < item.end && i < m_symbols.size(); ++i) {
        const Symbol &symbol = m_symbols.at(i);
        if (symbol.token == LBRACE)
            break;
        if (symbol.token == COMMA)
            texts.append(QString());
        else if (symbol.token == S)
            texts.last() += QLatin1Char(' ');
        else
            texts.last() += symbol.lexem();
    }
    for (QString &text : texts)
        text = text.simplified();
    return texts;
}

// Parser::parse() as Qt writes it, one statement at a time: where Qt returns false, the statement
// is marked and the walk resumes after it.
void Sheet::read(Parser &p)
{
    const auto skipSeparators = [&p] {
        while (p.test(S) || p.test(CDO) || p.test(CDC)) { }
    };
    const auto finish = [this, &p](Item &item) {
        if (!item.accepted) {
            m_accepted = false;
            recover(p, &item);
        }
        item.end = qMax(item.first + 1, p.index);
        m_items.append(item);
    };

    p.index = 0;
    if (p.testTokenAndEndsWith(ATKEYWORD_SYM, QLatin1String("charset"))) {
        Item item;
        item.kind = Item::Charset;
        item.first = p.index - 1;
        item.keyword = p.lexem();
        p.errorIndex = -1;
        skipSeparators();
        item.accepted = p.next(STRING) && p.next(SEMICOLON);
        finish(item);
    }
    skipSeparators();
    bool importsAllowed = true;
    while (p.hasNext()) {
        Item item;
        item.first = p.index;
        p.errorIndex = -1;
        if (importsAllowed && p.testImport()) {
            item.kind = Item::Import;
            item.keyword = p.lexem();
            ImportRule rule;
            item.accepted = p.parseImport(&rule);
        } else if (p.testMedia()) {
            item.kind = Item::Media;
            item.keyword = p.lexem();
            MediaRule rule;
            item.accepted = p.parseMedia(&rule);
        } else if (p.testPage()) {
            item.kind = Item::Page;
            item.keyword = p.lexem();
            PageRule rule;
            item.accepted = p.parsePage(&rule);
        } else if (p.testRuleset()) {
            // As in Qt's parse: the test takes the selector's first symbol and the parse goes on
            // from it, so the statement begins where it began.
            item.kind = Item::Ruleset;
            item.accepted = p.parseRuleset(&item.rule);
        } else if (p.test(ATKEYWORD_SYM)) {
            item.kind = Item::AtRule;
            item.keyword = p.lexem();
            item.accepted = p.until(RBRACE);
        } else {
            item.kind = Item::Stray;
            p.next();
            p.errorIndex = item.first;
        }
        importsAllowed = importsAllowed && item.kind == Item::Import;
        if (item.kind == Item::Ruleset) {
            for (int i = item.first; i < p.index && i < p.symbols.size(); ++i) {
                if (p.symbols.at(i).token == LBRACE) {
                    item.openBrace = i;
                    break;
                }
            }
        }
        if (item.kind == Item::Ruleset && item.accepted) {
            // parseRuleset() ends after the "}" and the blanks after it.
            int close = p.index - 1;
            while (close > item.first && p.symbols.at(close).token == S)
                --close;
            if (p.symbols.at(close).token == RBRACE)
                item.closeBrace = close;
        }
        finish(item);
        skipSeparators();
    }
}

// Where Qt gives up, the walk resumes after the block of the statement: one run shows every
// place Qt would stop at, each fixed in turn.
void Sheet::recover(Parser &p, Item *item)
{
    int at = p.errorIndex >= 0 ? p.errorIndex : p.index - 1;
    item->errorSymbol = qBound(0, at, int(p.symbols.size()));
    if (item->kind == Item::Stray) {
        // A stray "{" opens a block of its own; any other stray symbol is skipped alone.
        if (p.symbols.at(item->first).token == LBRACE)
            p.until(RBRACE);
        return;
    }
    p.index = qMin(qMax(item->first + 1, p.index), int(p.symbols.size()));
    if (p.index > 0 && p.symbols.at(p.index - 1).token == RBRACE)
        return;
    p.until(RBRACE);
}

QVector<StyleRule> rulesInOrder(const StyleSheet &sheet)
{
    QMap<int, StyleRule> byOrder;
    const auto collect = [&byOrder](const StyleRule &entry) {
        StyleRule &rule = byOrder[entry.order];
        rule.order = entry.order;
        rule.selectors += entry.selectors;
        rule.declarations = entry.declarations;
    };
    std::for_each(sheet.styleRules.cbegin(), sheet.styleRules.cend(), collect);
    std::for_each(sheet.nameIndex.cbegin(), sheet.nameIndex.cend(), collect);
    std::for_each(sheet.idIndex.cbegin(), sheet.idIndex.cend(), collect);
    return byOrder.values().toVector();
}

} // namespace TavSheetModel
