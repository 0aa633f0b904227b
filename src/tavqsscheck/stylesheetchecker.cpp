// SPDX-License-Identifier: LGPL-2.1-or-later
#include "stylesheetchecker.h"

#include <QtGui/private/qcssparser_p.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QRegularExpression>
#include <QResource>
#include <QXmlStreamReader>

#include <algorithm>

using namespace QCss;

namespace {

// The sub-controls that Qt's style-sheet engine draws (its table of pseudo-elements). Qt's
// parser cannot tell a sub-control from an unknown state: both are pseudos of unknown type.
const QSet<QString> &knownSubControls()
{
    static const QSet<QString> names = {
        QStringLiteral("add-line"),       QStringLiteral("add-page"),
        QStringLiteral("branch"),         QStringLiteral("chunk"),
        QStringLiteral("close-button"),   QStringLiteral("corner"),
        QStringLiteral("down-arrow"),     QStringLiteral("down-button"),
        QStringLiteral("drop-down"),      QStringLiteral("edit-field"),
        QStringLiteral("first"),          QStringLiteral("float-button"),
        QStringLiteral("groove"),         QStringLiteral("handle"),
        QStringLiteral("icon"),           QStringLiteral("indicator"),
        QStringLiteral("item"),           QStringLiteral("last"),
        QStringLiteral("left-arrow"),     QStringLiteral("left-corner"),
        QStringLiteral("menu-arrow"),     QStringLiteral("menu-button"),
        QStringLiteral("menu-indicator"), QStringLiteral("pane"),
        QStringLiteral("right-arrow"),    QStringLiteral("right-corner"),
        QStringLiteral("scroller"),       QStringLiteral("section"),
        QStringLiteral("separator"),      QStringLiteral("sub-line"),
        QStringLiteral("sub-page"),       QStringLiteral("tab"),
        QStringLiteral("tab-bar"),        QStringLiteral("tear"),
        QStringLiteral("tearoff"),        QStringLiteral("text"),
        QStringLiteral("tick-mark"),      QStringLiteral("title"),
        QStringLiteral("up-arrow"),       QStringLiteral("up-button"),
    };
    return names;
}

enum class ValueKind { Other, Brushes, Lengths, Font, Border, BorderStyles, Image, Background };

ValueKind valueKind(Property property)
{
    switch (property) {
    case Color:
    case BackgroundColor:
    case QtSelectionForeground:
    case QtSelectionBackground:
    case QtAlternateBackground:
    case BorderLeftColor:
    case BorderRightColor:
    case BorderTopColor:
    case BorderBottomColor:
    case BorderColor:
    case OutlineColor:
        return ValueKind::Brushes;
    case Margin:
    case MarginBottom:
    case MarginLeft:
    case MarginRight:
    case MarginTop:
    case Padding:
    case PaddingLeft:
    case PaddingRight:
    case PaddingTop:
    case PaddingBottom:
    case BorderLeftWidth:
    case BorderRightWidth:
    case BorderTopWidth:
    case BorderBottomWidth:
    case BorderWidth:
    case BorderTopLeftRadius:
    case BorderTopRightRadius:
    case BorderBottomLeftRadius:
    case BorderBottomRightRadius:
    case BorderRadius:
    case QtSpacing:
    case Width:
    case Height:
    case MinimumWidth:
    case MinimumHeight:
    case MaximumWidth:
    case MaximumHeight:
    case Left:
    case Right:
    case Top:
    case Bottom:
    case OutlineOffset:
    case OutlineWidth:
    case OutlineRadius:
    case OutlineTopLeftRadius:
    case OutlineTopRightRadius:
    case OutlineBottomLeftRadius:
    case OutlineBottomRightRadius:
        return ValueKind::Lengths;
    case Font:
    case FontSize:
    case FontWeight:
    case FontStyle:
        return ValueKind::Font;
    case Border:
    case BorderLeft:
    case BorderRight:
    case BorderTop:
    case BorderBottom:
    case Outline:
        return ValueKind::Border;
    case BorderStyles:
    case BorderLeftStyle:
    case BorderRightStyle:
    case BorderTopStyle:
    case BorderBottomStyle:
    case OutlineStyle:
        return ValueKind::BorderStyles;
    case BackgroundImage:
    case BorderImage:
    case QtImage:
        return ValueKind::Image;
    case Background:
        return ValueKind::Background;
    default:
        return ValueKind::Other;
    }
}

bool isBorderStyle(const Value &value)
{
    if (value.type != Value::KnownIdentifier)
        return false;
    switch (value.variant.toInt()) {
    case Value_None:
    case Value_Solid:
    case Value_Dotted:
    case Value_Dashed:
    case Value_DotDash:
    case Value_DotDotDash:
    case Value_Double:
    case Value_Groove:
    case Value_Ridge:
    case Value_Inset:
    case Value_Outset:
    case Value_Native:
        return true;
    default:
        return false;
    }
}

bool isNone(const Value &value)
{
    return value.type == Value::KnownIdentifier && value.variant.toInt() == Value_None;
}

// A brush as Qt's declaration reads it for a colour property.
bool isBrush(const Value &value)
{
    if (isNone(value))
        return true;
    Declaration probe;
    probe.d->propertyId = Color;
    probe.d->values.append(value);
    const QBrush brush = probe.brushValue();
    if (brush.style() == Qt::NoBrush)
        return false;
    return brush.gradient() || brush.color().isValid();
}

// The box and geometry lengths: Qt reads a bare number or a number with px, em or ex; with any
// other unit ("10pt", "50%") the number reads as 0.
bool isBoxLength(const Value &value)
{
    if (value.type == Value::Number)
        return true;
    if (value.type != Value::Length)
        return false;
    QString text = value.variant.toString();
    if (!text.endsWith(QLatin1String("px"), Qt::CaseInsensitive)
        && !text.endsWith(QLatin1String("em"), Qt::CaseInsensitive)
        && !text.endsWith(QLatin1String("ex"), Qt::CaseInsensitive))
        return false;
    text.chop(2);
    bool ok = false;
    text.toDouble(&ok);
    return ok;
}

bool isBackgroundWord(const Value &value)
{
    static const QSet<QString> words = {
        QStringLiteral("repeat"),    QStringLiteral("repeat-x"),  QStringLiteral("repeat-y"),
        QStringLiteral("no-repeat"), QStringLiteral("repeat-xy"), QStringLiteral("top"),
        QStringLiteral("bottom"),    QStringLiteral("left"),      QStringLiteral("right"),
        QStringLiteral("center"),    QStringLiteral("scroll"),    QStringLiteral("fixed"),
        QStringLiteral("padding"),   QStringLiteral("border"),    QStringLiteral("content"),
        QStringLiteral("margin"),
    };
    if (value.type != Value::Identifier && value.type != Value::KnownIdentifier)
        return false;
    return words.contains(value.toString().toLower()) || isNone(value);
}

// Positions in the text: lines and columns from character offsets.
class TextPositions
{
public:
    explicit TextPositions(const QString &text)
    {
        m_lineStarts.append(0);
        for (int i = 0; i < text.size(); ++i) {
            if (text.at(i) == QLatin1Char('\n'))
                m_lineStarts.append(i + 1);
        }
    }
    int line(int offset) const
    {
        return int(std::upper_bound(m_lineStarts.cbegin(), m_lineStarts.cend(), offset)
                   - m_lineStarts.cbegin());
    }
    int column(int offset) const { return offset - m_lineStarts.at(line(offset) - 1) + 1; }

private:
    QVector<int> m_lineStarts;
};

StyleSheetFinding makeFinding(const QString &path, const TextPositions &positions, int offset,
                              StyleSheetFinding::Severity severity, const QString &check,
                              const QString &message)
{
    StyleSheetFinding finding;
    finding.path = path;
    finding.line = positions.line(offset);
    finding.column = positions.column(offset);
    finding.severity = severity;
    finding.check = check;
    finding.message = message;
    return finding;
}

// Where replacing theme references moved the text: maps offsets of the replaced text back.
struct Replacement
{
    int replacedStart;
    int replacedLength;
    int originalStart;
    int originalLength;
};

QString describeToken(const Symbol &symbol)
{
    if (symbol.len <= 0)
        return QStringLiteral("the end of the text");
    return QLatin1Char('\'') + symbol.lexem() + QLatin1Char('\'');
}

class SheetWalker
{
public:
    SheetWalker(const QString &path, const QString &original, const QString &text,
                QVector<Replacement> replacements, bool composed, const QSet<QString> *catalogue,
                std::function<bool(const QString &)> imageExists)
        : m_path(path)
        , m_text(text)
        , m_positions(original)
        , m_replacements(std::move(replacements))
        , m_composed(composed)
        , m_catalogue(catalogue)
        , m_imageExists(std::move(imageExists))
        , m_parser(text)
    {
    }

    QVector<StyleSheetFinding> run();

private:
    void add(int offset, StyleSheetFinding::Severity severity, const QString &check,
             const QString &message);
    int offsetOf(int symbolIndex) const;
    bool skipSeparators();
    void failRule(int ruleStart);
    void checkRule(int first, int last, const StyleRule &rule);
    int checkDeclaration(int first, int last, QVector<Declaration> *accepted);
    void checkValues(const Declaration &declaration, int valueStart, int end);
    void checkSelectors(int first, int brace, const StyleRule &rule);
    void checkDuplicates(int first, const StyleRule &rule,
                         const QVector<QPair<Declaration, int>> &declarations);

    QString source(int first, int last) const;
    int originalOffset(int offset) const;

    QString m_path;
    QString m_text;
    TextPositions m_positions;
    QVector<Replacement> m_replacements;
    bool m_composed;
    const QSet<QString> *m_catalogue;
    std::function<bool(const QString &)> m_imageExists;
    Parser m_parser;
    bool m_rejected = false;
    QVector<StyleSheetFinding> m_findings;
    int m_declarationsAccepted = 0;

    struct Seen
    {
        QString value;
        int line;
    };
    QHash<QString, QHash<QString, Seen>> m_seen;
};

int SheetWalker::originalOffset(int offset) const
{
    int shift = 0;
    for (const Replacement &replacement : m_replacements) {
        if (offset < replacement.replacedStart)
            break;
        if (offset < replacement.replacedStart + replacement.replacedLength)
            return replacement.originalStart;
        shift = replacement.originalStart + replacement.originalLength
            - (replacement.replacedStart + replacement.replacedLength);
    }
    return offset + shift;
}

void SheetWalker::add(int offset, StyleSheetFinding::Severity severity, const QString &check,
                      const QString &message)
{
    m_findings.append(
        makeFinding(m_path, m_positions, originalOffset(offset), severity, check, message));
}

int SheetWalker::offsetOf(int symbolIndex) const
{
    const QVector<Symbol> &symbols = m_parser.symbols;
    if (symbols.isEmpty())
        return 0;
    if (symbolIndex >= symbols.size())
        return symbols.last().start + qMax(0, symbols.last().len);
    return symbols.at(qMax(0, symbolIndex)).start;
}

QString SheetWalker::source(int first, int last) const
{
    if (first > last)
        return QString();
    const int start = offsetOf(first);
    const Symbol &end = m_parser.symbols.at(last);
    return m_text.mid(start, end.start + end.len - start).simplified();
}

bool SheetWalker::skipSeparators()
{
    bool skipped = false;
    while (m_parser.test(S) || m_parser.test(CDO) || m_parser.test(CDC))
        skipped = true;
    return skipped;
}

// Qt gives up on the whole sheet at the first rule it cannot read. The walk reports it and
// goes on after the rule, so that one run shows every such place.
void SheetWalker::failRule(int ruleStart)
{
    Parser &p = m_parser;
    int at = p.errorIndex >= 0 && p.errorIndex < p.symbols.size() ? p.errorIndex : p.index - 1;
    at = qBound(0, at, qMax(0, p.symbols.size() - 1));
    if (p.index >= p.symbols.size() && p.errorIndex < 0)
        at = p.symbols.size();
    // Blanks and comments are one kind of symbol: name what follows them.
    while (at < p.symbols.size() && p.symbols.at(at).token == S)
        ++at;
    const Symbol symbol = at < p.symbols.size() ? p.symbols.at(at) : Symbol();
    QString message = QStringLiteral("Qt's parser stops at %1").arg(describeToken(symbol));
    // The scanner ends where it meets a character no token begins with; the text after it
    // never reaches the parser.
    const int end = offsetOf(p.symbols.size());
    const QString rest = m_text.mid(end).trimmed();
    const bool unread = at >= p.symbols.size() && !rest.isEmpty();
    if (unread) {
        message = QStringLiteral("Qt's parser cannot read on from '%1'")
                      .arg(rest.left(rest.indexOf(QRegularExpression(QStringLiteral("[\\s;]"))))
                               .left(40));
    }
    if (!m_composed
        && (symbol.token == ATKEYWORD_SYM || (unread && rest.startsWith(QLatin1Char('@')))))
        message += QStringLiteral(" (theme references are replaced only in the application-wide "
                                  "stylesheet)");
    message += m_rejected ? QStringLiteral("; found after the first rejection")
                          : QStringLiteral("; Qt ignores the whole stylesheet");
    add(offsetOf(at), StyleSheetFinding::Error, QStringLiteral("syntax"), message);
    m_rejected = true;
    // Resume after the block the failed rule belongs to.
    p.index = qMax(ruleStart + 1, p.index);
    p.index = qMin(p.index, p.symbols.size());
    if (p.index > 0 && p.symbols.at(p.index - 1).token == RBRACE)
        return;
    p.until(RBRACE);
}

QVector<StyleSheetFinding> SheetWalker::run()
{
    Parser &p = m_parser;
    p.index = 0;
    if (p.testTokenAndEndsWith(ATKEYWORD_SYM, QLatin1String("charset"))) {
        skipSeparators();
        if (!p.next(STRING) || !p.next(SEMICOLON))
            failRule(0);
    }
    skipSeparators();
    while (p.hasNext()) {
        const int start = p.index;
        p.errorIndex = -1;
        if (p.testImport() || p.testMedia() || p.testPage()) {
            const QString keyword = p.lexem();
            bool parsed = false;
            if (keyword.endsWith(QLatin1String("import"), Qt::CaseInsensitive)) {
                ImportRule rule;
                parsed = p.parseImport(&rule);
            } else if (keyword.endsWith(QLatin1String("media"), Qt::CaseInsensitive)) {
                MediaRule rule;
                parsed = p.parseMedia(&rule);
            } else {
                PageRule rule;
                parsed = p.parsePage(&rule);
            }
            if (!parsed) {
                failRule(start);
            } else {
                add(offsetOf(start), StyleSheetFinding::Error, QStringLiteral("dropped-rule"),
                    QStringLiteral("Qt's widget styles ignore %1 rules").arg(keyword));
            }
        } else if (p.testRuleset()) {
            // As Qt's parse: the test takes the first symbol, the parse goes on from it.
            const int first = p.index - 1;
            StyleRule rule;
            if (!p.parseRuleset(&rule))
                failRule(start);
            else
                checkRule(first, p.index - 1, rule);
        } else if (p.test(ATKEYWORD_SYM)) {
            const QString keyword = p.lexem();
            if (!p.until(RBRACE)) {
                failRule(start);
            } else {
                add(offsetOf(start), StyleSheetFinding::Error, QStringLiteral("dropped-rule"),
                    QStringLiteral("Qt skips the rule %1 and its block").arg(keyword));
            }
        } else {
            p.next();
            p.errorIndex = start;
            failRule(start);
        }
        skipSeparators();
        if (p.index <= start)
            p.index = start + 1;
    }

    // The walk must agree with Qt's own reading of the sheet, or its findings mean nothing.
    StyleSheet sheet;
    Parser whole(m_text);
    const bool accepted = whole.parse(&sheet);
    if (accepted == m_rejected) {
        add(0, StyleSheetFinding::Error, QStringLiteral("checker"),
            QStringLiteral("the checker and Qt's parser disagree on whether the sheet parses"));
    } else if (accepted) {
        int declarations = 0;
        const auto count
            = [&declarations](const StyleRule &rule) { declarations += rule.declarations.size(); };
        std::for_each(sheet.styleRules.cbegin(), sheet.styleRules.cend(), count);
        // A rule with several selectors is indexed once per selector.
        QSet<int> orders;
        for (const auto &index : {sheet.nameIndex, sheet.idIndex}) {
            for (auto it = index.cbegin(); it != index.cend(); ++it) {
                if (!orders.contains(it->order)) {
                    orders.insert(it->order);
                    count(*it);
                }
            }
        }
        if (declarations != m_declarationsAccepted) {
            add(0, StyleSheetFinding::Error, QStringLiteral("checker"),
                QStringLiteral("the checker counts %1 declarations, Qt's parser %2")
                    .arg(m_declarationsAccepted)
                    .arg(declarations));
        }
    }
    return m_findings;
}

void SheetWalker::checkRule(int first, int last, const StyleRule &rule)
{
    const QVector<Symbol> &symbols = m_parser.symbols;
    int brace = first;
    while (brace <= last && symbols.at(brace).token != LBRACE)
        ++brace;
    checkSelectors(first, brace, rule);

    // The declarations one by one, split where Qt's recovery splits them.
    QVector<QPair<Declaration, int>> declarations;
    int depth = 0;
    int pieceStart = brace + 1;
    for (int i = brace + 1; i <= last; ++i) {
        const TokenType token = symbols.at(i).token;
        const bool end = (token == SEMICOLON && depth == 0) || (token == RBRACE && depth == 0);
        if (end) {
            QVector<Declaration> accepted;
            const int valueStart = checkDeclaration(pieceStart, i - 1, &accepted);
            for (const Declaration &declaration : qAsConst(accepted)) {
                declarations.append({declaration, pieceStart});
                checkValues(declaration, valueStart, i - 1);
            }
            pieceStart = i + 1;
            if (token == RBRACE)
                break;
            continue;
        }
        if (token == LBRACE || token == LPAREN || token == LBRACKET || token == FUNCTION)
            ++depth;
        else if ((token == RBRACE || token == RPAREN || token == RBRACKET) && depth > 0)
            --depth;
    }
    checkDuplicates(first, rule, declarations);
}

// Reads one declaration as Qt does, in a rule of its own; returns the index of its first value
// symbol.
int SheetWalker::checkDeclaration(int first, int last, QVector<Declaration> *accepted)
{
    const QVector<Symbol> &symbols = m_parser.symbols;
    while (first <= last && symbols.at(first).token == S)
        ++first;
    while (last >= first && symbols.at(last).token == S)
        --last;
    if (first > last)
        return first;
    const int start = offsetOf(first);
    const int end = symbols.at(last).start + symbols.at(last).len;
    const QString piece = m_text.mid(start, end - start);

    StyleSheet sheet;
    Parser parser(QLatin1String("*{") + piece + QLatin1Char('}'));
    if (parser.parse(&sheet) && !sheet.styleRules.isEmpty()
        && !sheet.styleRules.first().declarations.isEmpty()) {
        *accepted = sheet.styleRules.first().declarations;
        m_declarationsAccepted += accepted->size();
        int value = first;
        while (value <= last && symbols.at(value).token != COLON)
            ++value;
        ++value;
        while (value <= last && symbols.at(value).token == S)
            ++value;
        return value;
    }

    QString reason;
    if (symbols.at(first).token != IDENT) {
        reason = QStringLiteral("it does not begin with a property name");
    } else {
        int colon = first + 1;
        while (colon <= last && symbols.at(colon).token == S)
            ++colon;
        if (colon > last || symbols.at(colon).token != COLON) {
            reason = QStringLiteral("':' is missing after '%1'").arg(symbols.at(first).lexem());
        } else {
            int value = colon + 1;
            while (value <= last && symbols.at(value).token == S)
                ++value;
            reason = value > last
                ? QStringLiteral("it has no value")
                : QStringLiteral("Qt cannot read the value '%1'").arg(source(value, last));
        }
    }
    add(start, StyleSheetFinding::Error, QStringLiteral("dropped-declaration"),
        QStringLiteral("Qt drops the declaration '%1': %2").arg(piece.simplified(), reason));
    return last + 1;
}

void SheetWalker::checkValues(const Declaration &declaration, int valueStart, int end)
{
    const QString &property = declaration.d->property;
    const int propertyOffset = offsetOf(valueStart);
    if (declaration.d->propertyId == UnknownProperty) {
        if (!property.startsWith(QLatin1String("qproperty-"), Qt::CaseInsensitive)) {
            int at = valueStart;
            while (at > 0 && m_parser.symbols.at(at).token != IDENT)
                --at;
            while (at > 0 && m_parser.symbols.at(at).lexem().compare(property, Qt::CaseInsensitive))
                --at;
            add(offsetOf(at), StyleSheetFinding::Warning, QStringLiteral("unknown-property"),
                QStringLiteral("Qt does not know the property '%1'; the declaration has no effect")
                    .arg(property));
        }
    }

    const QVector<Value> &values = declaration.d->values;
    const QString written = source(valueStart, end);
    const auto invalid = [&](const QString &why) {
        add(propertyOffset, StyleSheetFinding::Warning, QStringLiteral("invalid-value"),
            QStringLiteral("'%1: %2': %3").arg(property, written, why));
    };
    switch (valueKind(declaration.d->propertyId)) {
    case ValueKind::Brushes:
        for (const Value &value : values) {
            if (!isBrush(value))
                return invalid(
                    QStringLiteral("'%1' is not a colour Qt can read").arg(value.toString()));
        }
        break;
    case ValueKind::Lengths:
        for (const Value &value : values) {
            if (!isBoxLength(value) && !isNone(value))
                return invalid(QStringLiteral("Qt reads '%1' as 0 here; write pixels (px)")
                                   .arg(value.toString()));
        }
        break;
    case ValueKind::Font: {
        QFont font;
        int adjustment = -255;
        ValueExtractor(QVector<Declaration> {declaration}).extractFont(&font, &adjustment);
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
        const auto setFields = font.resolveMask();
#else
        const auto setFields = font.resolve();
#endif
        if (setFields == 0 && adjustment == -255) {
            return invalid(declaration.d->propertyId == FontSize
                               ? QStringLiteral("Qt reads font sizes only in px or pt")
                               : QStringLiteral("Qt cannot read this font value"));
        }
        break;
    }
    case ValueKind::Border:
        for (const Value &value : values) {
            if (!isBoxLength(value) && !isBorderStyle(value) && !isBrush(value))
                return invalid(QStringLiteral("'%1' is neither a width in px, a border style "
                                              "nor a colour")
                                   .arg(value.toString()));
        }
        break;
    case ValueKind::BorderStyles:
        for (const Value &value : values) {
            if (!isBorderStyle(value))
                return invalid(QStringLiteral("'%1' is not a border style").arg(value.toString()));
        }
        break;
    case ValueKind::Image:
        if (!std::any_of(values.cbegin(), values.cend(), [](const Value &value) {
                return value.type == Value::Uri || isNone(value);
            }))
            return invalid(QStringLiteral("an image is written url(path)"));
        break;
    case ValueKind::Background:
        for (const Value &value : values) {
            if (value.type != Value::Uri && !isBackgroundWord(value) && !isBrush(value)
                && !isBoxLength(value))
                return invalid(
                    QStringLiteral("Qt cannot read '%1' in a background").arg(value.toString()));
        }
        break;
    case ValueKind::Other:
        break;
    }

    for (const Value &value : values) {
        if (value.type == Value::Uri && m_imageExists && !m_imageExists(value.variant.toString())) {
            add(propertyOffset, StyleSheetFinding::Warning, QStringLiteral("missing-image"),
                QStringLiteral("no registered resource or file provides the image '%1'")
                    .arg(value.variant.toString()));
        }
    }
}

void SheetWalker::checkSelectors(int first, int brace, const StyleRule &rule)
{
    const QVector<Symbol> &symbols = m_parser.symbols;
    // The pseudos in the order written, to locate what the parsed selectors report.
    QVector<int> pseudoSymbols;
    for (int i = first; i < brace; ++i) {
        if (symbols.at(i).token == COLON && i + 1 < brace) {
            int name = i + 1;
            if (symbols.at(name).token == COLON)
                continue;
            if (symbols.at(name).token == EXCLAMATION_SYM)
                ++name;
            pseudoSymbols.append(name);
        }
    }
    int nextPseudo = 0;
    const auto locate = [&](const QString &name) {
        for (int i = nextPseudo; i < pseudoSymbols.size(); ++i) {
            const int at = pseudoSymbols.at(i);
            if (at < symbols.size()
                && symbols.at(at).lexem().startsWith(name, Qt::CaseInsensitive)) {
                nextPseudo = i + 1;
                return at;
            }
        }
        return first;
    };
    const auto twoColons = [&](int at) {
        return at >= 2 && symbols.at(at - 1).token == COLON && symbols.at(at - 2).token == COLON;
    };

    for (const Selector &selector : rule.selectors) {
        for (int b = 0; b < selector.basicSelectors.size(); ++b) {
            const BasicSelector &basic = selector.basicSelectors.at(b);
            const bool last = b == selector.basicSelectors.size() - 1;
            for (int i = 0; i < basic.pseudos.size(); ++i) {
                const Pseudo &pseudo = basic.pseudos.at(i);
                const int at = locate(pseudo.name.isEmpty() ? pseudo.function : pseudo.name);
                if (pseudo.type != PseudoClass_Unknown)
                    continue;
                const bool subControl = knownSubControls().contains(pseudo.name.toLower());
                if (last && i == 0) {
                    if (subControl)
                        continue;
                    add(offsetOf(at), StyleSheetFinding::Warning,
                        twoColons(at) ? QStringLiteral("unknown-sub-control")
                                      : QStringLiteral("unknown-pseudo-state"),
                        QStringLiteral("Qt knows no state or sub-control '%1'; the rule matches "
                                       "nothing")
                            .arg(pseudo.name));
                } else if (subControl && last) {
                    add(offsetOf(at), StyleSheetFinding::Warning,
                        QStringLiteral("unknown-pseudo-state"),
                        QStringLiteral("the sub-control '%1' must come first; after a state Qt "
                                       "reads it as an unknown state and the rule matches in "
                                       "every state")
                            .arg(pseudo.name));
                } else {
                    add(offsetOf(at), StyleSheetFinding::Warning,
                        QStringLiteral("unknown-pseudo-state"),
                        last ? QStringLiteral("Qt does not know the state '%1'; the rule then "
                                              "matches in every state")
                                   .arg(pseudo.name)
                             : QStringLiteral("Qt does not know the state '%1'").arg(pseudo.name));
                }
            }
            if (!m_catalogue || m_composed)
                continue;
            for (const AttributeSelector &attribute : basic.attributeSelectors) {
                if (attribute.name != QLatin1String("PropertyStyle_Morvela")
                    || m_catalogue->contains(attribute.value))
                    continue;
                int at = first;
                for (int i = first; i < brace; ++i) {
                    if (symbols.at(i).lexem().contains(attribute.value)) {
                        at = i;
                        break;
                    }
                }
                add(offsetOf(at), StyleSheetFinding::Warning, QStringLiteral("unknown-style-name"),
                    QStringLiteral("the style catalogue defines no style named '%1'")
                        .arg(attribute.value));
            }
        }
    }
}

QString canonicalSelector(const Selector &selector)
{
    QString text;
    for (const BasicSelector &basic : selector.basicSelectors) {
        text += basic.elementName;
        QStringList parts;
        for (const QString &id : basic.ids)
            parts.append(QLatin1Char('#') + id);
        for (const AttributeSelector &attribute : basic.attributeSelectors) {
            parts.append(QStringLiteral("[%1%2'%3']")
                             .arg(attribute.name)
                             .arg(int(attribute.valueMatchCriterium))
                             .arg(attribute.value));
        }
        for (const Pseudo &pseudo : basic.pseudos) {
            parts.append(QLatin1Char(':') + (pseudo.negated ? QStringLiteral("!") : QString())
                         + pseudo.name.toLower() + pseudo.function);
        }
        // The first pseudo of the last part may be a sub-control: keep it in place.
        std::sort(parts.begin(), parts.end());
        text += parts.join(QString());
        text += QString::number(int(basic.relationToNext)) + QLatin1Char(' ');
    }
    return text;
}

void SheetWalker::checkDuplicates(int first, const StyleRule &rule,
                                  const QVector<QPair<Declaration, int>> &declarations)
{
    const int line = m_positions.line(originalOffset(offsetOf(first)));
    for (const Selector &selector : rule.selectors) {
        const QString key = canonicalSelector(selector);
        QHash<QString, Seen> &earlier = m_seen[key];
        QHash<QString, Seen> mine;
        for (const auto &entry : declarations) {
            const Declaration &declaration = entry.first;
            QString value;
            for (const Value &v : declaration.d->values)
                value += v.toString() + QLatin1Char(' ');
            value = value.trimmed();
            const QString property = declaration.d->property.toLower();
            const auto previous = earlier.constFind(property);
            if (previous != earlier.cend() && previous->value != value
                && !mine.contains(property)) {
                add(offsetOf(entry.second), StyleSheetFinding::Warning,
                    QStringLiteral("conflicting-duplicate"),
                    QStringLiteral("this rule repeats the selector of line %1 and sets '%2' to "
                                   "'%3' there and to '%4' here; the later one wins")
                        .arg(previous->line)
                        .arg(declaration.d->property, previous->value, value));
            }
            mine.insert(property, {value, line});
        }
        for (auto it = mine.cbegin(); it != mine.cend(); ++it)
            earlier.insert(it.key(), it.value());
    }
}

} // namespace

QString StyleSheetFinding::severityName(Severity severity)
{
    switch (severity) {
    case Note:
        return QStringLiteral("note");
    case Warning:
        return QStringLiteral("warning");
    case Error:
        break;
    }
    return QStringLiteral("error");
}

QString StyleSheetFinding::toString() const
{
    return QStringLiteral("%1:%2:%3: %4: %5 [%6]")
        .arg(path)
        .arg(line)
        .arg(column)
        .arg(severityName(severity), message, check);
}

StyleSheetChecker::StyleSheetChecker() = default;

void StyleSheetChecker::setThemeValues(const QMap<QString, QString> &values)
{
    m_themeValues = values;
    m_hasThemeValues = true;
}

void StyleSheetChecker::setCatalogueStyleNames(const QSet<QString> &names)
{
    m_catalogueNames = names;
    m_hasCatalogue = true;
}

bool StyleSheetChecker::addImageSource(const QString &source, QString *errorText)
{
    const QFileInfo info(source);
    if (info.isDir()) {
        m_imageDirectories.append(info.absoluteFilePath());
    } else if (source.endsWith(QLatin1String(".rcc"))) {
        if (!QResource::registerResource(source)) {
            *errorText = QStringLiteral("cannot register the resource file %1").arg(source);
            return false;
        }
    } else if (source.endsWith(QLatin1String(".qrc"))) {
        QFile file(source);
        if (!file.open(QIODevice::ReadOnly)) {
            *errorText = QStringLiteral("cannot read %1: %2").arg(source, file.errorString());
            return false;
        }
        QXmlStreamReader xml(&file);
        QString prefix;
        while (!xml.atEnd()) {
            if (!xml.readNextStartElement())
                continue;
            if (xml.name() == QLatin1String("qresource")) {
                prefix = xml.attributes().value(QLatin1String("prefix")).toString();
            } else if (xml.name() == QLatin1String("file")) {
                const QString alias = xml.attributes().value(QLatin1String("alias")).toString();
                const QString name = xml.readElementText();
                QString path = prefix;
                if (!path.endsWith(QLatin1Char('/')))
                    path += QLatin1Char('/');
                path += alias.isEmpty() ? name : alias;
                m_listedImages.insert(QDir::cleanPath(QLatin1Char(':') + path));
            }
        }
        if (xml.hasError()) {
            *errorText = QStringLiteral("cannot read %1: %2").arg(source, xml.errorString());
            return false;
        }
    } else {
        *errorText
            = QStringLiteral("%1 is neither a directory, a .rcc nor a .qrc file").arg(source);
        return false;
    }
    m_checkImages = true;
    return true;
}

bool StyleSheetChecker::imageExists(const QString &path) const
{
    if (path.startsWith(QLatin1Char(':'))) {
        // ":Images/x.svg" names the same file as ":/Images/x.svg".
        QString relative = path.mid(1);
        if (relative.startsWith(QLatin1Char('/')))
            relative.remove(0, 1);
        const QString resource = QLatin1String(":/") + relative;
        if (QFileInfo(resource).isFile() || m_listedImages.contains(QDir::cleanPath(resource)))
            return true;
        return std::any_of(m_imageDirectories.cbegin(), m_imageDirectories.cend(),
                           [&relative](const QString &directory) {
                               return QFileInfo(directory + QLatin1Char('/') + relative).isFile();
                           });
    }
    return QFileInfo(path).isFile();
}

QString StyleSheetChecker::decode(QByteArray bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    return QString::fromUtf8(bytes);
}

QSet<QString> StyleSheetChecker::styleNames(const QString &text)
{
    QSet<QString> names;
    StyleSheet sheet;
    Parser parser(text);
    parser.parse(&sheet);
    const auto collect = [&names](const StyleRule &rule) {
        for (const Selector &selector : rule.selectors) {
            for (const BasicSelector &basic : selector.basicSelectors) {
                for (const AttributeSelector &attribute : basic.attributeSelectors) {
                    if (attribute.name == QLatin1String("PropertyStyle_Morvela"))
                        names.insert(attribute.value);
                }
            }
        }
    };
    std::for_each(sheet.styleRules.cbegin(), sheet.styleRules.cend(), collect);
    std::for_each(sheet.nameIndex.cbegin(), sheet.nameIndex.cend(), collect);
    std::for_each(sheet.idIndex.cbegin(), sheet.idIndex.cend(), collect);
    return names;
}

QVector<StyleSheetFinding> StyleSheetChecker::check(const QString &path, const QString &text,
                                                    bool composed) const
{
    QVector<StyleSheetFinding> findings;
    const TextPositions positions(text);
    const auto note = [&](int at, StyleSheetFinding::Severity severity, const QString &check,
                          const QString &message) {
        findings.append(makeFinding(path, positions, at, severity, check, message));
    };

    // Comments and image paths, where a text that looks like a reference or a placeholder does
    // no harm.
    static const QRegularExpression urlOrComment(QStringLiteral("url\\([^)]*\\)|/\\*.*?\\*/"),
                                                 QRegularExpression::DotMatchesEverythingOption);
    QVector<QPair<int, int>> inert;
    auto spans = urlOrComment.globalMatch(text);
    while (spans.hasNext()) {
        const auto span = spans.next();
        inert.append({span.capturedStart(), span.capturedEnd()});
    }
    const auto isInert = [&inert](int at) {
        return std::any_of(inert.cbegin(), inert.cend(),
                           [at](auto span) { return at >= span.first && at < span.second; });
    };

    // What Qt reads instead of the text as written: theme values for references, numbers for
    // the placeholders of a template.
    struct Edit
    {
        int start;
        int length;
        QString text;
    };
    QVector<Edit> edits;

    if (composed && m_hasThemeValues) {
        // The engine's reference form; what it cannot resolve stays as written.
        static const QRegularExpression reference(QStringLiteral("(@(\\w+)|@{(\\w+)})"));
        auto matches = reference.globalMatch(text);
        while (matches.hasNext()) {
            const auto match = matches.next();
            QString name = match.captured(0);
            name.remove(QLatin1Char('@')).remove(QLatin1Char('{')).remove(QLatin1Char('}'));
            const auto value = m_themeValues.constFind(name);
            if (value != m_themeValues.cend()) {
                edits.append({int(match.capturedStart()), int(match.capturedLength()), *value});
            } else if (isInert(match.capturedStart())) {
                note(match.capturedStart(), StyleSheetFinding::Note,
                     QStringLiteral("unresolved-reference"),
                     QStringLiteral("'%1' reads as a theme reference; the built-in theme defines "
                                    "no '%2', so it stays as written")
                         .arg(match.captured(0), name));
            } else {
                note(match.capturedStart(), StyleSheetFinding::Error,
                     QStringLiteral("unresolved-reference"),
                     QStringLiteral("the built-in theme defines no variable '%1' for the "
                                    "reference '%2'")
                         .arg(name, match.captured(0)));
            }
        }
    }

    // A template's numbered placeholders ("%1px"), which the client fills before applying it.
    static const QRegularExpression placeholder(QStringLiteral("%[1-9][0-9]?"));
    auto holes = placeholder.globalMatch(text);
    QStringList filled;
    int firstHole = -1;
    while (holes.hasNext()) {
        const auto hole = holes.next();
        if (isInert(hole.capturedStart()))
            continue;
        if (firstHole < 0)
            firstHole = hole.capturedStart();
        if (!filled.contains(hole.captured(0)))
            filled.append(hole.captured(0));
        edits.append({int(hole.capturedStart()), int(hole.capturedLength()), QStringLiteral("0")});
    }
    if (firstHole >= 0) {
        note(firstHole, StyleSheetFinding::Note, QStringLiteral("template"),
             QStringLiteral("%1 %2 placeholders that the client fills; checked with 0 in their "
                            "place")
                 .arg(filled.join(QStringLiteral(", ")),
                      filled.size() == 1 ? QStringLiteral("is a") : QStringLiteral("are")));
    }

    std::sort(edits.begin(), edits.end(),
              [](const Edit &a, const Edit &b) { return a.start < b.start; });
    QString resolved;
    QVector<Replacement> replacements;
    int copied = 0;
    for (const Edit &edit : qAsConst(edits)) {
        resolved += QStringView(text).mid(copied, edit.start - copied);
        replacements.append({int(resolved.size()), int(edit.text.size()), edit.start, edit.length});
        resolved += edit.text;
        copied = edit.start + edit.length;
    }
    resolved += QStringView(text).mid(copied);

    std::function<bool(const QString &)> images;
    if (m_checkImages)
        images = [this](const QString &image) { return imageExists(image); };
    SheetWalker walker(path, text, resolved, replacements, composed,
                       m_hasCatalogue ? &m_catalogueNames : nullptr, images);
    findings += walker.run();
    std::stable_sort(findings.begin(), findings.end(),
                     [](const StyleSheetFinding &a, const StyleSheetFinding &b) {
                         return std::make_pair(a.line, a.column) < std::make_pair(b.line, b.column);
                     });
    return findings;
}
