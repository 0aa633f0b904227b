// SPDX-License-Identifier: LGPL-2.1-or-later
// missing-image: with image sources given, a url() that none of them, nor any registered
// resource, provides.

#include "checkcontext_p.h"
#include "checks_p.h"

using namespace QCss;

namespace TavQssCheck {

namespace {

void run(Context &context)
{
    const auto &exists = context.options().imageExists;
    if (!exists)
        return;
    context.forEachDeclaration([&](const DeclarationView &declaration) {
        const QVector<Value> &values = declaration.declaration.d->values;
        for (int i = 0; i < values.size(); ++i) {
            const Value &value = values.at(i);
            if (value.type != Value::Uri
                || exists(value.variant.toString(), context.input().directory))
                continue;
            const int at = i < declaration.values.size()
                ? declaration.values.at(i).start
                : context.sheet().offsetOf(declaration.valueFirst);
            context.report(missingImageCheck, at,
                           QStringLiteral("no registered resource or file provides the image '%1'")
                               .arg(value.variant.toString()));
        }
    });
}

} // namespace

const Check missingImageCheck = {
    QLatin1String("missing-image"),
    StyleSheetFinding::Warning,
    QLatin1String("with --images or --search-path: a url() that no resource, file or directory "
                  "provides"),
    run,
};

} // namespace TavQssCheck
