// SPDX-License-Identifier: LGPL-2.1-or-later
// The stylesheet checker: one table of cases per check, each finding pinned with its place and
// its words; then the command-line tool as its users run it: files, directories, standard input,
// the report forms, the baseline and the exit status.

#include "stylesheetchecker.h"
#include "tavthemeengine_p.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

QString fixture(const QString &name)
{
    return QFINDTESTDATA(QStringLiteral("fixtures/") + name);
}

// "line:column severity [check] message" for each finding, in the order reported.
QStringList described(const QVector<StyleSheetFinding> &findings)
{
    QStringList result;
    for (const StyleSheetFinding &finding : findings) {
        result.append(QStringLiteral("%1:%2 %3 [%4] %5")
                          .arg(finding.line)
                          .arg(finding.column)
                          .arg(StyleSheetFinding::severityName(finding.severity), finding.check,
                               finding.message));
    }
    return result;
}

// A theme of "name=value" entries.
using Theme = QStringList;

// The tool writes text, whose lines end in CR LF on Windows.
QString textOf(const QByteArray &bytes)
{
    QString text = QString::fromUtf8(bytes);
#ifdef Q_OS_WIN
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
#endif
    return text;
}

struct Run
{
    int exitCode = -1;
    QString output;
    QString errors;
};

Run runTool(const QStringList &arguments, const QByteArray &input = QByteArray())
{
    QProcess process;
    process.start(QStringLiteral(TAVQSS_CHECK_PATH), arguments);
    if (!input.isNull()) {
        process.write(input);
        process.closeWriteChannel();
    }
    Run run;
    if (!process.waitForFinished(60000))
        return run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.output = textOf(process.readAllStandardOutput());
    run.errors = textOf(process.readAllStandardError());
    return run;
}

} // namespace

Q_DECLARE_METATYPE(Theme)

class tst_StyleSheetCheck : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void syntax_data();
    void syntax() { verify(); }
    void unreadableCharacter_data();
    void unreadableCharacter() { verify(); }
    void unclosedComment_data();
    void unclosedComment() { verify(); }
    void nestedComment_data();
    void nestedComment() { verify(); }
    void droppedDeclaration_data();
    void droppedDeclaration() { verify(); }
    void droppedRule_data();
    void droppedRule() { verify(); }
    void unresolvedReference_data();
    void unresolvedReference() { verify(); }
    void unknownProperty_data();
    void unknownProperty() { verify(); }
    void pseudos_data();
    void pseudos() { verify(); }
    void invalidValue_data();
    void invalidValue() { verify(); }
    void missingImage_data();
    void missingImage() { verify(); }
    void duplicates_data();
    void duplicates() { verify(); }
    void styleNames_data();
    void styleNames() { verify(); }
    void clean_data();
    void clean() { verify(); }

    void tool_data();
    void tool();
    void reportForms();
    void baseline_data();
    void baseline();
    void qtMessages();
    void help();

private:
    static void columns();
    void verify();
};

void tst_StyleSheetCheck::columns()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QStringList>("expected");
    // A composed sheet: the engine resolves it against this theme first.
    QTest::addColumn<Theme>("theme");
}

// Checks the row's sheet, as a file of the fixtures' directory, with the fixtures' pictures and
// a small catalogue.
void tst_StyleSheetCheck::verify()
{
    QFETCH(QString, sheet);
    QFETCH(QStringList, expected);
    QFETCH(Theme, theme);

    StyleSheetChecker checker;
    checker.setCatalogueStyleNames(
        {QStringLiteral("QPushButton_NormalGreenBg"), QStringLiteral("QLabel_Known")});
    QString errorText;
    QVERIFY2(checker.addImageSource(fixture(QStringLiteral("images")), &errorText),
             qPrintable(errorText));
    QVERIFY2(checker.addImageSource(fixture(QStringLiteral("images.qrc")), &errorText),
             qPrintable(errorText));
    QVERIFY2(checker.addSearchPath(QStringLiteral("theme"),
                                   fixture(QStringLiteral("images")) + QStringLiteral("/pictures"),
                                   &errorText),
             qPrintable(errorText));
    const QString path = QFileInfo(fixture(QStringLiteral("clean.qss"))).absolutePath()
        + QStringLiteral("/row.qss");

    QVector<StyleSheetFinding> findings;
    if (theme.isEmpty()) {
        findings = checker.check(path, sheet);
    } else {
        QHash<QString, QString> values;
        for (const QString &entry : qAsConst(theme))
            values.insert(entry.section(QLatin1Char('='), 0, 0),
                          entry.section(QLatin1Char('='), 1));
        const std::unique_ptr<QRegularExpression> pattern = TavTheme::newReferencePattern();
        const TavTheme::Resolution resolution = TavTheme::resolveStyleSheet(
            *pattern, sheet,
            [&values](const QString &reference) {
                return values.value(TavTheme::variableName(reference));
            },
            TavTheme::SourceMap::With);
        const StyleSheetChecker::Composed composed {resolution.text, resolution.replacements,
                                                    pattern.get()};
        findings = checker.check(path, sheet, &composed);
    }
    const QStringList actual = described(findings);
    QVERIFY2(actual == expected, qPrintable(actual.join(QLatin1Char('\n'))));
}

void tst_StyleSheetCheck::syntax_data()
{
    columns();
    QTest::newRow("stray brace, named")
        << "QLabel { color: red; }\nQLabel#b { color: blue; } }\nQPushButton { color: red; }"
        << QStringList {"2:27 error [syntax] Qt's parser stops at a '}' that closes no rule; Qt "
                        "ignores the whole stylesheet"}
        << Theme();
    // The cause is the line that lacks it, not the ':' where Qt's parser stops.
    QTest::newRow("missing semicolon")
        << "QLabel {\n    color: red\n    background: blue;\n}\n"
        << QStringList {"2:15 error [syntax] Qt's parser stops at the ':' of the next line: a ';' "
                        "is missing at the end of this line, so Qt reads the next line on as this "
                        "declaration's value; Qt ignores the whole stylesheet"}
        << Theme();
    QTest::newRow("brace never closed")
        << "QLabel { color: red;\nQFrame { color: blue; }\n"
        << QStringList {"1:8 error [syntax] Qt's parser stops at the end of the sheet: the '{' "
                        "opened here is never closed; Qt ignores the whole stylesheet"}
        << Theme();
    // The first rejection loses the sheet; the later ones are found in the same run, and so is
    // what the rules after them hold.
    QTest::newRow("first and later rejections")
        << "A { color: red }\n}\nB { color: red }\n}\nC { colr: red; }\n"
        << QStringList {"2:1 error [syntax] Qt's parser stops at a '}' that closes no rule; Qt "
                        "ignores the whole stylesheet",
                        "4:1 error [syntax] Qt's parser stops at a '}' that closes no rule; found "
                        "after the first rejection",
                        "5:5 warning [unknown-property] Qt does not know the property 'colr'; the "
                        "declaration has no effect"}
        << Theme();
    QTest::newRow("in a selector")
        << "QLabel, { color: red; }"
        << QStringList {"1:9 error [syntax] Qt's parser stops at '{' in the selector 'QLabel,'; "
                        "Qt ignores the whole stylesheet"}
        << Theme();
}

void tst_StyleSheetCheck::unreadableCharacter_data()
{
    columns();
    // Between two rules the scanner's stop loses the rest and Qt's parse still succeeds.
    QTest::newRow("control character between rules")
        << QStringLiteral("A { color: red; }\n\x01"
                          "B { color: blue; }\nC { color: blue; }\n")
        << QStringList {"2:1 error [unreadable-character] Qt's scanner stops at the control "
                        "character U+0001: Qt reads nothing after it and says nothing, and loses "
                        "2 rules ('B', 'C')"}
        << Theme();
    QTest::newRow("NUL") << QStringLiteral("A { color: red; }") + QChar(0)
            + QStringLiteral("B { color: blue; }")
                         << QStringList {"1:18 error [unreadable-character] Qt's scanner stops at "
                                         "the NUL character (U+0000): Qt reads nothing after it "
                                         "and says nothing, and loses 1 rule ('B')"}
                         << Theme();
    QTest::newRow("inside a rule")
        << QStringLiteral("A { color: red;\x02 }")
        << QStringList {"1:16 error [unreadable-character] Qt's scanner stops at the control "
                        "character U+0002 and its parser there; Qt ignores the whole stylesheet"}
        << Theme();
}

void tst_StyleSheetCheck::unclosedComment_data()
{
    columns();
    QTest::newRow("swallows the rules after it")
        << "A { color: red; }\n/* off\nB { color: blue; }\nC { color: blue; }\n"
        << QStringList {"2:1 error [unclosed-comment] this comment is never closed: Qt reads the "
                        "rest of the sheet as part of it and loses 2 rules ('B', 'C'), without a "
                        "word"}
        << Theme();
    // Qt's scanner takes the last character for a symbol of its own.
    QTest::newRow("at the end")
        << "A { color: red; }\n/* the end"
        << QStringList {"2:1 error [unclosed-comment] this comment is never closed: Qt reads the "
                        "rest of the sheet as part of it; Qt ignores the whole stylesheet"}
        << Theme();
}

void tst_StyleSheetCheck::nestedComment_data()
{
    columns();
    QTest::newRow("not closed before the next")
        << "/* Buttons\nQPushButton { color: red; }\n/* Labels */\nQLabel { color: blue; }\n"
        << QStringList {"1:1 warning [nested-comment] this comment holds a second '/*' on line 3; "
                        "comments do not nest, so it ends at the first '*/' (line 3), and Qt reads "
                        "nothing of the rules written inside it ('QPushButton')"}
        << Theme();
    QTest::newRow("commenting out a comment")
        << "/*\nA { color: red; } /* note */\nB { color: blue; }\n*/\n"
        << QStringList {"1:1 warning [nested-comment] this comment holds a second '/*' on line 2; "
                        "comments do not nest, so it ends at the first '*/' (line 2), and Qt reads "
                        "nothing of the rules written inside it ('A')",
                        "4:1 error [syntax] Qt's parser stops at a '*/' that closes no comment "
                        "(comments do not nest: the first '*/' closes them); Qt ignores the whole "
                        "stylesheet"}
        << Theme();
    // A rule begun inside the comment runs on after it, and its block ends where none began.
    QTest::newRow("a rule begun inside")
        << "/* QLabel {\n    padding: 3px; /* space */\n}\n"
        << QStringList {"1:1 warning [nested-comment] this comment holds a second '/*' on line 2; "
                        "comments do not nest, so it ends at the first '*/' (line 2), and Qt reads "
                        "nothing of the rules written inside it",
                        "3:1 error [syntax] Qt's parser stops at a '}' that closes no rule; Qt "
                        "ignores the whole stylesheet"}
        << Theme();
    QTest::newRow("no rule inside")
        << "/* paths such as /*.png */\nA { color: red; }" << QStringList() << Theme();
    // Closed and opened again at once: the whole rule stays commented out, as meant.
    QTest::newRow("closed and opened again")
        << "/*trackWidget {\n/*\tborder-bottom: 1px solid black;*//*\n\tcolor: red;\n}*/\n"
           "A { color: red; }"
        << QStringList() << Theme();
}

void tst_StyleSheetCheck::droppedDeclaration_data()
{
    columns();
    QTest::newRow("no colon")
        << "QLabel {\n    color: red;\n    font-size 12px;\n    background: white;\n}"
        << QStringList {"3:5 error [dropped-declaration] Qt drops the declaration 'font-size "
                        "12px': ':' is missing after 'font-size'"}
        << Theme();
    QTest::newRow("no value") << "QLabel { color: ; }"
                              << QStringList {"1:10 error [dropped-declaration] Qt drops the "
                                              "declaration 'color:': it has no value"}
                              << Theme();
    // Right after "{", Qt's recovery counts the brace and skips to the rule's end.
    QTest::newRow("first, right after the brace")
        << "QLabel {color: #12345Z; background: red; margin: 1px;}"
        << QStringList {"1:9 error [dropped-declaration] Qt drops the declaration 'color: "
                        "#12345Z': Qt cannot read its value '#12345Z'; standing right after '{', "
                        "it "
                        "makes Qt skip to the rule's end and drop the whole rule, 'background: "
                        "red', 'margin: 1px' with it"}
        << Theme();
    QTest::newRow("first, after a blank")
        << "QLabel { color: #12345Z; background: red; }"
        << QStringList {"1:10 error [dropped-declaration] Qt drops the declaration 'color: "
                        "#12345Z': Qt cannot read its value '#12345Z'"}
        << Theme();
    QTest::newRow("reference outside a composed sheet")
        << "QLabel { color: @accent; }"
        << QStringList {"1:10 error [dropped-declaration] Qt drops the declaration 'color: "
                        "@accent': Qt cannot read its value '@accent' (theme references are "
                        "replaced only in the application-wide stylesheet)"}
        << Theme();
}

void tst_StyleSheetCheck::droppedRule_data()
{
    columns();
    QTest::newRow("media") << "QLabel { color: red; }\n@media screen { QLabel { color: blue; } }"
                           << QStringList {"2:1 error [dropped-rule] Qt's widget styles ignore "
                                           "@media rules"}
                           << Theme();
    QTest::newRow("unknown at-rule")
        << "@font-face { font-family: x; }\nQLabel { color: red; }"
        << QStringList {"1:1 error [dropped-rule] Qt skips the rule @font-face and its block"}
        << Theme();
    // Read after the first rule, "@import" is any at-rule: Qt skips on to the next "}".
    QTest::newRow("import after a rule")
        << "A { color: red; }\n@import \"x.qss\";\nB { color: blue; }\n"
        << QStringList {"2:1 error [dropped-rule] Qt skips '@import \"x.qss\";' and everything "
                        "after it up to the next '}', as it skips an at-rule with a block (Qt "
                        "reads @import only before the first rule): 'B' is lost"}
        << Theme();
}

void tst_StyleSheetCheck::unresolvedReference_data()
{
    columns();
    const Theme theme {QStringLiteral("accent=#123456")};
    // Resolved, the known reference reads as a colour; the unknown one stays, and Qt rejects the
    // sheet at it; "@2x" in an image path stays as written, as the engine leaves it.
    QTest::newRow("missing")
        << "/* @{accent} in a comment is replaced too */\nQLabel {\n    color: @{accent};\n    "
           "background: @{missing};\n    image: url(:/pictures/arrow@2x.png);\n}\n"
        << QStringList {"4:17 error [unreadable-character] Qt's scanner stops at the character "
                        "'@' (U+0040) and its parser there; Qt ignores the whole stylesheet",
                        "4:17 error [unresolved-reference] the theme gives the reference "
                        "'@{missing}' no value; it stays as written",
                        "5:32 note [unresolved-reference] '@2x' reads as a theme reference; the "
                        "theme gives it no value, so it stays as written"}
        << theme;
    // The engine replaces each distinct reference in the whole text in turn: the shorter first
    // one also in the longer one, which it begins.
    QTest::newRow("replaced inside a longer one")
        << "QLabel { color:@accentColor; }\nQLabel:hover { color:@accentColorHover; }\n"
        << QStringList {"2:16 error [dropped-declaration] Qt drops the declaration "
                        "'color:@accentColorHover': Qt cannot read its value '@accentColorHover', "
                        "which is '#009265Hover' once the theme's references are replaced",
                        "2:22 error [unresolved-reference] the engine installs '#009265Hover' for "
                        "'@accentColorHover': it replaces '@accentColor' inside it"}
        << Theme {QStringLiteral("accentColor=#009265"),
                  QStringLiteral("accentColorHover=#0c8962")};
    QTest::newRow("braced, apart") << "QLabel { color:@accentColor; }\nQLabel:hover { "
                                      "color:@{accentColorHover}; }\n"
                                   << QStringList()
                                   << Theme {QStringLiteral("accentColor=#009265"),
                                             QStringLiteral("accentColorHover=#0c8962")};
}

void tst_StyleSheetCheck::unknownProperty_data()
{
    columns();
    QTest::newRow("unknown, and the widget's own")
        << "QLabel {\n    colr: red;\n    qproperty-spacing: 4;\n}"
        << QStringList {"2:5 warning [unknown-property] Qt does not know the property 'colr'; the "
                        "declaration has no effect"}
        << Theme();
    // Qt's widget style reads these by name; Qt's own example sheets use them.
    QTest::newRow("style hints")
        << "QLabel { opacity: 223; alignment: left; icon-size: 16px; gridline-color: red;\n"
           "show-decoration-selected: 1; lineedit-password-character: 9679;\n"
           "titlebar-close-icon: url(:/icons/shown.svg); button-layout: \"IMX\";\n"
           "messagebox-text-interaction-flags: 5; combobox-popup: 0; }"
        << QStringList() << Theme();
    // Blocks of data that the program reads from the sheet itself, on selectors of its own.
    QTest::newRow("the program's own data")
        << "OBSTheme { window: rgb(1,2,3); windowText: red; }\nOBSTheme::disabled { text: red; "
           "base: red; }\n:TOONZCOLORS { -bg-color: #43464d; -fg-color: red; }\n"
           "QLabel { windowText: red; }\nMyWidget { colr: red; }"
        << QStringList {"4:10 warning [unknown-property] Qt does not know the property "
                        "'windowText'; the declaration has no effect",
                        "5:12 warning [unknown-property] Qt does not know the property 'colr'; "
                        "the declaration has no effect"}
        << Theme();
    QTest::newRow("style hint in capitals")
        << "QLabel { Opacity: 200; }"
        << QStringList {"1:10 warning [unknown-property] Qt reads the style hint 'opacity' only "
                        "in lower case; 'Opacity' has no effect"}
        << Theme();
    // A hint of Qt 6's.
    QTest::newRow("clear button icon")
        << "QLineEdit { lineedit-clear-button-icon: url(:/icons/shown.svg); }"
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
        << QStringList()
#else
        << QStringList {"1:13 warning [unknown-property] Qt does not know the property "
                        "'lineedit-clear-button-icon'; the declaration has no effect"}
#endif
        << Theme();
}

void tst_StyleSheetCheck::pseudos_data()
{
    columns();
    QTest::newRow("unknown")
        << "QPushButton:hovr { color: red; }\nQPushButton::indicator:checkd { color: red; }\n"
           "QComboBox::dropdown { width: 10px; }\nQComboBox:hover::drop-down { width: 10px; }"
        << QStringList {"1:13 warning [unknown-pseudo-state] Qt knows no state or sub-control "
                        "'hovr'; the rule matches nothing",
                        "2:24 warning [unknown-pseudo-state] Qt does not know the state 'checkd'; "
                        "the rule then matches in every state",
                        "3:12 warning [unknown-sub-control] Qt knows no sub-control 'dropdown'; "
                        "the rule matches nothing",
                        "4:18 warning [unknown-pseudo-state] the sub-control 'drop-down' must come "
                        "first; after a state Qt reads it as a state it does not know, and the "
                        "rule styles the widget itself"}
        << Theme();
    // Qt tests states, and takes a sub-control, in the last part of a selector only.
    QTest::newRow("before the last part")
        << "QFrame:disabled QLabel { color: red; }\nQSlider::add-page:vertical :disabled { "
           "color: red; }"
        << QStringList {"1:8 warning [ignored-pseudo] Qt ignores ':disabled' before the last part "
                        "of a selector: it reads states and sub-controls of the last part only",
                        "2:10 warning [ignored-pseudo] Qt ignores '::add-page' before the last "
                        "part of a selector: it reads states and sub-controls of the last part "
                        "only",
                        "2:19 warning [ignored-pseudo] Qt ignores ':vertical' before the last part "
                        "of a selector: it reads states and sub-controls of the last part only"}
        << Theme();
    QTest::newRow("sub-controls of Qt's table")
        << "QMdiSubWindow::minimize-button, QMdiSubWindow::maximize-button, "
           "QMdiSubWindow::normal-button, QDockWidget::close-button, QDockWidget::float-button, "
           "QTitleBar::sys-menu, QTitleBar::contexthelp-button, QTitleBar::shade-button { width: "
           "1px; }"
        << QStringList() << Theme();
}

void tst_StyleSheetCheck::invalidValue_data()
{
    columns();
    QTest::newRow("properties")
        << "QLabel {\n    color: bluish;\n    font-size: 12;\n    margin: 10pt 4px;\n    border: "
           "1px wavy black;\n    padding: 50%;\n    border-style: Small-Caps;\n    "
           "background-color: rgb(1, 2);\n}"
        << QStringList {"2:12 warning [invalid-value] 'color: bluish': 'bluish' is not a colour "
                        "Qt can read",
                        "3:16 warning [invalid-value] 'font-size: 12': Qt reads font sizes only in "
                        "px or pt",
                        "4:13 warning [invalid-value] 'margin: 10pt 4px': Qt reads '10pt' as 0 px "
                        "here; write px, em or ex",
                        "5:13 warning [invalid-value] 'border: 1px wavy black': 'wavy' is neither "
                        "a width in px, a border style nor a colour",
                        "6:14 warning [invalid-value] 'padding: 50%': Qt reads '50%' as 50 px, "
                        "not as a share",
                        "7:19 warning [invalid-value] 'border-style: Small-Caps': 'Small-Caps' is "
                        "not a border style",
                        "8:23 warning [invalid-value] 'background-color: rgb(1, 2)': 'rgb(1, 2)' "
                        "is not a colour Qt can read"}
        << Theme();
    QTest::newRow("style hints")
        << "QLabel {\n    icon-size: 16;\n    titlebar-close-icon: none;\n    opacity: 0.5;\n    "
           "gridline-color: bluish;\n    alignment: middle;\n}"
        << QStringList {"2:16 warning [invalid-value] 'icon-size: 16': Qt reads this size in "
                        "whole pixels ('16px'), and '16' as 0 by 0 px",
                        "3:26 warning [invalid-value] 'titlebar-close-icon: none': Qt reads this "
                        "icon only from url(...); with 'none' the style's own icon stays",
                        "4:14 warning [invalid-value] 'opacity: 0.5': Qt reads this style hint as "
                        "one whole number and cannot read '0.5'; the hint takes an undefined value",
                        "5:21 warning [invalid-value] 'gridline-color: bluish': 'bluish' is not a "
                        "colour Qt can read",
                        "6:16 warning [invalid-value] 'alignment: middle': Qt reads an alignment "
                        "from left, right, top, bottom and center only"}
        << Theme();
    // Qt 6 also reads a size in em or ex, from the font.
    QTest::newRow("icon size in em") << "QToolButton { icon-size: 2em; }"
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
                                     << QStringList()
#else
                                     << QStringList {"1:26 warning [invalid-value] 'icon-size: "
                                                     "2em': Qt reads this size in "
                                                     "whole pixels ('16px'), and '2em' as 0 by 0 "
                                                     "px"}
#endif
                                     << Theme();
}

void tst_StyleSheetCheck::missingImage_data()
{
    columns();
    QTest::newRow("resource paths")
        << "QLabel { image: url(:/pictures/arrow.svg); }\n"
           "QLabel#missing { image: url(\":/pictures/gone.svg\"); }"
        << QStringList {"2:25 warning [missing-image] no registered resource or file provides the "
                        "image ':/pictures/gone.svg'"}
        << Theme();
    // A .qrc lists a file under its alias only; a prefix's trailing slash is no part of a path.
    QTest::newRow("resource list")
        << "QLabel { image: url(:/icons/shown.svg); }\n"
           "QLabel#b { image: url(:/listed/images/pictures/arrow.svg); }\n"
           "QLabel#c { image: url(:/icons/images/pictures/arrow.svg); }"
        << QStringList {"3:19 warning [missing-image] no registered resource or file provides the "
                        "image ':/icons/images/pictures/arrow.svg'"}
        << Theme();
    QTest::newRow("search path and the sheet's directory")
        << "QLabel { image: url(theme:arrow.svg); }\n"
           "QLabel#b { image: url(images/pictures/arrow.svg); }\n"
           "QLabel#c { image: url(pictures/arrow.svg); }\n"
           "QLabel#d { image: url(theme:gone.svg); }"
        << QStringList {"4:19 warning [missing-image] no registered resource or file provides the "
                        "image 'theme:gone.svg'"}
        << Theme();
}

void tst_StyleSheetCheck::duplicates_data()
{
    columns();
    QTest::newRow("property twice in a rule")
        << "QLabel { color: red; Color: blue; padding: 1px; padding: 1px; }"
        << QStringList {"1:10 warning [duplicate-property] 'color' is set again later in this "
                        "rule, to 'blue'; Qt uses the last, so 'red' here has no effect",
                        "1:35 warning [duplicate-property] 'padding' is set to '1px' again later "
                        "in "
                        "this rule; this declaration is redundant"}
        << Theme();
    QTest::newRow("important") << "QLabel { color: red !important; color: blue; }" << QStringList()
                               << Theme();
    QTest::newRow("conflicting")
        << "QLabel#a { color: red; margin: 2px; }\nQLabel#b { color: blue; }\n"
           "QLabel#a { color: blue; margin: 2px; }"
        << QStringList {"3:12 warning [conflicting-duplicate] this rule repeats the selector "
                        "'QLabel#a' of an earlier rule and sets 'color' to 'blue' (earlier 'red'); "
                        "the later one wins"}
        << Theme();
    // Values compare as Qt reads them.
    QTest::newRow("agreeing values")
        << "QLabel { padding: 0; color: red; border: 1px solid #ff0000; }\n"
           "QLabel { padding: 0px; color: #FF0000; border: 1px solid red; }"
        << QStringList() << Theme();
    // One finding a rule, at the first declaration that conflicts.
    QTest::newRow("once a rule")
        << "A { color: red; padding: 1px; }\nA { margin: 0; color: blue; padding: 2px; }"
        << QStringList {"2:16 warning [conflicting-duplicate] this rule repeats the selector 'A' "
                        "of an earlier rule and sets 'color' to 'blue' (earlier 'red'), 'padding' "
                        "to '2px' (earlier '1px'); the later one wins"}
        << Theme();
    // States in any order are the same selector; a sub-control is not a state.
    QTest::newRow("selector keys")
        << "A:hover:checked { color: red; }\nA:checked:hover { color: blue; }\n"
           "QComboBox::drop-down:hover { color: red; }\nQComboBox:hover::drop-down { color: blue; }"
        << QStringList {"2:19 warning [conflicting-duplicate] this rule repeats the selector "
                        "'A:checked:hover' of an earlier rule and sets 'color' to 'blue' (earlier "
                        "'red'); the later one wins",
                        "4:18 warning [unknown-pseudo-state] the sub-control 'drop-down' must come "
                        "first; after a state Qt reads it as a state it does not know, and the "
                        "rule styles the widget itself"}
        << Theme();
}

void tst_StyleSheetCheck::styleNames_data()
{
    columns();
    QTest::newRow("catalogue")
        << "QLabel[PropertyStyle_Morvela=\"QLabel_Known\"] { color: red; }\n"
           "QLabel[PropertyStyle_Morvela=\"QLabel_Unknwn\"] { color: red; }"
        << QStringList {"2:30 warning [unknown-style-name] the style catalogue defines no style "
                        "named 'QLabel_Unknwn'"}
        << Theme();
    QTest::newRow("template") << "TavMenuEx {\n    margin: %1px %2px %3px %4px;\n}"
                              << QStringList {"2:13 note [template] %1, %2, %3, %4 are "
                                              "placeholders that the client fills; checked with 0 "
                                              "in their place"}
                              << Theme();
}

// Sheets Qt reads as written: nothing to report, and never a disagreement with Qt's parser.
void tst_StyleSheetCheck::clean_data()
{
    columns();
    QFile file(fixture(QStringLiteral("clean.qss")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QTest::newRow("clean.qss") << QString::fromUtf8(file.readAll()) << QStringList() << Theme();
    // Qt files a rule under each selector's class: counted once, it agrees with Qt.
    QTest::newRow("rule in two indexes")
        << "QLabel, QWidget * { color: red; }" << QStringList() << Theme();
    QTest::newRow("charset") << "@charset \"utf-8\";\nQLabel { color: red; }" << QStringList()
                             << Theme();
    QTest::newRow("minified") << "QLabel{color:red;background:blue}QFrame{margin:0}"
                              << QStringList() << Theme();
}

void tst_StyleSheetCheck::tool_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");

    const QString clean = fixture(QStringLiteral("clean.qss"));
    const QString tree = fixture(QStringLiteral("tree"));
    const QString composed = fixture(QStringLiteral("composed.qss"));
    const QByteArray none;
    QTest::newRow("clean") << QStringList {clean} << none << 0
                           << "tavqss-check: 1 file, 0 errors, 0 warnings, 0 notes\n";
    // A directory stands for its .qss files, those of its subdirectories too.
    QTest::newRow("directory") << QStringList {tree} << none << 0
                               << tree
            + "/nested/b.qss:1:10: warning: Qt does not know the property 'colr'; the declaration "
              "has no effect [unknown-property]\n"
              "tavqss-check: 2 files, 0 errors, 1 warning, 0 notes\n";
    QTest::newRow("warning, --werror")
        << QStringList {QStringLiteral("--werror"), tree} << none << 2 << QString();
    QTest::newRow("standard input")
        << QStringList {QStringLiteral("-")} << QByteArray("QLabel { colr: red; }") << 0
        << "-:1:10: warning: Qt does not know the property 'colr'; the declaration has no effect "
           "[unknown-property]\n"
           "tavqss-check: 1 file, 0 errors, 1 warning, 0 notes\n";
    QTest::newRow("error") << QStringList {QStringLiteral("-"), QStringLiteral("--werror")}
                           << QByteArray("QLabel { color: ; }") << 1 << QString();
    QTest::newRow("unreadable") << QStringList {QStringLiteral(":/qss/nowhere.qss")} << none << 1
                                << QString();
    // Carried sheets by their resource paths, the composed ones as the engine installs them: the
    // messaging sheet parses only so.
    QTest::newRow("carried composed sheet")
        << QStringList {QStringLiteral(":/qss/global_im.qss")} << none << 0
        << "tavqss-check: 1 file, 0 errors, 0 warnings, 0 notes\n";
    // A file on disk has its references replaced only when asked.
    QTest::newRow("--composed") << QStringList {QStringLiteral("--composed"), composed} << none << 0
                                << "tavqss-check: 1 file, 0 errors, 0 warnings, 0 notes\n";
    QTest::newRow("not composed") << QStringList {composed} << none << 1 << QString();
    QTest::newRow("images named, one missing")
        << QStringList {QStringLiteral("--images"), fixture(QStringLiteral("images")),
                        fixture(QStringLiteral("missing-image.qss"))}
        << none << 0 << QString();
    // A usage error has a status of its own.
    QTest::newRow("no file") << QStringList() << none << 64 << QString();
    QTest::newRow("unknown option")
        << QStringList {QStringLiteral("--jsn"), clean} << none << 64 << QString();
    QTest::newRow("unknown form") << QStringList {QStringLiteral("--format=xml"), clean} << none
                                  << 64 << QString();
    QTest::newRow("search path without a directory")
        << QStringList {QStringLiteral("--search-path"), QStringLiteral("theme"), clean} << none
        << 64 << QString();
}

void tst_StyleSheetCheck::tool()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(int, exitCode);
    QFETCH(QString, output);

    const Run run = runTool(arguments, input);
    QVERIFY2(run.exitCode == exitCode, qPrintable(run.output + run.errors));
    if (!output.isEmpty())
        QCOMPARE(run.output, output);
}

void tst_StyleSheetCheck::reportForms()
{
    const QStringList sheets {fixture(QStringLiteral("tree")),
                              fixture(QStringLiteral("clean.qss"))};
    const Run json = runTool(QStringList {QStringLiteral("--json")} + sheets);
    QCOMPARE(json.exitCode, 0);
    const QJsonObject report = QJsonDocument::fromJson(json.output.toUtf8()).object();
    QCOMPARE(report.value(QStringLiteral("files")).toInt(), 3);
    QCOMPARE(report.value(QStringLiteral("errors")).toInt(), 0);
    QCOMPARE(report.value(QStringLiteral("warnings")).toInt(), 1);
    const QJsonObject first = report.value(QStringLiteral("findings")).toArray().at(0).toObject();
    QCOMPARE(first.value(QStringLiteral("line")).toInt(), 1);
    QCOMPARE(first.value(QStringLiteral("column")).toInt(), 10);
    QCOMPARE(first.value(QStringLiteral("severity")).toString(), QStringLiteral("warning"));
    QCOMPARE(first.value(QStringLiteral("check")).toString(), QStringLiteral("unknown-property"));

    // SARIF 2.1.0: one run, the checks as the driver's rules, each result pointing at its rule.
    const Run sarif
        = runTool(QStringList {QStringLiteral("--format"), QStringLiteral("sarif")} + sheets);
    QCOMPARE(sarif.exitCode, 0);
    const QJsonObject log = QJsonDocument::fromJson(sarif.output.toUtf8()).object();
    QCOMPARE(log.value(QStringLiteral("version")).toString(), QStringLiteral("2.1.0"));
    const QJsonObject run = log.value(QStringLiteral("runs")).toArray().at(0).toObject();
    const QJsonArray rules = run.value(QStringLiteral("tool"))
                                 .toObject()
                                 .value(QStringLiteral("driver"))
                                 .toObject()
                                 .value(QStringLiteral("rules"))
                                 .toArray();
    QVERIFY(rules.size() >= 17);
    const QJsonArray results = run.value(QStringLiteral("results")).toArray();
    QCOMPARE(results.size(), 1);
    const QJsonObject result = results.at(0).toObject();
    QCOMPARE(result.value(QStringLiteral("ruleId")).toString(), QStringLiteral("unknown-property"));
    QCOMPARE(rules.at(result.value(QStringLiteral("ruleIndex")).toInt())
                 .toObject()
                 .value(QStringLiteral("id"))
                 .toString(),
             QStringLiteral("unknown-property"));
    QCOMPARE(result.value(QStringLiteral("level")).toString(), QStringLiteral("warning"));
    const QJsonObject location = result.value(QStringLiteral("locations"))
                                     .toArray()
                                     .at(0)
                                     .toObject()
                                     .value(QStringLiteral("physicalLocation"))
                                     .toObject();
    QVERIFY(location.value(QStringLiteral("artifactLocation"))
                .toObject()
                .value(QStringLiteral("uri"))
                .toString()
                .endsWith(QStringLiteral("/tree/nested/b.qss")));
    QCOMPARE(location.value(QStringLiteral("region"))
                 .toObject()
                 .value(QStringLiteral("startColumn"))
                 .toInt(),
             10);
}

void tst_StyleSheetCheck::baseline_data()
{
    QTest::addColumn<QByteArray>("known");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");

    // The sheet has the same finding twice, on lines 1 and 2.
    const QByteArray finding = "sheet.qss:40:1: warning: Qt does not know the property 'colr'; "
                               "the declaration has no effect [unknown-property]\n";
    QTest::newRow("one known finding hides one occurrence")
        << QByteArray("# An explanation of the finding.\n") + finding << 2
        << "sheet.qss:2:10: warning: Qt does not know the property 'colr'; the declaration has no "
           "effect [unknown-property]\n"
           "tavqss-check: 1 file, 0 errors, 1 warning, 0 notes (1 known)\n";
    QTest::newRow("paths compare normalised")
        << QByteArray("./") + finding + QByteArray("./sub/../") + finding << 0
        << "tavqss-check: 1 file, 0 errors, 0 warnings, 0 notes (2 known)\n";
    QTest::newRow("stale")
        << finding + finding + QByteArray("sheet.qss:1:1: warning: gone [unknown-property]\n") << 2
        << "known.txt:3:1: warning: the known finding 'sheet.qss:1:1: warning: gone "
           "[unknown-property]' no longer occurs [stale-baseline]\n"
           "tavqss-check: 1 file, 0 errors, 1 warning, 0 notes (2 known)\n";
    QTest::newRow("not a finding") << QByteArray("sheet.qss: something\n") << 64 << QString();
}

// Known findings leave the report wherever they move in the file, one occurrence each; one that
// no longer occurs is reported, so the list cannot go stale.
void tst_StyleSheetCheck::baseline()
{
    QFETCH(QByteArray, known);
    QFETCH(int, exitCode);
    QFETCH(QString, output);

    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    QFile sheet(directory.filePath(QStringLiteral("sheet.qss")));
    QVERIFY(sheet.open(QIODevice::WriteOnly));
    sheet.write("QLabel { colr: red; }\nQLabel { colr: red; }\n");
    sheet.close();
    QFile list(directory.filePath(QStringLiteral("known.txt")));
    QVERIFY(list.open(QIODevice::WriteOnly));
    list.write(known);
    list.close();

    QProcess process;
    process.setWorkingDirectory(directory.path());
    process.start(QStringLiteral(TAVQSS_CHECK_PATH),
                  {QStringLiteral("--werror"), QStringLiteral("--baseline"),
                   QStringLiteral("known.txt"), QStringLiteral("sheet.qss")});
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), exitCode);
    if (!output.isEmpty())
        QCOMPARE(textOf(process.readAllStandardOutput()), output);
}

// What Qt itself says while it reads a sheet names the file; a report saved whole reads back as
// the baseline that hides all of it.
void tst_StyleSheetCheck::qtMessages()
{
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    const QString sheet = directory.filePath(QStringLiteral("hex.qss"));
    QFile file(sheet);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("QLabel { color: #12345Z; }\n");
    file.close();

    const Run run = runTool({sheet});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.errors.contains(sheet
                                 + ": Qt: QCssParser::parseHexColor: Unknown color name "
                                   "'#12345Z'"),
             qPrintable(run.errors));

    const QString saved = directory.filePath(QStringLiteral("saved.txt"));
    QFile report(saved);
    QVERIFY(report.open(QIODevice::WriteOnly));
    report.write(run.output.toUtf8());
    report.close();
    const Run again = runTool({QStringLiteral("--baseline"), saved, sheet});
    QCOMPARE(again.exitCode, 0);
    QCOMPARE(again.output,
             QStringLiteral("tavqss-check: 1 file, 0 errors, 0 warnings, 0 notes (1 known)\n"));
}

// Help leads with how to run the tool and what it reports, then the options, every check and
// the exit status.
void tst_StyleSheetCheck::help()
{
    const Run run = runTool({QStringLiteral("--help")});
    QCOMPARE(run.exitCode, 0);
    const QStringList lines = run.output.split(QLatin1Char('\n'));
    QVERIFY2(lines.value(0).startsWith(QStringLiteral("Usage: ")), qPrintable(run.output));
    QVERIFY(lines.value(1).startsWith(QStringLiteral("Checks Qt style sheets")));
    QVERIFY(run.output.indexOf(QStringLiteral("tavqss-check styles/"))
            < run.output.indexOf(QStringLiteral("Options:")));
    for (const StyleSheetChecker::Description &check : StyleSheetChecker::checks())
        QVERIFY2(run.output.contains(QStringLiteral("  ") + check.name + QLatin1Char(' ')),
                 qPrintable(check.name));
    QVERIFY(run.output.contains(QStringLiteral("Exit status:")));
}

QTEST_GUILESS_MAIN(tst_StyleSheetCheck)
#include "tst_stylesheetcheck.moc"
