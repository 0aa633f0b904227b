// SPDX-License-Identifier: LGPL-2.1-or-later
// tavqss-check: reports, in the form compilers use, what Qt's style-sheet engine would reject,
// drop or misread in a stylesheet. It reads the library's carried sheets by their ":/" paths,
// has the theme engine replace the references of the composed ones, and knows the style names
// of the catalogue. This file only wires the checker core, the baseline and the reporters.

#include "baseline.h"
#include "reporters.h"
#include "stylesheetchecker.h"
#include "tavthemeengine_p.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <cstdio>

namespace {

// A usage error has a status of its own, apart from the findings' 1 and 2.
constexpr int usageStatus = 64;

const char description[]
    = "Checks Qt style sheets with Qt's own style-sheet parser and reports what Qt would\n"
      "reject or drop (errors) and what it reads but cannot use or most likely misreads\n"
      "(warnings), one finding a line: path:line:column: severity: message [check].\n"
      "\n"
      "  tavqss-check styles/                       every .qss file under styles/\n"
      "  tavqss-check --images res/ app.qss         also look for the pictures of url() in res/\n"
      "  tavqss-check --search-path theme=dark/ a.qss   url(theme:x.png) is dark/x.png\n"
      "  tavqss-check --format sarif styles/ > qss.sarif  for code-scanning tools\n"
      "  generate-style | tavqss-check -            a sheet from standard input\n"
      "\n"
      "A FILE may also be the \":/\" path of a stylesheet the library carries; --all checks\n"
      "all of them.";

QString exitStatusText()
{
    return QStringLiteral(
               "\nExit status: 0 when nothing is found, 1 on an error finding or a file "
               "that cannot be read,\n2 with --werror on warnings, %1 on a usage error.\n")
        .arg(usageStatus);
}

QString checksText()
{
    QString text = QStringLiteral("\nChecks:\n");
    for (const StyleSheetChecker::Description &check : StyleSheetChecker::checks()) {
        text += QStringLiteral("  %1 %2 %3\n")
                    .arg(check.name, -22)
                    .arg(StyleSheetFinding::severityName(check.severity), -8)
                    .arg(check.summary);
    }
    return text;
}

void print(FILE *stream, const QByteArray &bytes)
{
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
}

void print(FILE *stream, const QString &text)
{
    print(stream, text.toUtf8());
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

// The files to check: a directory stands for the .qss files under it.
QStringList expandInputs(const QStringList &arguments)
{
    QStringList files;
    for (const QString &argument : arguments) {
        if (argument != QLatin1String("-") && QFileInfo(argument).isDir()) {
            QStringList found;
            QDirIterator it(argument, {QStringLiteral("*.qss")}, QDir::Files,
                            QDirIterator::Subdirectories);
            while (it.hasNext())
                found.append(it.next());
            std::sort(found.begin(), found.end());
            files += found;
        } else {
            files.append(argument);
        }
    }
    return files;
}

bool readInput(const QString &path, QString *text, QString *errorText)
{
    QFile file;
    const bool opened = path == QLatin1String("-")
        ? file.open(stdin, QIODevice::ReadOnly)
        : (file.setFileName(path), file.open(QIODevice::ReadOnly));
    if (!opened) {
        *errorText = file.errorString();
        return false;
    }
    // NULs included: the checker reports where Qt's scanner stops.
    *text = TavTheme::decodeSheet(file.readAll());
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tavqss-check"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TAVQSS_CHECK_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QLatin1String(description));
    const QCommandLineOption help(
        {QStringLiteral("h"), QStringLiteral("help")},
        QStringLiteral("Show this help, the checks and the exit status."));
    const QCommandLineOption version(QStringLiteral("version"),
                                     QStringLiteral("Show the version."));
    const QCommandLineOption images(
        QStringLiteral("images"),
        QStringLiteral("Where the pictures named by url() live: a directory (relative paths, and "
                       "trees mirroring \":/\" paths), a .rcc or a .qrc file. Repeatable. Without "
                       "it or --search-path, images are not checked."),
        QStringLiteral("DIR|RCC|QRC"));
    const QCommandLineOption searchPath(
        QStringLiteral("search-path"),
        QStringLiteral("url(PREFIX:x.png) names x.png in DIR, as QDir::addSearchPath(). "
                       "Repeatable."),
        QStringLiteral("PREFIX=DIR"));
    const QCommandLineOption baseline(
        QStringLiteral("baseline"),
        QStringLiteral("Known findings, as this tool prints them (a saved report will do): each "
                       "hides one occurrence and is counted apart; one that no longer occurs is "
                       "a warning."),
        QStringLiteral("FILE"));
    const QCommandLineOption format(QStringLiteral("format"),
                                    QStringLiteral("The report's form: text (the default), json "
                                                   "or sarif."),
                                    QStringLiteral("FORM"), QStringLiteral("text"));
    const QCommandLineOption json(QStringLiteral("json"),
                                  QStringLiteral("The same as --format json."));
    const QCommandLineOption werror(QStringLiteral("werror"),
                                    QStringLiteral("Exit with status 2 if there are warnings."));
    const QCommandLineOption all(QStringLiteral("all"),
                                 QStringLiteral("Check every stylesheet the library carries."));
    const QCommandLineOption composed(
        QStringLiteral("composed"),
        QStringLiteral("Have the theme engine replace the theme references of the given files "
                       "first, as it does in the application-wide stylesheet (the library's four "
                       "composed sheets always are)."));
    parser.addOptions(
        {help, version, images, searchPath, baseline, format, json, werror, all, composed});
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("Stylesheets to check: files, directories (their "
                                                ".qss files), - for standard input."),
                                 QStringLiteral("FILE|DIR|-..."));

    const auto usageError = [](const QString &message) {
        print(stderr, QStringLiteral("tavqss-check: %1 (see --help)\n").arg(message));
        return usageStatus;
    };
    if (!parser.parse(QCoreApplication::arguments()))
        return usageError(parser.errorText());
    if (parser.isSet(help)) {
        print(stdout, parser.helpText() + checksText() + exitStatusText());
        return 0;
    }
    if (parser.isSet(version)) {
        print(stdout,
              QStringLiteral("tavqss-check %1\n").arg(QCoreApplication::applicationVersion()));
        return 0;
    }
    const QString form = parser.isSet(json) ? QStringLiteral("json") : parser.value(format);
    if (form != QLatin1String("text") && form != QLatin1String("json")
        && form != QLatin1String("sarif"))
        return usageError(QStringLiteral("unknown report form '%1'").arg(form));

    QStringList files = expandInputs(parser.positionalArguments());
    if (parser.isSet(all))
        files = carriedStyleSheets() + files;
    if (files.isEmpty())
        return usageError(QStringLiteral("no stylesheet given"));

    StyleSheetChecker checker;
    for (const QString &source : parser.values(images)) {
        QString errorText;
        if (!checker.addImageSource(source, &errorText))
            return usageError(errorText);
    }
    for (const QString &entry : parser.values(searchPath)) {
        const int equals = entry.indexOf(QLatin1Char('='));
        QString errorText;
        if (equals < 0)
            return usageError(
                QStringLiteral("--search-path takes PREFIX=DIR, not '%1'").arg(entry));
        if (!checker.addSearchPath(entry.left(equals), entry.mid(equals + 1), &errorText))
            return usageError(errorText);
    }
    Baseline known;
    if (parser.isSet(baseline)) {
        QString errorText;
        if (!known.read(parser.value(baseline), &errorText))
            return usageError(parser.value(baseline) + QStringLiteral(": ") + errorText);
    }

    // The built-in theme and the composed sheets as the engine installs them. The engine reports
    // on the built-in theme as it always does; that is not this tool's report.
    TavTheme::Engine engine;
    QHash<QString, StyleSheetChecker::Composed> composedSheets;
    {
        const TavTheme::MessageCapture quiet;
        engine.loadThemeConfig(TavTheme::builtInThemeConfigPath());
        QSet<QString> names;
        for (const TavTheme::ComposedSheet &sheet : engine.composeStyleSheets()) {
            composedSheets.insert(sheet.path,
                                  {sheet.text, sheet.replacements, engine.pattern.get()});
            names += StyleSheetChecker::styleNames(sheet.text);
        }
        checker.setCatalogueStyleNames(names);
    }

    CheckReport report;
    report.tool = QStringLiteral("tavqss-check");
    report.version = QCoreApplication::applicationVersion();
    report.files = int(files.size());
    for (const QString &path : qAsConst(files)) {
        QString text;
        QString errorText;
        if (!readInput(path, &text, &errorText)) {
            StyleSheetFinding finding;
            finding.path = path;
            finding.message = QStringLiteral("cannot read the file: ") + errorText;
            finding.check = QStringLiteral("read");
            report.findings.append(finding);
            continue;
        }
        StyleSheetChecker::Composed resolved;
        const StyleSheetChecker::Composed *composedSheet = nullptr;
        if (composedSheets.contains(path)) {
            composedSheet = &composedSheets[path];
        } else if (parser.isSet(composed)) {
            const TavTheme::MessageCapture quiet;
            resolved.text = engine.resolveStyleSheet(text, &resolved.replacements);
            resolved.pattern = engine.pattern.get();
            composedSheet = &resolved;
        }
        QStringList qtMessages;
        const QVector<StyleSheetFinding> findings
            = checker.check(path, text, composedSheet, &qtMessages);
        for (const QString &message : qAsConst(qtMessages))
            print(stderr, QStringLiteral("%1: Qt: %2\n").arg(path, message));
        for (const StyleSheetFinding &finding : findings) {
            if (known.take(finding))
                ++report.known;
            else
                report.findings.append(finding);
        }
    }
    report.findings += known.staleFindings();

    if (form == QLatin1String("json"))
        print(stdout, jsonReport(report));
    else if (form == QLatin1String("sarif"))
        print(stdout, sarifReport(report, StyleSheetChecker::checks()));
    else
        print(stdout, textReport(report));

    if (report.count(StyleSheetFinding::Error))
        return 1;
    if (report.count(StyleSheetFinding::Warning) && parser.isSet(werror))
        return 2;
    return 0;
}
