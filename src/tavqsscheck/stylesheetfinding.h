// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef STYLESHEETFINDING_H
#define STYLESHEETFINDING_H

#include <QString>

/// One finding, located as compilers locate theirs: lines and columns count from 1.
struct StyleSheetFinding
{
    enum Severity { Note, Warning, Error };

    QString path;
    int line = 1;
    int column = 1;
    Severity severity = Error;
    QString message;
    QString check;

    /// "path:line:column: error: message [check]"
    QString toString() const;
    static QString severityName(Severity severity);
};

#endif // STYLESHEETFINDING_H
