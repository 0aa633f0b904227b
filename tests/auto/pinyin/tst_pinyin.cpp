// SPDX-License-Identifier: LGPL-2.1-or-later
// Checks the pinyin table that the library carries at ":/pinyin/pinyin.txt", read the way
// client modules read it: through the resource path, line by line.

#include <QCryptographicHash>
#include <QFile>
#include <QHash>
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

// Removes the tone from a reading; the tone may be part of a precomposed letter or, for
// "m" and "ê", a combining mark of its own. The diaeresis of "ü" and the circumflex of
// "ê" belong to the syllable and stay.
QString stripTone(const QString &reading)
{
    // Decomposition turns every tone into a separate mark that can be removed on its own. For "ǘ"
    // it gives u, U+0308, U+0301; dropping U+0301 and composing again gives "ü". A reading without
    // a tone comes back unchanged as long as it was in NFC.
    QString decomposed = reading.normalized(QString::NormalizationForm_D);
    // Grave, acute, macron and caron are the four tone marks. U+0308 and U+0302 must stay out of
    // this set, or "lü" would collapse into "lu" and "ê" into "e".
    static const QRegularExpression toneMarks(
        QStringLiteral("[\\x{0300}\\x{0301}\\x{0304}\\x{030C}]"));
    decomposed.remove(toneMarks);
    return decomposed.normalized(QString::NormalizationForm_C);
}

// Counts on the decomposed form, so precomposed and combining tones weigh the same: "le" gives 0,
// and "lǜ" gives 1 because its diaeresis is not in the set.
int toneMarkCount(const QString &reading)
{
    static const QRegularExpression toneMarks(
        QStringLiteral("[\\x{0300}\\x{0301}\\x{0304}\\x{030C}]"));
    return reading.normalized(QString::NormalizationForm_D).count(toneMarks);
}

QString hex(uint codePoint)
{
    // Pads to at least four digits and lets longer values grow: 0x41 becomes "U+0041", 0x20000
    // becomes "U+20000". This is the table's own notation, which missingCharacters() relies on
    // when it builds a search key from it.
    return QStringLiteral("U+%1").arg(codePoint, 4, 16, QLatin1Char('0')).toUpper();
}

} // namespace

// initTestCase() reads and parses the table once; the test functions after it only read the
// members it filled. Qt Test runs it first and skips the others if it fails, so they may assume
// that every line was split and parsed. A slot ending in _data supplies the rows for the slot of
// the same name.
class tst_Pinyin : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void storage();
    void encodingAndLineEnds();
    void normalization();
    void header();
    void characterLines();
    void ranges_data();
    void ranges();
    void missingCharacters_data();
    void missingCharacters();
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
    // With this ending guaranteed, the loop below finds a CR LF from every starting point and
    // never leaves an unterminated remainder.
    QVERIFY2(m_bytes.endsWith("\r\n"), "the last line must end with CR LF");

    int from = 0;
    // For "ab\r\ncd\r\n" the line ends are found at 2 and 6 and the next starts are 4 and 8; 8 is
    // the size, so the loop stops without adding an empty last line. A plain split at CR LF would
    // add one.
    while (from < m_bytes.size()) {
        const int end = m_bytes.indexOf("\r\n", from);
        QVERIFY(end >= 0);
        m_rawLines.append(m_bytes.mid(from, end - from));
        from = end + 2;
    }

    // Only the table's character lines are parsed here; their form is checked in
    // characterLines(), so parsing is lenient enough to report every bad line there.
    static const QRegularExpression codePointPrefix(QStringLiteral("^U\\+([0-9A-F]+): (.*)  # "));
    for (const QByteArray &raw : qAsConst(m_rawLines)) {
        const QString line = QString::fromUtf8(raw);
        // Accepts a "#" line at any position; header() then checks that there are exactly two and
        // that they come first.
        if (line.startsWith(QLatin1Char('#'))) {
            m_header.append(line);
            continue;
        }
        const QRegularExpressionMatch m = codePointPrefix.match(line);
        QVERIFY2(m.hasMatch(), qPrintable(QStringLiteral("unreadable line: ") + line));
        Entry entry;
        entry.codePoint = m.captured(1).toUInt(nullptr, 16);
        // split() keeps empty parts, so a doubled or trailing comma shows up as an empty reading
        // instead of vanishing.
        entry.readings = m.captured(2).split(QLatin1Char(','));
        entry.line = line;
        // Must come before the insert: a duplicate would overwrite the index of the earlier line,
        // while m_entries would hold both.
        QVERIFY2(!m_index.contains(entry.codePoint), qPrintable(hex(entry.codePoint)));
        // The size before the append is the position the entry is about to take, so these two
        // statements cannot change places.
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
    // Compares the resource's bytes in memory with what QFile delivered. data() gives the bytes as
    // stored, so the two agree only when no decompression lies between them.
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(resource.data()), int(resource.size())),
             m_bytes);

    QCOMPARE(m_bytes.size(), 961797);
    // Two header lines and 41497 character lines, the number that the "whole table" row of
    // ranges_data() expects.
    QCOMPARE(m_rawLines.size(), 41499);
    // Every reading, not only the ones the tests below look at.
    QVERIFY2(QCryptographicHash::hash(m_bytes, QCryptographicHash::Sha256).toHex()
                 == "fb1f4a6b8919a85cbb47cdf77faee867f1b74454a1c2dfb25b495719ee2db787",
             "the table is not the generated one: run python3 tools/pinyin/generate.py, review "
             "what changed and record the new SHA-256 here");
}

void tst_Pinyin::encodingAndLineEnds()
{
    // Needs its own check on the raw bytes, because QString::fromUtf8() drops a leading mark and
    // the parsing in initTestCase() would not notice it.
    QVERIFY2(!m_bytes.startsWith("\xEF\xBB\xBF"), "no byte-order mark");

    // Valid UTF-8 survives a round trip; invalid sequences would come back as U+FFFD.
    const QString text = QString::fromUtf8(m_bytes);
    QCOMPARE(text.toUtf8(), m_bytes);
    // Catches a replacement character that is itself stored in the file as valid UTF-8; such a one
    // passes the round trip above.
    QVERIFY(!text.contains(QChar::ReplacementCharacter));

    QVERIFY(!m_bytes.contains('\t'));
    for (int i = 0; i < m_rawLines.size(); ++i) {
        const QByteArray &raw = m_rawLines.at(i);
        QVERIFY2(!raw.isEmpty(), qPrintable(QStringLiteral("empty line %1").arg(i + 1)));
        // The lines were cut at CR LF pairs, so a CR or LF still inside one stands alone.
        // "a\r\r\n", for example, leaves "a\r".
        QVERIFY2(!raw.contains('\r') && !raw.contains('\n'),
                 qPrintable(QStringLiteral("bare CR or LF in line %1").arg(i + 1)));
    }
}

void tst_Pinyin::normalization()
{
    // The text is in NFC, save for the character column of the two compatibility
    // ideographs: NFC maps them to their unified ideographs, which have lines of their own,
    // so they can only be written as themselves un-normalised.
    QStringList changed;
    // Lines that differ from their NFC form are collected rather than failed at once, so the
    // comparison after the loop shows the complete list. The readings have no exception and are
    // checked on the spot.
    for (const Entry &entry : qAsConst(m_entries)) {
        if (entry.line.normalized(QString::NormalizationForm_C) != entry.line)
            changed.append(hex(entry.codePoint));
        QCOMPARE(entry.readings.join(QLatin1Char(',')).normalized(QString::NormalizationForm_C),
                 entry.readings.join(QLatin1Char(',')));
    }
    QCOMPARE(changed, QStringList({QStringLiteral("U+FA18"), QStringLiteral("U+2F835")}));

    const struct
    {
        char32_t compatibility;
        char32_t unified;
    } pairs[] = {{0xFA18, 0x793C}, {0x2F835, 0x7070}};
    // Proves the reason for the two exceptions: each character normalises to a different one, and
    // that one has an entry of its own.
    for (const auto &pair : pairs) {
        const QString normalized
            = QString::fromUcs4(&pair.compatibility, 1).normalized(QString::NormalizationForm_C);
        QCOMPARE(normalized, QString::fromUcs4(&pair.unified, 1));
        QVERIFY(m_index.contains(pair.unified));
    }
    for (const QString &line : qAsConst(m_header))
        QCOMPARE(line.normalized(QString::NormalizationForm_C), line);
}

void tst_Pinyin::header()
{
    QCOMPARE(m_header,
             QStringList({QStringLiteral("# version: 0.12.0"),
                          QStringLiteral("# source: https://github.com/mozillazg/pinyin-data")}));
    // The header comes first and is the only part that begins with "#".
    QVERIFY(m_rawLines.at(0).startsWith('#'));
    QVERIFY(m_rawLines.at(1).startsWith('#'));
    // With exactly two "#" lines, both at the top, every remaining line must have become an entry.
    QCOMPARE(m_entries.size(), m_rawLines.size() - 2);
}

// Checks the strict form of each line that initTestCase() accepted leniently. The first pattern
// covers the layout: code point, comma-separated readings without empty ones, two spaces, "#", a
// space and the character column. The second covers the letters of a single reading; it leaves out
// "v", since the table writes "ü".
void tst_Pinyin::characterLines()
{
    static const QRegularExpression form(
        QStringLiteral("^U\\+([0-9A-F]{4,5}): ([^ ,#]+(?:,[^ ,#]+)*)  # (\\S+)$"));
    // Lower-case pinyin letters with the tone on a precomposed letter; a combining tone
    // mark only after "m" and "ê", which have no precomposed toned letter for it.
    static const QRegularExpression reading(
        QStringLiteral("^(?:[a-uw-zāáǎàēéěèīíǐìōóǒòūúǔùüǘǚǜḿńňǹêếề]|(?<=[mê])[\\x{0300}\\x{"
                       "0304}\\x{030C}])+$"));

    // Zero lies below every code point in the table, so the first line passes. The strict
    // comparison in the loop rejects equal neighbours as well as descending ones.
    uint previous = 0;
    int longest = 0;
    for (const Entry &entry : qAsConst(m_entries)) {
        const QString &line = entry.line;
        const QRegularExpressionMatch m = form.match(line);
        QVERIFY2(m.hasMatch(), qPrintable(line));

        const QString digits = m.captured(1);
        // Rules out leading zeros, which the layout pattern lets through: "U+03007" parses to
        // 0x3007 but has five digits where four are due.
        QCOMPARE(digits.size(), entry.codePoint > 0xFFFF ? 5 : 4);
        QVERIFY2(entry.codePoint > previous, qPrintable(QStringLiteral("not ascending: ") + line));
        previous = entry.codePoint;

        // The character column repeats the code point, as exactly one character.
        const QVector<uint> character = m.captured(3).toUcs4();
        // toUcs4() joins surrogate pairs, so a character beyond U+FFFF also counts as one here.
        QCOMPARE(character.size(), 1);
        QCOMPARE(character.first(), entry.codePoint);

        QSet<QString> seen;
        for (const QString &r : entry.readings) {
            QVERIFY2(reading.match(r).hasMatch(), qPrintable(line));
            // The letter pattern allows any number of toned letters in a reading; this limits them
            // to one. "māí" would match the pattern but count 2.
            QVERIFY2(toneMarkCount(r) <= 1, qPrintable(line));
            QVERIFY2(!seen.contains(r), qPrintable(QStringLiteral("repeated reading: ") + line));
            seen.insert(r);
        }
        // Measured in characters, neither in UTF-8 bytes nor in UTF-16 units.
        longest = std::max(longest, int(line.toUcs4().size()));
    }
    QCOMPARE(longest, 55);
}

// "first" and "last" bound a block inclusively; "lowest" and "highest" are the outermost code
// points with a line in it. Extension A, for instance, reaches to U+4DBF, but its last line is
// U+4DB5. The blocks do not overlap and their line counts add up to the 41497 of the last row, so
// a change to one block's count must be carried into that row too.
void tst_Pinyin::ranges_data()
{
    QTest::addColumn<uint>("first");
    QTest::addColumn<uint>("last");
    QTest::addColumn<int>("lines");
    QTest::addColumn<uint>("lowest");
    QTest::addColumn<uint>("highest");

    QTest::newRow("ideographic number zero") << 0x3007u << 0x3007u << 1 << 0x3007u << 0x3007u;
    QTest::newRow("Extension A") << 0x3400u << 0x4DBFu << 5775 << 0x3400u << 0x4DB5u;
    // U+4E00 to U+9FED spans 20974 code points, so 73 of them have no line; U+5159 and U+9FA6 in
    // missingCharacters_data() are two of these.
    QTest::newRow("Unified Ideographs") << 0x4E00u << 0x9FFFu << 20901 << 0x4E00u << 0x9FEDu;
    QTest::newRow("Private Use Area") << 0xE000u << 0xF8FFu << 70 << 0xE815u << 0xE864u;
    QTest::newRow("Compatibility Ideographs") << 0xF900u << 0xFAFFu << 1 << 0xFA18u << 0xFA18u;
    QTest::newRow("Extension B") << 0x20000u << 0x2A6DFu << 14525 << 0x20000u << 0x2A6D2u;
    QTest::newRow("Extension C") << 0x2A700u << 0x2B73Fu << 86 << 0x2A79Du << 0x2B738u;
    QTest::newRow("Extension D") << 0x2B740u << 0x2B81Fu << 9 << 0x2B7A9u << 0x2B81Cu;
    QTest::newRow("Extension E") << 0x2B820u << 0x2CEAFu << 125 << 0x2B825u << 0x2CE93u;
    QTest::newRow("Extension F") << 0x2CEB0u << 0x2EBEFu << 1 << 0x2D016u << 0x2D016u;
    QTest::newRow("Compatibility Supplement") << 0x2F800u << 0x2FA1Fu << 1 << 0x2F835u << 0x2F835u;
    QTest::newRow("Extension G") << 0x30000u << 0x3134Fu << 2 << 0x30EDDu << 0x30EDEu;
    // Everything: no line lies outside the blocks above.
    QTest::newRow("whole table") << 0u << 0x10FFFFu << 41497 << 0x3007u << 0x30EDEu;
}

void tst_Pinyin::ranges()
{
    QFETCH(uint, first);
    QFETCH(uint, last);
    QFETCH(int, lines);
    QFETCH(uint, lowest);
    QFETCH(uint, highest);

    QVector<uint> found;
    for (const Entry &entry : qAsConst(m_entries)) {
        if (entry.codePoint >= first && entry.codePoint <= last)
            found.append(entry.codePoint);
    }
    // Must precede first() and last(), which need a non-empty vector. Every row expects at least
    // one line, so an empty result fails here and returns.
    QCOMPARE(found.size(), lines);
    // Since the entries ascend, the first match is the lowest and the last the highest. Comparing
    // through hex() makes a failure print code points instead of decimal numbers.
    QCOMPARE(hex(found.first()), hex(lowest));
    QCOMPARE(hex(found.last()), hex(highest));
}

void tst_Pinyin::missingCharacters_data()
{
    QTest::addColumn<uint>("codePoint");

    // The cast matters: the column is declared as uint, and Qt Test requires the streamed value to
    // have exactly that type.
    QTest::newRow("Latin letter") << uint('A');
    QTest::newRow("digit") << uint('7');
    QTest::newRow("ideographic comma") << 0x3001u;
    QTest::newRow("fullwidth comma") << 0xFF0Cu;
    QTest::newRow("U+5159") << 0x5159u;
    QTest::newRow("U+9FA6") << 0x9FA6u;
    QTest::newRow("compatibility U+F900") << 0xF900u;
    QTest::newRow("private use U+E814") << 0xE814u;
}

void tst_Pinyin::missingCharacters()
{
    QFETCH(uint, codePoint);
    QVERIFY(!m_index.contains(codePoint));

    // A raw text search must not find it either, in neither column.
    QVERIFY(!m_bytes.contains(QByteArray("\n") + hex(codePoint).toLatin1() + ": "));
    const char32_t character = codePoint;
    // The text on both sides ties the search to the character column. "A" and "7" on their own
    // occur all over the file as hexadecimal digits.
    QVERIFY(
        !m_bytes.contains(QByteArray("  # ") + QString::fromUcs4(&character, 1).toUtf8() + "\r\n"));
}

void tst_Pinyin::lines_data()
{
    QTest::addColumn<QString>("line");

    // Readings in the order the dataset gives them.
    QTest::newRow("一") << QStringLiteral("U+4E00: yī,yí,yì  # 一");
    QTest::newRow("中") << QStringLiteral("U+4E2D: zhōng,zhòng  # 中");
    QTest::newRow("行") << QStringLiteral("U+884C: xíng,háng,héng,xìng,hàng  # 行");
    QTest::newRow("了") << QStringLiteral("U+4E86: le,liǎo,liào  # 了");
    QTest::newRow("的") << QStringLiteral("U+7684: de,dī,dí,dì  # 的");
    QTest::newRow("〇") << QStringLiteral("U+3007: líng,yuán,xīng  # 〇");
    QTest::newRow("U+20000") << QStringLiteral("U+20000: hē  # 𠀀");
    QTest::newRow("U+2CE93") << QStringLiteral("U+2CE93: chǔ  # 𬺓");
    QTest::newRow("last line") << QStringLiteral("U+30EDE: biáng  # 𰻞");
    QTest::newRow("private use") << QStringLiteral("U+E815: yè  # \uE815");
    // Written as an escape because normalising this source text would turn the character itself
    // into U+793C and break the row.
    QTest::newRow("compatibility") << QStringLiteral("U+FA18: lǐ  # \uFA18");
    QTest::newRow("嗯, no vowel") << QStringLiteral("U+55EF: ń,ńg,ňg,ǹg,ň,ǹ  # 嗯");
    QTest::newRow("欸, eleven readings")
        << QStringLiteral("U+6B38: āi,ǎi,ê̄,ế,ê̌,ề,xiè,éi,ěi,èi,ēi  # 欸");
    QTest::newRow("呣, combining grave") << QStringLiteral("U+5463: ḿ,m̀,móu  # 呣");
    QTest::newRow("嘸, combining macron") << QStringLiteral("U+5638: fǔ,wǔ,m̄,ḿ  # 嘸");
    QTest::newRow("誒") << QStringLiteral("U+8A92: éi,xī,yì,ê̄,ế,ê̌,ěi,ề,èi,ēi  # 誒");
}

void tst_Pinyin::lines()
{
    QFETCH(QString, line);

    // Takes the code point from the expected line itself: "U+4E00: …" is cut at the colon to
    // "U+4E00", then to "4E00", and read as 0x4E00.
    const uint codePoint = line.section(QLatin1Char(':'), 0, 0).mid(2).toUInt(nullptr, 16);
    // Needed before the lookup, since value() returns 0 for an unknown key and would silently
    // select the first entry.
    QVERIFY(m_index.contains(codePoint));
    const Entry &entry = m_entries.at(m_index.value(codePoint));
    QCOMPARE(entry.line, line);
    // Looks for the encoded line in the raw bytes as well, so the result does not rest on the
    // parsing alone; a second copy would also fail.
    QCOMPARE(m_bytes.count(line.toUtf8() + "\r\n"), 1);
}

void tst_Pinyin::privateUse()
{
    int count = 0;
    for (const Entry &entry : qAsConst(m_entries)) {
        if (entry.codePoint < 0xE000 || entry.codePoint > 0xF8FF)
            continue;
        ++count;
        QVERIFY(entry.codePoint >= 0xE815 && entry.codePoint <= 0xE864);
        // Private Use Area characters fit in one UTF-16 unit, so the last unit of the line is the
        // whole character.
        const QChar character = entry.line.at(entry.line.size() - 1);
        QCOMPARE(character.unicode(), ushort(entry.codePoint));
        QCOMPARE(character.category(), QChar::Other_PrivateUse);
        QVERIFY(!entry.readings.isEmpty());
    }
    // The span from U+E815 to U+E864 holds 80 code points, of which 70 have a line.
    QCOMPARE(count, 70);
}

void tst_Pinyin::supplementaryPlanes()
{
    int count = 0;
    for (const Entry &entry : qAsConst(m_entries)) {
        if (entry.codePoint <= 0xFFFF)
            continue;
        ++count;
        // One character, two UTF-16 units, four UTF-8 bytes.
        const QString column = entry.line.section(QStringLiteral("  # "), 1);
        // Guards the at(1) below as well as checking the length.
        QCOMPARE(column.size(), 2);
        QVERIFY(column.at(0).isHighSurrogate() && column.at(1).isLowSurrogate());
        // For U+20000 the units are D840 and DC00: 0x40 * 0x400 + 0 + 0x10000 = 0x20000.
        QCOMPARE(QChar::surrogateToUcs4(column.at(0), column.at(1)), entry.codePoint);
        QCOMPARE(column.toUtf8().size(), 4);
    }
    // The sum of the rows from "Extension B" to "Extension G" in ranges_data(): 14525 + 86 + 9 +
    // 125 + 1 + 1 + 2.
    QCOMPARE(count, 14749);
}

void tst_Pinyin::readingsPerLine_data()
{
    QTest::addColumn<int>("readings");
    QTest::addColumn<int>("lines");

    // Pairs of readings per line and number of such lines. The second numbers add up to all 41497
    // lines, so no line can have more than eleven readings; each pair multiplied out and summed
    // gives the 53013 of readingTotals().
    const int counts[][2] = {{1, 32894}, {2, 6481}, {3, 1588}, {4, 364}, {5, 124}, {6, 28},
                             {7, 6},     {8, 6},    {9, 2},    {10, 3},  {11, 1},  {12, 0}};
    for (const auto &c : counts)
        QTest::addRow("%d", c[0]) << c[0] << c[1];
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

// Counts occurrences in "total" and "neutral", but different values in the two sets: "distinct"
// keeps the tones, "syllables" drops them, so "yī", "yí" and "yì" are three of the former and one
// of the latter.
void tst_Pinyin::readingTotals()
{
    int total = 0;
    int neutral = 0;
    QSet<QString> distinct;
    QSet<QString> syllables;
    for (const Entry &entry : qAsConst(m_entries)) {
        for (const QString &r : entry.readings) {
            ++total;
            distinct.insert(r);
            const QString bare = stripTone(r);
            syllables.insert(bare);
            // Equality means that there was no tone to strip. This holds only for readings in NFC,
            // which normalization() checks: a "ü" stored as two characters would come back
            // composed and look toned.
            if (bare == r)
                ++neutral;
        }
    }
    QCOMPARE(total, 53013);
    QCOMPARE(distinct.size(), 1549);
    QCOMPARE(syllables.size(), 425);
    QCOMPARE(neutral, 248);

    // Neutral-tone readings are plain letters, the tone stripped from a toned reading
    // leaves only letters, and no toned "m" or "ê" survives stripping.
    QVERIFY(syllables.contains(QStringLiteral("le")));
    QVERIFY(syllables.contains(QStringLiteral("m")));
    QVERIFY(syllables.contains(QStringLiteral("ê")));
    QVERIFY(syllables.contains(QStringLiteral("lü")));
    for (const QString &s : qAsConst(syllables))
        QVERIFY2(toneMarkCount(s) == 0, qPrintable(s));
}

void tst_Pinyin::combiningToneMarks()
{
    QStringList found;
    for (const Entry &entry : qAsConst(m_entries)) {
        for (const QString &r : entry.readings) {
            // NFC leaves a combining mark only where no precomposed letter exists.
            if (std::any_of(r.cbegin(), r.cend(), [](QChar c) { return c.isMark(); })) {
                // Collected in table order and, within a line, in reading order; the expected list
                // below must follow the same order.
                found.append(hex(entry.codePoint) + QLatin1Char(' ') + r);
                QCOMPARE(r.normalized(QString::NormalizationForm_C), r);
                // One base letter and one mark, so no such reading carries further letters.
                QCOMPARE(r.size(), 2);
                QVERIFY(stripTone(r) == QLatin1String("m") || stripTone(r) == QStringLiteral("ê"));
            }
        }
    }
    QCOMPARE(found,
             QStringList({
                 QStringLiteral("U+5463 m\u0300"),
                 QStringLiteral("U+5638 m\u0304"),
                 QStringLiteral("U+6B38 \u00EA\u0304"),
                 QStringLiteral("U+6B38 \u00EA\u030C"),
                 QStringLiteral("U+8A92 \u00EA\u0304"),
                 QStringLiteral("U+8A92 \u00EA\u030C"),
             }));
}

void tst_Pinyin::readingsWithoutVowel()
{
    // Holds "ü" and "ê" as single composed characters, which works because stripTone() returns
    // NFC. Without the stripping, toned vowels such as "ā" would not match and ordinary readings
    // would be reported.
    static const QRegularExpression vowel(QStringLiteral("[aeiouüê]"));
    QSet<QString> found;
    for (const Entry &entry : qAsConst(m_entries)) {
        for (const QString &r : entry.readings) {
            if (!stripTone(r).contains(vowel))
                found.insert(r);
        }
    }
    const QStringList expected
        = {QStringLiteral("hm"),      QStringLiteral("hng"), QStringLiteral("m\u0300"),
           QStringLiteral("m\u0304"), QStringLiteral("n"),   QStringLiteral("ng"),
           QStringLiteral("ḿ"),       QStringLiteral("ń"),   QStringLiteral("ńg"),
           QStringLiteral("ň"),       QStringLiteral("ňg"),  QStringLiteral("ǹ"),
           QStringLiteral("ǹg")};
    QCOMPARE(found, QSet<QString>(expected.cbegin(), expected.cend()));
}

// Creates a QCoreApplication only, so the test runs without a display. The include after it brings
// in the meta-object code that a Q_OBJECT class defined in a .cpp file needs.
QTEST_GUILESS_MAIN(tst_Pinyin)
#include "tst_pinyin.moc"
