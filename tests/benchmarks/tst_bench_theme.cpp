#include "tavresource.h"
#include "tavskinprivate.h"
#include "tavthemeengine_p.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QtTest>

// Each step of applying the theme on its own: load the configuration, compose the four files,
// resolve the references, install the result; then the legacy class's whole road.
// Keeps the engine's warnings out of the figures; they are pinned by the tests.
class Silence
{
public:
    Silence()
        : previous(
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {}))
    {
    }
    ~Silence() { qInstallMessageHandler(previous); }
    Silence(const Silence &) = delete;
    Silence &operator=(const Silence &) = delete;

private:
    QtMessageHandler previous;
};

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
    void engineShare();

private:
    QString composed;
    QString resolved;
};

void tst_BenchTheme::initTestCase()
{
    {
        const Silence silence;
        TavSkinPrivate engine;
        engine.loadThemeConfig(QStringLiteral(":/theme/morvela.ini"));
        composed = TavTheme::composeAppStyleSheet();
        resolved = engine.resolveStyleSheet(composed);
    }
    qInfo("composed stylesheet: %d characters", int(composed.size()));
}

void tst_BenchTheme::loadThemeConfig()
{
    TavSkinPrivate engine;
    QBENCHMARK
    {
        engine.loadThemeConfig(QStringLiteral(":/theme/morvela.ini"));
    }
}

void tst_BenchTheme::compose()
{
    const Silence silence;
    QBENCHMARK
    {
        composed = TavTheme::composeAppStyleSheet();
    }
}

void tst_BenchTheme::resolve()
{
    const Silence silence;
    TavSkinPrivate engine;
    engine.loadThemeConfig(QStringLiteral(":/theme/morvela.ini"));
    QBENCHMARK
    {
        resolved = engine.resolveStyleSheet(composed);
    }
}

void tst_BenchTheme::setStyleSheet()
{
    QWidget window; // a widget to restyle, as a running client has
    window.show();
    bool flip = false;
    QBENCHMARK
    {
        // Alternate so that Qt cannot skip an unchanged sheet.
        qApp->setStyleSheet((flip = !flip) ? resolved : resolved + QLatin1Char(' '));
    }
}

void tst_BenchTheme::applyTheme()
{
    const Silence silence;
    TavSkinPrivate engine;
    QBENCHMARK
    {
        engine.applyThemeByName(QStringLiteral("default"), false);
    }
}

void tst_BenchTheme::legacyGlobalQss()
{
    const Silence silence;
    TavResource resource;
    QBENCHMARK
    {
        resolved = resource.globalQss();
    }
}

// One table: each step of applyTheme, and of globalQss, as a share of the whole.
void tst_BenchTheme::engineShare()
{
    constexpr int rounds = 200;
    const QStringList paths {":/qss/global.qss", ":/qss/TavLogin/GeneratedStyle_Morvela.qss",
                             ":/qss/resourceplugins/resourceplugins.qss", ":/qss/global_im.qss"};
    QScopedPointer<Silence> silence(new Silence);
    QWidget window; // something for the new sheet to restyle
    window.show();
    TavSkinPrivate engine;
    qint64 load = 0, read = 0, compose = 0, resolveTime = 0, install = 0;
    QElapsedTimer timer;
    for (int round = 0; round < rounds; ++round) {
        timer.start();
        engine.loadThemeConfig(QStringLiteral(":/theme/morvela.ini"));
        load += timer.nsecsElapsed();

        timer.start();
        QStringList parts;
        for (const QString &path : paths)
            parts.append(TavSkinPrivate::load(path));
        read += timer.nsecsElapsed();

        timer.start();
        QString sheet;
        for (const QString &part : qAsConst(parts))
            sheet += part;
        compose += timer.nsecsElapsed();

        timer.start();
        sheet = engine.resolveStyleSheet(sheet);
        resolveTime += timer.nsecsElapsed();

        timer.start();
        qApp->setStyleSheet(round % 2 ? sheet : sheet + QLatin1Char(' '));
        install += timer.nsecsElapsed();
    }
    qint64 legacy = 0;
    for (int round = 0; round < rounds; ++round) {
        timer.start();
        const QString sheet = TavResource().globalQss();
        legacy += timer.nsecsElapsed();
        QVERIFY(!sheet.isNull() || paths.isEmpty());
    }

    silence.reset();

    const double total = double(load + read + compose + resolveTime + install);
    const auto row = [&](const char *step, qint64 ns) {
        qInfo("| %s | %.3f | %.1f %% |", step, ns / 1e6 / rounds, 100.0 * ns / total);
    };
    qInfo("| applyTheme step | ms per call | share |");
    qInfo("|---|---|---|");
    row("load configuration", load);
    row("read and inflate", read);
    row("compose", compose);
    row("resolve", resolveTime);
    row("setStyleSheet", install);
    qInfo("| engine share (all but setStyleSheet) | | %.1f %% |",
          100.0 * (total - install) / total);
    qInfo("| TavResource().globalQss() (construct, load, compose, resolve) | %.3f | %.1f %% of "
          "applyTheme |",
          legacy / 1e6 / rounds, 100.0 * legacy / total);
}

QTEST_MAIN(tst_BenchTheme)
#include "tst_bench_theme.moc"
