// SPDX-License-Identifier: LGPL-2.1-or-later
#include "qtversions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QResource>
#include <QSettings>
#include <QTextDocument>
#include <QtTest>

// The Qt runtime configuration and the blank page that the library carries for the client.
class tst_QtConf : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void bytes();
    void readAsSettings();
    void qtTakesItsPathsFromIt();
    void blankPage();
};

void tst_QtConf::bytes()
{
    QFile file(QStringLiteral(":/qt/etc/qt.conf"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray expected
        = "[Platforms]\r\n"
          ";WindowsArguments = fontengine=freetype ;; TODO: uncomment this line "
          "when Qt::AA_EnableHighDpiScaling is set\r\n"
          "\r\n"
          "[Paths]\r\n"
          "Prefix = .\r\n"
          "Libraries = qtwebengine;.\r\n"
          "Binaries = qtwebengine;.\r\n";
    QCOMPARE(file.readAll(), expected);
    QCOMPARE(expected.size(), 199);
    QCOMPARE(QResource(file.fileName()).compressionAlgorithm(), QResource::NoCompression);
}

void tst_QtConf::readAsSettings()
{
    QSettings settings(QStringLiteral(":/qt/etc/qt.conf"), QSettings::IniFormat);
    QCOMPARE(settings.status(), QSettings::NoError);
    // The commented line leaves the group empty: the FreeType engine stays off.
    settings.beginGroup(QStringLiteral("Platforms"));
    QCOMPARE(settings.childKeys(), QStringList());
    settings.endGroup();
    settings.beginGroup(QStringLiteral("Paths"));
    QCOMPARE(settings.value(QStringLiteral("Prefix")).toString(), QStringLiteral("."));
    // Qt's reader ends a value at a semicolon: what it takes from "qtwebengine;." is the first
    // directory alone.
    QCOMPARE(settings.value(QStringLiteral("Libraries")).toString(), QStringLiteral("qtwebengine"));
    QCOMPARE(settings.value(QStringLiteral("Binaries")).toString(), QStringLiteral("qtwebengine"));
}

void tst_QtConf::qtTakesItsPathsFromIt()
{
    // The library was registered before Qt first looked up its paths, so this process takes
    // them from the carried file: relative to the application's directory.
    const QString appDir = QCoreApplication::applicationDirPath();
    QCOMPARE(QDir(qtLibraryPath(QLibraryInfo::PrefixPath)).canonicalPath(),
             QDir(appDir).canonicalPath());
    QCOMPARE(QDir::cleanPath(qtLibraryPath(QLibraryInfo::LibrariesPath)),
             QDir::cleanPath(appDir + QStringLiteral("/qtwebengine")));
    QCOMPARE(QDir::cleanPath(qtLibraryPath(QLibraryInfo::BinariesPath)),
             QDir::cleanPath(appDir + QStringLiteral("/qtwebengine")));
    // And every path the file leaves out, from Qt's defaults under that prefix: a client that
    // loads Qt's own translations from QLibraryInfo looks for them beside itself.
    QCOMPARE(QDir::cleanPath(qtLibraryPath(QLibraryInfo::TranslationsPath)),
             QDir::cleanPath(appDir + QStringLiteral("/translations")));
    QCOMPARE(QDir::cleanPath(qtLibraryPath(QLibraryInfo::DataPath)), QDir::cleanPath(appDir));
}

void tst_QtConf::blankPage()
{
    QFile page(QStringLiteral(":/im/html/blank.html"));
    QVERIFY(page.open(QIODevice::ReadOnly));
    QCOMPARE(page.size(), 0);
    QTextDocument document;
    document.setHtml(QString::fromUtf8(page.readAll()));
    QVERIFY(document.isEmpty());
    QCOMPARE(QResource(page.fileName()).compressionAlgorithm(), QResource::NoCompression);
}

QTEST_MAIN(tst_QtConf)
#include "tst_qtconf.moc"
