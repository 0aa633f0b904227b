// SPDX-License-Identifier: LGPL-2.1-or-later
#include "reporters.h"

#include <QDir>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

int CheckReport::count(StyleSheetFinding::Severity severity) const
{
    return int(
        std::count_if(findings.cbegin(), findings.cend(),
                      [severity](const StyleSheetFinding &f) { return f.severity == severity; }));
}

namespace {

QString counted(int count, const char *one, const char *many)
{
    return QStringLiteral("%1 %2").arg(count).arg(QLatin1String(count == 1 ? one : many));
}

// A path as a URI reference: files relative to where the tool ran or absolute, the library's
// carried files under the "qrc" scheme, as Qt names them.
QString uriOf(const QString &path)
{
    if (path.startsWith(QLatin1Char(':')))
        return QStringLiteral("qrc") + path;
    if (path == QLatin1String("-"))
        return QStringLiteral("stdin");
    if (QDir::isAbsolutePath(path))
        return QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
    return QString::fromLatin1(
        QUrl::toPercentEncoding(QDir::cleanPath(QDir::fromNativeSeparators(path)), "/"));
}

} // namespace

QByteArray textReport(const CheckReport &report)
{
    QString text;
    for (const StyleSheetFinding &finding : report.findings)
        text += finding.toString() + QLatin1Char('\n');
    text += QStringLiteral("%1: %2, %3, %4, %5")
                .arg(report.tool, counted(report.files, "file", "files"),
                     counted(report.count(StyleSheetFinding::Error), "error", "errors"),
                     counted(report.count(StyleSheetFinding::Warning), "warning", "warnings"),
                     counted(report.count(StyleSheetFinding::Note), "note", "notes"));
    if (report.known)
        text += QStringLiteral(" (%1 known)").arg(report.known);
    text += QLatin1Char('\n');
    return text.toUtf8();
}

QByteArray jsonReport(const CheckReport &report)
{
    QJsonArray list;
    for (const StyleSheetFinding &finding : report.findings) {
        list.append(QJsonObject {
            {QStringLiteral("path"), finding.path},
            {QStringLiteral("line"), finding.line},
            {QStringLiteral("column"), finding.column},
            {QStringLiteral("severity"), StyleSheetFinding::severityName(finding.severity)},
            {QStringLiteral("message"), finding.message},
            {QStringLiteral("check"), finding.check},
        });
    }
    const QJsonObject document {
        {QStringLiteral("files"), report.files},
        {QStringLiteral("errors"), report.count(StyleSheetFinding::Error)},
        {QStringLiteral("warnings"), report.count(StyleSheetFinding::Warning)},
        {QStringLiteral("notes"), report.count(StyleSheetFinding::Note)},
        {QStringLiteral("known"), report.known},
        {QStringLiteral("findings"), list},
    };
    return QJsonDocument(document).toJson(QJsonDocument::Indented);
}

QByteArray sarifReport(const CheckReport &report,
                       const QVector<StyleSheetChecker::Description> &checks)
{
    QJsonArray rules;
    QHash<QString, int> ruleIndex;
    const auto addRule = [&](const QString &name, StyleSheetFinding::Severity severity,
                             const QString &summary) {
        ruleIndex.insert(name, int(rules.size()));
        rules.append(QJsonObject {
            {QStringLiteral("id"), name},
            {QStringLiteral("shortDescription"), QJsonObject {{QStringLiteral("text"), summary}}},
            {QStringLiteral("defaultConfiguration"),
             QJsonObject {{QStringLiteral("level"), StyleSheetFinding::severityName(severity)}}},
        });
    };
    for (const StyleSheetChecker::Description &check : checks)
        addRule(check.name, check.severity, check.summary);

    QJsonArray results;
    for (const StyleSheetFinding &finding : report.findings) {
        if (!ruleIndex.contains(finding.check))
            addRule(finding.check, finding.severity, finding.check);
        const QJsonObject region {
            {QStringLiteral("startLine"), finding.line},
            {QStringLiteral("startColumn"), finding.column},
        };
        const QJsonObject location {
            {QStringLiteral("physicalLocation"),
             QJsonObject {
                 {QStringLiteral("artifactLocation"),
                  QJsonObject {{QStringLiteral("uri"), uriOf(finding.path)}}},
                 {QStringLiteral("region"), region},
             }},
        };
        results.append(QJsonObject {
            {QStringLiteral("ruleId"), finding.check},
            {QStringLiteral("ruleIndex"), ruleIndex.value(finding.check)},
            {QStringLiteral("level"), StyleSheetFinding::severityName(finding.severity)},
            {QStringLiteral("message"), QJsonObject {{QStringLiteral("text"), finding.message}}},
            {QStringLiteral("locations"), QJsonArray {location}},
        });
    }
    const QJsonObject driver {
        {QStringLiteral("name"), report.tool},
        {QStringLiteral("version"), report.version},
        {QStringLiteral("rules"), rules},
    };
    const QJsonObject run {
        {QStringLiteral("tool"), QJsonObject {{QStringLiteral("driver"), driver}}},
        {QStringLiteral("results"), results},
    };
    const QJsonObject log {
        {QStringLiteral("$schema"),
         QStringLiteral("https://json.schemastore.org/sarif-2.1.0.json")},
        {QStringLiteral("version"), QStringLiteral("2.1.0")},
        {QStringLiteral("runs"), QJsonArray {run}},
    };
    return QJsonDocument(log).toJson(QJsonDocument::Indented);
}
