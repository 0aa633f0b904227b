// SPDX-License-Identifier: LGPL-2.1-or-later
// unreadable-character: a character that no token of Qt's scanner begins with (a control
// character, NUL, '$' and the like). The scanner stops there and the rest of the text never
// reaches the parser: Qt rejects the sheet, or, between two rules, loses the rest without a word.

#include "checkcontext_p.h"
#include "checks_p.h"

namespace TavQssCheck {

namespace {

QString describe(QChar c)
{
    const QString code = QStringLiteral("U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper();
    if (c.unicode() == 0)
        return QStringLiteral("the NUL character (%1)").arg(code);
    if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
        return QStringLiteral("the control character %1").arg(code);
    return QStringLiteral("the character '%1' (%2)").arg(c).arg(code);
}

void run(Context &context)
{
    const TavSheetModel::Sheet &sheet = context.sheet();
    const int at = sheet.unscannedOffset();
    if (at < 0)
        return;
    const QString character = describe(sheet.text().at(at));
    if (!sheet.accepted()) {
        context.report(unreadableCharacterCheck, at,
                       QStringLiteral("Qt's scanner stops at %1 and its parser there; Qt ignores "
                                      "the whole stylesheet")
                           .arg(character));
        return;
    }
    const QStringList lost = rulesIn(sheet.text().mid(at + 1));
    QString message = QStringLiteral("Qt's scanner stops at %1: Qt reads nothing after it and "
                                     "says nothing")
                          .arg(character);
    if (!lost.isEmpty()) {
        message += QStringLiteral(", and loses %1 %2 (%3)")
                       .arg(lost.size())
                       .arg(lost.size() == 1 ? QStringLiteral("rule") : QStringLiteral("rules"),
                            listRules(lost));
    }
    context.report(unreadableCharacterCheck, at, message);
}

} // namespace

const Check unreadableCharacterCheck = {
    QLatin1String("unreadable-character"),
    StyleSheetFinding::Error,
    QLatin1String("a character Qt's scanner stops at (control characters, NUL): the rest of the "
                  "sheet is lost, often without a word"),
    run,
};

} // namespace TavQssCheck
