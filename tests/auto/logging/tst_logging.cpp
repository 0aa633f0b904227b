// SPDX-License-Identifier: LGPL-2.1-or-later
// The library's messages go through the logging category "tav.theme", with their source
// location: a client filters them by category, and can switch the legacy class's information
// lines off while keeping the warnings.

#include "messagerecorder.h"
#include "tavresource.h"
#include "tavskin.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QtTest>

class tst_Logging : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();

    void categoryAndContext();
    void filterRules_data();
    void filterRules();
};

void tst_Logging::cleanup()
{
    QLoggingCategory::setFilterRules(QString());
}

void tst_Logging::categoryAndContext()
{
    MessageRecorder recorder;
    QVERIFY(TavSkin::instance()->applyTheme(QStringLiteral("default"), false));
    TavResource().globalQss();
    QCOMPARE(recorder.messages.size(), 3);
    const QtMsgType types[] = {QtWarningMsg, QtInfoMsg, QtInfoMsg};
    const char *const files[] = {"tavthemeengine.cpp", "tavresource.cpp", "tavresource.cpp"};
    for (int i = 0; i < 3; ++i) {
        const MessageRecorder::Message &message = recorder.messages.at(i);
        QCOMPARE(message.category, QStringLiteral("tav.theme"));
        QCOMPARE(message.type, types[i]);
        QVERIFY2(message.file.endsWith(QLatin1String(files[i])), qPrintable(message.file));
        QVERIFY(message.line > 0);
        QVERIFY(!message.function.isEmpty());
    }
}

void tst_Logging::filterRules_data()
{
    QTest::addColumn<QString>("rules");
    QTest::addColumn<QStringList>("warnings");
    QTest::addColumn<QStringList>("information");

    const QStringList warnings {"some keys not assigned value, these keys ignored:  (\"@2x\")"};
    const QStringList information {"theme name: \"morvela\"", "\"2x\" not exist"};
    QTest::newRow("no rules") << QString() << warnings << information;
    QTest::newRow("information off") << "tav.theme.info=false" << warnings << QStringList();
    QTest::newRow("warnings off") << "tav.theme.warning=false" << QStringList() << information;
    QTest::newRow("all off") << "tav.theme*=false" << QStringList() << QStringList();
    QTest::newRow("another category off") << "qt.*=false" << warnings << information;
}

void tst_Logging::filterRules()
{
    QFETCH(QString, rules);
    QFETCH(QStringList, warnings);
    QFETCH(QStringList, information);

    QLoggingCategory::setFilterRules(rules);
    MessageRecorder recorder;
    QVERIFY(TavSkin::instance()->applyTheme(QStringLiteral("default"), false));
    // What is switched off costs nothing of the result.
    const QString installed = qApp->styleSheet();
    QVERIFY(installed.contains(QLatin1String("RecordUploadImage@2x.png")));
    QCOMPARE(TavResource().globalQss(), installed);
    QCOMPARE(recorder.texts(QtWarningMsg), warnings);
    QCOMPARE(recorder.texts(QtInfoMsg), information);
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    tst_Logging test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_logging.moc"
