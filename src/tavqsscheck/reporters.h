// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef REPORTERS_H
#define REPORTERS_H

#include "stylesheetchecker.h"

#include <QByteArray>
#include <QString>
#include <QVector>

/// What one run of the checker found.
struct CheckReport
{
    /// The name the tool runs under, for the summary and the SARIF driver.
    QString tool;
    QString version;
    int files = 0;
    /// Findings hidden by the baseline.
    int known = 0;
    QVector<StyleSheetFinding> findings;

    int count(StyleSheetFinding::Severity severity) const;
};

/// One finding a line, "path:line:column: severity: message [check]", then a summary line.
QByteArray textReport(const CheckReport &report);
/// One JSON object: files, errors, warnings, notes, known and the findings.
QByteArray jsonReport(const CheckReport &report);
/// A SARIF 2.1.0 log for code-scanning tools, with the checks as the driver's rules.
QByteArray sarifReport(const CheckReport &report,
                       const QVector<StyleSheetChecker::Description> &checks);

#endif // REPORTERS_H
