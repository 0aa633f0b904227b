// SPDX-License-Identifier: LGPL-2.1-or-later
#include "baseline.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

QString keyOf(const QString &path, const QString &severity, const QString &message,
              const QString &check)
{
    return Baseline::normalizedPath(path) + QLatin1Char('\n') + severity + QLatin1Char('\n')
        + message + QLatin1Char('\n') + check;
}

} // namespace

QString Baseline::normalizedPath(const QString &path)
{
    return QDir::cleanPath(QDir::fromNativeSeparators(path));
}

bool Baseline::read(const QString &path, QString *errorText)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *errorText = file.errorString();
        return false;
    }
    m_path = path;
    static const QRegularExpression form(
        QStringLiteral("^(.+):(\\d+):(\\d+): (note|warning|error): (.*) \\[([\\w-]+)\\]$"));
    static const QRegularExpression summary(QStringLiteral("^tavqss-check(-qt6)?: \\d+ files?, "));
    int number = 0;
    while (!file.atEnd()) {
        ++number;
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')) || summary.match(line).hasMatch())
            continue;
        const QRegularExpressionMatch match = form.match(line);
        if (!match.hasMatch()) {
            *errorText = QStringLiteral("line %1 is not a finding").arg(number);
            return false;
        }
        m_index.insert(
            keyOf(match.captured(1), match.captured(4), match.captured(5), match.captured(6)),
            int(m_entries.size()));
        m_entries.append({line, number, false});
    }
    return true;
}

bool Baseline::take(const StyleSheetFinding &finding)
{
    const QString key = keyOf(finding.path, StyleSheetFinding::severityName(finding.severity),
                              finding.message, finding.check);
    // The earliest listed entry that is still free.
    int chosen = -1;
    for (auto it = m_index.constFind(key); it != m_index.cend() && it.key() == key; ++it) {
        if (!m_entries.at(it.value()).used && (chosen < 0 || it.value() < chosen))
            chosen = it.value();
    }
    if (chosen < 0)
        return false;
    m_entries[chosen].used = true;
    return true;
}

QVector<StyleSheetFinding> Baseline::staleFindings() const
{
    QVector<StyleSheetFinding> stale;
    for (const Entry &entry : m_entries) {
        if (entry.used)
            continue;
        StyleSheetFinding finding;
        finding.path = m_path;
        finding.line = entry.line;
        finding.severity = StyleSheetFinding::Warning;
        finding.message = QStringLiteral("the known finding '%1' no longer occurs").arg(entry.text);
        finding.check = QStringLiteral("stale-baseline");
        stale.append(finding);
    }
    return stale;
}
