// SPDX-License-Identifier: LGPL-2.1-or-later
// Checks the three Noto Sans files that the library carries under ":/font/": how they are
// stored, what their tables say, and what Qt's font database makes of them.

#include "builtinfacts.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMap>
#include <QRawFont>
#include <QResource>
#include <QSet>
#include <QtEndian>
#include <QtTest>

namespace {

struct Sfnt
{
    explicit Sfnt(const QByteArray &bytes)
        : data(bytes)
    {
        if (data.size() < 12)
            return;
        version = u32(0);
        const int count = u16(4);
        for (int i = 0; i < count; ++i) {
            const int entry = 12 + 16 * i;
            if (entry + 16 > data.size())
                return;
            const QByteArray tag = data.mid(entry, 4);
            tables.insert(tag, {int(u32(entry + 8)), int(u32(entry + 12))});
        }
    }

    quint16 u16(int at) const
    {
        return qFromBigEndian<quint16>(reinterpret_cast<const uchar *>(data.constData()) + at);
    }
    qint16 s16(int at) const { return qint16(u16(at)); }
    quint32 u32(int at) const
    {
        return qFromBigEndian<quint32>(reinterpret_cast<const uchar *>(data.constData()) + at);
    }

    bool inBounds(const QByteArray &tag) const
    {
        const auto t = tables.value(tag, {-1, 0});
        return t.first >= 0 && t.second >= 0 && qint64(t.first) + t.second <= data.size();
    }
    int offset(const char *tag) const { return tables.value(tag).first; }
    QByteArray table(const char *tag) const
    {
        const auto t = tables.value(tag);
        return data.mid(t.first, t.second);
    }

    // Windows, Unicode BMP, US English records by name id.
    QMap<int, QString> names() const
    {
        QMap<int, QString> out;
        const int base = offset("name");
        const int count = u16(base + 2);
        const int strings = base + u16(base + 4);
        for (int i = 0; i < count; ++i) {
            const int r = base + 6 + 12 * i;
            if (u16(r) != 3 || u16(r + 2) != 1 || u16(r + 4) != 0x409)
                continue;
            const int length = u16(r + 8);
            const int at = strings + u16(r + 10);
            QString text;
            for (int k = 0; k + 1 < length; k += 2)
                text.append(QChar(u16(at + k)));
            out.insert(u16(r + 6), text);
        }
        return out;
    }

    // (platform, encoding) -> format, and the offset of each subtable.
    QMap<QPair<int, int>, int> cmapFormats(QMap<QPair<int, int>, int> *offsets = nullptr) const
    {
        QMap<QPair<int, int>, int> out;
        const int base = offset("cmap");
        const int count = u16(base + 2);
        for (int i = 0; i < count; ++i) {
            const int r = base + 4 + 8 * i;
            const QPair<int, int> key(u16(r), u16(r + 2));
            const int sub = base + int(u32(r + 4));
            out.insert(key, u16(sub));
            if (offsets)
                offsets->insert(key, sub);
        }
        return out;
    }

    // Code points that a subtable maps to a glyph other than .notdef.
    QSet<uint> mappedCodePoints(int platform, int encoding) const
    {
        QMap<QPair<int, int>, int> offsets;
        const QMap<QPair<int, int>, int> formats = cmapFormats(&offsets);
        const QPair<int, int> key(platform, encoding);
        const int sub = offsets.value(key, -1);
        QSet<uint> out;
        if (sub < 0)
            return out;
        if (formats.value(key) == 12) {
            const quint32 groups = u32(sub + 12);
            for (quint32 g = 0; g < groups; ++g) {
                const int r = sub + 16 + 12 * int(g);
                const quint32 start = u32(r), end = u32(r + 4), glyph = u32(r + 8);
                for (quint32 cp = start; cp <= end; ++cp) {
                    if (glyph + (cp - start) != 0)
                        out.insert(cp);
                }
            }
        } else if (formats.value(key) == 4) {
            const int segX2 = u16(sub + 6);
            const int ends = sub + 14, starts = ends + segX2 + 2;
            const int deltas = starts + segX2, rangeOffsets = deltas + segX2;
            for (int s = 0; s < segX2 / 2; ++s) {
                const uint start = u16(starts + 2 * s), end = u16(ends + 2 * s);
                const int delta = s16(deltas + 2 * s);
                const int rangeOffset = u16(rangeOffsets + 2 * s);
                for (uint cp = start; cp <= end && cp != 0xFFFF; ++cp) {
                    uint glyph;
                    if (rangeOffset == 0) {
                        glyph = (cp + delta) & 0xFFFF;
                    } else {
                        glyph = u16(rangeOffsets + 2 * s + rangeOffset + 2 * int(cp - start));
                        if (glyph != 0)
                            glyph = (glyph + delta) & 0xFFFF;
                    }
                    if (glyph != 0)
                        out.insert(cp);
                }
            }
        }
        return out;
    }

    QByteArray data;
    quint32 version = 0;
    QMap<QByteArray, QPair<int, int>> tables; // tag -> offset, length
};

QByteArray readResource(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

bool isHan(uint cp)
{
    return (cp >= 0x2E80 && cp <= 0x2FDF) || (cp >= 0x3000 && cp <= 0x9FFF)
        || (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0x20000 && cp <= 0x3FFFF);
}

using Names = QMap<int, QString>;

} // namespace

class tst_Fonts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanupTestCase();

    void onlyTheTestsFonts();
    void storage_data();
    void storage();
    void tables_data();
    void tables();
    void coverage_data();
    void coverage();
    void sameCoverage();
    void registration_data();
    void registration();
    void styleSheetWeights_data();
    void styleSheetWeights();

private:
    void addFontColumns();
    QVector<int> m_registered;
};

void tst_Fonts::cleanupTestCase()
{
    for (int id : std::as_const(m_registered))
        QFontDatabase::removeApplicationFont(id);
}

// The suite's fontconfig file shows the carried faces and DejaVu, whatever the machine has: a
// desktop's own Noto Sans Bold would otherwise win over the carried faces.
void tst_Fonts::onlyTheTestsFonts()
{
    // Qt lists fontconfig's generic names as families of their own.
    const QSet<QString> allowed {
        "Noto Sans",        "Noto Sans Medium", "Noto Sans SemiBold", "DejaVu Sans",
        "DejaVu Sans Mono", "DejaVu Serif",     "Sans Serif",         "Serif",
        "Monospace"};
    const QStringList families = QFontDatabase().families();
    QStringList others;
    for (const QString &family : families) {
        if (!allowed.contains(family))
            others.append(family);
    }
    QVERIFY2(others.isEmpty(), qPrintable(others.join(QStringLiteral(", "))));
    QVERIFY(families.contains(QStringLiteral("Noto Sans")));
    QVERIFY(families.contains(QStringLiteral("DejaVu Sans")));
}

void tst_Fonts::addFontColumns()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("weightClass");
    QTest::addColumn<Names>("names");

    QTest::newRow("Regular") << QStringLiteral(":/font/NotoSans-Regular.ttf") << 400
                             << Names {{1, "Noto Sans"},
                                       {2, "Regular"},
                                       {4, "Noto Sans Regular"},
                                       {6, "NotoSans-Regular"}};
    QTest::newRow("Medium") << QStringLiteral(":/font/NotoSans-Medium.ttf") << 500
                            << Names {{1, "Noto Sans Medium"}, {2, "Regular"},
                                      {4, "Noto Sans Medium"}, {6, "NotoSans-Medium"},
                                      {16, "Noto Sans"},       {17, "Medium"}};
    QTest::newRow("SemiBold") << QStringLiteral(":/font/NotoSans-SemiBold.ttf") << 600
                              << Names {{1, "Noto Sans SemiBold"}, {2, "Regular"},
                                        {4, "Noto Sans SemiBold"}, {6, "NotoSans-SemiBold"},
                                        {16, "Noto Sans"},         {17, "SemiBold"}};
}

void tst_Fonts::storage_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QByteArray>("sha256");

    // The bytes the generator copies, as tools/fonts/facts.json states them for both.
    const QJsonArray files = builtInFacts(QStringLiteral(":/tav-test/font-facts.json"))
                                 .value(QLatin1String("files"))
                                 .toArray();
    const QLatin1String carried("resources/font/");
    int fonts = 0;
    for (const QJsonValue &row : files) {
        const QString path = row[0].toString();
        if (!path.startsWith(carried))
            continue;
        ++fonts;
        QTest::newRow(qPrintable(path.mid(carried.size())))
            << QStringLiteral(":/font/") + path.mid(carried.size()) << qint64(row[1].toDouble())
            << row[2].toString().toLatin1();
    }
    QCOMPARE(fonts, 3);
}

void tst_Fonts::storage()
{
    QFETCH(QString, path);
    QFETCH(qint64, size);
    QFETCH(QByteArray, sha256);

    // Fonts are handed to the font system straight from the library's data: stored raw.
    const QResource resource(path);
    QVERIFY(resource.isValid());
    QCOMPARE(resource.compressionAlgorithm(), QResource::NoCompression);
    QCOMPARE(resource.size(), size);

    // The published files, unmodified.
    const QByteArray bytes = readResource(path);
    QCOMPARE(qint64(bytes.size()), size);
    QVERIFY2(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex() == sha256,
             "the font is not the generated one: run python3 -m tools.fonts and review what "
             "changed");
}

void tst_Fonts::tables_data()
{
    addFontColumns();
}

void tst_Fonts::tables()
{
    QFETCH(QString, path);
    QFETCH(int, weightClass);
    QFETCH(Names, names);

    const Sfnt font(readResource(path));
    QCOMPARE(font.version, quint32(0x00010000)); // TrueType outlines

    const QList<QByteArray> expectedTables
        = {"GDEF", "GPOS", "GSUB", "OS/2", "STAT", "cmap", "gasp", "glyf",
           "head", "hhea", "hmtx", "loca", "maxp", "name", "post", "prep"};
    QCOMPARE(font.tables.keys(), expectedTables);
    for (const QByteArray &tag : expectedTables)
        QVERIFY2(font.inBounds(tag), tag.constData());

    const int head = font.offset("head");
    QCOMPARE(font.u32(head + 12), quint32(0x5F0F3CF5)); // magic number
    QCOMPARE(qRound(font.u32(head + 4) / 65.536), 2015); // fontRevision 2.015
    QCOMPARE(font.u16(head + 18), quint16(1000)); // unitsPerEm
    QCOMPARE(font.u16(head + 44), quint16(0)); // macStyle: neither bold nor italic

    const int hhea = font.offset("hhea");
    QCOMPARE(font.s16(hhea + 4), qint16(1069));
    QCOMPARE(font.s16(hhea + 6), qint16(-293));
    QCOMPARE(font.s16(hhea + 8), qint16(0));

    QCOMPARE(font.u16(font.offset("maxp") + 4), quint16(4503));

    const int os2 = font.offset("OS/2");
    QCOMPARE(int(font.u16(os2 + 4)), weightClass);
    QCOMPARE(font.u16(os2 + 6), quint16(5)); // usWidthClass: normal
    QCOMPARE(font.u16(os2 + 8), quint16(0)); // fsType: installable embedding
    QCOMPARE(font.u16(os2 + 62), quint16(0x00C0)); // fsSelection: REGULAR | USE_TYPO_METRICS
    QCOMPARE(font.s16(os2 + 68), qint16(1069)); // sTypoAscender
    QCOMPARE(font.s16(os2 + 70), qint16(-293)); // sTypoDescender
    QCOMPARE(font.s16(os2 + 72), qint16(0)); // sTypoLineGap
    QCOMPARE(font.u16(os2 + 74), quint16(1124)); // usWinAscent
    QCOMPARE(font.u16(os2 + 76), quint16(395)); // usWinDescent

    const Names found = font.names();
    for (int id : {1, 2, 4, 6, 16, 17})
        QCOMPARE(qMakePair(id, found.value(id)), qMakePair(id, names.value(id)));
    QCOMPARE(found.value(5), QStringLiteral("Version 2.015"));

    using Key = QPair<int, int>;
    const QMap<Key, int> formats
        = {{Key(0, 3), 4}, {Key(0, 4), 12}, {Key(3, 1), 4}, {Key(3, 10), 12}};
    QCOMPARE(font.cmapFormats(), formats);
}

void tst_Fonts::coverage_data()
{
    addFontColumns();
}

void tst_Fonts::coverage()
{
    QFETCH(QString, path);

    const Sfnt font(readResource(path));
    const QSet<uint> full = font.mappedCodePoints(3, 10);
    QCOMPARE(full.size(), 3094);
    QCOMPARE(*std::max_element(full.cbegin(), full.cend()), 0x1DF1Eu);
    QCOMPARE(font.mappedCodePoints(0, 4), full);

    // The BMP maps hold exactly the BMP part of the full maps.
    QSet<uint> bmp;
    for (uint cp : full) {
        if (cp <= 0xFFFF)
            bmp.insert(cp);
    }
    QCOMPARE(font.mappedCodePoints(3, 1), bmp);
    QCOMPARE(font.mappedCodePoints(0, 3), bmp);

    int devanagari = 0;
    for (uint cp : full) {
        QVERIFY2(!isHan(cp), qPrintable(QString::number(cp, 16)));
        if (cp >= 0x0900 && cp <= 0x097F)
            ++devanagari;
    }
    QCOMPARE(devanagari, 128);
    for (uint cp : {0x41u, 0xE9u, 0x3A9u, 0x416u, 0x20ACu, 0x2116u})
        QVERIFY2(full.contains(cp), qPrintable(QString::number(cp, 16)));
}

void tst_Fonts::sameCoverage()
{
    const QSet<uint> regular
        = Sfnt(readResource(QStringLiteral(":/font/NotoSans-Regular.ttf"))).mappedCodePoints(3, 10);
    QCOMPARE(
        Sfnt(readResource(QStringLiteral(":/font/NotoSans-Medium.ttf"))).mappedCodePoints(3, 10),
        regular);
    QCOMPARE(
        Sfnt(readResource(QStringLiteral(":/font/NotoSans-SemiBold.ttf"))).mappedCodePoints(3, 10),
        regular);
}

void tst_Fonts::registration_data()
{
    addFontColumns();
}

void tst_Fonts::registration()
{
    QFETCH(QString, path);
    QFETCH(int, weightClass);
    QFETCH(Names, names);

    const QFont::Weight qtWeight = weightClass == 400 ? QFont::Normal
        : weightClass == 500                          ? QFont::Medium
                                                      : QFont::DemiBold;

    const QByteArray bytes = readResource(path);
    const int id = QFontDatabase::addApplicationFont(path);
    QVERIFY2(id >= 0, qPrintable(path));
    m_registered.append(id);

    // A font system groups either by the typographic family ("Noto Sans", weights 400 to
    // 600) or by name 1 (three families of one style each); accept both.
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    QVERIFY2(!families.isEmpty(), qPrintable(path));
    const QString family = families.first();
    const QStringList acceptedFamilies = {names.value(1), names.value(16, names.value(1))};
    QVERIFY2(acceptedFamilies.contains(family), qPrintable(family));

    QFont font(family);
    font.setWeight(qtWeight);
    font.setStyleStrategy(QFont::NoFontMerging);
    QCOMPARE(QFontInfo(font).family(), family);

    // The database resolves family and weight to this very file.
    const QRawFont resolved = QRawFont::fromFont(font);
    QVERIFY(resolved.isValid());
    QCOMPARE(resolved.fontTable("name"), Sfnt(bytes).table("name"));
    QCOMPARE(resolved.weight(), int(qtWeight));
    QCOMPARE(resolved.style(), QFont::StyleNormal);

    // Straight from the bytes, without the database (which alone reads the weight class).
    const QRawFont raw(bytes, 16);
    QVERIFY(raw.isValid());
    QVERIFY2(acceptedFamilies.contains(raw.familyName()), qPrintable(raw.familyName()));

    // Latin, Cyrillic and Devanagari are covered; Chinese text falls back to another font.
    const QFontMetrics metrics(font);
    for (const QRawFont &f : {resolved, raw}) {
        QVERIFY(f.supportsCharacter(QChar('A')));
        QVERIFY(f.supportsCharacter(QChar(0x0416)));
        QVERIFY(f.supportsCharacter(QChar(0x0915)));
        for (uint han : {0x4E00u, 0x4E2Du, 0x3007u, 0x20000u})
            QVERIFY2(!f.supportsCharacter(han), qPrintable(QString::number(han, 16)));
    }
    QVERIFY(metrics.inFont(QChar('A')));
    QVERIFY(!metrics.inFont(QChar(0x4E2D)));
}

void tst_Fonts::styleSheetWeights_data()
{
    QTest::addColumn<int>("cssWeight");
    QTest::addColumn<QString>("face");

    QTest::newRow("100") << 100 << QStringLiteral("Regular");
    QTest::newRow("400") << 400 << QStringLiteral("Regular");
    // Qt 5's style-sheet engine turns CSS 500 into its own weight 63, DemiBold, which the
    // SemiBold face matches; Qt 6 keeps 500, which the Medium face matches. The carried
    // stylesheets ask for 500 some fifty times: their text is a step lighter under Qt 6.
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    QTest::newRow("500") << 500 << QStringLiteral("Medium");
#else
    QTest::newRow("500") << 500 << QStringLiteral("SemiBold");
#endif
    QTest::newRow("600") << 600 << QStringLiteral("SemiBold");
    QTest::newRow("900") << 900 << QStringLiteral("SemiBold");
}

// The face a stylesheet's font-weight picks among the three, once the client has registered them.
void tst_Fonts::styleSheetWeights()
{
    QFETCH(int, cssWeight);
    QFETCH(QString, face);

    for (const char *path : {":/font/NotoSans-Regular.ttf", ":/font/NotoSans-Medium.ttf",
                             ":/font/NotoSans-SemiBold.ttf"}) {
        const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(path));
        QVERIFY2(id >= 0, path);
        m_registered.append(id);
        if (QFontDatabase::applicationFontFamilies(id).value(0) != QLatin1String("Noto Sans"))
            QSKIP("this font system does not group the three faces into one family");
    }
    QLabel label(QStringLiteral("Aa"));
    label.setStyleSheet(
        QStringLiteral("QLabel { font-family: \"Noto Sans\"; font-size: 14px; font-weight: %1; }")
            .arg(cssWeight));
    label.ensurePolished();
    const QFontInfo info(label.font());
    QCOMPARE(info.family(), QStringLiteral("Noto Sans"));
    QCOMPARE(info.styleName(), face);
}

QTEST_MAIN(tst_Fonts)
#include "tst_fonts.moc"
