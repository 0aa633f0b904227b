// SPDX-License-Identifier: LGPL-2.1-or-later
#include "tavthemeengine_p.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <memory>
#include <set>
#include <utility>

namespace TavTheme {

Q_LOGGING_CATEGORY(lcTheme, "tav.theme")

std::unique_ptr<QRegularExpression> newReferencePattern()
{
    return std::make_unique<QRegularExpression>(QStringLiteral("(@(\\w+)|@{(\\w+)})"));
}

namespace {

// A replacement that does not lengthen the text always fits.
bool fits(qint64 size, qint64 growth, int limit)
{
    return growth <= 0 || size + growth <= limit;
}

// A word character of the reference pattern: ASCII letters, digits and the underscore.
bool isWordCharacter(QChar c)
{
    return c.unicode() < 128 && (c.isLetterOrNumber() || c == QLatin1Char('_'));
}

bool isBraced(const QString &reference)
{
    return reference.size() > 1 && reference.at(1) == QLatin1Char('{');
}

// A stretch of the text while replacements run one after the other: copied from the text as
// written (from sourceStart on), or brought in by a replacement.
struct Piece
{
    int length;
    int sourceStart;
    bool copied;
};

void appendPiece(QVector<Piece> &pieces, const Piece &piece)
{
    if (piece.length == 0)
        return;
    if (!pieces.isEmpty()) {
        Piece &last = pieces.last();
        if (!last.copied && !piece.copied) {
            last.length += piece.length;
            return;
        }
        if (last.copied && piece.copied && last.sourceStart + last.length == piece.sourceStart) {
            last.length += piece.length;
            return;
        }
    }
    pieces.append(piece);
}

// QString::replace(reference, value) on work, keeping the pieces in step with it.
void replaceTracked(QString &work, QVector<Piece> &pieces, const QString &reference,
                    const QString &value)
{
    QString result;
    QVector<Piece> next;
    int index = 0; // the piece that holds position cursor
    int pieceStart = 0;
    int cursor = 0;
    // Moves the cursor to @p to, keeping what it passes when @p keep.
    const auto advance = [&](int to, bool keep) {
        while (cursor < to) {
            const Piece &piece = pieces.at(index);
            const int pieceEnd = pieceStart + piece.length;
            const int end = std::min(pieceEnd, to);
            if (keep)
                appendPiece(next,
                            {end - cursor,
                             piece.copied ? piece.sourceStart + (cursor - pieceStart) : 0,
                             piece.copied});
            cursor = end;
            if (cursor == pieceEnd) {
                pieceStart = pieceEnd;
                ++index;
            }
        }
    };
    for (int at = work.indexOf(reference, 0, Qt::CaseSensitive); at >= 0;
         at = work.indexOf(reference, at + reference.size(), Qt::CaseSensitive)) {
        result += QStringView(work).mid(cursor, at - cursor);
        result += value;
        advance(at, true);
        advance(at + int(reference.size()), false);
        appendPiece(next, {int(value.size()), 0, false});
    }
    result += QStringView(work).mid(cursor);
    advance(int(work.size()), true);
    work = result;
    pieces = next;
}

// The replacements that the pieces of a resolved text make of a text of sourceLength
// characters: whatever stands between two copied stretches.
QVector<Replacement> replacementsOf(const QVector<Piece> &pieces, int sourceLength)
{
    QVector<Replacement> result;
    int resolvedEnd = 0; // where the last copied stretch ends, in the resolved text
    int sourceEnd = 0; // and in the text as written
    int at = 0;
    for (const Piece &piece : pieces) {
        if (piece.copied) {
            if (at > resolvedEnd || piece.sourceStart > sourceEnd)
                result.append(
                    {resolvedEnd, at - resolvedEnd, sourceEnd, piece.sourceStart - sourceEnd});
            resolvedEnd = at + piece.length;
            sourceEnd = piece.sourceStart + piece.length;
        }
        at += piece.length;
    }
    if (at > resolvedEnd || sourceLength > sourceEnd)
        result.append({resolvedEnd, at - resolvedEnd, sourceEnd, sourceLength - sourceEnd});
    return result;
}

// Where Qt's style-sheet parser reads text without a meaning of its own, so that a reference
// left there does no harm: comments, quoted strings and url(...).
QVector<QPair<int, int>> inertSpans(const QString &sheet)
{
    QVector<QPair<int, int>> spans;
    const int size = int(sheet.size());
    int i = 0;
    while (i < size) {
        const QChar c = sheet.at(i);
        int end = i;
        if (c == QLatin1Char('/') && i + 1 < size && sheet.at(i + 1) == QLatin1Char('*')) {
            end = sheet.indexOf(QLatin1String("*/"), i + 2);
            end = end < 0 ? size : end + 2;
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            end = i + 1;
            while (end < size && sheet.at(end) != c && sheet.at(end) != QLatin1Char('\n'))
                end += sheet.at(end) == QLatin1Char('\\') ? 2 : 1;
            end = std::min(end + 1, size);
        } else if ((c == QLatin1Char('u') || c == QLatin1Char('U'))
                   && QStringView(sheet).mid(i, 4).compare(QLatin1String("url("),
                                                           Qt::CaseInsensitive)
                       == 0
                   && (i == 0 || !isWordCharacter(sheet.at(i - 1)))) {
            end = sheet.indexOf(QLatin1Char(')'), i + 4);
            end = end < 0 ? size : end + 1;
        }
        if (end > i) {
            spans.append({i, end});
            i = end;
        } else {
            ++i;
        }
    }
    return spans;
}

} // namespace

int sourceOffset(const QVector<Replacement> &replacements, int resolvedOffset)
{
    int shift = 0;
    for (const Replacement &replacement : replacements) {
        if (resolvedOffset < replacement.resolvedStart)
            break;
        if (resolvedOffset < replacement.resolvedStart + replacement.resolvedLength)
            return replacement.sourceStart;
        shift = replacement.sourceStart + replacement.sourceLength
            - (replacement.resolvedStart + replacement.resolvedLength);
    }
    return resolvedOffset + shift;
}

Resolution resolve(const QRegularExpression &pattern, const QString &text,
                   const std::function<QString(const QString &)> &lookup, ReferenceList list,
                   MissingReference missing, int limit, SourceMap map)
{
    Resolution result;
    const bool mapped = map == SourceMap::With;

    // The matches, the distinct reference texts in order of first appearance, and the collected
    // list as indices into them.
    struct Match
    {
        int start;
        int length;
        int reference;
    };
    QVector<Match> matches;
    QStringList distinct;
    QHash<QString, int> index;
    QVector<int> collected;
    QRegularExpressionMatchIterator it = pattern.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const QString reference = match.captured(0);
        auto found = index.constFind(reference);
        int i;
        if (found == index.cend()) {
            i = distinct.size();
            index.insert(reference, i);
            distinct.append(reference);
            if (list == ReferenceList::Distinct)
                collected.append(i);
        } else {
            i = found.value();
        }
        if (list == ReferenceList::Every)
            collected.append(i);
        matches.append({int(match.capturedStart()), int(match.capturedLength()), i});
    }
    if (matches.isEmpty()) {
        result.text = text;
        return result;
    }

    const int count = distinct.size();
    QVector<QString> values(count);
    for (const int i : std::as_const(collected))
        values[i] = lookup(distinct.at(i));
    QVector<bool> replaced(count);
    for (int i = 0; i < count; ++i) {
        if (values.at(i).isEmpty())
            result.missing.append(distinct.at(i));
        replaced[i] = !values.at(i).isEmpty() || missing == MissingReference::Remove;
    }

    // Replacing each match where it stands gives the sequential result unless a replaced text
    // is the beginning of another reference (its replacement rewrites that one's start), a value
    // brings an at sign (a later replacement may rewrite it), or a replaced match follows the
    // start of a reference, "@" or "@{" and word characters (its value, or its removal, may
    // complete a reference there).
    bool onePass = true;
    for (int i = 0; i < count && onePass; ++i) {
        const QString &reference = distinct.at(i);
        if (replaced.at(i) && values.at(i).contains(QLatin1Char('@')))
            onePass = false;
        if (isBraced(reference))
            continue;
        for (int length = 2; length < reference.size() && onePass; ++length) {
            const auto prefix = index.constFind(reference.left(length));
            if (prefix != index.cend() && replaced.at(prefix.value()))
                onePass = false;
        }
    }
    for (const Match &match : std::as_const(matches)) {
        if (!onePass)
            break;
        if (!replaced.at(match.reference))
            continue;
        int before = match.start - 1;
        while (before >= 0 && isWordCharacter(text.at(before)))
            --before;
        if (before >= 0
            && (text.at(before) == QLatin1Char('@') || text.at(before) == QLatin1Char('{')))
            onePass = false;
    }

    QVector<bool> refused(count, false);
    if (onePass) {
        QVector<int> occurrences(count, 0);
        for (const Match &match : std::as_const(matches))
            ++occurrences[match.reference];
        // The sizes the text would pass through, step by step: a step of a reference already
        // replaced finds nothing left of it.
        QVector<bool> accepted(count, false);
        qint64 size = text.size();
        for (const int i : std::as_const(collected)) {
            if (!replaced.at(i) || accepted.at(i))
                continue;
            const qint64 growth
                = qint64(values.at(i).size() - distinct.at(i).size()) * occurrences.at(i);
            if (fits(size, growth, limit)) {
                accepted[i] = true;
                size += growth;
            } else {
                refused[i] = true;
            }
        }
        result.text.reserve(int(size));
        int copied = 0;
        for (const Match &match : std::as_const(matches)) {
            if (!accepted.at(match.reference))
                continue;
            result.text += QStringView(text).mid(copied, match.start - copied);
            if (mapped)
                result.replacements.append({int(result.text.size()),
                                            int(values.at(match.reference).size()), match.start,
                                            match.length});
            result.text += values.at(match.reference);
            copied = match.start + match.length;
        }
        result.text += QStringView(text).mid(copied);
        for (int i = 0; i < count; ++i) {
            if (refused.at(i))
                result.refused.append(distinct.at(i));
        }
        return result;
    }

    // One replacement after the other. A step that would meet the same text as its reference's
    // last step, with nothing of that reference left or its growth refused, changes nothing.
    QString work = text;
    QVector<Piece> pieces;
    if (mapped && !text.isEmpty())
        pieces.append({int(text.size()), 0, true});
    qint64 version = 0;
    QVector<qint64> lastVersion(count, -1);
    QVector<bool> settled(count, false);
    for (const int i : std::as_const(collected)) {
        if (!replaced.at(i))
            continue;
        if (lastVersion.at(i) == version && settled.at(i))
            continue;
        const QString &reference = distinct.at(i);
        const QString &value = values.at(i);
        const int occurrences = work.count(reference);
        lastVersion[i] = version;
        settled[i] = true;
        if (occurrences == 0)
            continue;
        const qint64 growth = qint64(value.size() - reference.size()) * occurrences;
        if (!fits(work.size(), growth, limit)) {
            refused[i] = true;
            continue;
        }
        if (mapped)
            replaceTracked(work, pieces, reference, value);
        else
            work.replace(reference, value, Qt::CaseSensitive);
        lastVersion[i] = ++version;
        // Only a list with repeated entries comes back to the same reference.
        settled[i] = list == ReferenceList::Distinct || !work.contains(reference);
    }
    result.text = work;
    for (int i = 0; i < count; ++i) {
        if (refused.at(i))
            result.refused.append(distinct.at(i));
    }
    if (mapped)
        result.replacements = replacementsOf(pieces, int(text.size()));
    return result;
}

QDebug operator<<(QDebug debug, const MessageList &list)
{
    const bool spaces = debug.autoInsertSpaces();
    debug.nospace() << '(';
    for (int i = 0; i < list.names.size(); ++i) {
        if (i > 0)
            debug << ", ";
        debug << list.names.at(i);
    }
    debug << ')';
    debug.setAutoInsertSpaces(spaces);
    return debug.maybeSpace();
}

QStringList collectReferences(const QRegularExpression &pattern, const QString &text, bool distinct)
{
    QStringList references;
    QSet<QString> seen; // a list lookup would make long texts quadratic
    QRegularExpressionMatchIterator it = pattern.globalMatch(text);
    while (it.hasNext()) {
        const QString reference = it.next().captured(0);
        if (distinct) {
            if (seen.contains(reference))
                continue;
            seen.insert(reference);
        }
        references.append(reference);
    }
    return references;
}

QString variableName(const QString &referenceText)
{
    QString name = referenceText;
    name.remove(QLatin1Char('@')).remove(QLatin1Char('{')).remove(QLatin1Char('}'));
    return name;
}

Resolution resolveStyleSheet(const QRegularExpression &pattern, const QString &sheet,
                             const std::function<QString(const QString &)> &lookup, SourceMap map)
{
    Resolution resolution = resolve(pattern, sheet, lookup, ReferenceList::Distinct,
                                    MissingReference::Keep, maximumStyleSheetLength, map);
    for (const QString &reference : std::as_const(resolution.refused))
        qCWarning(lcTheme) << "theme reference" << reference
                           << "is not replaced: the style sheet would grow past"
                           << maximumStyleSheetLength << "characters";
    return resolution;
}

ThemeFile::ThemeFile(const QString &path)
    : m_settings(path, QSettings::IniFormat)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    m_settings.setIniCodec("UTF-8"); // Qt 6 reads INI files as UTF-8 without being told
#endif
}

ThemeFile::~ThemeFile() = default;

QString ThemeFile::value(const QString &key) const
{
    const QVariant value = m_settings.value(key);
    if (value.userType() != QMetaType::QStringList)
        return value.toString();
    // Read the line as written: the key in its group ("General" for keys before any group).
    if (!m_linesRead) {
        m_linesRead = true;
        QFile file(m_settings.fileName());
        if (file.open(QIODevice::ReadOnly)) {
            QString group = QStringLiteral("General");
            const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
            for (const QString &raw : lines) {
                const QString line = raw.trimmed();
                if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
                    group = line.mid(1, line.size() - 2).trimmed();
                    continue;
                }
                const int equals = line.indexOf(QLatin1Char('='));
                if (equals <= 0)
                    continue;
                // The first line of a key in its group is the one that counts.
                const auto name = qMakePair(group, line.left(equals).trimmed());
                if (!m_lines.contains(name))
                    m_lines.insert(name, line.mid(equals + 1).trimmed());
            }
        }
    }
    const QString group
        = m_settings.group().isEmpty() ? QStringLiteral("General") : m_settings.group();
    const auto line = m_lines.constFind(qMakePair(group, key));
    if (line != m_lines.cend())
        return line.value();
    return value.toStringList().join(QLatin1String(", "));
}

void ThemeFile::forEachGroup(const std::function<void(const QStringList &)> &readKeys)
{
    readKeys(m_settings.childKeys());
    const QStringList groups = m_settings.childGroups();
    for (const QString &group : groups) {
        m_settings.beginGroup(group);
        readKeys(m_settings.childKeys());
        m_settings.endGroup();
    }
}

QString decodeSheet(QByteArray bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    // With its length: Qt 5 would end the text at the first NUL, Qt 6 reads on.
    return QString::fromUtf8(bytes.constData(), bytes.size());
}

bool readSheet(const QString &path, QString *text, QString *errorString)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (errorString)
            *errorString = file.errorString();
        return false;
    }
    *text = decodeSheet(file.readAll());
    return true;
}

QString loadFile(const QString &path, bool *loaded)
{
    QString text;
    QString error;
    const bool ok = readSheet(path, &text, &error);
    if (loaded)
        *loaded = ok;
    if (!ok)
        qCWarning(lcTheme) << QString(QLatin1String("load [") + path + QLatin1String("] failed:"))
                           << error;
    return text;
}

QStringList composedStyleSheetPaths()
{
    // Later files win over equal rules of earlier ones.
    static const char *const paths[] = {
        ":/qss/global.qss",
        ":/qss/TavLogin/GeneratedStyle_Morvela.qss",
        ":/qss/resourceplugins/resourceplugins.qss",
        ":/qss/global_im.qss",
    };
    QStringList result;
    for (const char *path : paths)
        result.append(QString::fromLatin1(path));
    return result;
}

QString composeAppStyleSheet()
{
    QString sheet;
    for (const QString &path : composedStyleSheetPaths())
        sheet += loadFile(path);
    return sheet;
}

QString joinedText(const QVector<ComposedSheet> &sheets)
{
    QString text;
    for (const ComposedSheet &sheet : sheets)
        text += sheet.text;
    return text;
}

Engine::Engine()
    : pattern(newReferencePattern())
{
}

Engine::~Engine() = default;

void Engine::loadThemeConfig(const QString &path)
{
    values.clear();

    ThemeFile file(path);
    // Values that still hold references wait here until what they name is known.
    QMap<QString, QString> pending;

    file.forEachGroup([&](const QStringList &names) {
        for (const QString &name : names) {
            if (containsKey(name)) {
                qCWarning(lcTheme)
                    << QStringLiteral(
                           "Key Name [%1] occurs multiple times. Only effective for first time.")
                           .arg(name);
                continue;
            }
            const QString value = file.value(name);
            if (hasReference(value))
                pending.insert(name, value);
            else
                values.insert(name, value);
        }
    });
    resolvePending(pending);
}

// The pending entries resolve as passes in name order would resolve them, without the passes:
// an entry is taken up once everything it names has a value, at the point of the pass where it
// would come next, so each entry is resolved once whatever the order of its chain.
void Engine::resolvePending(QMap<QString, QString> &pending)
{
    if (pending.isEmpty())
        return;
    using Slot = QPair<int, QString>; // the pass, and the name's place in it
    std::set<Slot> due;
    QHash<QString, QStringList> waiting; // a variable name, and the entries that wait for it
    QHash<QString, QStringList> users; // a variable name, and the pending entries that name it
    QHash<QString, int> unknown; // an entry, and how many of its names have no value yet
    qint64 tableLength = 0;
    for (const QString &value : std::as_const(values))
        tableLength += value.size();

    const auto present = [this](const QString &name) { return !values.value(name).isEmpty(); };
    for (auto it = pending.cbegin(); it != pending.cend(); ++it) {
        int absent = 0;
        QSet<QString> names;
        for (const QString &reference : collectReferences(*pattern, it.value(), true))
            names.insert(variableName(reference));
        for (const QString &name : std::as_const(names)) {
            users[name].append(it.key());
            if (!present(name)) {
                waiting[name].append(it.key());
                ++absent;
            }
        }
        unknown.insert(it.key(), absent);
        if (absent == 0)
            due.insert({1, it.key()});
    }

    QSet<QString> tooLong;
    const auto schedule = [&](const Slot &now, const QString &name) {
        due.insert({name > now.second ? now.first : now.first + 1, name});
    };
    while (!due.empty()) {
        const Slot now = *due.begin();
        due.erase(due.begin());
        const auto entry = pending.find(now.second);
        if (entry == pending.end())
            continue;
        const Resolution resolution = resolve(
            *pattern, entry.value(),
            [this](const QString &reference) { return matchedValue(reference); },
            ReferenceList::Distinct, MissingReference::Keep, maximumValueLength);
        if (!resolution.missing.isEmpty())
            continue;
        const qint64 replacedLength = values.value(now.second).size();
        if (!resolution.refused.isEmpty()
            || tableLength - replacedLength + resolution.text.size() > maximumTableLength) {
            // Tried again only if a value it names changes.
            tooLong.insert(now.second);
            continue;
        }
        tooLong.remove(now.second);
        const bool changed = values.contains(now.second);
        tableLength += resolution.text.size() - replacedLength;
        values.insert(now.second, resolution.text);
        pending.erase(entry);
        for (const QString &name : waiting.take(now.second)) {
            if (--unknown[name] == 0)
                schedule(now, name);
        }
        // A plain value overwritten by the resolved one: what read the plain one reads anew.
        if (changed) {
            for (const QString &name : users.value(now.second)) {
                if (unknown.value(name) == 0 && pending.contains(name))
                    schedule(now, name);
            }
        }
    }

    const QStringList left = pending.keys();
    for (const QString &name : left) {
        if (tooLong.contains(name))
            qCWarning(lcTheme) << "theme variable" << name
                               << "is not resolved: its value would grow past" << maximumValueLength
                               << "characters, or the theme past" << maximumTableLength;
    }
    if (!pending.isEmpty())
        qCWarning(lcTheme) << "some keys not assigned value, these keys ignored: "
                           << MessageList {left};
}

bool Engine::containsKey(const QString &name) const
{
    return values.contains(name);
}

bool Engine::hasReference(const QString &text) const
{
    return pattern->match(text).hasMatch();
}

QString Engine::matchedValue(const QString &referenceText) const
{
    return values.value(variableName(referenceText));
}

QString Engine::resolveStyleSheet(const QString &sheet, QVector<Replacement> *replacements) const
{
    Resolution resolution = TavTheme::resolveStyleSheet(
        *pattern, sheet, [this](const QString &reference) { return matchedValue(reference); },
        replacements ? SourceMap::With : SourceMap::Without);
    if (!resolution.missing.isEmpty())
        qCWarning(lcTheme) << "some keys not assigned value, these keys ignored: "
                           << MessageList {resolution.missing};
    if (replacements)
        *replacements = std::move(resolution.replacements);
    return resolution.text;
}

QVector<ComposedSheet> Engine::composeStyleSheets(const QStringList &paths) const
{
    QVector<ComposedSheet> sheets;
    QString joined;
    for (const QString &path : paths) {
        ComposedSheet sheet;
        sheet.path = path;
        sheet.source = loadFile(path, &sheet.loaded);
        joined += sheet.source;
        sheets.append(sheet);
    }
    QVector<Replacement> replacements;
    const QString resolved = resolveStyleSheet(joined, &replacements);

    // Each replacement belongs to the sheet its source starts in; a sheet's stretch of the
    // resolved text starts after the last replacement of the sheets before it.
    int next = 0; // the first replacement not yet given to a sheet
    int sheetStart = 0; // where the sheet starts in the text as written
    const Replacement *last = nullptr;
    QVector<int> starts; // where each sheet starts in the resolved text
    for (int i = 0; i < sheets.size(); ++i) {
        ComposedSheet &sheet = sheets[i];
        const int sheetEnd = sheetStart + int(sheet.source.size());
        int start = sheetStart;
        if (last) {
            const int lastEnd = last->sourceStart + last->sourceLength;
            start = last->resolvedStart + last->resolvedLength + std::max(0, sheetStart - lastEnd);
            // The start of this sheet went into a replacement of an earlier one.
            if (lastEnd > sheetStart)
                sheet.replacements.append({0, 0, 0, std::min(lastEnd, sheetEnd) - sheetStart});
        }
        starts.append(start);
        const bool lastSheet = i + 1 == sheets.size();
        while (next < replacements.size()
               && (lastSheet || replacements.at(next).sourceStart < sheetEnd)) {
            const Replacement &r = replacements.at(next++);
            sheet.replacements.append(
                {r.resolvedStart - start, r.resolvedLength, r.sourceStart - sheetStart,
                 std::min(r.sourceStart + r.sourceLength, sheetEnd) - r.sourceStart});
            last = &r;
        }
        sheetStart = sheetEnd;
    }
    for (int i = 0; i < sheets.size(); ++i) {
        const int end = i + 1 < sheets.size() ? starts.at(i + 1) : int(resolved.size());
        sheets[i].text = resolved.mid(starts.at(i), end - starts.at(i));
    }

    // A reference left where Qt's parser reads values and selectors is lost on it: the
    // declaration at least, and for "@{name}" or in a selector every rule from there on, with no
    // more than "Could not parse application stylesheet". Say which reference, and where.
    const QVector<QPair<int, int>> inert = inertSpans(resolved);
    int span = 0;
    QSet<QString> reported;
    for (auto it = pattern->globalMatch(resolved); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const int at = int(match.capturedStart());
        while (span < inert.size() && inert.at(span).second <= at)
            ++span;
        if (span < inert.size() && inert.at(span).first <= at)
            continue;
        const QString reference = match.captured(0);
        if (reported.contains(reference))
            continue;
        reported.insert(reference);
        int i = int(sheets.size()) - 1;
        while (i > 0 && starts.at(i) > at)
            --i;
        const ComposedSheet &sheet = sheets.at(i);
        const int offset = sourceOffset(sheet.replacements, at - starts.at(i));
        const int line = int(QStringView(sheet.source).left(offset).count(QLatin1Char('\n'))) + 1;
        const int newline
            = offset > 0 ? int(sheet.source.lastIndexOf(QLatin1Char('\n'), offset - 1)) : -1;
        const int column = offset - newline;
        qCWarning(lcTheme) << "theme reference" << reference
                           << "stays unresolved in the installed style sheet at"
                           << QStringLiteral("%1:%2:%3").arg(sheet.path).arg(line).arg(column)
                           << "where Qt's style-sheet parser cannot read it";
    }
    return sheets;
}

QString builtInThemeConfigPath()
{
    return QString::fromLatin1(":/theme/morvela.ini");
}

} // namespace TavTheme
