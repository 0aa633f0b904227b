// SPDX-License-Identifier: LGPL-2.1-or-later
// Checks the pinyin table that the library carries at ":/pinyin/pinyin.txt", read the way
// client modules read it: through the resource path, line by line. Its figures are those of
// tools/pinyin/facts.json (":/tav-test/pinyin-facts.json"), which the generator checks too.

#include "builtinfacts.h"

#include <QCryptographicHash>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QResource>
#include <QSet>
#include <QStringList>
#include <QVector>
#include <QtTest>

#include <algorithm>

namespace {

const char *const PinyinPath = ":/pinyin/pinyin.txt";

// One parsed character line of the table. The readings keep the order of the file, and the full
// line is kept beside them so that later tests can check its form and name it in a failure.
struct Entry
{
    uint codePoint = 0;
    QStringList readings;
    QString line; // as stored, without CR LF
};

const QJsonObject &facts()
{
    static const QJsonObject object = builtInFacts(QStringLiteral(":/tav-test/pinyin-facts.json"));
    return object;
}

int fact(const char *name)
{
    const QJsonValue value = facts().value(QLatin1String(name));
    if (!value.isDouble())
        qFatal("no figure %s among the table's facts", name);
    return value.toInt();
}

QJsonArray factRows(const char *name)
{
    return facts().value(QLatin1String(name)).toArray();
}

// "U+4E00" -> 0x4E00
uint codePoint(const QString &text)
{
    return text.mid(2).toUInt(nullptr, 16);
}

QString hex(uint codePoint)
{
    // Pads to at least four digits and lets longer values grow: 0x41 becomes "U+0041", 0x20000
    // becomes "U+20000". This is the table's own notation, which missingCharacters() relies on
    // when it builds a search key from it.
    return QStringLiteral("U+%1").arg(codePoint, 4, 16, QLatin1Char('0')).toUpper();
}

const QRegularExpression &toneMarks()
{
    static const QRegularExpression marks(QStringLiteral("[\\x{0300}\\x{0301}\\x{0304}\\x{030C}]"));
    return marks;
}

// Removes the tone from a reading; the tone may be part of a precomposed letter or, for
// "m" and "ê", a combining mark of its own. The diaeresis of "ü" and the circumflex of
// "ê" belong to the syllable and stay.
QString stripTone(const QString &reading)
{
    QString decomposed = reading.normalized(QString::NormalizationForm_D);
    decomposed.remove(toneMarks());
    return decomposed.normalized(QString::NormalizationForm_C);
}

int toneMarkCount(const QString &reading)
{
    return reading.normalized(QString::NormalizationForm_D).count(toneMarks());
}

} // namespace

class tst_Pinyin : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void storage();
    void encodingAndLineEnds();
    void header();
    void characterLines();
    void ranges_data();
    void ranges();
    void unifiedGaps();
    void noLine_data();
    void noLine();
    void lines_data();
    void lines();
    void privateUse();
    void supplementaryPlanes();
    void readingsPerLine_data();
    void readingsPerLine();
    void readingTotals();
    void combiningToneMarks();
    void readingsWithoutVowel();

private:
    QByteArray m_bytes;
    QVector<QByteArray> m_rawLines; // split at CR LF, without the line ends
    QStringList m_header;
    // In file order. ranges() depends on that order being ascending by code point, which
    // characterLines() checks.
    QVector<Entry> m_entries;
    // Maps a code point to its position in m_entries. The positions stay valid because entries are
    // only ever appended.
    QHash<uint, int> m_index;
};

void tst_Pinyin::initTestCase()
{
    QFile file(QString::fromLatin1(PinyinPath));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.errorString()));
    m_bytes = file.readAll();
    QVERIFY(!m_bytes.isEmpty());
    QVERIFY2(m_bytes.endsWith("\r\n"), "the last line must end with CR LF");

    int from = 0;
    while (from < m_bytes.size()) {
        const int end = m_bytes.indexOf("\r\n", from);
        QVERIFY(end >= 0);
        m_rawLines.append(m_bytes.mid(from, end - from));
        from = end + 2;
    }

    // Readers skip the lines that begin with "#", take the code point before the colon and
    // split the readings at commas. The form of each line is checked in characterLines(), so
    // parsing is lenient enough to report every bad line there.
    static const QRegularExpression codePointPrefix(QStringLiteral("^U\\+([0-9A-F]+): (.*)  # "));
    for (const QByteArray &raw : std::as_const(m_rawLines)) {
        const QString line = QString::fromUtf8(raw);
        if (line.startsWith(QLatin1Char('#'))) {
            m_header.append(line);
            continue;
        }
        const QRegularExpressionMatch m = codePointPrefix.match(line);
        QVERIFY2(m.hasMatch(), qPrintable(QStringLiteral("unreadable line: ") + line));
        Entry entry;
        entry.codePoint = m.captured(1).toUInt(nullptr, 16);
        entry.readings = m.captured(2).split(QLatin1Char(','));
        entry.line = line;
        QVERIFY2(!m_index.contains(entry.codePoint), qPrintable(hex(entry.codePoint)));
        m_index.insert(entry.codePoint, m_entries.size());
        m_entries.append(entry);
    }
}

void tst_Pinyin::storage()
{
    // The table is read in place: it must not be stored compressed.
    const QResource resource(QString::fromLatin1(PinyinPath));
    QVERIFY(resource.isValid());
    QCOMPARE(resource.compressionAlgorithm(), QResource::NoCompression);
    QCOMPARE(resource.size(), qint64(m_bytes.size()));
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(resource.data()), int(resource.size())),
             m_bytes);

    QCOMPARE(m_bytes.size(), fact("bytes"));
    QCOMPARE(m_rawLines.size(), fact("lines"));
    // Every reading, not only the ones the tests below look at.
    QVERIFY2(QCryptographicHash::hash(m_bytes, QCryptographicHash::Sha256).toHex()
                 == facts().value(QLatin1String("sha256")).toString().toLatin1(),
             "the table is not the generated one: run python3 -m tools.pinyin and review "
             "what changed");
}

void tst_Pinyin::encodingAndLineEnds()
{
    QVERIFY2(!m_bytes.startsWith("\xEF\xBB\xBF"), "no byte-order mark");

    // Valid UTF-8 survives a round trip; invalid sequences would come back as U+FFFD.
    const QString text = QString::fromUtf8(m_bytes);
    QCOMPARE(text.toUtf8(), m_bytes);
    QVERIFY(!text.contains(QChar::ReplacementCharacter));
    QVERIFY2(text.normalized(QString::NormalizationForm_C) == text, "all text is in NFC");

    QVERIFY(!m_bytes.contains('\t'));
    for (int i = 0; i < m_rawLines.size(); ++i) {
        const QByteArray &raw = m_rawLines.at(i);
        QVERIFY2(!raw.isEmpty(), qPrintable(QStringLiteral("empty line %1").arg(i + 1)));
        QVERIFY2(!raw.contains('\r') && !raw.contains('\n'),
                 qPrintable(QStringLiteral("bare CR or LF in line %1").arg(i + 1)));
    }
}

void tst_Pinyin::header()
{
    QCOMPARE(
        m_header,
        QStringList(
            {QStringLiteral("# version: ") + facts().value(QLatin1String("version")).toString(),
             QStringLiteral("# source: ") + facts().value(QLatin1String("source")).toString()}));
    QCOMPARE(m_header.first(), QStringLiteral("# version: 0.8.1"));
    // The header comes first and is the only part that begins with "#".
    QVERIFY(m_rawLines.at(0).startsWith('#'));
    QVERIFY(m_rawLines.at(1).startsWith('#'));
    QCOMPARE(m_entries.size(), m_rawLines.size() - 2);
    QCOMPARE(m_entries.size(), fact("characterLines"));
}

void tst_Pinyin::characterLines()
{
    static const QRegularExpression form(
        QStringLiteral("^U\\+([0-9A-F]{4,5}): ([^ ,#]+(?:,[^ ,#]+)*)  # (\\S+)$"));
    // Lower-case pinyin letters with the tone on a precomposed letter; a combining tone
    // mark only after "m" and "ê", which have no precomposed toned letter for it.
    static const QRegularExpression reading(
        QStringLiteral("^(?:[a-uw-zāáǎàēéěèīíǐìōóǒòūúǔùüǘǚǜḿńňǹêếề]|(?<=[mê])[\\x{0300}\\x{"
                       "0304}\\x{030C}])+$"));

    uint previous = 0;
    int longest = 0;
    for (const Entry &entry : std::as_const(m_entries)) {
        const QString &line = entry.line;
        const QRegularExpressionMatch m = form.match(line);
        QVERIFY2(m.hasMatch(), qPrintable(line));

        QCOMPARE(QStringLiteral("U+") + m.captured(1), hex(entry.codePoint));
        QVERIFY2(entry.codePoint > previous, qPrintable(QStringLiteral("not ascending: ") + line));
        previous = entry.codePoint;

        // The character column repeats the code point, as exactly one character.
        const QVector<uint> character = m.captured(3).toUcs4();
        QCOMPARE(character.size(), 1);
        QCOMPARE(character.first(), entry.codePoint);

        QSet<QString> seen;
        for (const QString &r : entry.readings) {
            QVERIFY2(reading.match(r).hasMatch(), qPrintable(line));
            QVERIFY2(toneMarkCount(r) <= 1, qPrintable(line));
            QVERIFY2(!seen.contains(r), qPrintable(QStringLiteral("repeated reading: ") + line));
            seen.insert(r);
        }
        longest = std::max(longest, int(line.toUcs4().size()));
    }
    QCOMPARE(longest, fact("longestLine"));
}

void tst_Pinyin::ranges_data()
{
    QTest::addColumn<uint>("first");
    QTest::addColumn<uint>("last");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("lowest");
    QTest::addColumn<QString>("highest");

    // [name, first, last, lines, lowest, highest]: the blocks, and the table as a whole
    for (const QJsonValue &row : factRows("ranges")) {
        const QJsonArray r = row.toArray();
        QTest::newRow(qPrintable(r.at(0).toString()))
            << codePoint(r.at(1).toString()) << codePoint(r.at(2).toString()) << r.at(3).toInt()
            << r.at(4).toString() << r.at(5).toString();
    }
}

void tst_Pinyin::ranges()
{
    QFETCH(uint, first);
    QFETCH(uint, last);
    QFETCH(int, lines);
    QFETCH(QString, lowest);
    QFETCH(QString, highest);

    QVector<uint> found;
    for (const Entry &entry : std::as_const(m_entries)) {
        if (entry.codePoint >= first && entry.codePoint <= last)
            found.append(entry.codePoint);
    }
    QCOMPARE(found.size(), lines);
    QCOMPARE(found.isEmpty() ? QString() : hex(found.first()), lowest);
    QCOMPARE(found.isEmpty() ? QString() : hex(found.last()), highest);
}

void tst_Pinyin::unifiedGaps()
{
    const QJsonObject gaps = facts().value(QLatin1String("gaps")).toObject();
    const uint below = codePoint(gaps.value(QLatin1String("below")).toString());
    int count = 0;
    int countBelow = 0;
    for (uint cp = codePoint(gaps.value(QLatin1String("first")).toString());
         cp <= codePoint(gaps.value(QLatin1String("last")).toString()); ++cp) {
        if (!m_index.contains(cp)) {
            ++count;
            countBelow += cp < below;
        }
    }
    QCOMPARE(count, gaps.value(QLatin1String("count")).toInt());
    QCOMPARE(countBelow, gaps.value(QLatin1String("countBelow")).toInt());
}

void tst_Pinyin::noLine_data()
{
    QTest::addColumn<uint>("codePoint");
    for (const QJsonValue &row : factRows("noLine"))
        QTest::newRow(qPrintable(row[0].toString())) << codePoint(row[1].toString());
}

void tst_Pinyin::noLine()
{
    QFETCH(uint, codePoint);
    QVERIFY(!m_index.contains(codePoint));

    // A raw text search must not find it either, in neither column.
    QVERIFY(!m_bytes.contains(QByteArray("\n") + hex(codePoint).toLatin1() + ": "));
    const char32_t character = codePoint;
    QVERIFY(
        !m_bytes.contains(QByteArray("  # ") + QString::fromUcs4(&character, 1).toUtf8() + "\r\n"));
}

void tst_Pinyin::lines_data()
{
    QTest::addColumn<QString>("line");

    // Lines as stored, their readings in the dataset's order.
    for (const QJsonValue &row : factRows("exampleLines"))
        QTest::newRow(qPrintable(row[0].toString())) << row[1].toString();
}

void tst_Pinyin::lines()
{
    QFETCH(QString, line);

    const uint cp = codePoint(line.section(QLatin1Char(':'), 0, 0));
    QVERIFY(m_index.contains(cp));
    const Entry &entry = m_entries.at(m_index.value(cp));
    QCOMPARE(entry.line, line);
    QCOMPARE(m_bytes.count(line.toUtf8() + "\r\n"), 1);
}

void tst_Pinyin::privateUse()
{
    for (const Entry &entry : std::as_const(m_entries)) {
        if (entry.codePoint < 0xE000 || entry.codePoint > 0xF8FF)
            continue;
        // The character column holds the private-use character itself.
        const QChar character = entry.line.at(entry.line.size() - 1);
        QCOMPARE(character.unicode(), ushort(entry.codePoint));
        QCOMPARE(character.category(), QChar::Other_PrivateUse);
        QVERIFY(!entry.readings.isEmpty());
    }
}

void tst_Pinyin::supplementaryPlanes()
{
    for (const Entry &entry : std::as_const(m_entries)) {
        if (entry.codePoint <= 0xFFFF)
            continue;
        // One character, two UTF-16 units, four UTF-8 bytes.
        const QString column = entry.line.section(QStringLiteral("  # "), 1);
        QCOMPARE(column.size(), 2);
        QVERIFY(column.at(0).isHighSurrogate() && column.at(1).isLowSurrogate());
        QCOMPARE(QChar::surrogateToUcs4(column.at(0), column.at(1)), entry.codePoint);
        QCOMPARE(column.toUtf8().size(), 4);
    }
}

void tst_Pinyin::readingsPerLine_data()
{
    QTest::addColumn<int>("readings");
    QTest::addColumn<int>("lines");

    for (const QJsonValue &row : factRows("readingsPerLine"))
        QTest::addRow("%d", row[0].toInt()) << row[0].toInt() << row[1].toInt();
}

void tst_Pinyin::readingsPerLine()
{
    QFETCH(int, readings);
    QFETCH(int, lines);

    const int found
        = int(std::count_if(m_entries.cbegin(), m_entries.cend(),
                            [readings](const Entry &e) { return e.readings.size() == readings; }));
    QCOMPARE(found, lines);
}

void tst_Pinyin::readingTotals()
{
    int total = 0;
    int neutral = 0;
    QSet<QString> distinct;
    QSet<QString> syllables;
    for (const Entry &entry : std::as_const(m_entries)) {
        for (const QString &r : entry.readings) {
            ++total;
            distinct.insert(r);
            const QString bare = stripTone(r);
            syllables.insert(bare);
            if (bare == r)
                ++neutral;
        }
    }
    QCOMPARE(total, fact("readings"));
    QCOMPARE(distinct.size(), fact("distinctReadings"));
    QCOMPARE(syllables.size(), fact("syllables"));
    QCOMPARE(neutral, fact("neutralReadings"));

    // Stripping leaves only letters, ü and ê among them, and no toned "m" or "ê" survives it.
    for (const char *syllable : {"le", "m", "ê", "lü"})
        QVERIFY2(syllables.contains(QString::fromUtf8(syllable)), syllable);
    for (const QString &s : std::as_const(syllables))
        QVERIFY2(toneMarkCount(s) == 0, qPrintable(s));
}

void tst_Pinyin::combiningToneMarks()
{
    QStringList found;
    for (const Entry &entry : std::as_const(m_entries)) {
        for (const QString &r : entry.readings) {
            // NFC leaves a combining mark only where no precomposed letter exists.
            if (std::any_of(r.cbegin(), r.cend(), [](QChar c) { return c.isMark(); })) {
                found.append(hex(entry.codePoint) + QLatin1Char(' ') + r);
                QCOMPARE(r.size(), 2);
                QVERIFY(stripTone(r) == QLatin1String("m") || stripTone(r) == QStringLiteral("ê"));
            }
        }
    }
    QStringList wanted;
    for (const QJsonValue &v : factRows("combiningToneMarks"))
        wanted.append(v.toString());
    QCOMPARE(found, wanted);
    QCOMPARE(found.size(), 6);
}

void tst_Pinyin::readingsWithoutVowel()
{
    static const QRegularExpression vowel(QStringLiteral("[aeiouüê]"));
    QSet<QString> found;
    for (const Entry &entry : std::as_const(m_entries)) {
        for (const QString &r : entry.readings) {
            if (!stripTone(r).contains(vowel))
                found.insert(r);
        }
    }
    QSet<QString> wanted;
    for (const QJsonValue &v : factRows("withoutVowel"))
        wanted.insert(v.toString());
    QCOMPARE(found, wanted);
}

// Creates a QCoreApplication only, so the test runs without a display. The include after it brings
// in the meta-object code that a Q_OBJECT class defined in a .cpp file needs.
QTEST_GUILESS_MAIN(tst_Pinyin)
#include "tst_pinyin.moc"
