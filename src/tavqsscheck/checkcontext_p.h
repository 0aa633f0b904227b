// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef CHECKCONTEXT_P_H
#define CHECKCONTEXT_P_H

// What every check sees of one sheet: the text Qt reads as the sheet model has it, the rules with
// their declarations as written and as Qt reads them, and the way back to the file as written.

#include "stylesheetfinding.h"
#include "tavsheetmodel_p.h"
#include "tavthemeengine_p.h"

#include <QHash>
#include <QPair>
#include <QSet>
#include <QStringList>
#include <QVector>

#include <functional>

class QRegularExpression;

namespace TavQssCheck {

struct Check;

/**
 * Maps offsets of the text Qt reads (references replaced, placeholders filled) to the text as
 * written, through the replacements that made it: between two of them the texts are the same; a
 * replacement maps as a whole.
 */
class TextAlignment
{
public:
    TextAlignment() = default;
    explicit TextAlignment(QVector<TavTheme::Replacement> replacements)
        : m_replacements(std::move(replacements))
    {
    }

    const QVector<TavTheme::Replacement> &replacements() const { return m_replacements; }
    /// The offset in the original of the character at @p offset of the changed text.
    int toOriginal(int offset) const;
    /// The end offset in the original of a span of the changed text that ends at @p offset.
    int toOriginalEnd(int offset) const;
    /// The span of the changed text that the original span [start, end) became.
    QPair<int, int> toChanged(int start, int end) const;

private:
    QVector<TavTheme::Replacement> m_replacements;
};

/// Where one value of a declaration stands in the text Qt reads.
struct ValueSpan
{
    int start = 0;
    int end = 0;
};

/// One declaration of a rule as written, between the rule's braces and semicolons.
struct DeclarationView
{
    /// Its symbols, blanks at both ends left out: [first, end).
    int first = 0;
    int end = 0;
    /// The symbol of its ':', and of its first value; -1 where it has none.
    int colon = -1;
    int valueFirst = -1;
    /// Qt reads it when it stands alone.
    bool readable = false;
    /// Qt keeps it in the rule.
    bool kept = false;
    /// What Qt reads when it stands alone.
    QCss::Declaration declaration;
    /// Where each of the declaration's values stands; empty where that cannot be told.
    QVector<ValueSpan> values;
};

struct RuleView
{
    const TavSheetModel::Item *item = nullptr;
    QVector<DeclarationView> declarations;
    /**
     * A rule that Qt's widget style reads nothing of, on selectors that name no Qt class: data
     * that the program reads from the sheet itself (a palette, theme facts), which the checks of
     * names leave alone.
     */
    bool programData = false;
};

/// What the checks share of the checker's settings.
struct CheckOptions
{
    QSet<QString> catalogue;
    bool hasCatalogue = false;
    /// Whether an image exists, or null when images are not checked. Takes the url as written
    /// and the directory of the sheet ("" where it has none).
    std::function<bool(const QString &, const QString &)> imageExists;
};

/// One sheet to check: as written, and as Qt reads it.
struct SheetInput
{
    QString path;
    /// The sheet's directory, where relative image paths are looked for first; may be empty.
    QString directory;
    QString original;
    QString qtText;
    TextAlignment alignment;
    /// For a composed sheet, the engine's reference pattern; null for any other sheet.
    const QRegularExpression *referencePattern = nullptr;
    /// The template placeholders filled with 0: spans of the original.
    QVector<QPair<int, int>> placeholders;
};

class Context
{
public:
    Context(const SheetInput &input, const CheckOptions &options);

    const SheetInput &input() const { return m_input; }
    const QString &path() const { return m_input.path; }
    /// The file as written.
    const QString &original() const { return m_input.original; }
    /// The sheet as Qt reads it.
    const TavSheetModel::Sheet &sheet() const { return m_sheet; }
    const QVector<QCss::Symbol> &symbols() const { return m_sheet.symbols(); }
    const CheckOptions &options() const { return m_options; }
    /// Whether the sheet is one the engine composes: theme references replaced.
    bool composed() const { return m_input.referencePattern != nullptr; }
    const TextAlignment &alignment() const { return m_input.alignment; }
    /// The rules Qt accepts, with their declarations.
    const QVector<RuleView> &rules() const { return m_rules; }
    /// Calls @p visit with each declaration that Qt keeps in the rules the style reads, the
    /// program's own data left out.
    void forEachDeclaration(const std::function<void(const DeclarationView &)> &visit) const;

    /// Reports a finding of @p check at @p offset of the text Qt reads.
    void report(const Check &check, int offset, const QString &message);
    void report(const Check &check, StyleSheetFinding::Severity severity, int offset,
                const QString &message);
    /// Reports at @p offset of the file as written.
    void reportWritten(const Check &check, StyleSheetFinding::Severity severity, int offset,
                       const QString &message);

    /// The original text of the span [start, end) of the text Qt reads, blanks collapsed.
    QString written(int start, int end) const;
    /// The original text of the symbols [first, end).
    QString writtenSymbols(int first, int end) const;
    /// "property: value" as written.
    QString writtenDeclaration(const DeclarationView &declaration) const;
    /// The declaration's value as written.
    QString writtenValue(const DeclarationView &declaration) const;
    /// The value at @p index as written, or the whole value where its place is unknown.
    QString writtenValue(const DeclarationView &declaration, int index) const;
    /// Line and column of an offset of the text Qt reads, in the file as written.
    int lineOf(int offset) const;

    QVector<StyleSheetFinding> takeFindings() { return std::move(m_findings); }

private:
    RuleView viewOf(const TavSheetModel::Item &item) const;
    DeclarationView readDeclaration(int first, int end) const;

    SheetInput m_input;
    TavSheetModel::Sheet m_sheet;
    TavSheetModel::TextPositions m_originalPositions;
    CheckOptions m_options;
    QVector<RuleView> m_rules;
    QVector<StyleSheetFinding> m_findings;
};

/// One pseudo of a rule's selectors, where it is written.
struct PseudoView
{
    const QCss::Pseudo *pseudo = nullptr;
    /// The symbol of its name.
    int symbol = 0;
    /// Written after "::".
    bool twoColons = false;
    /// In the last part of its selector, where Qt takes a sub-control from the first pseudo.
    bool last = false;
    /// The first pseudo of its part.
    bool first = false;
};
QVector<PseudoView> pseudosOf(const Context &context, const RuleView &rule);
/// Calls @p visit with each pseudo of the rules the style reads, the program's own data left out.
void forEachPseudo(const Context &context, const std::function<void(const PseudoView &)> &visit);

/// Reads one declaration's text as Qt does, in a rule of its own; false where Qt drops it.
bool readAlone(const QString &text, QCss::Declaration *declaration);

/// Image paths and comments of @p text, where what looks like a reference or a placeholder does
/// no harm: spans [start, end).
QVector<QPair<int, int>> inertSpans(const QString &text);
bool isInside(const QVector<QPair<int, int>> &spans, int offset);

/// Whether the text of a blank symbol is a comment, and one that is never closed.
bool isComment(const QString &blank);
bool isUnclosedComment(const QString &blank);

/// The rules of @p text that Qt reads, each by its selectors as written, read quietly.
QStringList rulesIn(const QString &text);
/// "'A', 'B' and 2 more": a short list of rule names for a message.
QString listRules(const QStringList &names);

/// Keeps Qt's messages quiet while it lives: the checker's own readings are not the sheet's.
class QuietQt
{
public:
    QuietQt();
    ~QuietQt();

private:
    QtMessageHandler m_previous;
    Q_DISABLE_COPY(QuietQt)
};

} // namespace TavQssCheck

#endif // CHECKCONTEXT_P_H
