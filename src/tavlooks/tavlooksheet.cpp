// SPDX-License-Identifier: LGPL-2.1-or-later
#include "tavlooksheet.h"

#include "tavsheetmodel_p.h"
#include <tavthemeengine_p.h>

#include <QFile>
#include <QRegularExpression>

using namespace QCss;

namespace {

// Qt's names of the states, by the bits its parser gives them.
QString stateName(const Pseudo &pseudo)
{
    return (pseudo.negated ? QStringLiteral("!") : QString()) + pseudo.name.toLower();
}

TavSelectorPart partOf(const BasicSelector &basic, bool last)
{
    TavSelectorPart part;
    part.className = basic.elementName == QLatin1String("*") ? QString() : basic.elementName;
    part.objectName = basic.ids.value(0);
    for (const AttributeSelector &attribute : basic.attributeSelectors) {
        const QPair<QString, QString> test(attribute.name, attribute.value);
        if (attribute.valueMatchCriterium == AttributeSelector::MatchIncludes)
            part.words.append(test);
        else
            part.equals.append(test);
    }
    for (int i = 0; i < basic.pseudos.size(); ++i) {
        const Pseudo &pseudo = basic.pseudos.at(i);
        // As the engine reads it: the first pseudo of the last part, of no known state, names
        // the sub-control; an unknown pseudo anywhere else tests nothing Qt knows.
        if (pseudo.type == PseudoClass_Unknown) {
            if (last && i == 0)
                part.subControl = pseudo.name.toLower();
            continue;
        }
        part.states.append(stateName(pseudo));
    }
    return part;
}

struct Banner
{
    int position;
    QString title;
};

QVector<Banner> bannersOf(const QString &text)
{
    static const QRegularExpression banner(QStringLiteral("/\\*-{20,}\\s*([^*]*?)\\s*-{20,}\\*/"));
    QVector<Banner> result;
    for (auto it = banner.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        result.append({int(match.capturedStart()), match.captured(1)});
    }
    return result;
}

// The section each banner leaves open after it: "Begin" and "Start" open one, "End" closes it, a
// second "Begin" of the open section closes it too, and a bare title opens one that runs on.
// Repeated titles are numbered; what stands outside every section is named by where it is.
QStringList sectionAfterBanners(const QVector<Banner> &banners, QStringList *sections)
{
    QStringList after;
    QString open;
    QString last;
    QMap<QString, int> seen;
    for (const Banner &banner : banners) {
        QString title = banner.title;
        bool opens = true;
        if (title.endsWith(QLatin1String(" Begin")) || title.endsWith(QLatin1String(" Start")))
            title.chop(6);
        else if (title.endsWith(QLatin1String(" End"))) {
            title.chop(4);
            opens = false;
        }
        // While a section is open, a banner of its own title can only close it.
        if (opens && !open.isEmpty()
            && (open == title || open.startsWith(title + QLatin1String(" ("))))
            opens = false;
        if (opens) {
            const int count = ++seen[title];
            open = count == 1 ? title : QStringLiteral("%1 (%2)").arg(title).arg(count);
            sections->append(open);
            last = open;
        } else {
            open.clear();
        }
        after.append(open.isEmpty() ? QStringLiteral("after %1").arg(last) : open);
    }
    return after;
}

} // namespace

QString TavSelectorPart::text() const
{
    QString result = className;
    if (!objectName.isEmpty())
        result += QLatin1Char('#') + objectName;
    for (const auto &test : equals) {
        result += test.second.isEmpty()
            ? QStringLiteral("[%1]").arg(test.first)
            : QStringLiteral("[%1=\"%2\"]").arg(test.first, test.second);
    }
    for (const auto &test : words) {
        result += test.first == QLatin1String("class")
            ? QLatin1Char('.') + test.second
            : QStringLiteral("[%1~=\"%2\"]").arg(test.first, test.second);
    }
    if (!subControl.isEmpty())
        result += QStringLiteral("::") + subControl;
    for (const QString &state : states)
        result += QLatin1Char(':') + state;
    return result.isEmpty() ? QStringLiteral("*") : result;
}

QVector<TavWrittenDeclaration> tavDeclarationsAt(const QString &text, int line)
{
    int position = 0;
    for (int n = 1; n < line && position >= 0; ++n) {
        position = text.indexOf(QLatin1Char('\n'), position);
        if (position >= 0)
            ++position;
    }
    if (position < 0)
        return {};
    // Up to the closing brace, outside comments and quotes.
    QVector<TavWrittenDeclaration> result;
    TavWrittenDeclaration current;
    bool open = false;
    QChar quote;
    int atLine = line;
    const auto finish = [&] {
        current.text = current.text.simplified();
        if (!current.text.isEmpty())
            result.append(current);
        current = TavWrittenDeclaration();
    };
    for (int i = position; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\n'))
            ++atLine;
        if (!quote.isNull()) {
            current.text += c;
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == QLatin1Char('/') && text.mid(i, 2) == QLatin1String("/*")) {
            const int end = text.indexOf(QLatin1String("*/"), i + 2);
            const int stop = end < 0 ? int(text.size()) : end + 2;
            atLine += int(QStringView(text).mid(i, stop - i).count(QLatin1Char('\n')));
            i = stop - 1;
            continue;
        }
        if (!open) {
            open = c == QLatin1Char('{');
            continue;
        }
        if (c == QLatin1Char('}')) {
            finish();
            break;
        }
        if (c == QLatin1Char(';')) {
            finish();
            continue;
        }
        if (current.text.trimmed().isEmpty() && !c.isSpace())
            current.line = atLine;
        if (c == QLatin1Char('"') || c == QLatin1Char('\''))
            quote = c;
        current.text += c;
    }
    return result;
}

QString tavResourcePath(const QString &url)
{
    if (url.startsWith(QLatin1Char(':')) && !url.startsWith(QLatin1String(":/")))
        return QStringLiteral(":/") + url.mid(1);
    return url;
}

QVector<TavNamedPicture> tavPicturesOf(const QVector<Declaration> &declarations)
{
    int width = -1;
    int height = -1;
    for (const Declaration &declaration : declarations) {
        const QString property = declaration.d->property;
        if (declaration.d->values.isEmpty())
            continue;
        bool ok = false;
        const int length = declaration.d->values.constFirst()
                               .variant.toString()
                               .remove(QLatin1String("px"))
                               .toInt(&ok);
        if (!ok)
            continue;
        if (property == QLatin1String("width") || property == QLatin1String("min-width"))
            width = qMax(width, length);
        else if (property == QLatin1String("height") || property == QLatin1String("min-height"))
            height = qMax(height, length);
    }
    QVector<TavNamedPicture> result;
    for (const Declaration &declaration : declarations) {
        const QVector<Value> &values = declaration.d->values;
        for (int i = 0; i < values.size(); ++i) {
            if (values.at(i).type != Value::Uri)
                continue;
            TavNamedPicture picture;
            picture.path = tavResourcePath(values.at(i).variant.toString());
            picture.property = declaration.d->property;
            if (picture.property == QLatin1String("border-image")) {
                // The slices, top, right, bottom and left, then a middle to stretch.
                int slices[4] = {0, 0, 0, 0};
                int count = 0;
                for (int j = i + 1; j < values.size() && count < 4; ++j) {
                    const QString number
                        = values.at(j).variant.toString().remove(QLatin1String("px"));
                    bool ok = false;
                    const int slice = number.toInt(&ok);
                    if (!ok)
                        break;
                    slices[count++] = slice;
                }
                if (count > 0) {
                    for (int j = count; j < 4; ++j)
                        slices[j] = slices[j == 3 ? 1 : j % 2];
                    picture.size = QSize(slices[1] + slices[3] + 16, slices[0] + slices[2] + 16);
                }
            } else if (width > 0 || height > 0) {
                picture.size = QSize(width > 0 ? width : height, height > 0 ? height : width);
            }
            result.append(picture);
        }
    }
    return result;
}

TavLookSheet TavLookSheet::read(const QString &path, const QString &text)
{
    TavLookSheet sheet;
    sheet.path = path;
    sheet.text = text;

    const QVector<Banner> banners = bannersOf(text);
    const QStringList sectionAfter = sectionAfterBanners(banners, &sheet.sections);
    const auto sectionAt = [&](int position) {
        QString section = banners.isEmpty() ? QString() : QStringLiteral("before the first banner");
        for (int i = 0; i < banners.size() && banners.at(i).position < position; ++i)
            section = sectionAfter.at(i);
        return section;
    };

    // Qt's parse, rule by rule, as the sheet model walks it: what stands before the first
    // statement Qt rejects, since Qt ignores the whole sheet from there.
    const TavSheetModel::Sheet model(text);
    bool ok = true;
    for (const TavSheetModel::Item &item : model.items()) {
        if (!item.accepted) {
            ok = false;
            break;
        }
        if (item.kind != TavSheetModel::Item::Ruleset)
            continue;
        const StyleRule &rule = item.rule;
        const QStringList texts = model.selectorTexts(item);
        const int start = model.offsetOf(item.first);
        TavSheetRule sheetRule;
        sheetRule.line = model.positions().line(start);
        sheetRule.section = sectionAt(start);
        for (int i = 0; i < rule.selectors.size(); ++i) {
            TavSelector selector;
            selector.text = texts.value(i);
            selector.line = sheetRule.line;
            selector.declarations = rule.declarations;
            const QVector<BasicSelector> &basics = rule.selectors.at(i).basicSelectors;
            for (int j = 0; j < basics.size(); ++j) {
                TavSelectorPart part = partOf(basics.at(j), j == basics.size() - 1);
                part.directChild = j > 0
                    && basics.at(j - 1).relationToNext == BasicSelector::MatchNextSelectorIfParent;
                selector.parts.append(part);
            }
            if (selector.text.isEmpty()) {
                QStringList parts;
                for (const TavSelectorPart &part : qAsConst(selector.parts))
                    parts.append(part.text());
                selector.text = parts.join(QLatin1Char(' '));
            }
            sheetRule.selectors.append(selector);
        }
        sheet.rules.append(sheetRule);
    }
    sheet.parsed = ok;
    return sheet;
}

TavLookSheet TavLookSheet::load(const QString &path)
{
    QString text;
    QString error;
    TavTheme::readSheet(path, &text, &error);
    return read(path, text);
}

QVector<TavNamedPicture> TavLookSheet::pictures() const
{
    QVector<TavNamedPicture> result;
    for (const TavSheetRule &rule : rules) {
        if (!rule.selectors.isEmpty())
            result += tavPicturesOf(rule.selectors.constFirst().declarations);
    }
    return result;
}
