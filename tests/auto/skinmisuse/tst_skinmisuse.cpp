// SPDX-License-Identifier: LGPL-2.1-or-later
// applyTheme used as a careless or hostile client might: without an application object, with
// only a QCoreApplication, off the GUI thread, and again from a slot of themeChanged(). Each is
// refused with a warning, changes nothing and emits nothing. And the skin object deleted by the
// client in the ways that compile: each is safe, and instance() makes a new object.

#include "messagerecorder.h"
#include "tavskin.h"

#include <QApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QWidget>
#include <QtTest>

#include <thread>

namespace {

int argc = 1;
char name[] = "tst_skinmisuse";
char *argv[] = {name, nullptr};

} // namespace

class tst_SkinMisuse : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void withoutGuiApplication_data();
    void withoutGuiApplication();
    void offTheGuiThread();
    void againFromThemeChanged();
    void deletedByTheClient_data();
    void deletedByTheClient();
};

void tst_SkinMisuse::withoutGuiApplication_data()
{
    QTest::addColumn<bool>("coreApplication");
    QTest::newRow("no application object") << false;
    QTest::newRow("a QCoreApplication only") << true;
}

void tst_SkinMisuse::withoutGuiApplication()
{
    QFETCH(bool, coreApplication);
    QScopedPointer<QCoreApplication> app(coreApplication ? new QCoreApplication(argc, argv)
                                                         : nullptr);
    MessageRecorder recorder;
    QSignalSpy changed(TavSkin::instance(), &TavSkin::themeChanged);
    QVERIFY(!TavSkin::instance()->applyTheme(QStringLiteral("default"), false));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(recorder.texts(QtWarningMsg),
             QStringList {"applyTheme needs a QApplication: nothing was applied"});
}

void tst_SkinMisuse::offTheGuiThread()
{
    QApplication app(argc, argv);
    QSignalSpy changed(TavSkin::instance(), &TavSkin::themeChanged);
    MessageRecorder recorder;
    bool result = true;
    std::thread worker(
        [&result] { result = TavSkin::instance()->applyTheme(QStringLiteral("default"), false); });
    worker.join();
    QVERIFY(!result);
    QVERIFY(app.styleSheet().isEmpty());
    QCOMPARE(changed.count(), 0);
    QCOMPARE(recorder.texts(QtWarningMsg),
             QStringList {"applyTheme must be called on the GUI thread: nothing was applied"});
}

void tst_SkinMisuse::againFromThemeChanged()
{
    QApplication app(argc, argv);
    TavSkin *skin = TavSkin::instance();
    int calls = 0;
    bool nested = true;
    const QMetaObject::Connection connection
        = connect(skin, &TavSkin::themeChanged, skin, [&](const QString &) {
              ++calls;
              nested = skin->applyTheme(QStringLiteral("again"), true);
          });
    MessageRecorder recorder;
    QVERIFY(skin->applyTheme(QStringLiteral("default"), false));
    disconnect(connection);
    QCOMPARE(calls, 1);
    QVERIFY(!nested);
    QVERIFY(!app.styleSheet().isEmpty());
    QCOMPARE(recorder.texts(QtWarningMsg).filter(QStringLiteral("applyTheme")),
             QStringList {"applyTheme called while a theme is being applied: refused"});
    app.setStyleSheet(QString());
}

void tst_SkinMisuse::deletedByTheClient_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("deleteLater()") << "deleteLater";
    QTest::newRow("delete through a QObject pointer") << "QObject";
    QTest::newRow("a parent that is deleted") << "parent";
    QTest::newRow("deleteLater() from a slot of themeChanged()") << "deleteLater in slot";
    QTest::newRow("deleted in a slot of themeChanged()") << "QObject in slot";
}

void tst_SkinMisuse::deletedByTheClient()
{
    QFETCH(QString, how);
    QApplication app(argc, argv);
    const QPointer<TavSkin> skin(TavSkin::instance());
    if (how == QLatin1String("deleteLater")) {
        skin->deleteLater();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    } else if (how == QLatin1String("QObject")) {
        delete static_cast<QObject *>(skin.data());
    } else if (how == QLatin1String("parent")) {
        auto *widget = new QWidget;
        skin->setParent(widget);
        delete widget;
    } else {
        const bool later = how.startsWith(QLatin1String("deleteLater"));
        connect(skin.data(), &TavSkin::themeChanged, skin.data(), [&skin, later] {
            if (later)
                skin->deleteLater();
            else
                delete static_cast<QObject *>(skin.data());
        });
        QVERIFY(skin->applyTheme(QStringLiteral("default"), false));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QVERIFY(skin.isNull());

    // A new object, as the first one was: no parent, and it applies the theme.
    TavSkin *fresh = TavSkin::instance();
    QVERIFY(fresh);
    QCOMPARE(TavSkin::instance(), fresh);
    QVERIFY(fresh->parent() == nullptr);
    QSignalSpy changed(fresh, &TavSkin::themeChanged);
    app.setStyleSheet(QString());
    QVERIFY(fresh->applyTheme(QStringLiteral("default"), false));
    QVERIFY(app.styleSheet().contains(QLatin1String("RecordUploadImage@2x.png")));
    QCOMPARE(changed.count(), 1);
    app.setStyleSheet(QString());
}

int main(int, char **)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    tst_SkinMisuse test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_skinmisuse.moc"
