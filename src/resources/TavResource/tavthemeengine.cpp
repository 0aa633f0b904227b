// SPDX-License-Identifier: LGPL-2.1-or-later
#include "tavthemeengine_p.h"

#include <QDebug>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QVector>

namespace TavTheme {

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

} // namespace

Resolution resolve(const QRegularExpression &pattern, const QString &text,
                   const std::function<QString(const QString &)> &lookup, ReferenceList list,
                   MissingReference missing, int limit)
{
    Resolution result;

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
    for (const int i : qAsConst(collected))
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
    for (const Match &match : qAsConst(matches)) {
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
        for (const Match &match : qAsConst(matches))
            ++occurrences[match.reference];
        // The sizes the text would pass through, step by step: a step of a reference already
        // replaced finds nothing left of it.
        QVector<bool> accepted(count, false);
        qint64 size = text.size();
        for (const int i : qAsConst(collected)) {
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
        for (const Match &match : qAsConst(matches)) {
            if (!accepted.at(match.reference))
                continue;
            result.text += QStringView(text).mid(copied, match.start - copied);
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
    qint64 version = 0;
    QVector<qint64> lastVersion(count, -1);
    QVector<bool> settled(count, false);
    for (const int i : qAsConst(collected)) {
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
                             const std::function<QString(const QString &)> &lookup)
{
    Resolution resolution = resolve(pattern, sheet, lookup, ReferenceList::Distinct,
                                    MissingReference::Keep, maximumStyleSheetLength);
    for (const QString &reference : qAsConst(resolution.refused))
        qWarning() << "theme reference" << reference
                   << "is not replaced: the style sheet would grow past" << maximumStyleSheetLength
                   << "characters";
    return resolution;
}

QString stringValue(const QSettings &settings, const QString &key)
{
    const QVariant value = settings.value(key);
    if (value.userType() != QMetaType::QStringList)
        return value.toString();
    // Read the line as written: the key in its group ("General" for keys before any group).
    QFile file(settings.fileName());
    if (!file.open(QIODevice::ReadOnly))
        return value.toStringList().join(QLatin1String(", "));
    const QString wanted
        = settings.group().isEmpty() ? QStringLiteral("General") : settings.group();
    QString group = QStringLiteral("General");
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const QString &raw : lines) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            group = line.mid(1, line.size() - 2).trimmed();
            continue;
        }
        const int equals = line.indexOf(QLatin1Char('='));
        if (group == wanted && equals > 0 && line.left(equals).trimmed() == key)
            return line.mid(equals + 1).trimmed();
    }
    return value.toStringList().join(QLatin1String(", "));
}

QString loadFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << QString(QLatin1String("load [") + path + QLatin1String("] failed:"))
                   << file.errorString();
        return QString();
    }
    QByteArray bytes = file.readAll();
    file.close();
    // The byte-order mark is an encoding signature, not stylesheet text.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    return QString::fromUtf8(bytes);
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

} // namespace TavTheme
