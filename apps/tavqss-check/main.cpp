// SPDX-License-Identifier: LGPL-2.1-or-later
// tavqss-check: reports, in the form compilers use, what Qt's style-sheet engine would reject,
// drop or misread in a stylesheet. With the library loaded it reads carried sheets by their ":/"
// paths, replaces the theme references of the composed sheets with the built-in theme, and knows
// the style names of the catalogue.

#include "stylesheetchecker.h"
#include "tavthemeengine_p.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

namespace {

QtMessageHandler quietHandler()
{
    return [](QtMsgType, const QMessageLogContext &, const QString &) {};
}

bool readText(const QString &path, QString *text, QString *errorText)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *errorText = file.errorString();
        return false;
    }
    *text = StyleSheetChecker::decode(file.readAll());
    return true;
}

QStringList carriedStyleSheets()
{
    QStringList paths;
    QDirIterator it(QStringLiteral(":/"), {QStringLiteral("*.qss")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.startsWith(QLatin1String(":/qss/")) || path.startsWith(QLatin1String(":/im/qss/")))
            paths.append(path);
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

// A known finding: its path, severity, message and check, wherever it stands in the file.
QString knownKey(const StyleSheetFinding &finding)
{
    return finding.path + QLatin1Char('\n') + StyleSheetFinding::severityName(finding.severity)
        + QLatin1Char('\n') + finding.message + QLatin1Char('\n') + finding.check;
}

// Baseline lines are findings as the checker prints them; blank lines and "#" lines explain.
bool readBaseline(const QString &path, QMap<QString, QString> *known, QString *errorText)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *errorText = file.errorString();
        return false;
    }
    static const QRegularExpression form(
        QStringLiteral("^(.+):(\\d+):(\\d+): (note|warning|error): (.*) \\[([\\w-]+)\\]$"));
    int number = 0;
    while (!file.atEnd()) {
        ++number;
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QRegularExpressionMatch match = form.match(line);
        if (!match.hasMatch()) {
            *errorText = QStringLiteral("line %1 is not a finding").arg(number);
            return false;
        }
        known->insert(match.captured(1) + QLatin1Char('\n') + match.captured(4) + QLatin1Char('\n')
                          + match.captured(5) + QLatin1Char('\n') + match.captured(6),
                      line);
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tavqss-check"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TAVQSS_CHECK_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Checks Qt style sheets with Qt's own style-sheet parser and reports, as\n"
        "path:line:column: error|warning|note: message [check], what Qt would reject or\n"
        "drop (errors) and what it reads but cannot use or most likely misreads (warnings).\n"
        "FILE is a file on disk or a \":/\" path of a stylesheet the library carries.\n"
        "\n"
        "Exit status: 0 clean, 1 on any error, 2 with --werror on warnings."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption all(QStringLiteral("all"),
                                 QStringLiteral("Check every stylesheet the library carries."));
    const QCommandLineOption composed(
        QStringLiteral("composed"),
        QStringLiteral("Replace the theme references of the given files with the built-in theme "
                       "first, as the application-wide stylesheet has them replaced (the "
                       "library's four composed sheets always are)."));
    const QCommandLineOption images(
        QStringLiteral("images"),
        QStringLiteral("Where the pictures named by url() live: a directory mirroring the "
                       "resource paths, a .rcc or a .qrc file. Repeatable. Without it images are "
                       "not checked."),
        QStringLiteral("DIR|RCC|QRC"));
    const QCommandLineOption baseline(
        QStringLiteral("baseline"),
        QStringLiteral("Findings listed in FILE, as this tool prints them, are known: they are "
                       "left out of the report and counted apart; a listed finding that no longer "
                       "occurs is a warning."),
        QStringLiteral("FILE"));
    const QCommandLineOption json(QStringLiteral("json"),
                                  QStringLiteral("Report as one JSON object."));
    const QCommandLineOption werror(QStringLiteral("werror"),
                                    QStringLiteral("Exit with status 2 if there are warnings."));
    parser.addOptions({all, composed, images, baseline, json, werror});
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("Stylesheets to check."),
                                 QStringLiteral("[FILE|:/PATH...]"));
    parser.process(app);

    QTextStream out(stdout);
    QTextStream err(stderr);
    const auto usageError = [&err](const QString &message) {
        err << "tavqss-check: " << message << Qt::endl;
        return 1;
    };

    QStringList files = parser.positionalArguments();
    if (parser.isSet(all))
        files = carriedStyleSheets() + files;
    if (files.isEmpty())
        return usageError(QStringLiteral("no stylesheet given (see --help)"));

    StyleSheetChecker checker;
    for (const QString &source : parser.values(images)) {
        QString errorText;
        if (!checker.addImageSource(source, &errorText))
            return usageError(errorText);
    }
    QMap<QString, QString> known;
    if (parser.isSet(baseline)) {
        QString errorText;
        if (!readBaseline(parser.value(baseline), &known, &errorText))
            return usageError(parser.value(baseline) + QStringLiteral(": ") + errorText);
    }

    // The built-in theme as the engine resolves it, and the catalogue's style names. The engine
    // reports on the built-in theme as it always does; that is not this tool's report.
    const QStringList composedPaths = TavTheme::composedStyleSheetPaths();
    QHash<QString, QString> composedTexts;
    {
        const QtMessageHandler previous = qInstallMessageHandler(quietHandler());
        TavTheme::Engine engine;
        engine.loadThemeConfig(QStringLiteral(":/theme/morvela.ini"));
        checker.setThemeValues(engine.values);
        QSet<QString> names;
        for (const QString &path : composedPaths) {
            composedTexts.insert(path, TavTheme::loadFile(path));
            names += StyleSheetChecker::styleNames(engine.resolveStyleSheet(composedTexts[path]));
        }
        checker.setCatalogueStyleNames(names);
        qInstallMessageHandler(previous);
    }

    QVector<StyleSheetFinding> report;
    QSet<QString> knownSeen;
    int knownCount = 0;
    for (const QString &path : qAsConst(files)) {
        const bool isComposed = parser.isSet(composed) || composedPaths.contains(path);
        QString text = composedTexts.value(path);
        QString errorText;
        if (text.isEmpty() && !readText(path, &text, &errorText)) {
            StyleSheetFinding finding;
            finding.path = path;
            finding.message = QStringLiteral("cannot read the file: ") + errorText;
            finding.check = QStringLiteral("read");
            report.append(finding);
            continue;
        }
        const QVector<StyleSheetFinding> findings = checker.check(path, text, isComposed);
        for (const StyleSheetFinding &finding : findings) {
            const QString key = knownKey(finding);
            if (known.contains(key)) {
                knownSeen.insert(key);
                ++knownCount;
            } else {
                report.append(finding);
            }
        }
    }
    for (auto it = known.cbegin(); it != known.cend(); ++it) {
        if (knownSeen.contains(it.key()))
            continue;
        StyleSheetFinding stale;
        stale.path = parser.value(baseline);
        stale.severity = StyleSheetFinding::Warning;
        stale.message = QStringLiteral("the known finding '%1' no longer occurs").arg(it.value());
        stale.check = QStringLiteral("stale-baseline");
        report.append(stale);
    }

    int counts[3] = {0, 0, 0};
    for (const StyleSheetFinding &finding : qAsConst(report))
        ++counts[finding.severity];
    const int notes = counts[StyleSheetFinding::Note];
    const int warnings = counts[StyleSheetFinding::Warning];
    const int errors = counts[StyleSheetFinding::Error];

    if (parser.isSet(json)) {
        QJsonArray list;
        for (const StyleSheetFinding &finding : qAsConst(report)) {
            list.append(QJsonObject {
                {QStringLiteral("path"), finding.path},
                {QStringLiteral("line"), finding.line},
                {QStringLiteral("column"), finding.column},
                {QStringLiteral("severity"), StyleSheetFinding::severityName(finding.severity)},
                {QStringLiteral("message"), finding.message},
                {QStringLiteral("check"), finding.check},
            });
        }
        const QJsonObject document {
            {QStringLiteral("files"), files.size()}, {QStringLiteral("errors"), errors},
            {QStringLiteral("warnings"), warnings},  {QStringLiteral("notes"), notes},
            {QStringLiteral("known"), knownCount},   {QStringLiteral("findings"), list},
        };
        out << QJsonDocument(document).toJson(QJsonDocument::Indented);
    } else {
        for (const StyleSheetFinding &finding : qAsConst(report))
            out << finding.toString() << '\n';
        out << QStringLiteral("tavqss-check: %1 %2, %3 %4, %5 %6, %7 %8")
                   .arg(files.size())
                   .arg(files.size() == 1 ? QStringLiteral("file") : QStringLiteral("files"))
                   .arg(errors)
                   .arg(errors == 1 ? QStringLiteral("error") : QStringLiteral("errors"))
                   .arg(warnings)
                   .arg(warnings == 1 ? QStringLiteral("warning") : QStringLiteral("warnings"))
                   .arg(notes)
                   .arg(notes == 1 ? QStringLiteral("note") : QStringLiteral("notes"));
        if (knownCount)
            out << QStringLiteral(" (%1 known)").arg(knownCount);
        out << '\n';
    }
    out.flush();

    if (errors)
        return 1;
    if (warnings && parser.isSet(werror))
        return 2;
    return 0;
}
