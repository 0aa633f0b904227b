// SPDX-License-Identifier: LGPL-2.1-or-later
// The shared driver of the per-screen stylesheet tests: the files of each test directory add the
// rows (see screensheets.h); this runs them against the loaded library and Qt.

#include "screensheets.h"
#include "sheetfile.h"
#include "stylesheetchecker.h"
#include "tavskin.h"

#include <QApplication>
#include <QRegularExpression>
#include <QtTest>

Q_DECLARE_METATYPE(SheetFacts)
Q_DECLARE_METATYPE(ScreenLook)

namespace {

QString describeValue(const QVariant &value)
{
    switch (value.userType()) {
    case QMetaType::QColor:
        return describe(value.value<QColor>());
    case QMetaType::QSize: {
        const QSize size = value.toSize();
        return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
    }
    case QMetaType::QString:
        return value.toString().isEmpty() ? QStringLiteral("(nothing)") : value.toString();
    default:
        return value.toString();
    }
}

QImage renderedWidget(QWidget *widget)
{
    QWidget *window = widget->window();
    return window->grab(QRect(widget->mapTo(window, QPoint(0, 0)), widget->size())).toImage();
}

} // namespace

class tst_ScreenSheets : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void files_data();
    void files();
    void looks_data();
    void looks();
};

void tst_ScreenSheets::initTestCase()
{
    // As in the client: the application-wide stylesheet first, the screens' files over it.
    QVERIFY(TavSkin::instance()->applyTheme(QStringLiteral("default"), false));
    QVERIFY(!ScreenTables::facts().isEmpty());
}

void tst_ScreenSheets::cleanupTestCase()
{
    qApp->setStyleSheet(QString());
}

void tst_ScreenSheets::files_data()
{
    QTest::addColumn<SheetFacts>("facts");
    for (const NamedSheetFacts &row : std::as_const(ScreenTables::facts()))
        QTest::newRow(row.name) << row.facts;
}

// Each file's bytes as stated, and Qt's parser reading it whole.
void tst_ScreenSheets::files()
{
    QFETCH(SheetFacts, facts);

    QVERIFY2(QFile::exists(facts.path), "the library does not carry the file");
    const QByteArray bytes = readBytes(facts.path);
    QCOMPARE(bytes.startsWith(byteOrderMark()), facts.byteOrderMark);
    const QByteArray body = facts.byteOrderMark ? bytes.mid(byteOrderMark().size()) : bytes;
    QVERIFY(!body.isEmpty());
    QCOMPARE(body.count('\n'), body.count("\r\n"));
    QCOMPARE(body.count('\r'), body.count("\r\n"));
    QCOMPARE(body.endsWith("\r\n"), facts.finalLineBreak);
    if (!(facts.allowances & SheetFacts::NonAsciiComments)) {
        QVERIFY2(std::all_of(body.cbegin(), body.cend(), [](char c) { return uchar(c) < 0x80; }),
                 "a per-screen stylesheet is ASCII");
    }
    if (facts.bytes >= 0)
        QCOMPARE(bytes.size(), facts.bytes);
    if (facts.lines >= 0)
        QCOMPARE(body.count("\r\n") + (facts.finalLineBreak ? 0 : 1), facts.lines);

    QString text = decodeSheet(bytes);
    // Nobody replaces theme references in a screen's file.
    if (!(facts.allowances & SheetFacts::AtSigns))
        QVERIFY(!text.contains(QRegularExpression(QStringLiteral("@[\\w{]"))));
    if (facts.prepare)
        text = facts.prepare(text);

    StyleSheetChecker checker;
    QStringList errors;
    for (const StyleSheetFinding &finding : checker.check(facts.path, text)) {
        if (finding.severity == StyleSheetFinding::Error)
            errors.append(finding.toString());
    }
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));

    const ParsedSheet parsed = parseSheet(text);
    QVERIFY(parsed.parsed);
    if (facts.rules >= 0)
        QCOMPARE(parsed.rules, facts.rules);
    if (facts.selectors >= 0)
        QCOMPARE(parsed.selectors, facts.selectors);
    if (facts.declarations >= 0)
        QCOMPARE(parsed.declarations, facts.declarations);
}

void tst_ScreenSheets::looks_data()
{
    QTest::addColumn<ScreenLook>("look");
    for (const NamedScreenLook &row : std::as_const(ScreenTables::looks()))
        QTest::newRow(row.name) << row.look;
}

// One behaviour: the screen built as the client builds it, its file set on its top widget, the
// widget put into its state, and the result read back from Qt.
void tst_ScreenSheets::looks()
{
    QFETCH(ScreenLook, look);

    ScreenHost host;
    Screen screen(&host);
    QPointer<QWidget> target = look.build(screen);
    QVERIFY(target);
    QString text = decodeSheet(readBytes(look.sheet));
    QVERIFY2(!text.isEmpty(), "the library does not carry the file");
    if (look.prepare)
        text = look.prepare(text);
    QWidget *top = screen.topWidget() ? screen.topWidget() : &host;
    top->setStyleSheet(text);

    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    if (target->window() != &host) {
        target->window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(target->window()));
    }
    applyWidgetState(target, look.state);
    if (look.then)
        look.then(target);
    QCoreApplication::processEvents();

    const QVariant actual = look.read(target, renderedWidget(target));
    const QString message = QStringLiteral("got %1, expected %2")
                                .arg(describeValue(actual), describeValue(look.expected));
    if (look.expected.userType() == QMetaType::QColor) {
        QVERIFY2(actual.userType() == QMetaType::QColor
                     && near(actual.value<QColor>(), look.expected.value<QColor>()),
                 qPrintable(message));
    } else {
        QVERIFY2(actual == look.expected, qPrintable(message));
    }
}

QTEST_MAIN(tst_ScreenSheets)
#include "screensheetstest.moc"
