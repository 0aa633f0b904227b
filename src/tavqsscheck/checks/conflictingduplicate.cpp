// SPDX-License-Identifier: LGPL-2.1-or-later
// conflicting-duplicate: a rule that repeats the selector of an earlier rule of the file and sets
// a property to another value, as Qt reads the two; the later one wins.

#include "checkcontext_p.h"
#include "checks_p.h"
#include "values_p.h"

#include <QHash>

#include <algorithm>

using namespace QCss;

namespace TavQssCheck {

namespace {

// A selector in a form where the same selector written otherwise compares equal: the tests of
// each part in a fixed order, except the sub-control, which Qt takes from the first pseudo of
// the last part only.
QString selectorKey(const Selector &selector)
{
    QString text;
    for (int b = 0; b < selector.basicSelectors.size(); ++b) {
        const BasicSelector &basic = selector.basicSelectors.at(b);
        text += basic.elementName;
        QStringList parts;
        for (const QString &id : basic.ids)
            parts.append(QLatin1Char('#') + id);
        for (const AttributeSelector &attribute : basic.attributeSelectors) {
            parts.append(QStringLiteral("[%1%2'%3']")
                             .arg(attribute.name)
                             .arg(int(attribute.valueMatchCriterium))
                             .arg(attribute.value));
        }
        int pseudo = 0;
        if (b == selector.basicSelectors.size() - 1 && !basic.pseudos.isEmpty()
            && basic.pseudos.constFirst().type == PseudoClass_Unknown) {
            text += QStringLiteral("::") + basic.pseudos.constFirst().name.toLower();
            pseudo = 1;
        }
        for (; pseudo < basic.pseudos.size(); ++pseudo) {
            const Pseudo &state = basic.pseudos.at(pseudo);
            parts.append(QLatin1Char(':') + (state.negated ? QStringLiteral("!") : QString())
                         + state.name.toLower() + state.function);
        }
        std::sort(parts.begin(), parts.end());
        text += parts.join(QString());
        text += QString::number(int(basic.relationToNext)) + QLatin1Char(' ');
    }
    return text;
}

struct Setting
{
    QString reading;
    QString written;
};

void run(Context &context)
{
    QHash<QString, QHash<QString, Setting>> seen;
    for (const RuleView &rule : context.rules()) {
        QStringList conflicts;
        int at = -1;
        QHash<QString, Setting> mine;
        for (const DeclarationView &declaration : rule.declarations) {
            if (declaration.kept)
                mine.insert(
                    declaration.declaration.d->property.toLower(),
                    {readingOf(declaration.declaration), context.writtenValue(declaration)});
        }
        const QStringList selectors = context.sheet().selectorTexts(*rule.item);
        QString repeated;
        for (int s = 0; s < rule.item->rule.selectors.size(); ++s) {
            const QHash<QString, Setting> &earlier
                = seen[selectorKey(rule.item->rule.selectors.at(s))];
            for (const DeclarationView &declaration : rule.declarations) {
                if (!declaration.kept)
                    continue;
                const QString property = declaration.declaration.d->property.toLower();
                const auto previous = earlier.constFind(property);
                const Setting &now = mine[property];
                if (previous == earlier.cend() || previous->reading == now.reading)
                    continue;
                const QString conflict
                    = QStringLiteral("'%1' to '%2' (earlier '%3')")
                          .arg(declaration.declaration.d->property, now.written, previous->written);
                if (conflicts.contains(conflict))
                    continue;
                conflicts.append(conflict);
                if (at < 0 || declaration.first < at)
                    at = declaration.first;
                if (repeated.isEmpty())
                    repeated = selectors.value(s);
            }
        }
        for (const Selector &selector : rule.item->rule.selectors) {
            QHash<QString, Setting> &earlier = seen[selectorKey(selector)];
            for (auto it = mine.cbegin(); it != mine.cend(); ++it)
                earlier.insert(it.key(), it.value());
        }
        if (conflicts.isEmpty())
            continue;
        context.report(conflictingDuplicateCheck, context.sheet().offsetOf(at),
                       QStringLiteral("this rule repeats the selector '%1' of an earlier rule and "
                                      "sets %2; the later one wins")
                           .arg(repeated, conflicts.join(QStringLiteral(", "))));
    }
}

} // namespace

const Check conflictingDuplicateCheck = {
    QLatin1String("conflicting-duplicate"),
    StyleSheetFinding::Warning,
    QLatin1String("a selector that repeats an earlier one of the file and sets a property to "
                  "another value"),
    run,
};

} // namespace TavQssCheck
