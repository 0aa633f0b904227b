// SPDX-License-Identifier: LGPL-2.1-or-later
#include "messagerecorder.h"
#include "passloader.h"
#include "sequentialresolver.h"
#include "tavresource.h"
#include "tavresource_p.h"
#include "tavskin.h"
#include "tavskin_p.h"
#include "tavthemeengine_p.h"

#include <QtCore/private/qabstractfileengine_p.h>
#include <QtCore/private/qfsfileengine_p.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMetaMethod>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using ThemeTable = QMap<QString, QString>;

static const char leftoverWarning[] = "some keys not assigned value, these keys ignored: ";

class tst_Engine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void references_data();
    void references();
    void matchedValue();

    void builtInTheme();
    void duplicateNames();
    void duplicateAfterPending();
    void partlyDefinedIsDropped();
    void unresolvable_data();
    void unresolvable();
    void longChainResolves();
    void reloadEmptiesTable();
    void hostileConfigurations_data();
    void hostileConfigurations();
    void legacyDoublingChainEnds();
    void valuesAsWritten();
    void themeFileReadOnce();
    void iniReading_data();
    void iniReading();
    void bounds_data();
    void bounds();
    void resolverSeeds_data();
    void resolverSeeds();
    void passScheduling_data();
    void passScheduling();
    void messageContext();

    void decodeSheet_data();
    void decodeSheet();
    void loadFile();
    void prefixReplacement();
    void resolveStyleSheetWarnsOnce();
    void composedSheetIsInstalled();
    void composedSheetsOneByOne_data();
    void composedSheetsOneByOne();
    void unresolvedInInstalledSheet_data();
    void unresolvedInInstalledSheet();
    void sourceMap_data();
    void sourceMap();
    void messageCapture();

    void skinRejectsEmptyName();
    void skinAppliesAnyName();
    void skinRepeatsTheWork();
    void skinIsOneObject();
    void skinMetaObject();

    void legacyLoader();
    void legacyMatchedValueLogs();
    void legacyBuiltIn();
    void legacyCopyOutlivesSource();

private:
    static void verifySourceMap(const QString &source, const QString &resolved,
                                const QVector<TavTheme::Replacement> &replacements);
    QString fixture(const char *name) const;
    QString writeConfig(const QByteArray &bytes);
    QTemporaryDir tempDir;
    int configCount = 0;
};

QString tst_Engine::fixture(const char *name) const
{
    const QString path = QFINDTESTDATA(QStringLiteral("fixtures/") + QLatin1String(name));
    if (path.isEmpty())
        qFatal("missing fixture %s", name);
    return path;
}

QString tst_Engine::writeConfig(const QByteArray &bytes)
{
    const QString path = tempDir.filePath(QStringLiteral("config%1.ini").arg(++configCount));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// Between two replacements, and before the first and after the last, the resolved text is the
// text as written.
void tst_Engine::verifySourceMap(const QString &source, const QString &resolved,
                                 const QVector<TavTheme::Replacement> &replacements)
{
    const QString fault = sourceMapFault(source, resolved, replacements);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void tst_Engine::initTestCase()
{
    QVERIFY(tempDir.isValid());
}

void tst_Engine::references_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("distinct");

    QTest::newRow("braced with suffix") << "@{fontSize}px" << QStringList {"@{fontSize}"};
    QTest::newRow("two braced") << "@{fontSize} @{accentColor}"
                                << QStringList {"@{fontSize}", "@{accentColor}"};
    QTest::newRow("plain before closing brace") << "@name}" << QStringList {"@name"};
    QTest::newRow("opening brace only") << "@{name" << QStringList();
    QTest::newRow("double at sign") << "@@name" << QStringList {"@name"};
    QTest::newRow("at sign and space") << "@ name" << QStringList();
    QTest::newRow("at sign and hyphen") << "@-name" << QStringList();
    QTest::newRow("at sign at end") << "name@" << QStringList();
    QTest::newRow("empty braces") << "@{}" << QStringList();
    QTest::newRow("digits in image name")
        << "url(:/a/RecordUploadImage@2x.png)" << QStringList {"@2x"};
    QTest::newRow("same reference twice") << "@a and @a" << QStringList {"@a"};
    QTest::newRow("two forms are two texts") << "@a @{a}" << QStringList {"@a", "@{a}"};
    QTest::newRow("non-ASCII is no word character")
        << QString::fromUtf8("@\xc3\xa9t\xc3\xa9") << QStringList();
    QTest::newRow("group and key") << "Palette.text" << QStringList();
}

void tst_Engine::references()
{
    QFETCH(QString, text);
    QFETCH(QStringList, distinct);

    TavTheme::Engine engine;
    QCOMPARE(engine.hasReference(text), !distinct.isEmpty());
    QCOMPARE(TavTheme::collectReferences(*engine.pattern, text, true), distinct);
}

void tst_Engine::matchedValue()
{
    TavTheme::Engine engine;
    engine.values.insert(QStringLiteral("accentColor"), QStringLiteral("#009265"));
    QCOMPARE(engine.matchedValue(QStringLiteral("@accentColor")), QStringLiteral("#009265"));
    QCOMPARE(engine.matchedValue(QStringLiteral("@{accentColor}")), QStringLiteral("#009265"));
    QCOMPARE(engine.matchedValue(QStringLiteral("@{accentcolor}")), QString());
    QCOMPARE(engine.matchedValue(QStringLiteral("@missing")), QString());
}

void tst_Engine::builtInTheme()
{
    MessageRecorder recorder;
    TavTheme::Engine engine;
    engine.loadThemeConfig(QStringLiteral(":/theme/morvela.ini"));

    QVERIFY2(recorder.messages.isEmpty(), qPrintable(recorder.texts(QtWarningMsg).join('\n')));
    QCOMPARE(engine.values.size(), 47);
    const ThemeTable expected {
        {"ThemeName", "morvela"},
        {"accentColor", "#009265"},
        {"textAlternative", "#999"},
        {"BackgroundColorDarkHover", "#3b3b3"},
        {"Text1", "Palette.text"},
        {"Text2", "Palette.textAlternative"},
        {"closeButton", ":/utils/images/close.svg"},
        {"fontSize", "14"},
        {"SharingToolWidgetTitleColor", "#009265"},
        {"SharingToolWidgetTitleFontSize", "14px"},
        {"test", "14 #009265"},
        {"IM_White", "#FFFFFF"},
        {"IM_6PX", "6px"},
        {"IM_ButtonBackgroundGreenDisabled", "#98CBBB"},
    };
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QCOMPARE(engine.values.value(it.key()), it.value());
    for (const QString &name : engine.values.keys())
        QVERIFY2(!name.startsWith(QLatin1Char('#')) && !name.contains(QLatin1Char(' ')),
                 qPrintable(name));
}

void tst_Engine::duplicateNames()
{
    MessageRecorder recorder;
    TavTheme::Engine engine;
    engine.loadThemeConfig(fixture("duplicates.ini"));

    // The reader returns the groups in name order: Alpha first.
    QCOMPARE(engine.values, (ThemeTable {{"shared", "#111111"}, {"plain", "1"}}));
    QCOMPARE(recorder.texts(QtWarningMsg),
             (QStringList {
                 "\"Key Name [plain] occurs multiple times. Only effective for first time.\"",
                 "\"Key Name [shared] occurs multiple times. Only effective for first time.\""}));
}

void tst_Engine::duplicateAfterPending()
{
    // "late" is pending after Alpha, replaced silently in the pending table by Beta's
    // referencing value, then given a plain value by Gamma that the resolved entry overwrites.
    MessageRecorder recorder;
    TavTheme::Engine engine;
    engine.loadThemeConfig(fixture("pendingduplicate.ini"));
    QCOMPARE(engine.values, (ThemeTable {{"base", "4"}, {"late", "4px"}}));
    QVERIFY(recorder.messages.isEmpty());
}

void tst_Engine::partlyDefinedIsDropped()
{
    MessageRecorder recorder;
    TavTheme::Engine engine;
    engine.loadThemeConfig(fixture("partlydefined.ini"));
    QCOMPARE(engine.values, (ThemeTable {{"defined", "#123456"}, {"whole", "#123456"}}));
    QVERIFY(!engine.containsKey(QStringLiteral("mixed")));
    QCOMPARE(recorder.texts(QtWarningMsg),
             QStringList {leftoverWarning + QStringLiteral(" (\"mixed\")")});
}

void tst_Engine::unresolvable_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<ThemeTable>("table");
    QTest::addColumn<QStringList>("warnings");

    QTest::newRow("cycle, self-reference, empty value")
        << fixture("cycles.ini") << ThemeTable {{"empty", ""}, {"fine", "1"}, {"chained", "1"}}
        << QStringList {leftoverWarning + QStringLiteral(" (\"a\", \"b\", \"self\", \"toEmpty\")")};
    QTest::newRow("no references")
        << fixture("noreferences.ini")
        << ThemeTable {{"ThemeName", "plain"}, {"a", "#fff"}, {"b", "Palette.text"}}
        << QStringList();
    QTest::newRow("empty file") << fixture("empty.ini") << ThemeTable() << QStringList();
    QTest::newRow("missing file") << tempDir.filePath(QStringLiteral("absent.ini")) << ThemeTable()
                                  << QStringList();
    QTest::newRow("missing resource") << ":/theme/absent.ini" << ThemeTable() << QStringList();
}

void tst_Engine::unresolvable()
{
    QFETCH(QString, path);
    QFETCH(ThemeTable, table);
    QFETCH(QStringList, warnings);

    MessageRecorder recorder;
    TavTheme::Engine engine;
    engine.loadThemeConfig(path);
    QCOMPARE(engine.values, table);
    QCOMPARE(recorder.texts(QtWarningMsg), warnings);
}

void tst_Engine::longChainResolves()
{
    // Name order runs against the chain, so every pass can resolve only one more link.
    QByteArray config = "[Chain]\r\nv0000=#abcdef\r\n";
    for (int i = 1; i <= 1000; ++i)
        config += QStringLiteral("v%1=@{v%2}\r\n")
                      .arg(1001 - i, 4, 10, QLatin1Char('0'))
                      .arg(1002 - i, 4, 10, QLatin1Char('0'))
                      .toLatin1();
    config += "v1001=@v0000\r\n";

    MessageRecorder recorder;
    TavTheme::Engine engine;
    engine.loadThemeConfig(writeConfig(config));
    QCOMPARE(engine.values.size(), 1002);
    QCOMPARE(engine.values.value(QStringLiteral("v0001")), QStringLiteral("#abcdef"));
    QVERIFY(recorder.messages.isEmpty());
}

void tst_Engine::reloadEmptiesTable()
{
    TavTheme::Engine engine;
    engine.loadThemeConfig(QStringLiteral(":/theme/morvela.ini"));
    engine.loadThemeConfig(fixture("noreferences.ini"));
    QCOMPARE(engine.values.size(), 3);
    QVERIFY(!engine.containsKey(QStringLiteral("accentColor")));
}

void tst_Engine::hostileConfigurations_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("variables");
    QTest::addColumn<QStringList>("warnings");

    QByteArray manyKeys = "[Many]\r\n";
    for (int i = 0; i < 100000; ++i)
        manyKeys += "key" + QByteArray::number(i) + "=" + (i % 2 ? "@key0" : "#fff") + "\r\n";
    QTest::newRow("100000 keys") << manyKeys << 100000 << QStringList();

    const QByteArray big(1 << 20, 'x');
    QTest::newRow("1 MB value") << QByteArray("big=" + big + "\r\nref=@{big}\r\n") << 2
                                << QStringList();
    QTest::newRow("1 MB of references")
        << QByteArray("refs=" + QByteArray("@a").repeated(1 << 19) + "\r\n") << 0
        << QStringList {leftoverWarning + QStringLiteral(" (\"refs\")")};

    // Each name doubles the one before: resolved in full, the last would be 2^44 characters.
    QByteArray doubling = "d00=0123456789abcdef\r\n";
    for (int i = 1; i <= 40; ++i)
        doubling += QStringLiteral("d%1=@d%2@{d%2}\r\n")
                        .arg(i, 2, 10, QLatin1Char('0'))
                        .arg(i - 1, 2, 10, QLatin1Char('0'))
                        .toLatin1();
    QStringList tooLong;
    for (int i = 17; i <= 40; ++i)
        tooLong.append(QStringLiteral("\"d%1\"").arg(i));
    // The bound stops d17 and says so; what waits for it is left over as unresolved.
    QTest::newRow("doubling chain")
        << doubling << 17
        << QStringList {QStringLiteral("theme variable \"d17\" is not resolved: its value would "
                                       "grow past 1048576 characters, or the theme past 16777216"),
                        leftoverWarning + QStringLiteral(" (") + tooLong.join(QStringLiteral(", "))
                            + QLatin1Char(')')};

    // A chain to a 1 MiB value, and 300 names that each take it: the theme as a whole is bounded
    // too. Which names fit is the order of resolution; the table stays within 16 Mi characters.
    QByteArray fanOut = doubling.left(doubling.indexOf("d17="));
    for (int i = 0; i < 300; ++i)
        fanOut += QStringLiteral("f%1=@d16\r\n").arg(i, 3, 10, QLatin1Char('0')).toLatin1();
    QTest::newRow("fan-out") << fanOut << -2 << QStringList();

    QFile notUtf8(QFINDTESTDATA("fixtures/notutf8.ini"));
    QVERIFY(notUtf8.open(QIODevice::ReadOnly));
    QTest::newRow("not UTF-8") << notUtf8.readAll() << -1 << QStringList();
    static const char noise[] = "\0\x01=\x02[\n]\r=@{\0}\xff";
    QTest::newRow("binary noise") << QByteArray(noise, sizeof noise - 1) << -1 << QStringList();
}

void tst_Engine::hostileConfigurations()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, variables);
    QFETCH(QStringList, warnings);

    MessageRecorder recorder;
    TavTheme::Engine engine;
    engine.loadThemeConfig(writeConfig(bytes));
    if (variables == -2) {
        qint64 length = 0;
        for (const QString &value : std::as_const(engine.values))
            length += value.size();
        QVERIFY(length <= TavTheme::maximumTableLength);
        QVERIFY(engine.values.size() > 17);
        QVERIFY(recorder.texts(QtWarningMsg).first().startsWith(QLatin1String("theme variable")));
    }
    if (variables >= 0) {
        QCOMPARE(engine.values.size(), variables);
        QCOMPARE(recorder.texts(QtWarningMsg), warnings);
    }
    // Whatever the bytes, no reference survives in the table.
    for (const QString &value : std::as_const(engine.values))
        QVERIFY(!engine.hasReference(value) || value.contains(QChar::ReplacementCharacter));
}

void tst_Engine::legacyDoublingChainEnds()
{
    QByteArray doubling = "d00=0123456789abcdef\r\n";
    for (int i = 1; i <= 40; ++i)
        doubling += QStringLiteral("d%1=@d%2@d%2\r\n")
                        .arg(i, 2, 10, QLatin1Char('0'))
                        .arg(i - 1, 2, 10, QLatin1Char('0'))
                        .toLatin1();
    MessageRecorder recorder;
    const auto pattern = TavTheme::newReferencePattern();
    ThemeTable values;
    TavLegacyTheme::loadConfig(values, *pattern, writeConfig(doubling));
    QCOMPARE(values.size(), 41);
    QCOMPARE(values.value(QStringLiteral("d16")).size(), 1 << 20);
    // Past the bound a reference stays as written instead of growing the value further, and the
    // warning names the variable; the value of each later name is one more doubling of it.
    QCOMPARE(values.value(QStringLiteral("d17")), QStringLiteral("@d16@d16"));
    QCOMPARE(recorder.texts(QtWarningMsg).value(0),
             QStringLiteral("theme variable \"d17\" keeps (\"@d16\") as written: its value would "
                            "grow past 1048576 characters"));
}

// A value runs to the end of its line, commas and all, and is read as UTF-8, by both loaders.
void tst_Engine::valuesAsWritten()
{
    const ThemeTable expected {
        {"family", "Noto Sans, Arial"},
        {"ref", "Noto Sans, Arial"},
        {"remark", QString::fromUtf8("\xe4\xb8\xbb\xe9\xa2\x98\xe8\x89\xb2")}};
    TavTheme::Engine engine;
    engine.loadThemeConfig(fixture("commas.ini"));
    QCOMPARE(engine.values, expected);

    const auto pattern = TavTheme::newReferencePattern();
    ThemeTable values;
    TavLegacyTheme::loadConfig(values, *pattern, fixture("commas.ini"));
    QCOMPARE(values, expected);
}

namespace {

// Counts how often the files under one directory are opened, by Qt's reader and by the engine.
class OpenCounter : public QAbstractFileEngineHandler
{
public:
    explicit OpenCounter(const QString &directory)
        : m_directory(directory + QLatin1Char('/'))
    {
    }

    QAbstractFileEngine *create(const QString &fileName) const override
    {
        return fileName.startsWith(m_directory) ? new Engine(fileName, &opens) : nullptr;
    }

    mutable int opens = 0;

private:
    class Engine : public QFSFileEngine
    {
    public:
        Engine(const QString &fileName, int *opens)
            : QFSFileEngine(fileName)
            , m_opens(opens)
        {
        }
#if QT_VERSION >= QT_VERSION_CHECK(6, 3, 0)
        bool open(QIODevice::OpenMode mode, std::optional<QFile::Permissions> permissions) override
        {
            ++*m_opens;
            return QFSFileEngine::open(mode, permissions);
        }
#else
        bool open(QIODevice::OpenMode mode) override
        {
            ++*m_opens;
            return QFSFileEngine::open(mode);
        }
#endif

    private:
        int *m_opens;
    };

    QString m_directory;
};

} // namespace

// A value with a comma is read as written from the file's lines, which are read once per load,
// not once per such value.
void tst_Engine::themeFileReadOnce()
{
    QTemporaryDir dir;
    const auto write = [&dir](int values) {
        const QString path = dir.filePath(QStringLiteral("commas%1.ini").arg(values));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) {
            for (int i = 0; i < values; ++i)
                file.write(
                    QStringLiteral("[G%1]\r\nfamily%1=Noto Sans, Arial %1\r\n").arg(i).toLatin1());
        }
        return path;
    };
    const QString one = write(1);
    const QString many = write(50);
    const auto pattern = TavTheme::newReferencePattern();
    const auto opens = [&](const QString &path, bool legacy) {
        OpenCounter counter(dir.path());
        ThemeTable values;
        if (legacy) {
            TavLegacyTheme::loadConfig(values, *pattern, path);
        } else {
            TavTheme::Engine engine;
            engine.loadThemeConfig(path);
            values = engine.values;
        }
        return qMakePair(counter.opens, values.value(QStringLiteral("family0")));
    };
    for (const bool legacy : {false, true}) {
        const auto few = opens(one, legacy);
        const auto lots = opens(many, legacy);
        QCOMPARE(few.second, QStringLiteral("Noto Sans, Arial 0"));
        QCOMPARE(lots.second, QStringLiteral("Noto Sans, Arial 0"));
        QVERIFY2(few.first > 0, "the counter sees the file opened");
        QCOMPARE(lots.first, few.first);
    }
}

void tst_Engine::iniReading_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<ThemeTable>("expected");

    const QString han = QString::fromUtf8("\xe5\xad\x97");
    QTest::newRow("escapes in a value") << QByteArray("k=\\x4e2d\\t\\101\r\n")
                                        << ThemeTable {{"k", QString::fromUtf8("\xe4\xb8\xad\tA")}};
    QTest::newRow("quoted value") << QByteArray("k=\"a\\\"b ; c\"\r\n")
                                  << ThemeTable {{"k", "a\"b ; c"}};
    QTest::newRow("quoted UTF-8") << QByteArray("k=\"\xe5\xad\x97\"\r\n")
                                  << ThemeTable {{"k", han}};
    QTest::newRow("comment after a value")
        << QByteArray("k=v ; note\r\n; line\r\nj=w\r\n") << ThemeTable {{"k", "v"}, {"j", "w"}};
    QTest::newRow("not UTF-8 in a value")
        << QByteArray("k=\xff\xfe!\r\n")
        << ThemeTable {{"k", QString(2, QChar::ReplacementCharacter) + QLatin1Char('!')}};
    QTest::newRow("escaped key") << QByteArray("%U5B57=v\r\nk%20x=y\r\n")
                                 << ThemeTable {{han, "v"}, {"k x", "y"}};
    QTest::newRow("byte-order mark before a group")
        << QByteArray("\xef\xbb\xbf[General]\r\nk=v\r\n") << ThemeTable {{"k", "v"}};
    QTest::newRow("carriage returns only")
        << QByteArray("a=1\rb=2\r") << ThemeTable {{"a", "1"}, {"b", "2"}};

    // Qt 5's INI reader takes the bytes of a key or group name as Latin-1 (with the codec set to
    // UTF-8 for values only) and keeps a byte-order mark before the first group in the first
    // key's name; Qt 6 reads names as UTF-8 too and skips the mark. No reference can name such
    // a key (references are ASCII), and the built-in theme is ASCII without a mark.
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    const QString utf8Name = han;
    const QString markedName = QStringLiteral("k");
    const QString listInUtf8Group = QStringLiteral("a,b");
#else
    const QString utf8Name = QString::fromLatin1("\xe5\xad\x97");
    const QString markedName = QString::fromLatin1("\xef\xbb\xbfk");
    // The group's name no longer matches the file's line: the value as Qt's list reads it.
    const QString listInUtf8Group = QStringLiteral("a, b");
#endif
    QTest::newRow("UTF-8 key") << QByteArray("\xe5\xad\x97=x\r\n") << ThemeTable {{utf8Name, "x"}};
    QTest::newRow("UTF-8 group with commas")
        << QByteArray("[\xe5\xad\x97]\r\nk=a,b\r\n") << ThemeTable {{"k", listInUtf8Group}};
    QTest::newRow("byte-order mark before a key")
        << QByteArray("\xef\xbb\xbfk=v\r\n") << ThemeTable {{markedName, "v"}};
}

// What Qt's INI reader makes of the less usual forms, the same for both loaders.
void tst_Engine::iniReading()
{
    QFETCH(QByteArray, bytes);
    QFETCH(ThemeTable, expected);

    const QString path = writeConfig(bytes);
    TavTheme::Engine engine;
    engine.loadThemeConfig(path);
    QCOMPARE(engine.values, expected);

    const auto pattern = TavTheme::newReferencePattern();
    ThemeTable values;
    TavLegacyTheme::loadConfig(values, *pattern, path);
    QCOMPARE(values, expected);
}

void tst_Engine::bounds_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("expectedSize");
    QTest::addColumn<QStringList>("warnings");

    const int limit = TavTheme::maximumStyleSheetLength;
    const QString oversized(limit + 10, QLatin1Char('a'));
    const QString big(1 << 20, QLatin1Char('b'));
    const QString refused = QStringLiteral("theme reference \"@{v}\" is not replaced: the style "
                                           "sheet would grow past 16777216 characters");
    // Text already past the bound may still shrink.
    for (const QString &kind : {QStringLiteral("skin"), QStringLiteral("legacy")}) {
        QTest::newRow(qPrintable(kind + QStringLiteral(": a shrinking replacement past the bound")))
            << kind << oversized + QStringLiteral("@{v}") << QStringLiteral("x") << limit + 11
            << QStringList();
        // One that keeps the length never grows the text, however long it is.
        QTest::newRow(qPrintable(kind + QStringLiteral(": one of the same length past the bound")))
            << kind << oversized + QStringLiteral("@{v}") << QStringLiteral("1234") << limit + 14
            << QStringList();
        QTest::newRow(qPrintable(kind + QStringLiteral(": a growing one refused, and named")))
            << kind << QStringLiteral("@{v}").repeated(17) << big << 17 * 4
            << QStringList {refused};
    }
}

void tst_Engine::bounds()
{
    QFETCH(QString, kind);
    QFETCH(QString, sheet);
    QFETCH(QString, value);
    QFETCH(int, expectedSize);
    QFETCH(QStringList, warnings);

    MessageRecorder recorder;
    TavTheme::Engine engine;
    engine.values.insert(QStringLiteral("v"), value);
    if (kind == QLatin1String("skin")) {
        sheet = engine.resolveStyleSheet(sheet);
    } else {
        TavLegacyTheme::applyThemeValue(engine.values, *engine.pattern, sheet);
    }
    QCOMPARE(sheet.size(), expectedSize);
    QCOMPARE(recorder.texts(QtWarningMsg), warnings);
}

// The resolver fuzzer's seeds, each a case the engine's one-pass or sequential road once got
// wrong or that tells the two apart, against the plain sequential form.
void tst_Engine::resolverSeeds_data()
{
    QTest::addColumn<QByteArray>("input");
    const QDir seeds(QStringLiteral(TAV_RESOLVER_SEEDS));
    const QStringList names = seeds.entryList(QDir::Files, QDir::Name);
    QVERIFY(names.size() >= 6);
    for (const QString &name : names) {
        QFile file(seeds.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QTest::newRow(qPrintable(name)) << file.readAll();
    }
}

void tst_Engine::resolverSeeds()
{
    QFETCH(QByteArray, input);
    const auto pattern = TavTheme::newReferencePattern();
    const QString difference = differenceFromSequential(*pattern, ResolverInput::decode(input));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void tst_Engine::passScheduling_data()
{
    QTest::addColumn<QByteArray>("config");

    QDir fixtures(QFileInfo(fixture("empty.ini")).absolutePath());
    for (const QString &name : fixtures.entryList({QStringLiteral("*.ini")}, QDir::Files)) {
        QFile file(fixtures.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QTest::newRow(qPrintable(name)) << file.readAll();
    }
    QFile builtIn(QStringLiteral(":/theme/morvela.ini"));
    QVERIFY(builtIn.open(QIODevice::ReadOnly));
    QTest::newRow("the built-in theme") << builtIn.readAll();
    // x is first defined with a reference, then plainly: b and w read x before or after its
    // resolved value overwrites the plain one, as the passes meet them (b in the second pass,
    // after x; w in the first, before x).
    QTest::newRow("an entry before and one after an overwritten value")
        << QByteArray("[A]\r\nx=@{d}R\r\n[B]\r\nx=P\r\nb=@{c}@{x}\r\nc=@{d}\r\nd=D\r\n"
                      "w=@{c}@{x}\r\n");
    QTest::newRow("a chain against name order")
        << QByteArray("a=@b\r\nb=@c\r\nc=@d\r\nd=@e\r\ne=E\r\nf=@a@c\r\n");
    QTest::newRow("a diamond and a cycle")
        << QByteArray("top=@l@r\r\nl=@base\r\nr=@{base}!\r\nbase=B\r\np=@q\r\nq=@p\r\n"
                      "n=@p@base\r\n");
}

// The engine schedules the resolution passes without running them; the result is theirs.
void tst_Engine::passScheduling()
{
    QFETCH(QByteArray, config);
    const QString path = writeConfig(config);
    const auto pattern = TavTheme::newReferencePattern();
    const PassLoad passes = PassLoad::load(*pattern, path);

    TavTheme::MessageCapture capture;
    TavTheme::Engine engine;
    engine.loadThemeConfig(path);
    QCOMPARE(engine.values, passes.values);
    QString leftover;
    if (!passes.dropped.isEmpty())
        QDebug(&leftover) << leftoverWarning << TavTheme::MessageList {passes.dropped};
    QStringList warnings;
    for (const TavTheme::MessageCapture::Message &message : capture.messages()) {
        if (message.text.startsWith(QLatin1String(leftoverWarning)))
            warnings.append(message.text);
    }
    QCOMPARE(warnings, leftover.isEmpty() ? QStringList() : QStringList {leftover.trimmed()});
}

void tst_Engine::messageContext()
{
    MessageRecorder recorder;
    TavTheme::Engine engine;
    engine.loadThemeConfig(fixture("duplicates.ini"));
    QVERIFY(!recorder.messages.isEmpty());
    const MessageRecorder::Message &message = recorder.messages.first();
    QCOMPARE(message.type, QtWarningMsg);
    QVERIFY2(message.file.endsWith(QLatin1String("tavthemeengine.cpp")), qPrintable(message.file));
    QVERIFY(message.line > 0);
    QVERIFY2(message.function.contains(QLatin1String("TavTheme::Engine::loadThemeConfig")),
             qPrintable(message.function));
}

void tst_Engine::decodeSheet_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("plain") << QByteArray("QLabel { color: red; }")
                           << QStringLiteral("QLabel { color: red; }");
    QTest::newRow("byte-order mark dropped")
        << QByteArray("\xEF\xBB\xBFQLabel {}") << QStringLiteral("QLabel {}");
    QTest::newRow("only a leading mark")
        << QByteArray("a\xEF\xBB\xBF") << QStringLiteral("a") + QChar(0xFEFF);
    QTest::newRow("UTF-8") << QByteArray("/* \xE5\xAD\x97 */")
                           << QStringLiteral("/* ") + QChar(0x5B57) + QStringLiteral(" */");
    // The whole file, as on every Qt version: Qt 5 would stop a byte array's text at a NUL.
    QTest::newRow("past a NUL") << QByteArray("a {}\0b {}", 9)
                                << QStringLiteral("a {}") + QChar(0) + QStringLiteral("b {}");
}

void tst_Engine::decodeSheet()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(TavTheme::decodeSheet(bytes), text);
}

void tst_Engine::loadFile()
{
    {
        MessageRecorder recorder;
        const QString text = TavTheme::loadFile(fixture("bom.qss"));
        QVERIFY(text.startsWith(QLatin1String("/* first comment */\r\n")));
        QVERIFY(!text.contains(QChar(0xFEFF)));
        QVERIFY(recorder.messages.isEmpty());
    }
    {
        MessageRecorder recorder;
        QCOMPARE(TavTheme::loadFile(QStringLiteral(":/qss/Global.qss")), QString());
        QCOMPARE(recorder.texts(QtWarningMsg),
                 QStringList {"\"load [:/qss/Global.qss] failed:\" \"No such file or directory\""});
    }
    QCOMPARE(TavTheme::loadFile(QStringLiteral(":/im/html/blank.html")), QString());
    QFile theme(QStringLiteral(":/theme/morvela.ini"));
    QVERIFY(theme.open(QIODevice::ReadOnly));
    QCOMPARE(TavTheme::loadFile(theme.fileName()), QString::fromUtf8(theme.readAll()));
}

void tst_Engine::prefixReplacement()
{
    // A shorter reference met first also rewrites the start of a longer one.
    TavTheme::Engine engine;
    engine.loadThemeConfig(fixture("prefix.ini"));
    QCOMPARE(engine.resolveStyleSheet(QStringLiteral("a{color:@accent} b{color:@accentColor}")),
             QStringLiteral("a{color:#111111} b{color:#111111Color}"));
    QCOMPARE(engine.resolveStyleSheet(QStringLiteral("b{color:@accentColor} a{color:@accent}")),
             QStringLiteral("b{color:#222222} a{color:#111111}"));
}

void tst_Engine::resolveStyleSheetWarnsOnce()
{
    MessageRecorder recorder;
    TavTheme::Engine engine;
    engine.loadThemeConfig(QStringLiteral(":/theme/morvela.ini"));
    const QString sheet = engine.resolveStyleSheet(
        QStringLiteral("/* @{IM_White} */ a{color:@{IM_White}; border-radius:@{IM_6PX}} "
                       "b{image:url(:/x/Record@2x.png)} c{x:@nope @2x @{nope}}"));
    QCOMPARE(sheet,
             QStringLiteral("/* #FFFFFF */ a{color:#FFFFFF; border-radius:6px} "
                            "b{image:url(:/x/Record@2x.png)} c{x:@nope @2x @{nope}}"));
    QCOMPARE(recorder.texts(QtWarningMsg),
             QStringList {leftoverWarning + QStringLiteral(" (\"@2x\", \"@nope\", \"@{nope}\")")});

    MessageRecorder emptyTable;
    TavTheme::Engine empty;
    QCOMPARE(empty.resolveStyleSheet(QStringLiteral("a{color:@{IM_White}}")),
             QStringLiteral("a{color:@{IM_White}}"));
    QCOMPARE(emptyTable.texts(QtWarningMsg),
             QStringList {leftoverWarning + QStringLiteral(" (\"@{IM_White}\")")});
}

void tst_Engine::composedSheetIsInstalled()
{
    TavSkinPrivate skin;
    skin.engine.loadThemeConfig(QStringLiteral(":/theme/morvela.ini"));
    MessageRecorder recorder;
    QVERIFY(skin.applyAppStyleShee());
    const QList<MessageRecorder::Message> messages = recorder.messages;

    // The only reference the theme lacks is the one inside an image name of the catalogue.
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.first().type, QtWarningMsg);
    QCOMPARE(messages.first().text, leftoverWarning + QStringLiteral(" (\"@2x\")"));

    const QString installed = qApp->styleSheet();
    QCOMPARE(installed, skin.engine.resolveStyleSheet(TavTheme::composeAppStyleSheet()));
    QVERIFY(!installed.contains(QChar(0xFEFF)));
    QVERIFY(installed.contains(QLatin1String("RecordUploadImage@2x.png")));
    QVERIFY(!installed.contains(QLatin1String("@{")));
    const int bytes = installed.toUtf8().size();
    QVERIFY2(bytes > 120000 && bytes < 135000, qPrintable(QString::number(bytes)));

    // The four files in precedence order, each starting on a line of its own, as the engine
    // hands them out one by one.
    MessageRecorder again;
    const QVector<TavTheme::ComposedSheet> sheets = skin.engine.composeStyleSheets();
    QCOMPARE(again.texts(QtWarningMsg), QStringList {messages.first().text});
    QCOMPARE(TavTheme::joinedText(sheets), installed);
    QCOMPARE(sheets.size(), 4);
    for (int i = 0; i < sheets.size(); ++i) {
        const TavTheme::ComposedSheet &sheet = sheets.at(i);
        QCOMPARE(sheet.path, TavTheme::composedStyleSheetPaths().at(i));
        QVERIFY(sheet.loaded);
        QCOMPARE(sheet.source, TavTheme::loadFile(sheet.path));
        QVERIFY2(sheet.source.endsWith(QLatin1String("\r\n")), qPrintable(sheet.path));
        verifySourceMap(sheet.source, sheet.text, sheet.replacements);
        // Only the messaging sheet refers to the theme.
        if (i < 3)
            QCOMPARE(sheet.text, sheet.source);
        else
            QVERIFY(sheet.text != sheet.source && !sheet.replacements.isEmpty());
    }
}

void tst_Engine::composedSheetsOneByOne_data()
{
    QTest::addColumn<QStringList>("sources");
    QTest::addColumn<QStringList>("table"); // name=value
    QTest::addColumn<QStringList>("texts");

    QTest::newRow("a reference in the first sheet")
        << QStringList {"a{color:@c}\r\n", "b{color:@{c}}\r\n"} << QStringList {"c=#111"}
        << QStringList {"a{color:#111}\r\n", "b{color:#111}\r\n"};
    // The shorter reference, met first, rewrites the start of the longer one, as installed.
    QTest::newRow("a reference that begins another")
        << QStringList {"a{color:@c}", "b{color:@c; color:@cHover}"}
        << QStringList {"c=#111", "cHover=#222"}
        << QStringList {"a{color:#111}", "b{color:#111; color:#111Hover}"};
    QTest::newRow("a value with an at sign")
        << QStringList {"a{x:@p}", "b{y:@q}"} << QStringList {"p=@q", "q=1"}
        << QStringList {"a{x:1}", "b{y:1}"};
    QTest::newRow("a reference over the end of a sheet")
        << QStringList {"a{x:@", "{c}}", "b{}"} << QStringList {"c=#111"}
        << QStringList {"a{x:#111", "}", "b{}"};
    QTest::newRow("a reference over a whole sheet")
        << QStringList {"a{x:@c", "c", "c}"} << QStringList {"ccc=#1"}
        << QStringList {"a{x:#1", "", "}"};
    QTest::newRow("an unreadable sheet")
        << QStringList {"a{x:@c}", QString(), "b{x:@c}"} << QStringList {"c=2"}
        << QStringList {"a{x:2}", QString(), "b{x:2}"};
    QTest::newRow("a missing reference")
        << QStringList {"a{x:@m}"} << QStringList {"c=2"} << QStringList {"a{x:@m}"};
}

void tst_Engine::composedSheetsOneByOne()
{
    QFETCH(QStringList, sources);
    QFETCH(QStringList, table);
    QFETCH(QStringList, texts);

    QTemporaryDir dir;
    QStringList paths;
    for (int i = 0; i < sources.size(); ++i) {
        paths.append(dir.filePath(QStringLiteral("%1.qss").arg(i)));
        if (sources.at(i).isNull())
            continue;
        QFile file(paths.last());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(sources.at(i).toUtf8());
    }
    TavTheme::Engine engine;
    for (const QString &entry : table)
        engine.values.insert(entry.section(QLatin1Char('='), 0, 0),
                             entry.section(QLatin1Char('='), 1));

    MessageRecorder recorder;
    const QVector<TavTheme::ComposedSheet> sheets = engine.composeStyleSheets(paths);
    QCOMPARE(sheets.size(), sources.size());
    QStringList got;
    for (int i = 0; i < sheets.size(); ++i) {
        const TavTheme::ComposedSheet &sheet = sheets.at(i);
        QCOMPARE(sheet.path, paths.at(i));
        QCOMPARE(sheet.loaded, !sources.at(i).isNull());
        QCOMPARE(sheet.source, sources.at(i));
        verifySourceMap(sheet.source, sheet.text, sheet.replacements);
        got.append(sheet.text);
    }
    QCOMPARE(got, texts);
    // The same text and messages as resolving the sheets joined.
    QString joined;
    for (const QString &source : std::as_const(sources))
        joined += source;
    const QStringList messages = recorder.texts(QtWarningMsg);
    MessageRecorder whole;
    QCOMPARE(TavTheme::joinedText(sheets), engine.resolveStyleSheet(joined));
    QCOMPARE(whole.texts(QtWarningMsg), messages.filter(QStringLiteral("some keys")));
}

void tst_Engine::unresolvedInInstalledSheet_data()
{
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<QString>("value"); // of v, when not empty
    QTest::addColumn<QStringList>("sources");
    QTest::addColumn<QStringList>("warnings"); // %1: the directory of the sheets
    QTest::addColumn<bool>("afterApplies");

    const QString before = QStringLiteral("QLabel#before { color: #010203; }\r\n");
    const QString after = QStringLiteral("QLabel#after { color: #040506; }\r\n");
    const QString stays = QStringLiteral("where Qt's style-sheet parser cannot read it");
    QTest::newRow("a theme cycle")
        << QByteArray("a=@b\r\nb=@{a}\r\nc=#111111\r\n") << QString()
        << QStringList {before,
                        QStringLiteral("QLabel#x { color: @c; }\r\nQLabel#y {\r\n"
                                       "  color: @{a}; }\r\n")
                            + after}
        << QStringList {leftoverWarning + QStringLiteral(" (\"a\", \"b\")"),
                        leftoverWarning + QStringLiteral(" (\"@{a}\")"),
                        QStringLiteral("theme reference \"@{a}\" stays unresolved in the installed "
                                       "style sheet at \"%1/1.qss:3:10\" ")
                            + stays}
        << false;
    QTest::newRow("the style sheet's bound")
        << QByteArray() << QString(1 << 20, QLatin1Char('v'))
        << QStringList {before + QStringLiteral("QLabel#x { border: 0px; }\r\n")
                        + QStringLiteral("QLabel#y { color: @v; }\r\n").repeated(17) + after}
        << QStringList {QStringLiteral("theme reference \"@v\" is not replaced: the style sheet "
                                       "would grow past 16777216 characters"),
                        QStringLiteral("theme reference \"@v\" stays unresolved in the installed "
                                       "style sheet at \"%1/0.qss:3:19\" ")
                            + stays}
        << true;
    // In a comment, a string or an image path a reference does Qt's parser no harm.
    QTest::newRow("where it does no harm")
        << QByteArray("c=#111111\r\n") << QString()
        << QStringList {before
                        + QStringLiteral("/* @m */ QLabel#x { image: url(:/x@m.png); }\r\n"
                                         "QLabel[text=\"@m\"] { color: @c; }\r\n")
                        + after}
        << QStringList {leftoverWarning + QStringLiteral(" (\"@m\")")} << true;
}

// Qt's parser loses a reference left in the installed sheet ("@{name}" takes every rule after it
// with it); the engine says which reference, and where it stands.
void tst_Engine::unresolvedInInstalledSheet()
{
    QFETCH(QByteArray, config);
    QFETCH(QString, value);
    QFETCH(QStringList, sources);
    QFETCH(QStringList, warnings);
    QFETCH(bool, afterApplies);

    QTemporaryDir dir;
    QStringList paths;
    for (const QString &source : std::as_const(sources)) {
        paths.append(dir.filePath(QStringLiteral("%1.qss").arg(paths.size())));
        QFile file(paths.last());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(source.toUtf8());
    }
    TavTheme::Engine engine;
    MessageRecorder recorder;
    if (!config.isEmpty())
        engine.loadThemeConfig(writeConfig(config));
    if (!value.isEmpty())
        engine.values.insert(QStringLiteral("v"), value);
    const QString installed = TavTheme::joinedText(engine.composeStyleSheets(paths));
    QStringList expected;
    for (const QString &warning : std::as_const(warnings))
        expected.append(warning.contains(QLatin1String("%1")) ? warning.arg(dir.path()) : warning);
    QCOMPARE(recorder.texts(QtWarningMsg), expected);

    // What Qt makes of it: the rule before applies; the one after only if Qt read that far.
    MessageRecorder qt;
    qApp->setStyleSheet(installed);
    QLabel first;
    first.setObjectName(QStringLiteral("before"));
    QLabel last;
    last.setObjectName(QStringLiteral("after"));
    first.ensurePolished();
    last.ensurePolished();
    QCOMPARE(first.palette().color(QPalette::WindowText), QColor(0x01, 0x02, 0x03));
    QCOMPARE(last.palette().color(QPalette::WindowText) == QColor(0x04, 0x05, 0x06), afterApplies);
    QCOMPARE(
        qt.texts(QtWarningMsg).contains(QStringLiteral("Could not parse application stylesheet")),
        !afterApplies);
    qApp->setStyleSheet(QString());
}

void tst_Engine::sourceMap_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("resolved");
    QTest::addColumn<int>("resolvedOffset");
    QTest::addColumn<int>("sourceOffset");

    // Table: a=#1, ab=#22, p=@a, e (empty).
    QTest::newRow("after one replacement") << "x:@a; y"
                                           << "x:#1; y" << 6 << 6;
    QTest::newRow("inside a replacement") << "x:@ab; y"
                                          << "x:#22; y" << 3 << 2;
    QTest::newRow("after a prefix rewrote a longer one") << "@a @ab z"
                                                         << "#1 #1b z" << 7 << 7;
    QTest::newRow("a value that brings a reference") << "@p @a z"
                                                     << "#1 #1 z" << 6 << 6;
    QTest::newRow("a missing reference stays") << "@e z @a"
                                               << "@e z #1" << 3 << 3;
}

void tst_Engine::sourceMap()
{
    QFETCH(QString, text);
    QFETCH(QString, resolved);
    QFETCH(int, resolvedOffset);
    QFETCH(int, sourceOffset);

    const auto pattern = TavTheme::newReferencePattern();
    const ThemeTable table {{"a", "#1"}, {"ab", "#22"}, {"p", "@a"}};
    const auto lookup = [&table](const QString &reference) {
        return table.value(TavTheme::variableName(reference));
    };
    for (const auto list : {TavTheme::ReferenceList::Distinct, TavTheme::ReferenceList::Every}) {
        const TavTheme::Resolution plain = TavTheme::resolve(
            *pattern, text, lookup, list, TavTheme::MissingReference::Keep, 1000);
        const TavTheme::Resolution mapped
            = TavTheme::resolve(*pattern, text, lookup, list, TavTheme::MissingReference::Keep,
                                1000, TavTheme::SourceMap::With);
        QCOMPARE(mapped.text, resolved);
        QCOMPARE(plain.text, resolved);
        QVERIFY(plain.replacements.isEmpty());
        verifySourceMap(text, mapped.text, mapped.replacements);
        QCOMPARE(TavTheme::sourceOffset(mapped.replacements, resolvedOffset), sourceOffset);
    }
}

void tst_Engine::messageCapture()
{
    MessageRecorder others;
    {
        TavTheme::MessageCapture capture;
        TavTheme::loadFile(QStringLiteral(":/qss/Global.qss"));
        qWarning("not the engine's");
        {
            TavTheme::MessageCapture inner;
            qCInfo(TavTheme::lcTheme) << "inner";
            qWarning("not the engine's either");
            QCOMPARE(inner.messages().size(), 1);
        }
        QCOMPARE(capture.messages().size(), 1);
        const TavTheme::MessageCapture::Message &message = capture.messages().first();
        QCOMPARE(message.type, QtWarningMsg);
        QCOMPARE(
            message.text,
            QStringLiteral("\"load [:/qss/Global.qss] failed:\" \"No such file or directory\""));
        QVERIFY2(message.function.contains(QLatin1String("TavTheme::loadFile")),
                 qPrintable(message.function));
    }
    QCOMPARE(others.texts(QtWarningMsg),
             (QStringList {"not the engine's", "not the engine's either"}));
}

void tst_Engine::skinRejectsEmptyName()
{
    qApp->setStyleSheet(QStringLiteral("QWidget { color: #010203; }"));
    QSignalSpy spy(TavSkin::instance(), &TavSkin::themeChanged);
    QVERIFY(!TavSkin::instance()->applyTheme(QString(), true));
    QVERIFY(!TavSkin::instance()->applyTheme(QStringLiteral(""), false));
    QCOMPARE(qApp->styleSheet(), QStringLiteral("QWidget { color: #010203; }"));
    QCOMPARE(spy.count(), 0);
}

void tst_Engine::skinAppliesAnyName()
{
    QSignalSpy spy(TavSkin::instance(), &TavSkin::themeChanged);
    qApp->setStyleSheet(QString());
    QVERIFY(TavSkin::instance()->applyTheme(QStringLiteral("default"), false));
    const QString first = qApp->styleSheet();
    qApp->setStyleSheet(QString());
    QVERIFY(TavSkin::instance()->applyTheme(QStringLiteral("anything"), true));
    QCOMPARE(qApp->styleSheet(), first);

    TavTheme::Engine engine;
    engine.loadThemeConfig(QStringLiteral(":/theme/morvela.ini"));
    QCOMPARE(first, engine.resolveStyleSheet(TavTheme::composeAppStyleSheet()));
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0).toString(), QStringLiteral("anything"));
}

void tst_Engine::skinRepeatsTheWork()
{
    // Nothing is kept from one call to the next, not even for the same name: the second call
    // composes and resolves again (and reports the missing reference again), installs over
    // whatever the application holds by then, and signals again.
    QSignalSpy spy(TavSkin::instance(), &TavSkin::themeChanged);
    MessageRecorder recorder;
    QVERIFY(TavSkin::instance()->applyTheme(QStringLiteral("default"), false));
    const QString installed = qApp->styleSheet();
    qApp->setStyleSheet(QStringLiteral("QWidget { color: #010203; }"));
    QVERIFY(TavSkin::instance()->applyTheme(QStringLiteral("default"), false));
    QCOMPARE(qApp->styleSheet(), installed);
    const QString missing = leftoverWarning + QStringLiteral(" (\"@2x\")");
    QCOMPARE(recorder.texts(QtWarningMsg), (QStringList {missing, missing}));
    QCOMPARE(spy.count(), 2);
}

void tst_Engine::skinIsOneObject()
{
    TavSkin *first = TavSkin::instance();
    QCOMPARE(TavSkin::instance(), first);
    QVERIFY(first->parent() == nullptr);

    TavSkin *fromThreads[4] = {};
    QVector<QThread *> threads;
    for (TavSkin *&slot : fromThreads)
        threads.append(QThread::create([&slot] { slot = TavSkin::instance(); }));
    for (QThread *thread : threads)
        thread->start();
    for (QThread *thread : threads) {
        QVERIFY(thread->wait(10000));
        delete thread;
    }
    for (TavSkin *skin : fromThreads)
        QCOMPARE(skin, first);
}

void tst_Engine::skinMetaObject()
{
    const QMetaObject &meta = TavSkin::staticMetaObject;
    QCOMPARE(meta.className(), "TavSkin");
    QCOMPARE(meta.superClass(), &QObject::staticMetaObject);
    QCOMPARE(meta.methodCount() - meta.methodOffset(), 1);
    QCOMPARE(meta.propertyCount() - meta.propertyOffset(), 0);
    QCOMPARE(meta.enumeratorCount() - meta.enumeratorOffset(), 0);
    QCOMPARE(meta.classInfoCount() - meta.classInfoOffset(), 0);
    QCOMPARE(meta.constructorCount(), 0);
    const QMetaMethod signal = meta.method(meta.methodOffset());
    QCOMPARE(signal.methodType(), QMetaMethod::Signal);
    QCOMPARE(signal.methodSignature(), QByteArray("themeChanged(QString)"));
    QCOMPARE(signal.parameterNames(), QList<QByteArray> {"themeName"});
    QCOMPARE(signal.access(), QMetaMethod::Public);

    TavSkin *skin = TavSkin::instance();
    QCOMPARE(skin->qt_metacast("TavSkin"), static_cast<void *>(skin));
    QCOMPARE(skin->qt_metacast("QObject"), static_cast<void *>(skin));
    QCOMPARE(skin->qt_metacast("QWidget"), nullptr);
}

void tst_Engine::legacyLoader()
{
    MessageRecorder recorder;
    const auto pattern = TavTheme::newReferencePattern();
    ThemeTable values;
    TavLegacyTheme::loadConfig(values, *pattern, fixture("legacy.ini"));

    // The last definition wins silently. One pass in name order: "early" comes before "ref" and
    // takes its text still unresolved; "ref" then loses its undefined reference.
    QCOMPARE(values.value(QStringLiteral("ThemeName")), QStringLiteral("legacy"));
    QCOMPARE(values.value(QStringLiteral("twice")), QStringLiteral("second"));
    QCOMPARE(values.value(QStringLiteral("ref")), QStringLiteral("second "));
    QCOMPARE(values.value(QStringLiteral("early")), QStringLiteral("@twice @nowhere!"));
    QCOMPARE(recorder.texts(QtWarningMsg), QStringList());
    QCOMPARE(recorder.texts(QtInfoMsg),
             (QStringList {"theme name: \"legacy\"", "\"nowhere\" not exist"}));
}

void tst_Engine::legacyMatchedValueLogs()
{
    MessageRecorder recorder;
    const ThemeTable values {{"known", "#fff"}, {"blank", ""}};
    QCOMPARE(TavLegacyTheme::matchedValue(values, QStringLiteral("@{known}")),
             QStringLiteral("#fff"));
    QCOMPARE(TavLegacyTheme::matchedValue(values, QStringLiteral("@blank")), QString());
    QCOMPARE(TavLegacyTheme::matchedValue(values, QStringLiteral("@{gone}")), QString());
    QCOMPARE(recorder.texts(QtInfoMsg),
             (QStringList {"\"blank\" not exist", "\"gone\" not exist"}));

    const auto pattern = TavTheme::newReferencePattern();
    QString sheet = QStringLiteral("a{color:@{known}} b{color:@{gone}} c{color:@{known}}");
    TavLegacyTheme::applyThemeValue(values, *pattern, sheet);
    QCOMPARE(sheet, QStringLiteral("a{color:#fff} b{color:@{gone}} c{color:#fff}"));
    QCOMPARE(recorder.texts(QtWarningMsg), QStringList());
}

void tst_Engine::legacyBuiltIn()
{
    MessageRecorder recorder;
    TavResource resource;
    QCOMPARE(recorder.texts(QtInfoMsg), QStringList {"theme name: \"morvela\""});

    TavTheme::Engine engine;
    engine.loadThemeConfig(QStringLiteral(":/theme/morvela.ini"));
    const QString composed = TavTheme::composeAppStyleSheet();
    const QString skinSheet = engine.resolveStyleSheet(composed);
    recorder.messages.clear();
    QCOMPARE(resource.globalQss(), skinSheet);
    // One information line for the one reference the built-in theme lacks, no warning of its own.
    QCOMPARE(recorder.texts(QtInfoMsg), QStringList {"\"2x\" not exist"});
    QCOMPARE(recorder.texts(QtWarningMsg), QStringList());
}

void tst_Engine::legacyCopyOutlivesSource()
{
    auto *source = new TavResource;
    const QString expected = source->globalQss();
    TavResource copy(*source);
    TavResource assigned;
    assigned = *source;
    delete source;
    QCOMPARE(copy.globalQss(), expected);
    QCOMPARE(assigned.globalQss(), expected);
    assigned = copy;
    QCOMPARE(assigned.globalQss(), expected);
}

QTEST_MAIN(tst_Engine)
#include "tst_engine.moc"
