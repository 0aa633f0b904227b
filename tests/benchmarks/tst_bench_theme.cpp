#include "tavresource.h"
#include "tavskinprivate.h"
#include "tavthemeengine_p.h"

#include <QApplication>
#include <QtTest>

// Each step of applying the theme on its own: load the configuration, compose the four files,
// resolve the references, install the result; then the legacy class's whole road.
class tst_BenchTheme : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void loadThemeConfig();
    void compose();
    void resolve();
    void setStyleSheet();
    void applyTheme();
    void legacyGlobalQss();

private:
    QString composed;
    QString resolved;
};

void tst_BenchTheme::initTestCase()
{
    // The warnings are the behaviour under test elsewhere; here they would only be noise.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    TavSkinPrivate engine;
    engine.loadThemeConfig(QStringLiteral(":/theme/morvela.ini"));
    composed = TavTheme::composeAppStyleSheet();
    resolved = engine.resolveStyleSheet(composed);
    qInstallMessageHandler(nullptr);
    qInfo("composed stylesheet: %d characters", int(composed.size()));
}

void tst_BenchTheme::loadThemeConfig()
{
    TavSkinPrivate engine;
    QBENCHMARK {
        engine.loadThemeConfig(QStringLiteral(":/theme/morvela.ini"));
    }
}

void tst_BenchTheme::compose()
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    QBENCHMARK {
        composed = TavTheme::composeAppStyleSheet();
    }
    qInstallMessageHandler(nullptr);
}

void tst_BenchTheme::resolve()
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    TavSkinPrivate engine;
    engine.loadThemeConfig(QStringLiteral(":/theme/morvela.ini"));
    QBENCHMARK {
        resolved = engine.resolveStyleSheet(composed);
    }
    qInstallMessageHandler(nullptr);
}

void tst_BenchTheme::setStyleSheet()
{
    QWidget window; // a widget to restyle, as a running client has
    window.show();
    bool flip = false;
    QBENCHMARK {
        // Alternate so that Qt cannot skip an unchanged sheet.
        qApp->setStyleSheet((flip = !flip) ? resolved : resolved + QLatin1Char(' '));
    }
}

void tst_BenchTheme::applyTheme()
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    TavSkinPrivate engine;
    QBENCHMARK {
        engine.applyThemeByName(QStringLiteral("default"), false);
    }
    qInstallMessageHandler(nullptr);
}

void tst_BenchTheme::legacyGlobalQss()
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    TavResource resource;
    QBENCHMARK {
        resolved = resource.globalQss();
    }
    qInstallMessageHandler(nullptr);
}

QTEST_MAIN(tst_BenchTheme)
#include "tst_bench_theme.moc"
