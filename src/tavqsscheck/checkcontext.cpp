// SPDX-License-Identifier: LGPL-2.1-or-later
#include "checkcontext_p.h"

#include "checks_p.h"
#include "qttables_p.h"

#include <QRegularExpression>
#include <QStringView>

#include <algorithm>

using namespace QCss;

namespace TavQssCheck {

int TextAlignment::toOriginal(int offset) const
{
    return TavTheme::sourceOffset(m_replacements, offset);
}

int TextAlignment::toOriginalEnd(int offset) const
{
    int shift = 0;
    for (const TavTheme::Replacement &r : m_replacements) {
        if (offset <= r.resolvedStart)
            break;
        if (offset <= r.resolvedStart + r.resolvedLength)
            return r.sourceStart + r.sourceLength;
        shift = r.sourceStart + r.sourceLength - (r.resolvedStart + r.resolvedLength);
    }
    return offset + shift;
}

QPair<int, int> TextAlignment::toChanged(int start, int end) const
{
    const auto map = [this](int offset, bool isEnd) {
        int shift = 0;
        for (const TavTheme::Replacement &r : m_replacements) {
            const int sourceEnd = r.sourceStart + r.sourceLength;
            if (isEnd ? offset <= r.sourceStart : offset < r.sourceStart)
                break;
            if (isEnd ? offset <= sourceEnd : offset < sourceEnd)
                return isEnd ? r.resolvedStart + r.resolvedLength : r.resolvedStart;
            shift = r.resolvedStart + r.resolvedLength - sourceEnd;
        }
        return offset + shift;
    };
    return {map(start, false), map(end, true)};
}

bool readAlone(const QString &text, Declaration *declaration)
{
    StyleSheet sheet;
    Parser parser(QLatin1String("*{") + text + QLatin1Char('}'));
    if (!parser.parse(&sheet) || sheet.styleRules.isEmpty()
        || sheet.styleRules.constFirst().declarations.size() != 1)
        return false;
    *declaration = sheet.styleRules.constFirst().declarations.constFirst();
    return true;
}

QVector<QPair<int, int>> inertSpans(const QString &text)
{
    static const QRegularExpression urlOrComment(QStringLiteral("url\\([^)]*\\)|/\\*.*?\\*/"),
                                                 QRegularExpression::DotMatchesEverythingOption);
    QVector<QPair<int, int>> spans;
    for (auto it = urlOrComment.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        spans.append({int(match.capturedStart()), int(match.capturedEnd())});
    }
    return spans;
}

bool isInside(const QVector<QPair<int, int>> &spans, int offset)
{
    return std::any_of(spans.cbegin(), spans.cend(), [offset](const QPair<int, int> &span) {
        return offset >= span.first && offset < span.second;
    });
}

bool isComment(const QString &blank)
{
    return blank.startsWith(QLatin1String("/*"));
}

bool isUnclosedComment(const QString &blank)
{
    return isComment(blank) && (blank.size() < 4 || !blank.endsWith(QLatin1String("*/")));
}

QStringList rulesIn(const QString &text)
{
    const QuietQt quiet;
    const TavSheetModel::Sheet sheet(text);
    QStringList names;
    for (const TavSheetModel::Item &item : sheet.items()) {
        if (item.kind != TavSheetModel::Item::Ruleset || !item.accepted)
            continue;
        // The selectors of the line that opens the block: a line of prose before them, in a
        // comment that swallowed them, is no part of their name.
        int first = item.first;
        for (int i = item.first; i < item.openBrace; ++i) {
            if (sheet.symbols().at(i).token == S
                && sheet.symbols().at(i).lexem().contains(QLatin1Char('\n')))
                first = i + 1;
        }
        TavSheetModel::Item named = item;
        named.first = first;
        names.append(sheet.selectorTexts(named).join(QStringLiteral(", ")));
    }
    return names;
}

QString listRules(const QStringList &names)
{
    QStringList quoted;
    for (int i = 0; i < names.size() && i < 3; ++i)
        quoted.append(QLatin1Char('\'') + names.at(i) + QLatin1Char('\''));
    QString list = quoted.join(QStringLiteral(", "));
    if (names.size() > 3)
        list += QStringLiteral(" and %1 more").arg(names.size() - 3);
    return list;
}

// The parsed selectors do not say where their pseudos stand: they are found in the order written.
QVector<PseudoView> pseudosOf(const Context &context, const RuleView &rule)
{
    const QVector<Symbol> &symbols = context.symbols();
    const int first = rule.item->first;
    const int brace = rule.item->openBrace;
    QVector<int> written;
    for (int i = first; i < brace; ++i) {
        if (symbols.at(i).token == COLON && i + 1 < brace) {
            int name = i + 1;
            if (symbols.at(name).token == COLON)
                continue;
            if (symbols.at(name).token == EXCLAMATION_SYM)
                ++name;
            written.append(name);
        }
    }
    int next = 0;
    const auto locate = [&](const QString &name) {
        for (int i = next; i < written.size(); ++i) {
            const int at = written.at(i);
            if (at < symbols.size()
                && symbols.at(at).lexem().startsWith(name, Qt::CaseInsensitive)) {
                next = i + 1;
                return at;
            }
        }
        return first;
    };
    QVector<PseudoView> result;
    for (const Selector &selector : rule.item->rule.selectors) {
        for (int b = 0; b < selector.basicSelectors.size(); ++b) {
            const BasicSelector &basic = selector.basicSelectors.at(b);
            for (int i = 0; i < basic.pseudos.size(); ++i) {
                const Pseudo &pseudo = basic.pseudos.at(i);
                PseudoView view;
                view.pseudo = &pseudo;
                view.symbol = locate(pseudo.name.isEmpty() ? pseudo.function : pseudo.name);
                view.twoColons = view.symbol >= 2 && symbols.at(view.symbol - 1).token == COLON
                    && symbols.at(view.symbol - 2).token == COLON;
                view.last = b == selector.basicSelectors.size() - 1;
                view.first = i == 0;
                result.append(view);
            }
        }
    }
    return result;
}

void forEachPseudo(const Context &context, const std::function<void(const PseudoView &)> &visit)
{
    for (const RuleView &rule : context.rules()) {
        if (rule.programData)
            continue;
        for (const PseudoView &view : pseudosOf(context, rule))
            visit(view);
    }
}

QuietQt::QuietQt()
    : m_previous(
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {}))
{
}

QuietQt::~QuietQt()
{
    qInstallMessageHandler(m_previous);
}

namespace {

bool opens(TokenType token)
{
    return token == LBRACE || token == LPAREN || token == LBRACKET || token == FUNCTION;
}

bool closes(TokenType token)
{
    return token == RBRACE || token == RPAREN || token == RBRACKET;
}

// Where each value stands, split as Qt's expression parser splits them: terms apart by blanks,
// commas and slashes as values of their own, a sign with its term, a function to its ')'.
QVector<ValueSpan> valueSpans(const TavSheetModel::Sheet &sheet, int first, int end, int count)
{
    const QVector<Symbol> &symbols = sheet.symbols();
    QVector<ValueSpan> spans;
    int i = first;
    while (i < end) {
        const TokenType token = symbols.at(i).token;
        if (token == S) {
            ++i;
            continue;
        }
        if (token == EXCLAMATION_SYM)
            break;
        const int start = i;
        if ((token == PLUS || token == MINUS) && i + 1 < end)
            ++i;
        if (opens(symbols.at(i).token)) {
            int depth = 0;
            for (; i < end; ++i) {
                if (opens(symbols.at(i).token))
                    ++depth;
                else if (closes(symbols.at(i).token) && --depth == 0)
                    break;
            }
        }
        i = qMin(i, end - 1);
        spans.append({sheet.offsetOf(start), sheet.endOffsetOf(i)});
        ++i;
    }
    if (spans.size() != count)
        spans.clear();
    return spans;
}

bool sameDeclaration(const Declaration &a, const Declaration &b)
{
    if (a.d->property != b.d->property || a.d->values.size() != b.d->values.size())
        return false;
    for (int i = 0; i < a.d->values.size(); ++i) {
        const Value &x = a.d->values.at(i);
        const Value &y = b.d->values.at(i);
        if (x.type != y.type || x.variant.toString() != y.variant.toString())
            return false;
    }
    return true;
}

// Qt's style reads none of the rule's declarations, two or more, and no selector names a Qt class
// ("QLabel"), any widget ("*") or an object name: only a class of the program's own or a bare
// pseudo (":TOONZCOLORS"). One unknown declaration alone is more likely a slip.
bool isProgramData(const RuleView &view)
{
    for (const DeclarationView &declaration : view.declarations) {
        if (!declaration.readable)
            continue;
        const QString &property = declaration.declaration.d->property;
        if (declaration.declaration.d->propertyId != UnknownProperty
            || property.startsWith(QLatin1String("qproperty-"), Qt::CaseInsensitive)
            || styleHintType(property) != HintType::None)
            return false;
    }
    for (const Selector &selector : view.item->rule.selectors) {
        const BasicSelector &last = selector.basicSelectors.constLast();
        if (!last.ids.isEmpty() || !last.attributeSelectors.isEmpty()
            || last.elementName == QLatin1String("*")
            || last.elementName.startsWith(QLatin1Char('Q'))
            || (last.elementName.isEmpty() && last.pseudos.isEmpty()))
            return false;
    }
    return view.declarations.size() >= 2;
}

} // namespace

Context::Context(const SheetInput &input, const CheckOptions &options)
    : m_input(input)
    , m_sheet(input.qtText)
    , m_originalPositions(input.original)
    , m_options(options)
{
    for (const TavSheetModel::Item &item : m_sheet.items()) {
        if (item.kind == TavSheetModel::Item::Ruleset && item.accepted && item.closeBrace >= 0)
            m_rules.append(viewOf(item));
    }
}

// The declarations one by one, split where Qt's recovery splits them, each read alone; then
// matched in order against what Qt kept of the rule.
RuleView Context::viewOf(const TavSheetModel::Item &item) const
{
    RuleView view;
    view.item = &item;
    const QVector<Symbol> &symbols = m_sheet.symbols();
    int depth = 0;
    int pieceStart = item.openBrace + 1;
    for (int i = item.openBrace + 1; i <= item.closeBrace; ++i) {
        const TokenType token = symbols.at(i).token;
        if (depth == 0 && (token == SEMICOLON || i == item.closeBrace)) {
            DeclarationView declaration = readDeclaration(pieceStart, i);
            if (declaration.first < declaration.end)
                view.declarations.append(declaration);
            pieceStart = i + 1;
            continue;
        }
        if (opens(token))
            ++depth;
        else if (closes(token) && depth > 0)
            --depth;
    }
    view.programData = isProgramData(view);
    int kept = 0;
    const QVector<Declaration> &declarations = item.rule.declarations;
    for (DeclarationView &declaration : view.declarations) {
        if (declaration.readable && kept < declarations.size()
            && sameDeclaration(declaration.declaration, declarations.at(kept))) {
            declaration.kept = true;
            ++kept;
        }
    }
    return view;
}

DeclarationView Context::readDeclaration(int first, int end) const
{
    const QVector<Symbol> &symbols = m_sheet.symbols();
    DeclarationView view;
    while (first < end && symbols.at(first).token == S)
        ++first;
    while (end > first && symbols.at(end - 1).token == S)
        --end;
    view.first = first;
    view.end = end;
    if (first >= end)
        return view;
    for (int i = first; i < end; ++i) {
        if (symbols.at(i).token == COLON) {
            view.colon = i;
            break;
        }
    }
    if (view.colon >= 0) {
        int value = view.colon + 1;
        while (value < end && symbols.at(value).token == S)
            ++value;
        view.valueFirst = value < end ? value : -1;
    }
    const int start = m_sheet.offsetOf(first);
    const QuietQt quiet;
    view.readable = readAlone(m_sheet.text().mid(start, m_sheet.endOffsetOf(end - 1) - start),
                              &view.declaration);
    if (view.readable && view.valueFirst >= 0)
        view.values
            = valueSpans(m_sheet, view.valueFirst, end, int(view.declaration.d->values.size()));
    return view;
}

void Context::forEachDeclaration(const std::function<void(const DeclarationView &)> &visit) const
{
    for (const RuleView &rule : m_rules) {
        if (rule.programData)
            continue;
        for (const DeclarationView &declaration : rule.declarations) {
            if (declaration.kept)
                visit(declaration);
        }
    }
}

void Context::report(const Check &check, int offset, const QString &message)
{
    report(check, check.severity, offset, message);
}

void Context::report(const Check &check, StyleSheetFinding::Severity severity, int offset,
                     const QString &message)
{
    reportWritten(check, severity, alignment().toOriginal(offset), message);
}

void Context::reportWritten(const Check &check, StyleSheetFinding::Severity severity, int offset,
                            const QString &message)
{
    StyleSheetFinding finding;
    finding.path = m_input.path;
    finding.line = m_originalPositions.line(offset);
    finding.column = m_originalPositions.column(offset);
    finding.severity = severity;
    finding.check = check.name;
    finding.message = message;
    m_findings.append(finding);
}

QString Context::written(int start, int end) const
{
    const int from = alignment().toOriginal(start);
    const int to = alignment().toOriginalEnd(end);
    return original().mid(from, qMax(0, to - from)).simplified();
}

QString Context::writtenSymbols(int first, int end) const
{
    if (first >= end)
        return QString();
    return written(m_sheet.offsetOf(first), m_sheet.endOffsetOf(end - 1));
}

QString Context::writtenDeclaration(const DeclarationView &declaration) const
{
    return writtenSymbols(declaration.first, declaration.end);
}

QString Context::writtenValue(const DeclarationView &declaration) const
{
    if (declaration.valueFirst < 0)
        return QString();
    int end = declaration.end;
    // "!important" is no part of the value.
    for (int i = declaration.valueFirst; i < declaration.end; ++i) {
        if (symbols().at(i).token == EXCLAMATION_SYM) {
            end = i;
            break;
        }
    }
    return writtenSymbols(declaration.valueFirst, end);
}

QString Context::writtenValue(const DeclarationView &declaration, int index) const
{
    if (index < 0 || index >= declaration.values.size())
        return writtenValue(declaration);
    return written(declaration.values.at(index).start, declaration.values.at(index).end);
}

int Context::lineOf(int offset) const
{
    return m_originalPositions.line(alignment().toOriginal(offset));
}

} // namespace TavQssCheck
