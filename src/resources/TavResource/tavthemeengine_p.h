// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef TAVTHEMEENGINE_P_H
#define TAVTHEMEENGINE_P_H

// Internal to the library: the pieces the skin object and the legacy class share.

#include <QDebug>
#include <QSettings>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QRegularExpression;

namespace TavTheme {

/**
 * The longest texts, in characters, that resolving references may produce: a theme value, all
 * values of a theme table together, and the application stylesheet. A few lines of configuration
 * that double a value at each step, or many lines that each take a long value, would otherwise
 * ask for gigabytes; what would grow past its bound stays unresolved.
 */
constexpr int maximumValueLength = 1024 * 1024;
constexpr int maximumTableLength = 16 * 1024 * 1024;
constexpr int maximumStyleSheetLength = 16 * 1024 * 1024;

/// Which references a resolution looks up: each distinct text once, or every match.
enum class ReferenceList { Distinct, Every };
/// What a reference without a value becomes: it stays as written, or it is removed.
enum class MissingReference { Keep, Remove };

struct Resolution
{
    QString text;
    /// Reference texts without a value, in order of first appearance.
    QStringList missing;
    /// Reference texts left as written because replacing them would pass the bound.
    QStringList refused;
};

/**
 * Resolves the references of @p text with @p lookup, which gives a reference text's value or
 * an empty string. The result is that of replacing each collected reference in turn, in order
 * of appearance, by plain substring replacement of the whole text; a replacement that would make
 * the text longer than @p limit is refused, one that does not lengthen it never is. @p lookup is
 * called once per collected reference, in that order.
 *
 * Where no reference is the beginning of another and no value holds an at sign, that is the same
 * as replacing each match where it stands, which takes one pass; otherwise the replacements run
 * one after the other.
 */
Resolution resolve(const QRegularExpression &pattern, const QString &text,
                   const std::function<QString(const QString &)> &lookup, ReferenceList list,
                   MissingReference missing, int limit);

/**
 * A list of names as the engine's messages write it, ("a", "b"), each name quoted as a string:
 * the form Qt 5 gives a QStringList in a debug stream, which Qt 6 writes as QList("a", "b").
 */
struct MessageList
{
    const QStringList &names;
};
QDebug operator<<(QDebug debug, const MessageList &list);

/// The reference pattern: "@name" or "@{name}", compiled with no options.
std::unique_ptr<QRegularExpression> newReferencePattern();

/**
 * The reference texts (whole matches) of @p text, left to right.
 * With @p distinct a text is kept only on its first appearance.
 */
QStringList collectReferences(const QRegularExpression &pattern, const QString &text,
                              bool distinct);

/// The variable a reference names: its text without any "@", "{" or "}".
QString variableName(const QString &referenceText);

/**
 * Resolves the references of a style sheet, each distinct text once, a missing one left as
 * written, within the style sheet's bound; warns about each reference the bound stops.
 */
Resolution resolveStyleSheet(const QRegularExpression &pattern, const QString &sheet,
                             const std::function<QString(const QString &)> &lookup);

/**
 * The value of @p key in the current group of @p settings, as one string running to the end of
 * its line: Qt's INI reader splits a value with commas into a list, which reads back as an
 * empty string.
 */
QString stringValue(const QSettings &settings, const QString &key);

/// The whole file as UTF-8 text without a leading byte-order mark, or an empty string and a
/// warning.
QString loadFile(const QString &path);

/// The four application stylesheets, in precedence order.
QStringList composedStyleSheetPaths();
/// The four application stylesheets, read and joined in precedence order.
QString composeAppStyleSheet();

/// Calls @p readKeys for the top-level keys, then inside each group, in the reader's order.
template<typename ReadKeys> void forEachGroup(QSettings &settings, ReadKeys readKeys)
{
    readKeys();
    const QStringList groups = settings.childGroups();
    for (const QString &group : groups) {
        settings.beginGroup(group);
        readKeys();
        settings.endGroup();
    }
}

} // namespace TavTheme

#endif // TAVTHEMEENGINE_P_H
