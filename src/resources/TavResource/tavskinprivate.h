#ifndef TAVSKINPRIVATE_H
#define TAVSKINPRIVATE_H

// Internal to the library: the theme engine behind TavSkin.

#include <QMap>
#include <QString>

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

    /// Composes, resolves and installs the application-wide stylesheet.
    void applyAppStyleShee();
    /// Replaces the known references of @p sheet and warns once about the others.
    QString resolveStyleSheet(QString sheet) const;
    static void installStyleSheet(const QString &sheet);
    static QString load(const QString &path);

    bool applyThemeByName(const QString &themeName, bool force);

    /// Moves what resolves of @p pending into the table; warns about what is left.
    void resolvePending(QMap<QString, QString> &pending);

    QMap<QString, QString> values;
    QString currentTheme;
    QRegularExpression *const pattern;
    /// Set while applyTheme() runs, slots of themeChanged() included.
    bool applying = false;

private:
    Q_DISABLE_COPY(TavSkinPrivate)
};

#endif // TAVSKINPRIVATE_H
