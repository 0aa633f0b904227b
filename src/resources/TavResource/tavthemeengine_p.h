#ifndef TAVTHEMEENGINE_P_H
#define TAVTHEMEENGINE_P_H

// Internal to the library: the pieces the skin object and the legacy class share.

#include <QSettings>
#include <QString>
#include <QStringList>

class QRegularExpression;

namespace TavTheme {

/**
 * The longest texts, in characters, that resolving references may produce: a theme value, and
 * the application stylesheet. A few lines of configuration that double a value at each step
 * would otherwise ask for gigabytes; what would grow past its bound stays unresolved.
 */
constexpr int maximumValueLength = 1024 * 1024;
constexpr int maximumStyleSheetLength = 16 * 1024 * 1024;

/// Whether replacing every @p reference in @p text by @p value keeps it within @p limit.
bool replacementFits(const QString &text, const QString &reference, const QString &value,
                     int limit);

/// The reference pattern: "@name" or "@{name}", compiled with no options.
QRegularExpression *newReferencePattern();

/**
 * The reference texts (whole matches) of @p text, left to right.
 * With @p distinct a text is kept only on its first appearance.
 */
QStringList collectReferences(const QRegularExpression &pattern, const QString &text,
                              bool distinct);

/// The variable a reference names: its text without any "@", "{" or "}".
QString variableName(const QString &referenceText);

/// The whole file as UTF-8 text without a leading byte-order mark, or an empty string and a
/// warning.
QString loadFile(const QString &path);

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
