// SPDX-License-Identifier: LGPL-2.1-or-later
// Checks the processor score table that the library carries at ":/cpu_score/cpu_score.json",
// read the way client modules read it: through the resource path, parsed as one JSON
// document, looked up by exact name.

#include <QCryptographicHash>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QRegularExpression>
#include <QResource>
#include <QSet>
#include <QVector>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

const char *const TablePath = ":/cpu_score/cpu_score.json";
// The published multi-thread benchmark figures the table is calibrated against
// (tools/cpu_score/reference.tsv, carried by this test only).
const char *const ReferencePath = ":/tav-test/cpu_score/reference.tsv";
// The bytes python3 -m tools.cpu_score writes; see tools/cpu_score/DATA.md.
const char *const TableSha256 = "5aa5e67dc64ecd956c4a9e46124e3447999145ed1075afeaf8ba71333ec271f4";

// One element of the JSON array: member "a" is the name and member "b" the score.
struct Entry
{
    QString name;
    int score = 0;
};

// The key under which names that differ only in letter case or in spaces meet.
QString foldRemovingSpaces(const QString &name)
{
    // Drops whitespace wherever it stands and then folds case, so " MT6762" and " mt6762" both
    // become "mt6762", and "hi6250" meets " hi6250".
    QString out;
    for (const QChar c : name) {
        if (!c.isSpace())
            out += c;
    }
    return out.toCaseFolded();
}

QString foldCollapsingSpaces(const QString &name)
{
    // Trims the ends and shortens inner runs to one space, but keeps the gaps between words. It is
    // therefore the stricter of the two foldings: names that meet here also meet in
    // foldRemovingSpaces(), while "a b" and "ab" meet only there.
    return name.simplified().toCaseFolded();
}

bool hasInnerRun(const QString &name)
{
    // Trimming first keeps padding at the end from counting, so a name that is merely filled up
    // with trailing spaces has no inner run.
    return name.trimmed().contains(QLatin1String("  "));
}

// Ranks from 0, ties sharing their mean rank.
QVector<double> ranks(const QVector<double> &values)
{
    QVector<int> order(values.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](int a, int b) { return values[a] < values[b]; });
    QVector<double> out(values.size());
    for (int i = 0; i < order.size();) {
        int j = i;
        while (j + 1 < order.size() && values[order[j + 1]] == values[order[i]])
            ++j;
        for (int k = i; k <= j; ++k)
            out[order[k]] = (i + j) / 2.0;
        i = j + 1;
    }
    return out;
}

double spearman(const QVector<double> &a, const QVector<double> &b)
{
    const QVector<double> ra = ranks(a);
    const QVector<double> rb = ranks(b);
    const double n = ra.size();
    const double ma = std::accumulate(ra.cbegin(), ra.cend(), 0.0) / n;
    const double mb = std::accumulate(rb.cbegin(), rb.cend(), 0.0) / n;
    double cov = 0, va = 0, vb = 0;
    for (int i = 0; i < ra.size(); ++i) {
        cov += (ra[i] - ma) * (rb[i] - mb);
        va += (ra[i] - ma) * (ra[i] - ma);
        vb += (rb[i] - mb) * (rb[i] - mb);
    }
    return cov / std::sqrt(va * vb);
}

bool isAscii(const QString &name)
{
    // Looks at UTF-16 code units; an empty name counts as ASCII.
    return std::all_of(name.cbegin(), name.cend(), [](QChar c) { return c.unicode() < 0x80; });
}

} // namespace

class tst_CpuScore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void storage();
    void byteLayout();
    void entries();
    void repeats();
    void variantGroups();
    void leadingSpaces();
    void trailingPadding();
    void innerRuns();
    void nonAscii();
    void nameLengths();
    void scoreRange();
    void order();
    void tellingEntries_data();
    void tellingEntries();
    void namesOfOtherMakers_data();
    void namesOfOtherMakers();
    void lookup();
    void modelOrder_data();
    void modelOrder();
    void unlockedTwins();
    void familyOrder_data();
    void familyOrder();
    void againstPublishedScale();

private:
    // The content exactly as read, kept beside the parsed document because the hash and layout
    // checks work on bytes.
    QByteArray m_bytes;
    QJsonDocument m_document;
    // In file order with repeats kept, which order() and lookup() depend on; the hashes below lose
    // both.
    QVector<Entry> m_entries;
    QHash<QString, int> m_count; // occurrences by name
    QHash<QString, int> m_score; // score by name (first occurrence)
    QStringList m_conflicts; // names whose occurrences disagree in score
};

void tst_CpuScore::initTestCase()
{
    QFile file(QString::fromLatin1(TablePath));
    // A failed check in initTestCase() makes Qt Test skip the remaining tests, so none of them
    // runs on an empty table.
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.errorString()));
    m_bytes = file.readAll();

    QJsonParseError error;
    m_document = QJsonDocument::fromJson(m_bytes, &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    QVERIFY(m_document.isArray());

    for (const QJsonValue &value : m_document.array()) {
        const QJsonObject object = value.toObject();
        Entry entry;
        // These conversions are lenient: a missing or wrongly typed member turns into an empty
        // name or a score of 0 without an error. entries() checks the types on the document
        // itself, so such an element does not go unnoticed.
        entry.name = object.value(QLatin1String("a")).toString();
        entry.score = object.value(QLatin1String("b")).toInt();
        m_entries.append(entry);
        // Has to come before the insert below, while a missing name still means a first
        // occurrence.
        if (m_score.contains(entry.name) && m_score.value(entry.name) != entry.score)
            m_conflicts.append(entry.name);
        // value() returns the stored score if there is one and the new score otherwise, so the
        // first occurrence wins. If a name came with 10 and later with 12, it would stay at 10 and
        // be listed in m_conflicts.
        m_score.insert(entry.name, m_score.value(entry.name, entry.score));
        // operator[] starts an unknown name at 0, so its first occurrence gives 1.
        ++m_count[entry.name];
    }
}

void tst_CpuScore::storage()
{
    const QResource resource(QString::fromLatin1(TablePath));
    QVERIFY(resource.isValid());
    QCOMPARE(resource.compressionAlgorithm(), QResource::ZlibCompression);
    QCOMPARE(resource.uncompressedSize(), qint64(376540));
    QCOMPARE(m_bytes.size(), 376540);

    // Pinned: any change of a name or a score shows here. A deliberate change comes from
    // re-running python3 -m tools.cpu_score (it checks the table's facts and the score
    // model's guarantees before it writes); update this hash and tools/cpu_score/DATA.md.
    const QByteArray sha256 = QCryptographicHash::hash(m_bytes, QCryptographicHash::Sha256).toHex();
    QVERIFY2(sha256 == TableSha256,
             qPrintable(QStringLiteral("the table's SHA-256 is %1: re-run "
                                       "python3 -m tools.cpu_score rather than editing the file")
                            .arg(QString::fromLatin1(sha256))));
}

void tst_CpuScore::byteLayout()
{
    // No UTF-8 byte order mark in front of the array.
    QVERIFY(!m_bytes.startsWith("\xEF\xBB\xBF"));
    QVERIFY(m_bytes.startsWith("[{\"a\":\""));
    QVERIFY(m_bytes.endsWith("}]\r\n"));
    // The table is known to end in a carriage return and a line feed, so one of each in total
    // means there is no other line break.
    QCOMPARE(m_bytes.count('\n'), 1);
    QCOMPARE(m_bytes.count('\r'), 1);
    QVERIFY(!m_bytes.contains('\\')); // no escape sequences, no backslash in any name

    // one compact line: Qt writes compact JSON with raw UTF-8 and its objects' members in
    // key order, so the stored line is exactly Qt's compact form (members "a" then "b")
    QCOMPARE(m_bytes, m_document.toJson(QJsonDocument::Compact) + "\r\n");
    // Without backslashes no name can contain a quotation mark, so these patterns match the
    // structure of the JSON and never the inside of a name. Each object contributes exactly one of
    // both.
    QCOMPARE(m_bytes.count("{\"a\":\""), m_entries.size());
    QCOMPARE(m_bytes.count("\",\"b\":"), m_entries.size());
    // fromUtf8() puts a replacement character in place of invalid bytes, so a damaged sequence
    // would not survive the way there and back.
    QVERIFY(QString::fromUtf8(m_bytes).toUtf8() == m_bytes); // valid UTF-8
}

void tst_CpuScore::entries()
{
    // The total counts repeats; repeats() pins the number of distinct names.
    QCOMPARE(m_entries.size(), 6801);
    for (const QJsonValue &value : m_document.array()) {
        QVERIFY(value.isObject());
        const QJsonObject object = value.toObject();
        // keys() returns the names sorted, so this holds for objects with exactly these two
        // members, in whichever order they were written.
        QCOMPARE(object.keys(), QStringList({"a", "b"}));
        QVERIFY(object.value("a").isString());
        QVERIFY(object.value("b").isDouble());
        // JSON has a single number type, so a whole number has to be told by its value: 106.5
        // would be cut to 106 and no longer match.
        const double score = object.value("b").toDouble();
        QCOMPARE(score, double(qint64(score))); // an integer
    }
}

void tst_CpuScore::repeats()
{
    QCOMPARE(m_count.size(), 3384);
    // Maps a number of occurrences to how many names have it.
    QMap<int, int> namesByRepeat;
    for (const int n : qAsConst(m_count))
        ++namesByRepeat[n];
    // The counts add up to the 3384 distinct names. Weighted by their keys, 1552 + 1698 + 1806 +
    // 836 + 615 + 294, they give the 6801 entries, so a change in one of these figures has to be
    // carried into the others.
    const QMap<int, int> expected {{1, 1552}, {2, 849}, {3, 602}, {4, 209}, {5, 123}, {6, 49}};
    QCOMPARE(namesByRepeat, expected);
    // The entries beyond the first occurrence of their name; order() uses the same figure for its
    // limit on neighbours.
    QCOMPARE(m_entries.size() - m_count.size(), 3417);
    QVERIFY2(m_conflicts.isEmpty(), qPrintable(m_conflicts.join(", ")));
}

void tst_CpuScore::variantGroups()
{
    // Collects the distinct spellings under their folded key; repeats of one spelling do not
    // count, as m_count holds each name once.
    QHash<QString, QStringList> groups;
    QSet<QString> collapsed;
    for (auto it = m_count.cbegin(); it != m_count.cend(); ++it) {
        groups[foldRemovingSpaces(it.key())].append(it.key());
        collapsed.insert(foldCollapsingSpaces(it.key()));
    }
    // 3384 names fall into 3300 groups, which leaves 84 names beyond the first of their group.
    // With the 84 variant groups counted below, each of those groups holds exactly two spellings.
    QCOMPARE(groups.size(), 3300);
    QCOMPARE(collapsed.size(), 3300); // the same variants, whichever way spaces are folded

    int variantGroups = 0;
    for (const QStringList &group : qAsConst(groups)) {
        if (group.size() < 2)
            continue;
        ++variantGroups;
        // Compares every member with the first one, which is enough to show that the whole group
        // shares a score. On failure the message lists all its spellings.
        for (const QString &name : group)
            QVERIFY2(m_score.value(name) == m_score.value(group.first()),
                     qPrintable(group.join(" | ")));
    }
    QCOMPARE(variantGroups, 84);
}

void tst_CpuScore::leadingSpaces()
{
    // Counts distinct names here and their occurrences in the next variable, so 458 names stand
    // for 700 entries.
    int names = 0;
    int entries = 0;
    for (auto it = m_count.cbegin(); it != m_count.cend(); ++it) {
        const QString &name = it.key();
        if (!name.startsWith(' '))
            continue;
        // One leading space is allowed, two are not.
        QVERIFY2(!name.startsWith("  "), qPrintable(name));
        // Android's name of a phone or tablet chip, never an x86 brand string
        for (const char *word : {"Intel", "AMD", "GHz", "Processor", "Core"})
            QVERIFY2(!name.contains(QLatin1String(word)), qPrintable(name));
        ++names;
        entries += it.value();
    }
    QCOMPARE(names, 458);
    QCOMPARE(entries, 700);
    for (const char *example :
         {" vendor Kirin990", " Qualcomm Technologies, Inc KONA", " MT6769V", " Unisoc SC9863A"})
        QVERIFY2(m_count.contains(QString::fromUtf8(example)), example);
}

void tst_CpuScore::trailingPadding()
{
    int padded = 0;
    for (auto it = m_count.cbegin(); it != m_count.cend(); ++it) {
        const QString &name = it.key();
        if (!name.endsWith(' '))
            continue;
        ++padded;
        // The padding fills a name up to 47 characters in total, whatever the length of its text.
        QCOMPARE(name.size(), 47);
        QVERIFY2(name.startsWith("AMD "), qPrintable(name));
        const QString trimmed = name.trimmed();
        // The unpadded spelling must be in the table too and have the same score, so a reader that
        // trims its input gets the same answer.
        QVERIFY2(m_count.contains(trimmed), qPrintable(trimmed));
        QCOMPARE(m_score.value(trimmed), m_score.value(name));
    }
    QCOMPARE(padded, 16);
    const QString ryzen = QStringLiteral("AMD Ryzen 5 3600 6-Core Processor");
    // The text has 33 characters, and 14 spaces bring it to 47.
    QCOMPARE(m_count.value(ryzen + QString(14, ' ')), 1);
}

void tst_CpuScore::innerRuns()
{
    // Adds a bool for each name, so it ends up as the number of names with at least two spaces in
    // a row between words.
    int withRuns = 0;
    for (auto it = m_count.cbegin(); it != m_count.cend(); ++it)
        withRuns += hasInnerRun(it.key());
    QCOMPARE(withRuns, 49);
    QVERIFY(m_count.contains("Intel(R) Xeon(R) CPU           X5690  @ 3.47GHz"));
}

void tst_CpuScore::nonAscii()
{
    QStringList names;
    for (auto it = m_count.cbegin(); it != m_count.cend(); ++it) {
        if (!isAscii(it.key()))
            names.append(it.key());
        // Names must be in composed Unicode form. Lookup is by exact string, and a decomposed
        // spelling would look the same without being equal.
        QCOMPARE(it.key().normalized(QString::NormalizationForm_C), it.key());
    }
    QCOMPARE(names.size(), 6);
    QVERIFY(names.contains(QString::fromUtf8("12th Gen Intel® Core™ i9-12900K")));
    QVERIFY(names.contains(QString::fromUtf8(" MTK P30 八核")));
    QVERIFY(m_bytes.contains("\xE5\x85\xAB\xE6\xA0\xB8")); // 八核 as raw UTF-8
}

void tst_CpuScore::nameLengths()
{
    // The starting values are the opposite extremes, so the first name replaces both. Lengths are
    // in UTF-16 units, and the casts give qMin and qMax two arguments of one type whether size()
    // returns int or a wider type.
    int shortest = INT_MAX;
    int longest = 0;
    for (auto it = m_count.cbegin(); it != m_count.cend(); ++it) {
        shortest = qMin(shortest, int(it.key().size()));
        longest = qMax(longest, int(it.key().size()));
    }
    QCOMPARE(shortest, 6);
    QCOMPARE(longest, 90);
}

void tst_CpuScore::scoreRange()
{
    QStringList lowest;
    QStringList highest;
    for (const Entry &entry : qAsConst(m_entries)) {
        QVERIFY(entry.score >= 106 && entry.score <= 98039);
        if (entry.score == 106)
            lowest.append(entry.name);
        if (entry.score == 98039)
            highest.append(entry.name);
    }
    // Comparing the whole list also shows that the lowest score occurs in a single entry, not
    // merely under a single name.
    QCOMPARE(lowest, QStringList {"Intel(R) Celeron(R) CPU B710 @ 1.60GHz"});
    // Sorting and removing duplicates makes the comparison independent of file order and of
    // repeats.
    highest.sort();
    highest.removeDuplicates();
    QCOMPARE(highest,
             QStringList({"AMD Ryzen Threadripper PRO 3945WX 12-Cores",
                          "AMD Ryzen Threadripper PRO 3995WX 64-Cores"}));
    // wider than 16 bits: a reader that narrows the score loses it
    QVERIFY(qint16(98039) != 98039);
    // 98039 is 65536 + 32503, so cutting it to 16 bits leaves 32503, with or without a sign: a
    // plausible score that is wrong.
    QVERIFY(quint16(98039) != 98039);
}

void tst_CpuScore::order()
{
    const QStringList first {"Intel(R) Core(TM) i5-8250U CPU @ 1.60GHz",
                             "11th Gen Intel(R) Core(TM) i5-1135G7 @ 2.40GHz",
                             "Intel(R) Core(TM) i5-10210U CPU @ 1.60GHz", " vendor Kirin990"};
    const QVector<int> firstScores {5895, 9953, 6294, 5963};
    // Pins the first four entries by position, and the last one after the loop, so a table that
    // was sorted or regrouped is noticed.
    for (int i = 0; i < first.size(); ++i) {
        QCOMPARE(m_entries.at(i).name, first.at(i));
        QCOMPARE(m_entries.at(i).score, firstScores.at(i));
    }
    QCOMPARE(m_entries.last().name, QStringLiteral("Intel(R) Core(TM) i7-4610M CPU @ 3.00GHz"));
    QCOMPARE(m_entries.last().score, 3158);

    const auto byName = [](const Entry &a, const Entry &b) { return a.name < b.name; };
    const auto byScore = [](const Entry &a, const Entry &b) { return a.score < b.score; };
    // Going backwards with crbegin() tests for descending order, so the four checks rule out both
    // directions for name and for score. Code that reads the table must not use a binary search on
    // it.
    QVERIFY(!std::is_sorted(m_entries.cbegin(), m_entries.cend(), byName));
    QVERIFY(!std::is_sorted(m_entries.crbegin(), m_entries.crend(), byName));
    QVERIFY(!std::is_sorted(m_entries.cbegin(), m_entries.cend(), byScore));
    QVERIFY(!std::is_sorted(m_entries.crbegin(), m_entries.crend(), byScore));

    // repeats are scattered, not grouped: almost no entry stands next to its own name
    int adjacent = 0;
    // Starts at 1 because every entry is compared with the one before it.
    for (int i = 1; i < m_entries.size(); ++i)
        adjacent += m_entries.at(i).name == m_entries.at(i - 1).name;
    // Integer division makes the limit 34, so up to 33 neighbouring repeats pass.
    QVERIFY2(adjacent < 3417 / 100, qPrintable(QString::number(adjacent)));
}

void tst_CpuScore::tellingEntries_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("occurrences");

    // Names go through fromUtf8() because one of them contains Chinese characters. An occurrence
    // count of -1 means that the number is not checked for that row.
    const auto row = [](const char *tag, const char *name, int score, int occurrences) {
        QTest::newRow(tag) << QString::fromUtf8(name) << score << occurrences;
    };
    row("lowest", "Intel(R) Celeron(R) CPU B710 @ 1.60GHz", 106, 1);
    row("highest", "AMD Ryzen Threadripper PRO 3995WX 64-Cores", 98039, 1);
    row("shares highest", "AMD Ryzen Threadripper PRO 3945WX 12-Cores", 98039, -1);
    // Six is the largest number of occurrences that repeats() allows.
    row("six times", "Intel(R) Core(TM) i5-10210U CPU @ 1.60GHz", 6294, 6);
    row("i9-9900K", "Intel(R) Core(TM) i9-9900K CPU @ 3.60GHz", 18492, 6);
    // Differs from the row above in letter case only. It is a name of its own with its own count,
    // but has the same score.
    row("I9-9900k", "Intel(R) Core(TM) I9-9900k CPU @ 3.60GHz", 18492, 1);
    row("Ryzen 5 3600", "AMD Ryzen 5 3600 6-Core Processor", 17794, 4);
    row("Ryzen 5 3600 padded", "AMD Ryzen 5 3600 6-Core Processor              ", 17794, 1);
    row("MT6762", " MT6762", 1735, 2);
    row("mt6762", " mt6762", 1735, 1);
    row("hi6250", "hi6250", 1893, 4);
    row("hi6250 with space", " hi6250", 1893, 1);
    row("vendor Kirin990", " vendor Kirin990", 5963, 4);
    row("kirin990", "kirin990", 5963, 2);
    row("Kirin990", " Kirin990", 5963, 1);
    row("Apple M1", "Apple M1", 14119, 2);
    row("MTK P30", " MTK P30 八核", 4423, 1);
    row("first", "Intel(R) Core(TM) i5-8250U CPU @ 1.60GHz", 5895, -1);
    row("second", "11th Gen Intel(R) Core(TM) i5-1135G7 @ 2.40GHz", 9953, -1);
    row("last", "Intel(R) Core(TM) i7-4610M CPU @ 3.00GHz", 3158, -1);
}

void tst_CpuScore::tellingEntries()
{
    QFETCH(QString, name);
    QFETCH(int, score);
    QFETCH(int, occurrences);

    // Checked before the score, because value() would return 0 for an unknown name and the message
    // would then not show that the name is missing.
    QVERIFY2(m_count.contains(name), qPrintable(name));
    QCOMPARE(m_score.value(name), score);
    if (occurrences > 0)
        QCOMPARE(m_count.value(name), occurrences);
}

void tst_CpuScore::namesOfOtherMakers_data()
{
    QTest::addColumn<QString>("name");
    // The name serves as row tag and as data. These rows test presence only and no score.
    for (const char *name :
         {"Apple M1", "Apple M1 Max", "Snapdragon (TM) 8cx @ 2.84 GHz", "Microsoft SQ1 @ 3.0 GHz",
          "ZHAOXIN KaiXian KX-U6780A@2.7GHz", "VIA C7-D Processor 1800MHz", "kirin990", "exynos990",
          "mt6785", "hi3660"})
        QTest::newRow(name) << QString::fromUtf8(name);
}

void tst_CpuScore::namesOfOtherMakers()
{
    QFETCH(QString, name);
    QVERIFY2(m_count.contains(name), qPrintable(name));
}

void tst_CpuScore::lookup()
{
    // a reader keeping the first or the last occurrence of each name gets the same table
    QHash<QString, int> first;
    QHash<QString, int> last;
    for (const Entry &entry : qAsConst(m_entries)) {
        if (!first.contains(entry.name))
            first.insert(entry.name, entry.score);
        last.insert(entry.name, entry.score);
    }
    // Equal hashes mean the same names with the same scores, which holds as long as no name has
    // conflicting scores.
    QCOMPARE(first, last);

    // exact names: case and space variants are distinct names with one score
    QVERIFY(last.contains(" MT6762") && last.contains(" mt6762"));
    QCOMPARE(last.value(" MT6762"), last.value(" mt6762"));
    QVERIFY(last.contains("hi6250") && last.contains(" hi6250"));
    QCOMPARE(last.value("hi6250"), last.value(" hi6250"));
    // The table has " MT6762" with a leading space, so the bare spelling must be missing from it.
    QVERIFY(!last.contains("MT6762")); // no trimming on lookup
    QVERIFY(!last.contains("Intel(R) Core(TM) i5-8250U")); // no default, no prefix match
    QVERIFY(!last.contains(QString()));

    // a reader that collapses spaces merges names, but loses no score
    QHash<QString, int> collapsed;
    for (auto it = last.cbegin(); it != last.cend(); ++it) {
        const QString key = it.key().simplified();
        // Two names may meet under one key only if their scores agree. simplified() leaves letter
        // case alone, so "hi6250" and " hi6250" meet here, while " MT6762" and " mt6762" stay
        // apart.
        QVERIFY2(!collapsed.contains(key) || collapsed.value(key) == it.value(), qPrintable(key));
        collapsed.insert(key, it.value());
    }
    // Makes sure that some names really did merge; otherwise the loop above would have compared
    // nothing.
    QVERIFY(collapsed.size() < last.size());
}

// Pairs of processors in which the first is at least as good as the second in every
// documented attribute (generation, cores, threads, base and boost clock, segment) and better
// in one: a client that compares their scores must find the first faster. Pairs whose
// attributes are all equal must score the same.
void tst_CpuScore::modelOrder_data()
{
    QTest::addColumn<QString>("faster");
    QTest::addColumn<QString>("slower");
    QTest::addColumn<bool>("equal");

    const auto faster = [](const char *tag, const char *first, const char *second) {
        QTest::newRow(tag) << QString::fromLatin1(first) << QString::fromLatin1(second) << false;
    };
    // tier order within a generation
    faster("tier: i7-8700 over i5-8500", "Intel(R) Core(TM) i7-8700 CPU @ 3.20GHz",
           "Intel(R) Core(TM) i5-8500 CPU @ 3.00GHz");
    faster("tier: i9-9900K over i7-9700K", "Intel(R) Core(TM) i9-9900K CPU @ 3.60GHz",
           "Intel(R) Core(TM) i7-9700K CPU @ 3.60GHz");
    faster("tier: i7-1165G7 over i5-1135G7", "11th Gen Intel(R) Core(TM) i7-1165G7 @ 2.80GHz",
           "11th Gen Intel(R) Core(TM) i5-1135G7 @ 2.40GHz");
    faster("tier: Ryzen 7 3700X over Ryzen 5 3600", "AMD Ryzen 7 3700X 8-Core Processor",
           "AMD Ryzen 5 3600 6-Core Processor");
    faster("tier: Xeon Gold 6248 over Silver 4214", "Intel(R) Xeon(R) Gold 6248 CPU @ 2.50GHz",
           "Intel(R) Xeon(R) Silver 4214 CPU @ 2.20GHz");
    faster("tier: SM8250 over SM7250", " Qualcomm Technologies, Inc SM8250",
           " Qualcomm Technologies, Inc SM7250");
    // generation order within a tier
    faster("generation: i7-4790 over i7-3770", "Intel(R) Core(TM) i7-4790 CPU @ 3.60GHz",
           "Intel(R) Core(TM) i7-3770 CPU @ 3.40GHz");
    faster("generation: i5-10210U over i5-8250U", "Intel(R) Core(TM) i5-10210U CPU @ 1.60GHz",
           "Intel(R) Core(TM) i5-8250U CPU @ 1.60GHz");
    faster("generation: Ryzen 5 5600X over 3600", "AMD Ryzen 5 5600X 6-Core Processor",
           "AMD Ryzen 5 3600 6-Core Processor");
    faster("generation: Apple M2 over M1", "Apple M2", "Apple M1");
    faster("generation: EPYC 7763 over 7742", "AMD EPYC 7763 64-Core Processor",
           "AMD EPYC 7742 64-Core Processor");
    faster("generation: twelve threads at 3.5 GHz over four at 1.6 GHz",
           "Intel(R) Xeon(R) CPU E5-1650 v2 @ 3.50GHz", "Intel(R) Xeon(R) CPU E5603 @ 1.60GHz");
    // desktop over laptop parts of a generation
    faster("desktop: i9-12900K over i9-12900HX", "12th Gen Intel(R) Core(TM) i9-12900K",
           "12th Gen Intel(R) Core(TM) i9-12900HX");
    faster("desktop: i9-13900K over i9-13980HX", "13th Gen Intel(R) Core(TM) i9-13900K",
           "13th Gen Intel(R) Core(TM) i9-13980HX");
    faster("desktop: i7-8700K over i7-8750H", "Intel(R) Core(TM) i7-8700K CPU @ 3.70GHz",
           "Intel(R) Core(TM) i7-8750H CPU @ 2.20GHz");
    faster("desktop: i7-4790 over i7-4710HQ", "Intel(R) Core(TM) i7-4790 CPU @ 3.60GHz",
           "Intel(R) Core(TM) i7-4710HQ CPU @ 2.50GHz");
    faster("desktop: Ryzen 7 5800X over 5800H", "AMD Ryzen 7 5800X 8-Core Processor",
           "AMD Ryzen 7 5800H with Radeon Graphics");
    // the same attributes: the same score
    QTest::newRow("equal: i5-9400F and i5-9400")
        << QStringLiteral("Intel(R) Core(TM) i5-9400F CPU @ 2.90GHz")
        << QStringLiteral("Intel(R) Core(TM) i5-9400 CPU @ 2.90GHz") << true;
    QTest::newRow("equal: Ryzen 7 4800HS and 4800H")
        << QStringLiteral("AMD Ryzen 7 4800HS with Radeon Graphics")
        << QStringLiteral("AMD Ryzen 7 4800H with Radeon Graphics") << true;
}

void tst_CpuScore::modelOrder()
{
    familyOrder();
}

// Over the whole table: an unlocked part (Intel K/KF, Ryzen X) has at least the clocks of its
// locked twin and a higher power class, so it scores more.
void tst_CpuScore::unlockedTwins()
{
    // Intel model numbers as the names write them: "i7-4790K", "i9-12900KF", "Ultra 9 285K"
    const QRegularExpression intelModel(
        QStringLiteral("\\b(i[3579]-\\d{4,5}[A-Z]*|Ultra [579] \\d{3}[A-Z]*)(?= |$)"));
    // the desktop K and KF parts (HK parts are laptop parts of the same power class)
    const QRegularExpression unlockedSuffix(QStringLiteral("^(.*\\d)K(F?)$"));
    // Captures the text before and after the X, so that joining both parts gives the locked name:
    // "3600X 6-Core" becomes "3600 6-Core". The X must follow four digits and be followed by a
    // space, so longer suffixes such as XT do not match.
    const QRegularExpression ryzenUnlocked(QStringLiteral("^(AMD Ryzen .*\\b\\d{4})X( .*)$"));
    // Maps a model number such as "i7-4790K" to all full names that contain it, since one model
    // can appear under several spellings.
    QHash<QString, QStringList> byModel;
    for (auto it = m_score.cbegin(); it != m_score.cend(); ++it) {
        const QRegularExpressionMatch match = intelModel.match(it.key());
        // Padded names, which end in a space, are left out of the groups.
        if (match.hasMatch() && !it.key().endsWith(' '))
            byModel[match.captured(1)].append(it.key());
    }

    // Records every pair compared, and the next list those in the wrong order, so one run reports
    // all failures instead of stopping at the first.
    QStringList pairs;
    QStringList broken;
    const auto check = [&](const QString &unlocked, const QString &locked) {
        pairs.append(unlocked);
        const int a = m_score.value(unlocked);
        const int b = m_score.value(locked);
        // A tie counts as broken, since the unlocked part must score strictly more.
        if (a <= b)
            broken.append(QStringLiteral("%1 (%2) not above %3 (%4)")
                              .arg(unlocked)
                              .arg(a)
                              .arg(locked)
                              .arg(b));
    };
    for (auto it = byModel.cbegin(); it != byModel.cend(); ++it) {
        const QRegularExpressionMatch suffix = unlockedSuffix.match(it.key());
        if (!suffix.hasMatch())
            continue;
        // Removes the K but keeps an F: "i9-12900KF" is compared with "i9-12900F", and "i7-4790K"
        // with "i7-4790". The pattern needs a digit right before the K, so a model ending in HK is
        // passed over above.
        const QString twin = suffix.captured(1) + suffix.captured(2);
        for (const QString &unlocked : it.value()) {
            // Compares each spelling of the unlocked part with each of the locked one. If the
            // table has no locked twin, value() returns an empty list and nothing is compared.
            for (const QString &locked : byModel.value(twin))
                check(unlocked, locked);
        }
    }
    for (auto it = m_score.cbegin(); it != m_score.cend(); ++it) {
        const QRegularExpressionMatch match = ryzenUnlocked.match(it.key());
        const QString locked = match.captured(1) + match.captured(2);
        // Without a match the captures are empty, so hasMatch() is tested before the lookup result
        // counts. Unlocked parts whose locked name is not in the table are passed over.
        if (match.hasMatch() && m_score.contains(locked))
            check(it.key(), locked);
    }
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QLatin1String("; "))));
    // These two known pairs, one from each loop, show that the patterns still find something. If
    // they matched nothing, the list of broken pairs would be empty and the check above would pass
    // without having compared anything.
    QVERIFY(pairs.contains(QStringLiteral("Intel(R) Core(TM) i7-4790K CPU @ 4.00GHz")));
    QVERIFY(pairs.contains(QStringLiteral("AMD Ryzen 5 3600X 6-Core Processor")));
}

// Pairs that a published multi-thread benchmark separates clearly, one or two for each kind of
// processor the scores once put far off: Sandy Bridge to Haswell Celerons and Pentiums, the
// Core Duo, Core 2 and K8/K10 generations, EPYC and the high-end desktop parts, the jump at
// Intel's 8th generation and the hybrid parts. The first of each pair is the faster one.
void tst_CpuScore::familyOrder_data()
{
    QTest::addColumn<QString>("faster");
    QTest::addColumn<QString>("slower");
    QTest::addColumn<bool>("equal");
    const auto pair = [](const char *tag, const char *faster, const char *slower) {
        QTest::newRow(tag) << QString::fromLatin1(faster) << QString::fromLatin1(slower) << false;
    };
    pair("value: Celeron G1610 over Athlon 64 X2 4000+", "Intel(R) Celeron(R) CPU G1610 @ 2.60GHz",
         "AMD Athlon(tm) 64 X2 Dual Core Processor 4000+");
    pair("value: Pentium G3258 over Core 2 Duo E8400", "Intel(R) Pentium(R) CPU G3258 @ 3.20GHz",
         "Intel(R) Core(TM)2 Duo CPU     E8400  @ 3.00GHz");
    pair("value: Celeron G540 over Core Duo T2500", "Intel(R) Celeron(R) CPU G540 @ 2.50GHz",
         "Intel(R) Core(TM) Duo CPU T2500 @ 2.00GHz");
    pair("value: Pentium Gold 8505 over Athlon 64 3000+", "Intel(R) Pentium(R) Gold 8505",
         "AMD Athlon(tm) 64 Processor 3000+");
    pair("older: Pentium Silver N5000 over Core 2 Quad Q6600",
         "Intel(R) Pentium(R) Silver N5000 CPU @ 1.10GHz",
         "Intel(R) Core(TM)2 Quad CPU    Q6600  @ 2.40GHz");
    pair("older: Core i3-6100 over Phenom II X4 965", "Intel(R) Core(TM) i3-6100 CPU @ 3.70GHz",
         "AMD Phenom(tm) II X4 965 Processor");
    pair("server: EPYC 7742 over Core i9-12900K", "AMD EPYC 7742 64-Core Processor",
         "12th Gen Intel(R) Core(TM) i9-12900K");
    pair("server: Xeon Platinum 8380 over Core i9-12900K",
         "Intel(R) Xeon(R) Platinum 8380 CPU @ 2.30GHz", "12th Gen Intel(R) Core(TM) i9-12900K");
    pair("high-end desktop: i9-10980XE over i7-8700K", "Intel(R) Core(TM) i9-10980XE CPU @ 3.00GHz",
         "Intel(R) Core(TM) i7-8700K CPU @ 3.70GHz");
    pair("8th generation: i7-6950X over i3-10105", "Intel(R) Core(TM) i7-6950X CPU @ 3.00GHz",
         "Intel(R) Core(TM) i3-10105 CPU @ 3.70GHz");
    pair("8th generation: i7-5960X over i5-8400", "Intel(R) Core(TM) i7-5960X CPU @ 3.00GHz",
         "Intel(R) Core(TM) i5-8400 CPU @ 2.80GHz");
    pair("hybrid: i9-13900K over Ryzen 9 7900X", "13th Gen Intel(R) Core(TM) i9-13900K",
         "AMD Ryzen 9 7900X 12-Core Processor");
    pair("hybrid: i7-13700HX over i7-13700H", "13th Gen Intel(R) Core(TM) i7-13700HX",
         "13th Gen Intel(R) Core(TM) i7-13700H");
}

void tst_CpuScore::familyOrder()
{
    QFETCH(QString, faster);
    QFETCH(QString, slower);
    QFETCH(bool, equal);
    QVERIFY2(m_score.contains(faster), qPrintable(faster));
    QVERIFY2(m_score.contains(slower), qPrintable(slower));
    const int a = m_score.value(faster);
    const int b = m_score.value(slower);
    if (equal)
        QCOMPARE(a, b);
    else
        QVERIFY2(a > b, qPrintable(QStringLiteral("%1 scores %2, %3 scores %4")
                                       .arg(faster)
                                       .arg(a)
                                       .arg(slower)
                                       .arg(b)));
}

// The whole table against the published figures of the processors it names: their orders
// agree (rank correlation at least 0.98), and of the pairs the figures separate by 1.5 times
// or more, at most 1 % are scored the other way round.
void tst_CpuScore::againstPublishedScale()
{
    QFile file(QString::fromLatin1(ReferencePath));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.errorString()));
    QHash<QString, QVector<int>> figures;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QList<QByteArray> fields = line.split('\t');
        QCOMPARE(fields.size(), 4);
        figures[QString::fromUtf8(fields.at(0))].append(fields.at(2).toInt());
    }

    QVector<double> table;
    QVector<double> scale;
    QStringList missing;
    for (auto it = figures.cbegin(); it != figures.cend(); ++it) {
        // the table carries most fixed-field brand strings with their runs of spaces collapsed
        const QString name = m_score.contains(it.key()) ? it.key() : it.key().simplified();
        if (!m_score.contains(name)) {
            missing.append(it.key());
            continue;
        }
        QVector<int> values = it.value();
        std::sort(values.begin(), values.end());
        const int mid = values.size() / 2;
        scale.append(values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2.0);
        table.append(m_score.value(name));
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1String(", "))));
    QVERIFY(scale.size() > 2000);

    const double rho = spearman(table, scale);
    qint64 pairs = 0;
    qint64 reversed = 0;
    for (int i = 0; i < scale.size(); ++i) {
        for (int j = 0; j < scale.size(); ++j) {
            if (scale[i] >= 1.5 * scale[j]) {
                ++pairs;
                reversed += table[i] < table[j];
            }
        }
    }
    const double share = double(reversed) / double(pairs);
    qInfo("%d processors: rank correlation %.4f, %lld of %lld pairs reversed (%.2f %%)",
          int(scale.size()), rho, reversed, pairs, 100 * share);
    QVERIFY2(rho >= 0.98, qPrintable(QString::number(rho)));
    QVERIFY2(share <= 0.01, qPrintable(QString::number(share)));
}

// Runs the tests with a QCoreApplication, so no display is needed; reading a resource and parsing
// JSON do not require a GUI.
QTEST_GUILESS_MAIN(tst_CpuScore)
#include "tst_cpuscore.moc"
