// SPDX-License-Identifier: LGPL-2.1-or-later
#include "loadedlibrary.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLibrary>
#include <QResource>
#include <QtTest>

class tst_LibraryLoad : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void resourcesAppearWithLibrary();
    void registrationOrder();
    void caseSensitivePaths();
    void bytesAndStorage_data();
    void bytesAndStorage();
    void emptyFiles();
    void everyCarriedFileMatchesItsSource();
    void unloadWithdrawsEverything();

private:
    static QStringList resourceFiles();
    QStringList qtOwnFiles; // what Qt itself carries, there before and after the library
    QLibrary library {QString::fromUtf8(TAVRESOURCE_LIBRARY)};
};

QStringList tst_LibraryLoad::resourceFiles()
{
    QStringList files;
    QDirIterator it(QStringLiteral(":/"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    files.sort();
    return files;
}

void tst_LibraryLoad::initTestCase()
{
    qtOwnFiles = resourceFiles();
    QVERIFY2(!QFile::exists(QStringLiteral(":/theme/morvela.ini")),
             "resources present before the library is loaded");
    QVERIFY2(library.load(), qPrintable(library.errorString()));
}

void tst_LibraryLoad::cleanupTestCase()
{
    if (library.isLoaded())
        library.unload();
}

void tst_LibraryLoad::resourcesAppearWithLibrary()
{
    // Nothing of the library is called: loading it is enough.
    QFile theme(QStringLiteral(":/theme/morvela.ini"));
    QVERIFY(theme.open(QIODevice::ReadOnly));
    QCOMPARE(theme.size(), 2013);
    QVERIFY(QFile::exists(QStringLiteral(":/qt/etc/qt.conf")));
}

void tst_LibraryLoad::registrationOrder()
{
    // Three collections share ":/im"; an unsorted listing merges their trees in the order they
    // were registered: the stylesheets (1), the user-information data (3), the blank page (5).
    const QStringList entries
        = QDir(QStringLiteral(":/im"))
              .entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Unsorted);
    QCOMPARE(entries, (QStringList {"qss", "data", "html"}));
}

void tst_LibraryLoad::caseSensitivePaths()
{
    QVERIFY(!QFile(QStringLiteral(":/qss/Global.qss")).open(QIODevice::ReadOnly));
    QVERIFY(!QFile::exists(QStringLiteral(":/Theme/morvela.ini")));
    QVERIFY(!QFile::exists(QStringLiteral(":/theme/Morvela.ini")));
}

void tst_LibraryLoad::bytesAndStorage_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("compressed");

    QTest::newRow("theme") << ":/theme/morvela.ini" << false;
    QTest::newRow("qt.conf") << ":/qt/etc/qt.conf" << false;
    QTest::newRow("base stylesheet") << ":/qss/global.qss" << true;
    QTest::newRow("processor scores") << ":/cpu_score/cpu_score.json" << true;
    QTest::newRow("location list") << ":/im/data/UserInfo/locList.json" << true;
    QTest::newRow("pinyin") << ":/pinyin/pinyin.txt" << false;
    QTest::newRow("font") << ":/font/NotoSans-Regular.ttf" << false;
}

void tst_LibraryLoad::bytesAndStorage()
{
    QFETCH(QString, path);
    QFETCH(bool, compressed);

    const QResource resource(path);
    QVERIFY2(resource.isValid(), qPrintable(path));
    QCOMPARE(resource.compressionAlgorithm() != QResource::NoCompression, compressed);
    if (compressed)
        QCOMPARE(resource.compressionAlgorithm(), QResource::ZlibCompression);

    QFile carried(path);
    QVERIFY(carried.open(QIODevice::ReadOnly));
    QFile source(QStringLiteral(TAVRESOURCE_SOURCE_DIR) + path.mid(1));
    QVERIFY(source.open(QIODevice::ReadOnly));
    QCOMPARE(carried.readAll(), source.readAll());
}

void tst_LibraryLoad::emptyFiles()
{
    for (const char *path :
         {":/im/qss/TavCommon/ClusterQRCodeWidget.qss", ":/im/html/blank.html"}) {
        QFile file(QString::fromLatin1(path));
        QVERIFY2(file.open(QIODevice::ReadOnly), path);
        QCOMPARE(file.size(), 0);
        QCOMPARE(file.readAll(), QByteArray());
    }
}

void tst_LibraryLoad::everyCarriedFileMatchesItsSource()
{
    // Walk what the collections hold: every file is its source, byte for byte, stored
    // compressed exactly when zlib saves at least 70 % (the resource compiler's rule).
    int files = 0;
    for (const QString &path : resourceFiles()) {
        if (qtOwnFiles.contains(path))
            continue;
        ++files;
        QFile carried(path);
        QVERIFY2(carried.open(QIODevice::ReadOnly), qPrintable(path));
        QFile source(QStringLiteral(TAVRESOURCE_SOURCE_DIR) + path.mid(1));
        QVERIFY2(source.open(QIODevice::ReadOnly), qPrintable(path));
        const QByteArray bytes = source.readAll();
        QVERIFY2(carried.readAll() == bytes, qPrintable(path));

        const QResource resource(path);
        const bool worthCompressing = !bytes.isEmpty()
            && int(100.0 * (bytes.size() - qCompress(bytes).size()) / bytes.size()) >= 70;
        QVERIFY2((resource.compressionAlgorithm() == QResource::ZlibCompression)
                     == worthCompressing,
                 qPrintable(path));
        QVERIFY2(resource.compressionAlgorithm() != QResource::ZstdCompression, qPrintable(path));
    }
    QVERIFY(files >= 4);
}

void tst_LibraryLoad::unloadWithdrawsEverything()
{
    // The full road once, so that the skin object exists when the library leaves.
    const LoadedLibrary::EntryPoints skin = LoadedLibrary::resolve(library);
    QVERIFY(skin.instance && skin.applyTheme);
    // Its messages are pinned elsewhere.
    const QtMessageHandler previous
        = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    const bool applied = skin.applyTheme(skin.instance(), QStringLiteral("default"), false);
    qInstallMessageHandler(previous);
    QVERIFY(applied);
    const QString installed = qApp->styleSheet();

    QVERIFY(library.unload());
    QVERIFY2(!LoadedLibrary::isMapped(TAVRESOURCE_LIBRARY),
             "the library is still mapped after unloading it");
    QVERIFY(!QFile::exists(QStringLiteral(":/theme/morvela.ini")));
    QVERIFY(!QFile(QStringLiteral(":/qt/etc/qt.conf")).open(QIODevice::ReadOnly));
    QCOMPARE(resourceFiles(), qtOwnFiles);
    // What was installed is the application's own copy.
    QCOMPARE(qApp->styleSheet(), installed);

    // And the library comes back as it went.
    QVERIFY(library.load());
    QVERIFY(QFile::exists(QStringLiteral(":/theme/morvela.ini")));
    QVERIFY(library.unload());
    QVERIFY(!QFile::exists(QStringLiteral(":/theme/morvela.ini")));
}

QTEST_MAIN(tst_LibraryLoad)
#include "tst_libraryload.moc"
