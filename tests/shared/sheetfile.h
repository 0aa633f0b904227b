// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef SHEETFILE_H
#define SHEETFILE_H

#include "tavsheetmodel_p.h"
#include "tavthemeengine_p.h"

#include <QtGui/private/qcssparser_p.h>

#include <QFile>
#include <QString>
#include <QVector>

// Reading stylesheets as the client reads them, and counting what Qt's own parser makes of them.

inline QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline const QByteArray &byteOrderMark()
{
    static const QByteArray bom("\xEF\xBB\xBF");
    return bom;
}

/// UTF-8 text without the byte-order mark, which is no part of a stylesheet: as the engine reads
/// it.
using TavTheme::decodeSheet;

struct ParsedSheet
{
    bool parsed = false;
    int rules = 0;
    int selectors = 0;
    int declarations = 0;
    /// The rules in file order; the selectors of one rule in no particular order.
    QVector<QCss::StyleRule> styleRules;
};

/// The parser skips a declaration it cannot read and still reports success: callers compare the
/// counts too, or ask the checker.
inline ParsedSheet parseSheet(const QString &text)
{
    ParsedSheet result;
    QCss::StyleSheet sheet;
    QCss::Parser parser(text);
    result.parsed = parser.parse(&sheet);
    result.styleRules = TavSheetModel::rulesInOrder(sheet);
    result.rules = result.styleRules.size();
    for (const QCss::StyleRule &rule : std::as_const(result.styleRules)) {
        result.selectors += rule.selectors.size();
        result.declarations += rule.declarations.size();
    }
    return result;
}

#endif // SHEETFILE_H
