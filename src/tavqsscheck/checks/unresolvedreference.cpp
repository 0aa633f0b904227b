// SPDX-License-Identifier: LGPL-2.1-or-later
// unresolved-reference: in a composed sheet, a theme reference the engine leaves as written (the
// theme gives it no value), or one only part of which the engine replaces, because a shorter
// reference is the beginning of it.

#include "checkcontext_p.h"
#include "checks_p.h"

#include <QRegularExpression>

namespace TavQssCheck {

namespace {

void run(Context &context)
{
    if (!context.composed())
        return;
    const QRegularExpression &pattern = *context.input().referencePattern;
    const QString &original = context.original();
    const QVector<QPair<int, int>> inert = inertSpans(original);
    const QVector<TavTheme::Replacement> &replacements = context.alignment().replacements();
    for (auto it = pattern.globalMatch(original); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString reference = match.captured(0);
        const int start = int(match.capturedStart());
        const int end = int(match.capturedEnd());
        // The engine's replacements within the reference.
        const TavTheme::Replacement *inside = nullptr;
        for (const TavTheme::Replacement &r : replacements) {
            if (r.sourceStart < end && r.sourceStart + r.sourceLength > start) {
                inside = &r;
                break;
            }
        }
        if (inside && inside->sourceStart == start && inside->sourceLength == end - start)
            continue;
        if (inside) {
            const QPair<int, int> span = context.alignment().toChanged(start, end);
            context.reportWritten(
                unresolvedReferenceCheck, StyleSheetFinding::Error, start,
                QStringLiteral("the engine installs '%1' for '%2': it replaces '%3' inside it")
                    .arg(context.sheet().text().mid(span.first, span.second - span.first),
                         reference, original.mid(inside->sourceStart, inside->sourceLength)));
        } else if (isInside(inert, start)) {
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
    QLatin1String("a theme reference of a composed sheet that the engine leaves as written, or "
                  "replaces only in part; a note where it stands in an image path or a comment"),
    run,
};

} // namespace TavQssCheck
