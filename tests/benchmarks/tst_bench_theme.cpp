// SPDX-License-Identifier: LGPL-2.1-or-later
#include "sequentialresolver.h"
#include "tavresource.h"
#include "tavresource_p.h"
#include "tavskin_p.h"
#include "tavthemeengine_p.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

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
    void engineAgainstSequential();
    void firstCallInFreshProcess();
    void setStyleSheetLiveWidgets_data();
    void setStyleSheetLiveWidgets();
    void hostileConfigurations_data();
    void hostileConfigurations();

private:
    QString composed;
    QString resolved;
};

void tst_BenchTheme::initTestCase()
{
    {
        const Silence silence;
        TavTheme::Engine engine;
        engine.loadThemeConfig(QStringLiteral(":/theme/morvela.ini"));
        composed = TavTheme::composeAppStyleSheet();
        resolved = engine.resolveStyleSheet(composed);
    }
    qInfo("composed stylesheet: %d characters", int(composed.size()));
}

void tst_BenchTheme::loadThemeConfig()
{
    TavTheme::Engine engine;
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
    TavTheme::Engine engine;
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
    TavSkinPrivate skin;
    QBENCHMARK
    {
        skin.applyThemeByName(QStringLiteral("default"), false);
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
    TavTheme::Engine engine;
    qint64 load = 0, read = 0, compose = 0, resolveTime = 0, install = 0;
    QElapsedTimer timer;
    for (int round = 0; round < rounds; ++round) {
        timer.start();
        engine.loadThemeConfig(QStringLiteral(":/theme/morvela.ini"));
        load += timer.nsecsElapsed();

        timer.start();
        QStringList parts;
        for (const QString &path : paths)
            parts.append(TavTheme::loadFile(path));
        read += timer.nsecsElapsed();

        timer.start();
        QString sheet;
        for (const QString &part : std::as_const(parts))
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

// The engine's own work per applyTheme (load, read, compose, resolve; not setStyleSheet), and the
// same with references replaced one after the other in the whole text, in one run.
void tst_BenchTheme::engineAgainstSequential()
{
    constexpr int rounds = 300;
    QScopedPointer<Silence> silence(new Silence);
    TavTheme::Engine engine;
    const auto lookup
        = [&engine](const QString &reference) { return engine.matchedValue(reference); };
    qint64 fast = 0, sequential = 0;
    QElapsedTimer timer;
    QString a, b;
    for (int round = 0; round < rounds; ++round) {
        timer.start();
        engine.loadThemeConfig(QStringLiteral(":/theme/morvela.ini"));
        a = engine.resolveStyleSheet(TavTheme::composeAppStyleSheet());
        fast += timer.nsecsElapsed();

        timer.start();
        engine.loadThemeConfig(QStringLiteral(":/theme/morvela.ini"));
        b = sequentialResolve(*engine.pattern, TavTheme::composeAppStyleSheet(), lookup,
                              TavTheme::ReferenceList::Distinct, TavTheme::MissingReference::Keep,
                              TavTheme::maximumStyleSheetLength)
                .text;
        sequential += timer.nsecsElapsed();
    }
    silence.reset();
    QCOMPARE(a, b);
    qInfo("| engine work per applyTheme | ms |");
    qInfo("|---|---|");
    qInfo("| one resolver (this library) | %.3f |", fast / 1e6 / rounds);
    qInfo("| references replaced one after the other | %.3f |", sequential / 1e6 / rounds);
}

// What a client's first applyTheme costs: nothing read or compiled before. The preview client,
// started afresh each time, reports it.
void tst_BenchTheme::firstCallInFreshProcess()
{
    QVector<double> figures;
    for (int run = 0; run < 9; ++run) {
        QProcess process;
        process.start(QStringLiteral(TAV_PREVIEW_PATH), {QStringLiteral("--first-call-only")});
        QVERIFY(process.waitForFinished(60000));
        const QByteArray out = process.readAllStandardOutput();
        const int at = out.indexOf("first applyTheme: ");
        QVERIFY2(at >= 0, out.constData());
        figures.append(out.mid(at + 18).split(' ').value(0).toDouble());
    }
    std::sort(figures.begin(), figures.end());
    qInfo("| first applyTheme in a fresh process | ms | min %.3f | median %.3f | max %.3f |",
          figures.first(), figures.at(figures.size() / 2), figures.last());
}

void tst_BenchTheme::setStyleSheetLiveWidgets_data()
{
    QTest::addColumn<int>("widgets");
    QTest::newRow("1 widget") << 1;
    QTest::newRow("100 widgets") << 100;
    QTest::newRow("1000 widgets") << 1000;
}

// Installing the sheet restyles every live widget: what a running client pays beside the engine.
void tst_BenchTheme::setStyleSheetLiveWidgets()
{
    QFETCH(int, widgets);
    QWidget window;
    for (int i = 0; i < widgets; ++i) {
        auto *button = new QPushButton(QStringLiteral("button"), &window);
        button->setProperty("PropertyStyle_Morvela", QStringLiteral("QPushButton_NormalGreenBg"));
        button->move((i % 40) * 12, (i / 40) * 12);
    }
    window.show();
    bool flip = false;
    QBENCHMARK
    {
        qApp->setStyleSheet((flip = !flip) ? resolved : resolved + QLatin1Char(' '));
    }
    qApp->setStyleSheet(QString());
}

void tst_BenchTheme::hostileConfigurations_data()
{
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<bool>("legacy");

    QTest::newRow("legacy: one reference repeated 20000 times")
        << QByteArray("a=#123456\r\nb=" + QByteArray("@a").repeated(20000) + "\r\n") << true;
    QByteArray chain = "[Chain]\r\nv0000=#abcdef\r\n";
    for (int i = 1; i <= 3000; ++i)
        chain += QStringLiteral("v%1=@{v%2}\r\n")
                     .arg(3001 - i, 4, 10, QLatin1Char('0'))
                     .arg(3002 - i, 4, 10, QLatin1Char('0'))
                     .toLatin1();
    chain += "v3001=@v0000\r\n";
    QTest::newRow("skin: a 3000-line chain against name order") << chain << false;
    QByteArray fanOut = "d00=0123456789abcdef\r\n";
    for (int i = 1; i <= 16; ++i)
        fanOut += QStringLiteral("d%1=@d%2@{d%2}\r\n")
                      .arg(i, 2, 10, QLatin1Char('0'))
                      .arg(i - 1, 2, 10, QLatin1Char('0'))
                      .toLatin1();
    for (int i = 0; i < 300; ++i)
        fanOut += QStringLiteral("f%1=@d16\r\n").arg(i, 3, 10, QLatin1Char('0')).toLatin1();
    QTest::newRow("skin: a doubling chain and 300 names that take it") << fanOut << false;
    // A value with a comma is read from the file's lines: the time grows with the file, once.
    const auto values = [](int count, const char *value) {
        QByteArray config = "[Fonts]\r\n";
        for (int i = 0; i < count; ++i)
            config += "family" + QByteArray::number(i) + '=' + value + "\r\n";
        return config;
    };
    for (const int count : {2000, 4000, 8000})
        QTest::newRow(qPrintable(QStringLiteral("skin: %1 values with a comma").arg(count)))
            << values(count, "Noto Sans, Arial") << false;
    QTest::newRow("skin: 8000 values without a comma") << values(8000, "Noto Sans") << false;
    QTest::newRow("legacy: 8000 values with a comma") << values(8000, "Noto Sans, Arial") << true;
}

// Small configurations that once took seconds or gigabytes, when a client's resource shadows the
// built-in one.
void tst_BenchTheme::hostileConfigurations()
{
    QFETCH(QByteArray, config);
    QFETCH(bool, legacy);
    QTemporaryDir directory;
    const QString path = directory.filePath(QStringLiteral("theme.ini"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(config);
    file.close();
    const Silence silence;
    const auto pattern = TavTheme::newReferencePattern();
    QBENCHMARK
    {
        if (legacy) {
            QMap<QString, QString> values;
            TavLegacyTheme::loadConfig(values, *pattern, path);
        } else {
            TavTheme::Engine engine;
            engine.loadThemeConfig(path);
        }
    }
}

QTEST_MAIN(tst_BenchTheme)
#include "tst_bench_theme.moc"
