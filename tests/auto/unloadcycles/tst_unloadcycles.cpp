// SPDX-License-Identifier: LGPL-2.1-or-later
#include "loadedlibrary.h"

#include <QApplication>
#include <QFile>
#include <QLibrary>
#include <QtTest>

// The library goes in and out of the process a thousand times, used each time as a client uses
// it; every cycle must leave nothing behind: no path, no mapping, no memory.
class tst_UnloadCycles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void thousandCycles();
};

void tst_UnloadCycles::thousandCycles()
{
    using LoadedLibrary::residentBytes;
    const QtMessageHandler previous
        = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});

    constexpr int cycles = 1000;
    constexpr int warmUp = 50;
    qint64 residentAfterWarmUp = 0;
    QLibrary library(QString::fromUtf8(TAVRESOURCE_LIBRARY));
    for (int cycle = 1; cycle <= cycles; ++cycle) {
        QVERIFY2(library.load(), qPrintable(library.errorString()));

        QFile theme(QStringLiteral(":/theme/morvela.ini"));
        QVERIFY(theme.open(QIODevice::ReadOnly));
        QCOMPARE(theme.readAll().size(), 2013);
        QFile pinyin(QStringLiteral(":/pinyin/pinyin.txt"));
        if (pinyin.open(QIODevice::ReadOnly))
            QVERIFY(pinyin.read(64).startsWith("# "));

        const LoadedLibrary::EntryPoints skin = LoadedLibrary::resolve(library);
        QVERIFY(skin.instance && skin.applyTheme);
        QVERIFY(skin.applyTheme(skin.instance(), QStringLiteral("default"), false));

        QVERIFY(library.unload());
        QVERIFY2(!QFile::exists(QStringLiteral(":/theme/morvela.ini")),
                 qPrintable(QString::number(cycle)));
        QVERIFY2(!LoadedLibrary::isMapped(TAVRESOURCE_LIBRARY), qPrintable(QString::number(cycle)));
        if (cycle == warmUp)
            residentAfterWarmUp = residentBytes();
    }
    qInstallMessageHandler(previous);

    const qint64 growth = residentBytes() - residentAfterWarmUp;
    qInfo("%d cycles; resident set grew by %lld bytes after the first %d", cycles, growth, warmUp);
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer keeps freed memory in quarantine; its leak checker judges this build.
    QSKIP("resident-set growth is not meaningful under AddressSanitizer");
#endif
    // Allocator slack, not the library: one cycle maps more than this.
    if (residentAfterWarmUp > 0)
        QVERIFY2(growth < 4 * 1024 * 1024, qPrintable(QString::number(growth)));
}

QTEST_MAIN(tst_UnloadCycles)
#include "tst_unloadcycles.moc"
