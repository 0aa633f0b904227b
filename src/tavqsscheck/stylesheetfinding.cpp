// SPDX-License-Identifier: LGPL-2.1-or-later
#include "stylesheetfinding.h"

QString StyleSheetFinding::severityName(Severity severity)
{
    switch (severity) {
    case Note:
        return QStringLiteral("note");
    case Warning:
        return QStringLiteral("warning");
    case Error:
        break;
    }
    return QStringLiteral("error");
}

QString StyleSheetFinding::toString() const
{
    return QStringLiteral("%1:%2:%3: %4: %5 [%6]")
        .arg(path)
        .arg(line)
        .arg(column)
        .arg(severityName(severity), message, check);
}
