// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef TAVTHEMEENGINE_P_H
#define TAVTHEMEENGINE_P_H

// The theme engine, private to this repository and never installed. The library's two classes
// are built on it, and every program of ours that needs to know what the library does (the
// preview, the checker, the gallery, the tests) links it instead of repeating it: the static
// library target TavThemeEngine.
//
// What it knows, once:
//  - the reference pattern and what a reference names: newReferencePattern(),
//    collectReferences(), variableName();
//  - reading a sheet: UTF-8 without a leading byte-order mark, decodeSheet(), readSheet(),
//    loadFile();
//  - the built-in theme configuration and the four composed sheets in precedence order:
//    builtInThemeConfigPath(), composedStyleSheetPaths();
//  - replacing references, with a map back to the text as written: resolve();
//  - the skin's theme table and application stylesheet: Engine, whose loadThemeConfig() fills
//    the table exactly as TavSkin::applyTheme() does and whose composeStyleSheets() gives the
//    composed sheets one by one, resolved as the installed stylesheet holds them.
//
// Everything the engine reports goes through the logging category "tav.theme" (lcTheme) with
// the source location; MessageCapture collects those messages for a program that shows them
// its own way.

#include <QDebug>
#include <QHash>
#include <QLoggingCategory>
#include <QMap>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <memory>

class QRegularExpression;

namespace TavTheme {

/// The engine's messages: warnings for what the user of the library should see, information
/// lines of the legacy loader. "tav.theme.info=false" in the filter rules silences the latter.
Q_DECLARE_LOGGING_CATEGORY(lcTheme)

/**
 * The longest texts, in characters, that resolving references may produce: a theme value, all
 * values of a theme table together, and the application stylesheet. A few lines of configuration
 * that double a value at each step, or many lines that each take a long value, would otherwise
 * ask for gigabytes; what would grow past its bound stays unresolved.
 */
constexpr int maximumValueLength = 1024 * 1024;
constexpr int maximumTableLength = 16 * 1024 * 1024;
constexpr int maximumStyleSheetLength = 16 * 1024 * 1024;

// --- References ---

/// The reference pattern: "@name" or "@{name}", compiled with no options, so that word
/// characters are ASCII.
std::unique_ptr<QRegularExpression> newReferencePattern();

/**
 * The reference texts (whole matches) of @p text, left to right.
 * With @p distinct a text is kept only on its first appearance.
 */
QStringList collectReferences(const QRegularExpression &pattern, const QString &text,
                              bool distinct);

/// The variable a reference names: its text without any "@", "{" or "}".
QString variableName(const QString &referenceText);

// --- Reading sheets ---

/// A sheet's bytes as text: UTF-8, a leading byte-order mark dropped (it is an encoding
/// signature, not text), every byte read, NULs included.
QString decodeSheet(QByteArray bytes);

/// Reads the sheet at @p path as decodeSheet() decodes it; false and the file's error text
/// when it cannot be opened. Writes no message.
bool readSheet(const QString &path, QString *text, QString *errorString);

/**
 * The sheet at @p path as decodeSheet() decodes it. When it cannot be opened: an empty string
 * and the engine's warning, "load [<path>] failed:" and the file's error text; @p loaded, when
 * given, tells the two empty results apart.
 */
QString loadFile(const QString &path, bool *loaded = nullptr);

// --- The built-in files ---

/**
 * The built-in theme configuration, ":/theme/morvela.ini", which both loaders read. A string of
 * its own each time, never a literal: QSettings keeps the path in a process-wide cache that
 * outlives the library.
 */
QString builtInThemeConfigPath();

/// The four sheets of the application-wide stylesheet, in precedence order: later files win
/// over equal rules of earlier ones.
QStringList composedStyleSheetPaths();

/// The four sheets read with loadFile() and joined, references not yet replaced.
QString composeAppStyleSheet();

// --- Replacing references ---

/// Which references a resolution looks up: each distinct text once, or every match.
enum class ReferenceList { Distinct, Every };
/// What a reference without a value becomes: it stays as written, or it is removed.
enum class MissingReference { Keep, Remove };
/// Whether a resolution also says where the replacements stand.
enum class SourceMap { Without, With };

/**
 * A stretch of resolved text that stands for a stretch of the text as written; between two of
 * them the texts are the same. The replacements of a text are in order and do not overlap.
 */
struct Replacement
{
    int resolvedStart;
    int resolvedLength;
    int sourceStart;
    int sourceLength;
};

/// Where in the text as written the character at @p resolvedOffset of the resolved text comes
/// from: inside a replacement, the start of what it replaced.
int sourceOffset(const QVector<Replacement> &replacements, int resolvedOffset);

struct Resolution
{
    QString text;
    /// Reference texts without a value, in order of first appearance.
    QStringList missing;
    /// Reference texts left as written because replacing them would pass the bound.
    QStringList refused;
    /// With SourceMap::With: how the resolved text maps onto the text as written.
    QVector<Replacement> replacements;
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
                   MissingReference missing, int limit, SourceMap map = SourceMap::Without);

/**
 * Resolves the references of a style sheet, each distinct text once, a missing one left as
 * written, within the style sheet's bound; warns about each reference the bound stops.
 */
Resolution resolveStyleSheet(const QRegularExpression &pattern, const QString &sheet,
                             const std::function<QString(const QString &)> &lookup,
                             SourceMap map = SourceMap::Without);

// --- Reading a theme configuration ---

/**
 * A theme configuration read through Qt's INI reader, as both loaders read it. Qt's reader
 * splits a value with commas into a list; value() gives every value as one string running to
 * the end of its line, read from the file's lines, which it reads once.
 */
class ThemeFile
{
public:
    explicit ThemeFile(const QString &path);
    ~ThemeFile();

    /// The value of @p key in the current group ("General" before any group is entered).
    QString value(const QString &key) const;
    /// Calls @p readKeys with the names of the top-level keys, then of each group's keys inside
    /// that group, in the reader's order.
    void forEachGroup(const std::function<void(const QStringList &keys)> &readKeys);

private:
    Q_DISABLE_COPY(ThemeFile)
    QSettings m_settings;
    // The file's lines, read once when a value first needs them: group and key to the value.
    mutable QHash<QPair<QString, QString>, QString> m_lines;
    mutable bool m_linesRead = false;
};

// --- The skin's engine ---

/// One of the composed sheets as the installed stylesheet holds it.
struct ComposedSheet
{
    QString path;
    /// False when the file could not be read: then it contributes nothing.
    bool loaded = false;
    /// The file as written (decoded, byte-order mark dropped).
    QString source;
    /// Its stretch of the installed stylesheet, references replaced.
    QString text;
    /// How text maps onto source.
    QVector<Replacement> replacements;
};

/// The application-wide stylesheet: the composed sheets' texts joined.
QString joinedText(const QVector<ComposedSheet> &sheets);

/**
 * The theme engine of the skin object: the theme table and the reference pattern. The table is
 * filled only by loadThemeConfig(), as a whole; everything else reads it.
 */
class Engine
{
public:
    Engine();
    ~Engine();

    /**
     * Replaces the theme table with the variables of the configuration at @p path: the first
     * definition of a name wins (a later one is reported), values with references are resolved
     * against the table, and what cannot be resolved is dropped with a warning.
     */
    void loadThemeConfig(const QString &path);
    bool containsKey(const QString &name) const;
    bool hasReference(const QString &text) const;
    /// The table's value for the variable that @p referenceText names, or an empty string.
    QString matchedValue(const QString &referenceText) const;

    /**
     * Replaces the references of @p sheet that the table knows, warns once about the others
     * (and about any the bound stops); @p replacements, when given, receives the map back to
     * @p sheet.
     */
    QString resolveStyleSheet(const QString &sheet,
                              QVector<Replacement> *replacements = nullptr) const;

    /**
     * Reads the sheets at @p paths, joins them, resolves the references of the whole as
     * resolveStyleSheet() does, with the same messages, and hands back each sheet's stretch of
     * the result: joinedText() of it is what TavSkin::applyTheme() installs for the default
     * paths. A replacement that runs over the end of a sheet belongs to the sheet it starts in.
     */
    QVector<ComposedSheet> composeStyleSheets(const QStringList &paths
                                              = composedStyleSheetPaths()) const;

    /// The theme table: variable name to resolved value.
    QMap<QString, QString> values;
    const std::unique_ptr<QRegularExpression> pattern;

private:
    Q_DISABLE_COPY(Engine)
    /// Moves what resolves of @p pending into the table; warns about what is left.
    void resolvePending(QMap<QString, QString> &pending);
};

// --- Messages ---

/**
 * A list of names as the engine's messages write it, ("a", "b"), each name quoted as a string:
 * the form Qt 5 gives a QStringList in a debug stream, which Qt 6 writes as QList("a", "b").
 */
struct MessageList
{
    QStringList names;
};
QDebug operator<<(QDebug debug, const MessageList &list);

/**
 * While it exists, collects the engine's messages (category "tav.theme") instead of letting
 * them through; every other message goes on to the handler that was installed before. For one
 * thread's programs: Qt's message handler is the process's.
 */
class MessageCapture
{
public:
    struct Message
    {
        QtMsgType type;
        QString text;
        QString file;
        int line;
        QString function;
        QString category;
    };

    MessageCapture();
    ~MessageCapture();

    const QVector<Message> &messages() const { return m_messages; }

private:
    Q_DISABLE_COPY(MessageCapture)
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &text);

    QVector<Message> m_messages;
    QtMessageHandler m_previous = nullptr;
    MessageCapture *m_outer = nullptr;
};

} // namespace TavTheme

#endif // TAVTHEMEENGINE_P_H
