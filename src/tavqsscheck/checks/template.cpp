// SPDX-License-Identifier: LGPL-2.1-or-later
// template: the numbered placeholders of a template, checked with 0 in their place.

#include "checkcontext_p.h"
#include "checks_p.h"

#include <QRegularExpression>

namespace TavQssCheck {

namespace {

QString message(const QStringList &filled)
{
    return QStringLiteral("%1 %2 placeholders that the client fills; checked with 0 in their place")
        .arg(filled.join(QStringLiteral(", ")),
             filled.size() == 1 ? QStringLiteral("is a") : QStringLiteral("are"));
}

void run(Context &context)
{
    const QVector<QPair<int, int>> &placeholders = context.input().placeholders;
    if (placeholders.isEmpty())
        return;
    QStringList filled;
    for (const auto &placeholder : placeholders) {
        const QString text
            = context.original().mid(placeholder.first, placeholder.second - placeholder.first);
        if (!filled.contains(text))
            filled.append(text);
    }
    context.reportWritten(templateCheck, templateCheck.severity, placeholders.constFirst().first,
                          message(filled));
}

} // namespace

QVector<QPair<int, int>> templatePlaceholders(const QString &text)
{
    static const QRegularExpression placeholder(QStringLiteral("%[1-9][0-9]?"));
    const QVector<QPair<int, int>> inert = inertSpans(text);
    QVector<QPair<int, int>> result;
    for (auto it = placeholder.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        if (!isInside(inert, int(match.capturedStart())))
            result.append({int(match.capturedStart()), int(match.capturedEnd())});
    }
    return result;
}

const Check templateCheck = {
    QLatin1String("template"),
    StyleSheetFinding::Note,
    QLatin1String("numbered placeholders of a template (%1), checked with 0 in their place"),
    run,
};

} // namespace TavQssCheck
