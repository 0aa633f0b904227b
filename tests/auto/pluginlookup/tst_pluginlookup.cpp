// SPDX-License-Identifier: LGPL-2.1-or-later
// Where Qt looks for its plugins once the library's qt.conf ("Prefix = .") is registered: before
// the application object exists, in the current working directory, wherever the client was
// started from; afterwards, in the application's directory. A Qt upgrade that changes either
// shows here.

#include "qtversions.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QtTest>

namespace {

int argc = 1;
char name[] = "tst_pluginlookup";
char *argv[] = {name, nullptr};

QString clean(const QString &path)
{
    return QDir::cleanPath(QDir(path).absolutePath());
}

} // namespace

class tst_PluginLookup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void beforeAndAfterTheApplication();
};

void tst_PluginLookup::beforeAndAfterTheApplication()
{
    QTemporaryDir startedFrom;
    QVERIFY(startedFrom.isValid());
    QVERIFY(QDir(startedFrom.path()).mkdir(QStringLiteral("plugins")));
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(startedFrom.path()));

    QVERIFY(!QCoreApplication::instance());
    QCOMPARE(clean(qtLibraryPath(QLibraryInfo::PluginsPath)),
             clean(startedFrom.path() + QStringLiteral("/plugins")));
    QVERIFY(QCoreApplication::libraryPaths().contains(
        clean(startedFrom.path() + QStringLiteral("/plugins"))));

    {
        QCoreApplication app(argc, argv);
        QCOMPARE(clean(qtLibraryPath(QLibraryInfo::PluginsPath)),
                 clean(QCoreApplication::applicationDirPath() + QStringLiteral("/plugins")));
        // And in the application's directory itself, where a Windows client's deployment puts
        // the plugin folders (platforms\qwindows.dll).
        QVERIFY(QCoreApplication::libraryPaths().contains(
            clean(QCoreApplication::applicationDirPath())));
    }
    QVERIFY(QDir::setCurrent(previous));
}

int main(int, char **)
{
    tst_PluginLookup test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_pluginlookup.moc"
