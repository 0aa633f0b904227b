// SPDX-License-Identifier: LGPL-2.1-or-later
#include "loadedlibrary.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QLibrary>
#include <QtTest>

// What loading the library costs: time, and resident memory against the bytes it carries.
// Registration uses the collections in place, so the growth should stay far below the data.
// A QApplication, as in the client: Qt Widgets and its own resources are there before.
class tst_BenchLoad : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void residentGrowth();
    void loadAndUnload();
};

using LoadedLibrary::residentBytes;

static QStringList resourceFiles()
{
    QStringList files;
    QDirIterator it(QStringLiteral(":/"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    return files;
}

void tst_BenchLoad::residentGrowth()
{
    const QStringList qtOwn = resourceFiles();
    QLibrary library(QString::fromUtf8(TAVRESOURCE_LIBRARY));
    // The first load also pulls in pages of Qt's own libraries that the process had not touched
    // yet; the second shows what the library itself costs.
    const qint64 beforeFirst = residentBytes();
    QVERIFY(library.load());
    const qint64 firstGrowth = residentBytes() - beforeFirst;
    QVERIFY(library.unload());
    const qint64 before = residentBytes();
    QVERIFY(library.load());
    const qint64 loaded = residentBytes();

    qint64 carried = 0;
    int files = 0;
    for (const QString &path : resourceFiles()) {
        if (qtOwn.contains(path))
            continue;
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        carried += file.readAll().size();
        ++files;
    }
    const qint64 readAll = residentBytes();
    QVERIFY(library.unload());

    qInfo("| measure | bytes |");
    qInfo("|---|---|");
    qInfo("| carried by %d files (inflated) | %lld |", files, carried);
    qInfo("| resident growth at first load (with Qt's own pages) | %lld |", firstGrowth);
    qInfo("| resident growth at load | %lld |", loaded - before);
    qInfo("| resident growth after reading every file once | %lld |", readAll - before);
    qInfo("| load growth / carried | %.3f |",
          carried ? double(loaded - before) / double(carried) : 0.0);
}

void tst_BenchLoad::loadAndUnload()
{
    QLibrary library(QString::fromUtf8(TAVRESOURCE_LIBRARY));
    QBENCHMARK
    {
        library.load();
        library.unload();
    }
}

QTEST_MAIN(tst_BenchLoad)
#include "tst_bench_load.moc"
