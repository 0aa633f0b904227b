// SPDX-License-Identifier: LGPL-2.1-or-later
// The stylesheet checker: one small fixture per kind of fault, each finding placed at its line and
// column under its check's name; then the command-line tool as a client's build runs it.

#include "stylesheetchecker.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QString fixture(const QString &name)
{
    return QFINDTESTDATA(QStringLiteral("fixtures/") + name);
}

QString readFixture(const QString &name)
{
    QFile file(fixture(name));
    return file.open(QIODevice::ReadOnly) ? StyleSheetChecker::decode(file.readAll()) : QString();
}

// "line:column severity [check]" for each finding, in the order reported.
QStringList located(const QVector<StyleSheetFinding> &findings)
{
    QStringList result;
    for (const StyleSheetFinding &finding : findings) {
        result.append(QStringLiteral("%1:%2 %3 [%4]")
                          .arg(finding.line)
                          .arg(finding.column)
                          .arg(StyleSheetFinding::severityName(finding.severity), finding.check));
    }
    return result;
}

struct Run
{
    int exitCode = -1;
    QString output;
};

Run runTool(const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QStringLiteral(TAVQSS_CHECK_PATH), arguments);
    Run run;
    if (!process.waitForFinished(60000))
        return run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.output = QString::fromUtf8(process.readAllStandardOutput());
#ifdef Q_OS_WIN
    // The tool writes text, whose lines end in CR LF on Windows.
    run.output.replace(QLatin1String("\r\n"), QLatin1String("\n"));
#endif
    return run;
}

} // namespace

class tst_StyleSheetCheck : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void findings_data();
    void findings();
    void messages();

    void tool_data();
    void tool();
    void json();
    void baseline();
};

void tst_StyleSheetCheck::findings_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("composed");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("clean") << "clean.qss" << false << QStringList();
    // Qt gives up on the whole sheet at the stray brace; the walk goes on and finds no more.
    QTest::newRow("syntax") << "syntax.qss" << false << QStringList {"2:27 error [syntax]"};
    QTest::newRow("dropped declaration")
        << "dropped-declaration.qss" << false << QStringList {"3:5 error [dropped-declaration]"};
    QTest::newRow("dropped rule") << "dropped-rule.qss" << false
                                  << QStringList {"2:1 error [dropped-rule]"};
    // qproperty- names are the widget's own: Qt's table does not know them, nor need to.
    QTest::newRow("unknown property")
        << "unknown-property.qss" << false << QStringList {"2:5 warning [unknown-property]"};
    QTest::newRow("unknown pseudo") << "unknown-pseudo.qss" << false
                                    << QStringList {"1:13 warning [unknown-pseudo-state]",
                                                    "2:24 warning [unknown-pseudo-state]",
                                                    "3:12 warning [unknown-sub-control]"};
    QTest::newRow("invalid value")
        << "invalid-value.qss" << false
        << QStringList {"2:12 warning [invalid-value]", "3:16 warning [invalid-value]",
                        "4:13 warning [invalid-value]", "5:13 warning [invalid-value]"};
    QTest::newRow("missing image")
        << "missing-image.qss" << false << QStringList {"2:25 warning [missing-image]"};
    QTest::newRow("conflicting duplicate") << "conflicting-duplicate.qss" << false
                                           << QStringList {"3:11 warning [conflicting-duplicate]"};
    QTest::newRow("unknown style name")
        << "unknown-style-name.qss" << false << QStringList {"2:30 warning [unknown-style-name]"};
    // Replaced, the known reference reads as a colour; the unknown one stays, and Qt rejects
    // the whole sheet at it; "@2x" in an image path stays as written, as the engine leaves it.
    QTest::newRow("references, composed")
        << "references.qss" << true
        << QStringList {"4:17 error [unresolved-reference]", "4:17 error [syntax]",
                        "5:32 note [unresolved-reference]"};
    QTest::newRow("template") << "template.qss" << false << QStringList {"2:13 note [template]"};
}

void tst_StyleSheetCheck::findings()
{
    QFETCH(QString, name);
    QFETCH(bool, composed);
    QFETCH(QStringList, expected);

    StyleSheetChecker checker;
    checker.setCatalogueStyleNames(
        {QStringLiteral("QPushButton_NormalGreenBg"), QStringLiteral("QLabel_Known")});
    checker.setThemeValues({{QStringLiteral("accent"), QStringLiteral("#123456")}});
    QString errorText;
    QVERIFY2(checker.addImageSource(fixture(QStringLiteral("images")), &errorText),
             qPrintable(errorText));
    const QString text = readFixture(name);
    QVERIFY(!text.isEmpty());
    const QVector<StyleSheetFinding> findings = checker.check(name, text, composed);
    QStringList all;
    for (const StyleSheetFinding &finding : findings)
        all.append(finding.toString());
    QVERIFY2(located(findings) == expected, qPrintable(all.join(QLatin1Char('\n'))));
}

// The words a reader acts on: what Qt does, and with what.
void tst_StyleSheetCheck::messages()
{
    StyleSheetChecker checker;
    const auto first = [&checker](const QString &name) {
        const QVector<StyleSheetFinding> findings = checker.check(name, readFixture(name));
        return findings.isEmpty() ? QString() : findings.constFirst().toString();
    };
    QCOMPARE(first(QStringLiteral("syntax.qss")),
             QStringLiteral("syntax.qss:2:27: error: Qt's parser stops at '}'; Qt ignores the "
                            "whole stylesheet [syntax]"));
    QCOMPARE(first(QStringLiteral("dropped-declaration.qss")),
             QStringLiteral("dropped-declaration.qss:3:5: error: Qt drops the declaration "
                            "'font-size 12px': ':' is missing after 'font-size' "
                            "[dropped-declaration]"));
    QCOMPARE(first(QStringLiteral("invalid-value.qss")),
             QStringLiteral("invalid-value.qss:2:12: warning: 'color: bluish': 'bluish' is not a "
                            "colour Qt can read [invalid-value]"));
    QCOMPARE(first(QStringLiteral("conflicting-duplicate.qss")),
             QStringLiteral("conflicting-duplicate.qss:3:11: warning: this rule repeats the "
                            "selector of line 1 and sets 'color' to 'red' there and to 'blue' "
                            "here; the later one wins [conflicting-duplicate]"));
}

void tst_StyleSheetCheck::tool_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");

    const QString clean = fixture(QStringLiteral("clean.qss"));
    const QString warning = fixture(QStringLiteral("unknown-property.qss"));
    const QString error = fixture(QStringLiteral("dropped-declaration.qss"));
    QTest::newRow("clean") << QStringList {clean} << 0
                           << "tavqss-check: 1 file, 0 errors, 0 warnings, 0 notes\n";
    QTest::newRow("warning") << QStringList {warning} << 0
                             << warning
            + ":2:5: warning: Qt does not know the property 'colr'; "
              "the declaration has no effect [unknown-property]\n"
              "tavqss-check: 1 file, 0 errors, 1 warning, 0 notes\n";
    QTest::newRow("warning, --werror")
        << QStringList {QStringLiteral("--werror"), warning} << 2 << QString();
    QTest::newRow("error and warning, --werror")
        << QStringList {QStringLiteral("--werror"), warning, error} << 1 << QString();
    QTest::newRow("unreadable") << QStringList {QStringLiteral(":/qss/nowhere.qss")} << 1
                                << QString();
    // Carried sheets by their resource paths, the composed ones with the theme's references
    // replaced: the messaging sheet parses only so.
    QTest::newRow("carried composed sheet")
        << QStringList {QStringLiteral(":/qss/global_im.qss")} << 0
        << "tavqss-check: 1 file, 0 errors, 0 warnings, 0 "
           "notes\n";
    QTest::newRow("images named, one missing")
        << QStringList {QStringLiteral("--images"), fixture(QStringLiteral("images")),
                        fixture(QStringLiteral("missing-image.qss"))}
        << 0 << QString();
    QTest::newRow("no file") << QStringList() << 1 << QString();
}

void tst_StyleSheetCheck::tool()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, output);

    const Run run = runTool(arguments);
    QCOMPARE(run.exitCode, exitCode);
    if (!output.isEmpty())
        QCOMPARE(run.output, output);
}

void tst_StyleSheetCheck::json()
{
    const Run run
        = runTool({QStringLiteral("--json"), fixture(QStringLiteral("unknown-pseudo.qss")),
                   fixture(QStringLiteral("clean.qss"))});
    QCOMPARE(run.exitCode, 0);
    const QJsonObject report = QJsonDocument::fromJson(run.output.toUtf8()).object();
    QCOMPARE(report.value(QStringLiteral("files")).toInt(), 2);
    QCOMPARE(report.value(QStringLiteral("errors")).toInt(), 0);
    QCOMPARE(report.value(QStringLiteral("warnings")).toInt(), 3);
    const QJsonObject first = report.value(QStringLiteral("findings")).toArray().at(0).toObject();
    QCOMPARE(first.value(QStringLiteral("line")).toInt(), 1);
    QCOMPARE(first.value(QStringLiteral("column")).toInt(), 13);
    QCOMPARE(first.value(QStringLiteral("severity")).toString(), QStringLiteral("warning"));
    QCOMPARE(first.value(QStringLiteral("check")).toString(),
             QStringLiteral("unknown-pseudo-state"));
}

// Known findings leave the report wherever they move in the file; one that no longer occurs is
// reported, so the list cannot go stale.
void tst_StyleSheetCheck::baseline()
{
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    const QString sheet = fixture(QStringLiteral("unknown-property.qss"));
    const QString listed = directory.filePath(QStringLiteral("known.txt"));
    QFile file(listed);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("# An explanation of the finding.\n");
    file.write(sheet.toUtf8()
               + ":40:1: warning: Qt does not know the property 'colr'; the declaration has no "
                 "effect [unknown-property]\n");
    file.write(sheet.toUtf8() + ":1:1: warning: gone [unknown-property]\n");
    file.close();

    const Run run
        = runTool({QStringLiteral("--werror"), QStringLiteral("--baseline"), listed, sheet});
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.output,
             listed + ":1:1: warning: the known finding '" + sheet
                 + ":1:1: warning: gone [unknown-property]' no longer occurs [stale-baseline]\n"
                   "tavqss-check: 1 file, 0 errors, 1 warning, 0 notes (1 known)\n");
}

QTEST_GUILESS_MAIN(tst_StyleSheetCheck)
#include "tst_stylesheetcheck.moc"
