// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef TAVSHEETMODEL_P_H
#define TAVSHEETMODEL_P_H

// Internal to the checker and the looks library: a stylesheet as Qt's own style-sheet parser
// reads it. Qt's parse keeps no positions and gives up at the first rule it cannot read; the model
// walks the same loop rule by rule, keeps where each rule stands and goes on after a rule Qt
// rejects, so that one reading shows every rule and every place Qt stops.

#include <QtGui/private/qcssparser_p.h>

#include <QString>
#include <QStringList>
#include <QVector>

namespace TavSheetModel {

/// Lines and columns, counted from 1, of character offsets in a text.
class TextPositions
{
public:
    explicit TextPositions(const QString &text);
    int line(int offset) const;
    int column(int offset) const;
    /// The offset where @p line begins.
    int lineStart(int line) const;
    int lineCount() const { return int(m_lineStarts.size()); }

private:
    QVector<int> m_lineStarts;
};

/// One top-level statement of a sheet, as Qt's parse loop meets it.
struct Item
{
    enum Kind {
        Charset, ///< "@charset" at the very beginning
        Import, ///< "@import" before any other rule
        Media, ///< "@media"
        Page, ///< "@page"
        Ruleset, ///< selectors and a declaration block
        AtRule, ///< any other at-keyword: Qt skips it up to and including the next "}"
        Stray, ///< a symbol that begins no rule
    };
    Kind kind = Stray;
    /// The symbols the statement takes: [first, end).
    int first = 0;
    int end = 0;
    /// False where Qt's parse gives up: it then ignores the whole sheet.
    bool accepted = false;
    /// Where Qt's parser stopped in a statement it did not accept.
    int errorSymbol = -1;
    /// The at-keyword as written, "@media", for the at-rules.
    QString keyword;
    /// What Qt reads of a ruleset (of one it rejects, what it read before it stopped).
    QCss::StyleRule rule;
    /// A ruleset's "{", and its closing "}" where Qt found one (otherwise -1).
    int openBrace = -1;
    int closeBrace = -1;
};

/// A sheet read by Qt's scanner and parse loop.
class Sheet
{
public:
    explicit Sheet(const QString &text);

    const QString &text() const { return m_text; }
    const QVector<QCss::Symbol> &symbols() const { return m_symbols; }
    const QVector<Item> &items() const { return m_items; }
    const TextPositions &positions() const { return m_positions; }

    /// Qt's verdict: whether its parse accepts the sheet.
    bool accepted() const { return m_accepted; }
    /// The offset of the first character Qt's scanner cannot read, or -1 when it reads the whole
    /// text. The text from there on never reaches the parser, whatever its verdict.
    int unscannedOffset() const { return m_unscanned; }

    /// Where symbol @p index begins, blanks that Qt's scanner takes into it left out; for an
    /// index past the last, where the symbols end.
    int offsetOf(int index) const;
    /// Where symbol @p index ends.
    int endOffsetOf(int index) const;
    /// The text of the symbols [first, end) as written, blanks collapsed.
    QString source(int first, int end) const;
    /// The selectors of a ruleset as written, one text each: comments dropped, blanks collapsed.
    QStringList selectorTexts(const Item &item) const;

private:
    void read(QCss::Parser &parser);
    void recover(QCss::Parser &parser, Item *item);

    QString m_text;
    QVector<QCss::Symbol> m_symbols;
    QVector<Item> m_items;
    TextPositions m_positions;
    bool m_accepted = true;
    int m_unscanned = -1;
};

/**
 * Every style rule of a sheet that Qt's parse accepted, once each, in file order, with all its
 * selectors (those of one rule in no particular order). Qt files a rule under the class or object
 * name of each of its selectors, and under none for the others, so a rule with several selectors
 * stands in more than one of its indexes.
 */
QVector<QCss::StyleRule> rulesInOrder(const QCss::StyleSheet &sheet);

} // namespace TavSheetModel

#endif // TAVSHEETMODEL_P_H
