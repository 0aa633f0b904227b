// SPDX-License-Identifier: LGPL-2.1-or-later
// unresolved-reference: in a composed sheet, a theme reference the engine leaves as written
// (the theme gives it no value), or one that comes out other than its own value because the
// engine replaced a shorter reference inside it.

#include "checkcontext_p.h"
#include "checks_p.h"

#include <QRegularExpression>

namespace TavQssCheck {

namespace {

// The shorter reference whose replacement went into @p reference, which came out as
// @p installed: the longest head of it that is a reference of its own, where the installed
// text still ends with the rest. Empty where there is none.
QString replacedInside(const QRegularExpression &pattern, const QString &reference,
                       const QString &installed)
{
    for (int length = int(reference.size()) - 1; length >= 2; --length) {
        const QString head = reference.left(length);
        const QString tail = reference.mid(length);
        const QRegularExpressionMatch match = pattern.match(head);
        if (match.hasMatch() && match.capturedStart() == 0 && match.capturedLength() == length
            && installed.size() > tail.size() && installed.endsWith(tail))
            return head;
    }
    return QString();
}

void run(Context &context)
{
    if (!context.composed())
        return;
    const QRegularExpression &pattern = *context.input().referencePattern;
    const QString &original = context.original();
    const QVector<QPair<int, int>> inert = inertSpans(original);
    for (auto it = pattern.globalMatch(original); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString reference = match.captured(0);
        const int start = int(match.capturedStart());
        const QPair<int, int> span = context.alignment().toChanged(start, int(match.capturedEnd()));
        const QString installed = context.sheet().text().mid(span.first, span.second - span.first);
        if (installed != reference) {
            const QString head = replacedInside(pattern, reference, installed);
            if (!head.isEmpty()) {
                context.reportWritten(unresolvedReferenceCheck, StyleSheetFinding::Error, start,
                                      QStringLiteral("the engine installs '%1' for '%2': it "
                                                     "replaces '%3' inside it")
                                          .arg(installed, reference, head));
            }
            continue;
        }
        if (!context.input().missing.contains(reference))
            continue;
        if (isInside(inert, start)) {
            context.reportWritten(unresolvedReferenceCheck, StyleSheetFinding::Note, start,
                                  QStringLiteral("'%1' reads as a theme reference; the theme "
                                                 "gives it no value, so it stays as written")
                                      .arg(reference));
        } else {
            context.reportWritten(unresolvedReferenceCheck, StyleSheetFinding::Error, start,
                                  QStringLiteral("the theme gives the reference '%1' no value; "
                                                 "it stays as written")
                                      .arg(reference));
        }
    }
}

} // namespace

const Check unresolvedReferenceCheck = {
    QLatin1String("unresolved-reference"),
    StyleSheetFinding::Error,
    QLatin1String("a theme reference of a composed sheet that the theme does not resolve, or "
                  "that comes out as another's value; a note where it stands in an image path "
                  "or a comment and stays as written"),
    run,
};

} // namespace TavQssCheck
