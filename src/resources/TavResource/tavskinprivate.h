// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef TAVSKINPRIVATE_H
#define TAVSKINPRIVATE_H

// Private to the library and never installed: the theme engine behind TavSkin.

#include <QMap>
#include <QString>

#include <memory>

class QRegularExpression;

class TavSkinPrivate
{
public:
    TavSkinPrivate();
    ~TavSkinPrivate();

    /// Replaces the theme table with the resolved variables of the configuration at @p path.
    void loadThemeConfig(const QString &path);
    bool containsKey(const QString &name) const;
    bool hasReference(const QString &text) const;
    /// The table's value for the variable that @p referenceText names, or an empty string.
    QString matchedValue(const QString &referenceText) const;

    /// Composes, resolves and installs the application-wide stylesheet. "Shee" is no typo to
    /// mend: the engine's interface names the function so.
    void applyAppStyleShee();
    /// Replaces the known references of @p sheet and warns once about the others.
    QString resolveStyleSheet(QString sheet) const;
    static void installStyleSheet(const QString &sheet);
    /// The whole file at @p path as text without a byte-order mark, or an empty string and a
    /// warning.
    static QString load(const QString &path);

    bool applyThemeByName(const QString &themeName, bool force);

    /// Moves what resolves of @p pending into the table; warns about what is left.
    void resolvePending(QMap<QString, QString> &pending);

    QMap<QString, QString> values;
    /// Kept because the engine's interface has it: nothing records the applied name, so it stays
    /// empty and no call is ever skipped as already applied.
    QString currentTheme;
    const std::unique_ptr<QRegularExpression> pattern;
    /// Set while applyTheme() runs, slots of themeChanged() included.
    bool applying = false;

private:
    Q_DISABLE_COPY(TavSkinPrivate)
};

#endif // TAVSKINPRIVATE_H
