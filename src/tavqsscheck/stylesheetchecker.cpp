// SPDX-License-Identifier: LGPL-2.1-or-later
#include "stylesheetchecker.h"

#include "checkcontext_p.h"
#include "checks_p.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QResource>
#include <QXmlStreamReader>

#include <algorithm>

using namespace TavQssCheck;

class StyleSheetCheckerPrivate
{
public:
    bool imageExists(const QString &url, const QString &sheetDirectory) const;

    QSet<QString> catalogue;
    bool hasCatalogue = false;
    QStringList imageDirectories;
    QSet<QString> listedImages;
    QHash<QString, QStringList> searchPaths;
    QStringList registeredResources;
    bool checkImages = false;
};

namespace {

// A resource path as the resource system reads it: ":Images/x.svg" is ":/Images/x.svg".
QString resourcePath(const QString &url)
{
    QString relative = url.mid(1);
    while (relative.startsWith(QLatin1Char('/')))
        relative.remove(0, 1);
    return QStringLiteral(":/") + relative;
}

bool isFileIn(const QString &directory, const QString &relative)
{
    return !directory.isEmpty() && QFileInfo(directory + QLatin1Char('/') + relative).isFile();
}

// Qt's warnings while it reads the sheet, collected for the caller.
QStringList *qtMessageTarget = nullptr;

void collectQtMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    if (qtMessageTarget)
        qtMessageTarget->append(message);
}

} // namespace

bool StyleSheetCheckerPrivate::imageExists(const QString &url, const QString &sheetDirectory) const
{
    if (url.startsWith(QLatin1Char(':'))) {
        const QString resource = resourcePath(url);
        if (QFileInfo(resource).isFile() || listedImages.contains(QDir::cleanPath(resource)))
            return true;
        const QString relative = resource.mid(2);
        return std::any_of(
            imageDirectories.cbegin(), imageDirectories.cend(),
            [&relative](const QString &directory) { return isFileIn(directory, relative); });
    }
    // As QDir::addSearchPath() takes them: a prefix of two characters or more, so that a drive
    // letter stays a drive letter.
    const int colon = url.indexOf(QLatin1Char(':'));
    if (colon >= 2) {
        const auto directories = searchPaths.constFind(url.left(colon));
        if (directories != searchPaths.cend()) {
            const QString relative = url.mid(colon + 1);
            return std::any_of(
                directories->cbegin(), directories->cend(),
                [&relative](const QString &directory) { return isFileIn(directory, relative); });
        }
    }
    if (QDir::isAbsolutePath(url))
        return QFileInfo(url).isFile();
    // Qt looks for a relative path in the client's working directory, which the checker cannot
    // know: it looks beside the sheet and in the directories it was given.
    if (isFileIn(sheetDirectory, url))
        return true;
    return std::any_of(imageDirectories.cbegin(), imageDirectories.cend(),
                       [&url](const QString &directory) { return isFileIn(directory, url); });
}

StyleSheetChecker::StyleSheetChecker()
    : d(new StyleSheetCheckerPrivate)
{
}

StyleSheetChecker::~StyleSheetChecker()
{
    for (const QString &resource : qAsConst(d->registeredResources))
        QResource::unregisterResource(resource);
}

void StyleSheetChecker::setCatalogueStyleNames(const QSet<QString> &names)
{
    d->catalogue = names;
    d->hasCatalogue = true;
}

bool StyleSheetChecker::addImageSource(const QString &source, QString *errorText)
{
    const QFileInfo info(source);
    if (info.isDir()) {
        d->imageDirectories.append(info.absoluteFilePath());
    } else if (source.endsWith(QLatin1String(".rcc"))) {
        if (!QResource::registerResource(source)) {
            *errorText = QStringLiteral("cannot register the resource file %1").arg(source);
            return false;
        }
        d->registeredResources.append(source);
    } else if (source.endsWith(QLatin1String(".qrc"))) {
        QFile file(source);
        if (!file.open(QIODevice::ReadOnly)) {
            *errorText = QStringLiteral("cannot read %1: %2").arg(source, file.errorString());
            return false;
        }
        QXmlStreamReader xml(&file);
        QString prefix;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == QLatin1String("qresource")) {
                prefix = xml.attributes().value(QLatin1String("prefix")).toString();
            } else if (xml.name() == QLatin1String("file")) {
                // A file is listed under its alias where it has one.
                const QString alias = xml.attributes().value(QLatin1String("alias")).toString();
                const QString name = xml.readElementText().trimmed();
                const QString path = prefix + QLatin1Char('/') + (alias.isEmpty() ? name : alias);
                d->listedImages.insert(QDir::cleanPath(QStringLiteral(":/") + path));
            }
        }
        if (xml.hasError()) {
            *errorText = QStringLiteral("cannot read %1: line %2: %3")
                             .arg(source)
                             .arg(xml.lineNumber())
                             .arg(xml.errorString());
            return false;
        }
    } else {
        *errorText
            = QStringLiteral("%1 is neither a directory, a .rcc nor a .qrc file").arg(source);
        return false;
    }
    d->checkImages = true;
    return true;
}

bool StyleSheetChecker::addSearchPath(const QString &prefix, const QString &directory,
                                      QString *errorText)
{
    static const QRegularExpression form(QStringLiteral("^[A-Za-z0-9_-]{2,}$"));
    if (!form.match(prefix).hasMatch()) {
        *errorText = QStringLiteral("'%1' is no search-path prefix: two or more letters, digits, "
                                    "'-' or '_'")
                         .arg(prefix);
        return false;
    }
    if (!QFileInfo(directory).isDir()) {
        *errorText = QStringLiteral("%1 is no directory").arg(directory);
        return false;
    }
    d->searchPaths[prefix].append(QFileInfo(directory).absoluteFilePath());
    d->checkImages = true;
    return true;
}

QVector<StyleSheetFinding> StyleSheetChecker::check(const QString &path, const QString &text,
                                                    const Composed *composed,
                                                    QStringList *qtMessages) const
{
    SheetInput input;
    input.path = path;
    if (path != QLatin1String("-"))
        input.directory = QFileInfo(path).absolutePath();
    input.original = text;
    if (composed) {
        input.qtText = composed->text;
        input.referencePattern = composed->pattern;
        input.alignment = TextAlignment(composed->replacements);
    } else {
        input.placeholders = templatePlaceholders(text);
        QVector<TavTheme::Replacement> filled;
        int copied = 0;
        for (const auto &placeholder : qAsConst(input.placeholders)) {
            input.qtText += QStringView(text).mid(copied, placeholder.first - copied);
            filled.append({int(input.qtText.size()), 1, placeholder.first,
                           placeholder.second - placeholder.first});
            input.qtText += QLatin1Char('0');
            copied = placeholder.second;
        }
        input.qtText += QStringView(text).mid(copied);
        input.alignment = TextAlignment(filled);
    }

    CheckOptions options;
    options.catalogue = d->catalogue;
    options.hasCatalogue = d->hasCatalogue;
    if (d->checkImages) {
        options.imageExists = [this](const QString &url, const QString &directory) {
            return d->imageExists(url, directory);
        };
    }

    QStringList messages;
    qtMessageTarget = &messages;
    const QtMessageHandler previous = qInstallMessageHandler(collectQtMessage);
    Context context(input, options);
    qInstallMessageHandler(previous);
    qtMessageTarget = nullptr;
    if (qtMessages)
        *qtMessages += messages;

    for (const Check *check : allChecks())
        check->run(context);
    QVector<StyleSheetFinding> findings = context.takeFindings();
    std::stable_sort(findings.begin(), findings.end(),
                     [](const StyleSheetFinding &a, const StyleSheetFinding &b) {
                         return std::make_pair(a.line, a.column) < std::make_pair(b.line, b.column);
                     });
    return findings;
}

QVector<StyleSheetChecker::Description> StyleSheetChecker::checks()
{
    QVector<Description> result;
    for (const Check *check : allChecks())
        result.append({check->name, check->severity, check->summary});
    return result;
}

QSet<QString> StyleSheetChecker::styleNames(const QString &text)
{
    QSet<QString> names;
    QCss::StyleSheet sheet;
    QCss::Parser parser(text);
    {
        const QuietQt quiet;
        parser.parse(&sheet);
    }
    for (const QCss::StyleRule &rule : TavSheetModel::rulesInOrder(sheet)) {
        for (const QCss::Selector &selector : rule.selectors) {
            for (const QCss::BasicSelector &basic : selector.basicSelectors) {
                for (const QCss::AttributeSelector &attribute : basic.attributeSelectors) {
                    if (attribute.name == QLatin1String("PropertyStyle_Morvela"))
                        names.insert(attribute.value);
                }
            }
        }
    }
    return names;
}
