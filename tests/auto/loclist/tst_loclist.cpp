// SPDX-License-Identifier: LGPL-2.1-or-later
// Checks the four location lists that the library carries under ":/im/data/UserInfo/", read
// the way client modules read them: through the resource paths, with a reader that takes
// "State", "City" and "Region" both as an array and as a single object. Their facts are those
// of tools/loclist/facts.json (":/tav-test/loclist-facts.json"), which the generator checks too.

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
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
#include <QStringEncoder>
#else
#include <QTextCodec>
#endif
#include <QtTest>

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace {

enum File { Full, English, Simplified, Traditional };
const char *const ListNames[] = {"full", "en", "zh", "tw"};

// ------------------------------------------------------------------ the lists' facts

const QJsonObject &facts()
{
    static const QJsonObject object = builtInFacts(QStringLiteral(":/tav-test/loclist-facts.json"));
    return object;
}

QJsonValue fact(const char *name)
{
    const QJsonValue value = facts().value(QLatin1String(name));
    if (value.isUndefined())
        qFatal("no %s among the lists' facts", name);
    return value;
}

QStringList strings(const QJsonValue &value)
{
    QStringList out;
    for (const QJsonValue &v : value.toArray())
        out << v.toString();
    return out;
}

// A list's entry of the facts: "path", "resource", "indent", "lines", "counts" ...
QJsonObject listFacts(File f)
{
    for (const QJsonValue &v : fact("lists").toArray())
        if (v.toObject().value(QLatin1String("list")).toString() == QLatin1String(ListNames[f]))
            return v.toObject();
    qFatal("no facts of the list %s", ListNames[f]);
    return {};
}

QString resourcePath(File f)
{
    return listFacts(f).value(QLatin1String("resource")).toString();
}

// Where the test reads a generated file that facts.json names by its path in the repository:
// a list at its resource path, a table of tests/auto/loclist/data/ built into the test.
QString builtIn(const QString &path)
{
    for (const QJsonValue &v : fact("lists").toArray())
        if (v.toObject().value(QLatin1String("path")).toString() == path)
            return v.toObject().value(QLatin1String("resource")).toString();
    return QStringLiteral(":/tav-test/loclist/") + path.section(QLatin1Char('/'), -1);
}

// ------------------------------------------------------------------ JSON that keeps order

struct Value
{
    enum Type { String, Object, Array } type = String;
    QString text;
    std::vector<std::pair<QString, Value>> members;
    std::vector<Value> items;

    const Value *member(const QString &key) const
    {
        for (const auto &m : members)
            if (m.first == key)
                return &m.second;
        return nullptr;
    }
    QStringList keys() const
    {
        QStringList out;
        for (const auto &m : members)
            out << m.first;
        return out;
    }
};

class Parser
{
public:
    explicit Parser(const QString &text)
        : m_text(text)
    {
    }

    bool parse(Value &out)
    {
        if (!value(out))
            return false;
        skip();
        return m_pos == m_text.size();
    }
    QString error;

private:
    void skip()
    {
        while (m_pos < m_text.size() && m_text.at(m_pos).isSpace())
            ++m_pos;
    }
    bool fail(const char *what)
    {
        error = QStringLiteral("%1 at %2").arg(QLatin1String(what)).arg(m_pos);
        return false;
    }
    bool string(QString &out)
    {
        if (m_text.at(m_pos) != QLatin1Char('"'))
            return fail("string expected");
        const int end = m_text.indexOf(QLatin1Char('"'), m_pos + 1);
        if (end < 0)
            return fail("open string");
        out = m_text.mid(m_pos + 1, end - m_pos - 1);
        if (out.contains(QLatin1Char('\\')))
            return fail("escape sequence");
        m_pos = end + 1;
        return true;
    }
    bool value(Value &out)
    {
        skip();
        if (m_pos >= m_text.size())
            return fail("value expected");
        const QChar c = m_text.at(m_pos);
        if (c == QLatin1Char('"')) {
            out.type = Value::String;
            return string(out.text);
        }
        if (c == QLatin1Char('{')) {
            out.type = Value::Object;
            ++m_pos;
            skip();
            if (m_text.at(m_pos) == QLatin1Char('}')) {
                ++m_pos;
                return true;
            }
            for (;;) {
                skip();
                QString key;
                if (!string(key))
                    return false;
                skip();
                if (m_text.at(m_pos++) != QLatin1Char(':'))
                    return fail("colon expected");
                Value v;
                if (!value(v))
                    return false;
                out.members.emplace_back(key, std::move(v));
                skip();
                const QChar next = m_text.at(m_pos++);
                if (next == QLatin1Char('}'))
                    return true;
                if (next != QLatin1Char(','))
                    return fail("comma expected");
            }
        }
        if (c == QLatin1Char('[')) {
            out.type = Value::Array;
            ++m_pos;
            skip();
            if (m_text.at(m_pos) == QLatin1Char(']')) {
                ++m_pos;
                return true;
            }
            for (;;) {
                Value v;
                if (!value(v))
                    return false;
                out.items.push_back(std::move(v));
                skip();
                const QChar next = m_text.at(m_pos++);
                if (next == QLatin1Char(']'))
                    return true;
                if (next != QLatin1Char(','))
                    return fail("comma expected");
            }
        }
        return fail("unexpected character");
    }

    const QString &m_text;
    int m_pos = 0;
};

// ------------------------------------------------------------------ the location tree

struct Place
{
    QString code;
    QString en, zh, tw; // the names of the trilingual list
    QString name; // the name of a single-language list
    QStringList keys; // member names as stored
    QString kidsKey; // "State", "City" or "Region"
    bool bareKid = false; // the one child is written as an object
    bool unnamedState = false; // a country whose cities stand in one unnamed state
    std::vector<Place> kids;

    const Place *kid(const QString &c) const
    {
        for (const Place &k : kids)
            if (k.code == c)
                return &k;
        return nullptr;
    }
    QStringList kidCodes() const
    {
        QStringList out;
        for (const Place &k : kids)
            out << k.code;
        return out;
    }
};

// The children of a member: an array, a single object or nothing.
std::vector<const Value *> childValues(const Value *v)
{
    std::vector<const Value *> out;
    if (!v)
        return out;
    if (v->type == Value::Array) {
        for (const Value &i : v->items)
            out.push_back(&i);
    } else {
        out.push_back(v);
    }
    return out;
}

Place readPlace(const Value &v, bool trilingual, int level)
{
    static const char *const kidKeys[] = {"State", "City", "Region"};
    Place p;
    p.keys = v.keys();
    if (const Value *n = v.member(QStringLiteral("Name"))) {
        if (trilingual) {
            p.en = n->member(QStringLiteral("en")) ? n->member(QStringLiteral("en"))->text
                                                   : QString();
            p.zh = n->member(QStringLiteral("zh")) ? n->member(QStringLiteral("zh"))->text
                                                   : QString();
            p.tw = n->member(QStringLiteral("zh-tw")) ? n->member(QStringLiteral("zh-tw"))->text
                                                      : QString();
        } else {
            p.name = n->text;
        }
    }
    if (const Value *c = v.member(QStringLiteral("Code")))
        p.code = c->text;
    if (level > 2)
        return p;
    const QString key = QLatin1String(kidKeys[level]);
    const Value *kids = v.member(key);
    if (!kids)
        return p;
    p.kidsKey = key;
    p.bareKid = kids->type == Value::Object;
    const auto list = childValues(kids);
    // A state without name and code is no state: its cities belong to the country.
    if (level == 0 && list.size() == 1 && !list.front()->member(QStringLiteral("Code"))) {
        p.unnamedState = true;
        const Value *cities = list.front()->member(QStringLiteral("City"));
        p.bareKid = cities && cities->type == Value::Object;
        for (const Value *c : childValues(cities))
            p.kids.push_back(readPlace(*c, trilingual, 2));
        return p;
    }
    for (const Value *c : list)
        p.kids.push_back(readPlace(*c, trilingual, level + 1));
    return p;
}

struct List
{
    QByteArray bytes;
    Value doc;
    std::vector<Place> countries;
    bool ok = false;
    QString error;

    const Place &country(const QString &code) const
    {
        for (const Place &c : countries)
            if (c.code == code)
                return c;
        static const Place none;
        return none;
    }
    const Place *find(const QStringList &path) const
    {
        const Place *p = nullptr;
        for (const Place &c : countries)
            if (c.code == path.first())
                p = &c;
        for (int i = 1; p && i < path.size(); ++i)
            p = p->kid(path.at(i));
        return p;
    }
};

List readList(File f)
{
    List l;
    QFile file(resourcePath(f));
    if (!file.open(QIODevice::ReadOnly)) {
        l.error = file.errorString();
        return l;
    }
    l.bytes = file.readAll();
    const QString text = QString::fromUtf8(l.bytes);
    Parser parser(text);
    if (!parser.parse(l.doc)) {
        l.error = parser.error;
        return l;
    }
    const Value *location = l.doc.member(QStringLiteral("Location"));
    const Value *countries = location ? location->member(QStringLiteral("CountryRegion")) : nullptr;
    if (!countries) {
        l.error = QStringLiteral("no Location/CountryRegion");
        return l;
    }
    for (const Value *c : childValues(countries))
        l.countries.push_back(readPlace(*c, f == Full, 0));
    l.ok = true;
    return l;
}

const List &list(File f)
{
    static std::map<int, List> lists;
    auto it = lists.find(f);
    if (it == lists.end())
        it = lists.emplace(f, readList(f)).first;
    return it->second;
}

// Visits every place below a country with its path of codes and level (1 state,
// 2 city, 3 region); cities of an unnamed state are at level 2 directly below the country.
void walk(const List &l, const std::function<void(const Place &, const QStringList &, int)> &fn)
{
    std::function<void(const Place &, QStringList, int)> rec
        = [&](const Place &p, QStringList path, int level) {
              path << p.code;
              fn(p, path, level);
              const int next = (level == 0 && p.unnamedState) ? 2 : level + 1;
              for (const Place &k : p.kids)
                  rec(k, path, next);
          };
    for (const Place &c : l.countries)
        rec(c, QStringList(), 0);
}

QString chineseName(File f, const Place &p)
{
    return f == Full ? p.zh : p.name;
}

// ------------------------------------------------------------------ orders

// English order: case, diacritics, hyphens and apostrophes do not count.
QString englishKey(const QString &name)
{
    QString d = name;
    d.replace(QChar(0x0111), QLatin1Char('d')).replace(QChar(0x0110), QLatin1Char('D'));
    d.replace(QChar(0x0142), QLatin1Char('l')).replace(QChar(0x0141), QLatin1Char('L'));
    d.replace(QChar(0x00F8), QLatin1Char('o')).replace(QChar(0x00D8), QLatin1Char('O'));
    d.replace(QChar(0x00DF), QStringLiteral("ss")).replace(QChar(0x0131), QLatin1Char('i'));
    d = d.normalized(QString::NormalizationForm_KD);
    QString out;
    for (const QChar c : qAsConst(d)) {
        if (c.isMark() || QStringLiteral("-'`\u2018\u2019\u02bb\u02bc").contains(c))
            continue;
        out += c;
    }
    return out.toLower();
}

// The GBK encoder: Qt 5's text codec, Qt 6's string encoder (through ICU).
class GbkEncoder
{
public:
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    bool isValid() const
    {
        return m_encoder.isValid();
    }
    QByteArray encode(const QString &text) const
    {
        // An encoder keeps state between calls: a fresh one per text.
        QStringEncoder encoder("GBK");
        return encoder.encode(text);
    }

private:
    QStringEncoder m_encoder {"GBK"};
#else
    bool isValid() const
    {
        return m_codec;
    }
    QByteArray encode(const QString &text) const
    {
        return m_codec->fromUnicode(text);
    }

private:
    QTextCodec *m_codec = QTextCodec::codecForName("GBK");
#endif
};

struct Reading
{
    QString syllable;
    int tone = 0; // 1 to 4, 5 for the neutral tone, 0 for characters without a reading
};

class Pinyin
{
public:
    bool load()
    {
        QFile file(QStringLiteral(":/pinyin/pinyin.txt"));
        if (!file.open(QIODevice::ReadOnly))
            return false;
        const QList<QByteArray> lines = file.readAll().split('\n');
        for (const QByteArray &raw : lines) {
            const QString line = QString::fromUtf8(raw).trimmed();
            if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
                continue;
            const int colon = line.indexOf(QLatin1Char(':'));
            const uint cp = line.mid(2, colon - 2).toUInt(nullptr, 16);
            const QString first = line.mid(colon + 2)
                                      .section(QLatin1String("  #"), 0, 0)
                                      .section(QLatin1Char(','), 0, 0);
            m_first.insert(cp, first);
        }
        return !m_first.isEmpty() && m_gbk.isValid();
    }

    // Letters of the syllable ("ü" right after "u"), then the tone.
    static Reading split(const QString &reading)
    {
        Reading r;
        r.tone = 5;
        const QString d = reading.normalized(QString::NormalizationForm_D);
        for (const QChar c : d) {
            switch (c.unicode()) {
            case 0x0304:
                r.tone = 1;
                break;
            case 0x0301:
                r.tone = 2;
                break;
            case 0x030C:
                r.tone = 3;
                break;
            case 0x0300:
                r.tone = 4;
                break;
            default:
                r.syllable += c;
            }
        }
        r.syllable = r.syllable.normalized(QString::NormalizationForm_C);
        return r;
    }

    std::vector<Reading> readings(const QString &name) const
    {
        std::vector<Reading> out;
        const QVector<uint> cps = name.toUcs4();
        for (uint cp : cps) {
            const auto it = m_first.constFind(cp);
            out.push_back(it == m_first.constEnd() ? Reading() : split(*it));
        }
        // Names whose order rests on another reading of a character than its first.
        static const std::vector<std::pair<QString, QStringList>> overrides = [] {
            std::vector<std::pair<QString, QStringList>> out;
            for (const QJsonValue &v :
                 fact("pinyinOrder").toObject().value(QLatin1String("readings")).toArray())
                out.emplace_back(v.toArray().at(0).toString(), strings(v.toArray().at(1)));
            return out;
        }();
        for (const auto &o : overrides) {
            const int i = name.indexOf(o.first);
            if (i >= 0)
                for (int j = 0; j < o.second.size(); ++j)
                    out[i + j] = split(o.second.at(j));
        }
        return out;
    }

    static int compareSyllables(const QString &a, const QString &b)
    {
        static const QString alphabet = QStringLiteral("abcdefghijklmnopqrstuüvwxyz");
        for (int i = 0; i < std::min(a.size(), b.size()); ++i) {
            const int x = alphabet.indexOf(a.at(i)), y = alphabet.indexOf(b.at(i));
            if (x != y)
                return x < y ? -1 : 1;
        }
        return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
    }

    // Negative when a stands before b in pinyin order.
    int compare(const QString &a, const QString &b) const
    {
        const auto ra = readings(a), rb = readings(b);
        const QVector<uint> ca = a.toUcs4(), cb = b.toUcs4();
        for (size_t i = 0; i < std::min(ra.size(), rb.size()); ++i) {
            const Reading &x = ra[i], &y = rb[i];
            if (x.tone == 0 || y.tone == 0) { // no reading: before every syllable
                if (x.tone != y.tone)
                    return x.tone == 0 ? -1 : 1;
                if (ca[int(i)] != cb[int(i)])
                    return ca[int(i)] < cb[int(i)] ? -1 : 1;
                continue;
            }
            if (const int c = compareSyllables(x.syllable, y.syllable))
                return c;
            if (x.tone != y.tone)
                return x.tone < y.tone ? -1 : 1;
        }
        if (ra.size() != rb.size())
            return ra.size() < rb.size() ? -1 : 1;
        // Same readings: a fixed order of characters decides.
        const QByteArray ga = m_gbk.encode(a), gb = m_gbk.encode(b);
        return ga == gb ? 0 : (ga < gb ? -1 : 1);
    }

private:
    QHash<uint, QString> m_first;
    GbkEncoder m_gbk;
};

QString codeForm(const QString &code)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    static const QRegularExpression letters(QStringLiteral("^[A-Z]+$"));
    static const QRegularExpression aDigits(QStringLiteral("^A[0-9]{2}$"));
    if (digits.match(code).hasMatch())
        return QStringLiteral("digits");
    if (aDigits.match(code).hasMatch())
        return QStringLiteral("A");
    if (letters.match(code).hasMatch())
        return QStringLiteral("L%1").arg(code.size());
    return QStringLiteral("other");
}

} // namespace

class tst_LocList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void storage_data();
    void storage();
    void layout_data();
    void layout();
    void members_data();
    void members();
    void counts_data();
    void counts();
    void countries_data();
    void countries();
    void codeForms();
    void namedStates_data();
    void namedStates();
    void singleObjects_data();
    void singleObjects();
    void statesWithoutCities_data();
    void statesWithoutCities();
    void chinaStates();
    void namedPlaces();
    void chinaCodes();
    void chinaOrder_data();
    void chinaOrder();
    void tellingCountries();
    void completePlaces();
    void namesAgree();
    void differences();
    void emptyNames();
    void pinyinOrder_data();
    void pinyinOrder();
    void englishOrder();
    void vietnamOrder();
    void digests_data();
    void digests();
    void scripts_data();
    void scripts();
    void englishNames_data();
    void englishNames();
    void mostPopulous();
    void readersNames_data();
    void readersNames();
    void faultClasses_data();
    void faultClasses();
    void largestCities_data();
    void largestCities();

private:
    Pinyin m_pinyin;
};

void tst_LocList::initTestCase()
{
    for (File f : {Full, English, Simplified, Traditional})
        QVERIFY2(list(f).ok, qPrintable(resourcePath(f) + QLatin1String(": ") + list(f).error));
    QVERIFY2(m_pinyin.load(), "the pinyin table or the GBK codec is missing");
}

void tst_LocList::storage_data()
{
    QTest::addColumn<int>("file");
    for (File f : {Full, English, Simplified, Traditional})
        QTest::newRow(qPrintable(resourcePath(f))) << int(f);
}

void tst_LocList::storage()
{
    QFETCH(int, file);
    QResource resource(resourcePath(File(file)));
    QVERIFY(resource.isValid());
    QCOMPARE(resource.compressionAlgorithm(), QResource::ZlibCompression);
    QCOMPARE(resource.uncompressedSize(), qint64(list(File(file)).bytes.size()));
}

void tst_LocList::layout_data()
{
    QTest::addColumn<int>("file");
    QTest::addColumn<int>("indent");
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("finalBreak");
    for (File f : {Full, English, Simplified, Traditional}) {
        const QJsonObject l = listFacts(f);
        QTest::newRow(ListNames[f]) << int(f) << l.value(QLatin1String("indent")).toInt()
                                    << l.value(QLatin1String("lines")).toInt()
                                    << l.value(QLatin1String("finalLineBreak")).toBool();
    }
}

// Writes the tree back by the layout rules and compares with the stored bytes: one member
// or element per line, nested levels indented by a fixed step, ": " after a key, a comma
// right after its value, closing braces and brackets on their own line.
static void writeValue(const Value &v, int level, const QString &prefix, bool comma, int indent,
                       const QString &emptyLineAfter, QStringList &lines)
{
    const QString pad(level * indent, QLatin1Char(' '));
    const QString tail = comma ? QStringLiteral(",") : QString();
    switch (v.type) {
    case Value::String:
        lines << pad + prefix + QLatin1Char('"') + v.text + QLatin1Char('"') + tail;
        break;
    case Value::Object:
        lines << pad + prefix + QLatin1Char('{');
        for (size_t i = 0; i < v.members.size(); ++i)
            writeValue(v.members[i].second, level + 1,
                       QLatin1Char('"') + v.members[i].first + QStringLiteral("\": "),
                       i + 1 < v.members.size(), indent, emptyLineAfter, lines);
        lines << pad + QLatin1Char('}') + tail;
        break;
    case Value::Array:
        lines << pad + prefix + QLatin1Char('[');
        for (size_t i = 0; i < v.items.size(); ++i) {
            writeValue(v.items[i], level + 1, QString(), i + 1 < v.items.size(), indent,
                       emptyLineAfter, lines);
            const Value *code = v.items[i].member(QStringLiteral("Code"));
            if (!emptyLineAfter.isEmpty() && level == 2 && code && code->text == emptyLineAfter)
                lines << QString();
        }
        lines << pad + QLatin1Char(']') + tail;
        break;
    }
}

void tst_LocList::layout()
{
    QFETCH(int, file);
    QFETCH(int, indent);
    QFETCH(int, lines);
    QFETCH(bool, finalBreak);
    const List &l = list(File(file));
    const QByteArray &bytes = l.bytes;

    QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
    QVERIFY(!bytes.contains('\t'));
    QVERIFY(!bytes.contains('\\'));
    QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
    QCOMPARE(bytes.count('\r'), bytes.count("\r\n"));
    QCOMPARE(QString::fromUtf8(bytes).toUtf8(), bytes); // valid UTF-8
    QCOMPARE(bytes.endsWith("}\r\n"), finalBreak);
    QVERIFY(bytes.endsWith(finalBreak ? "\r\n" : "}"));
    QCOMPARE(bytes.count("\r\n") + (finalBreak ? 0 : 1), lines);

    // The one empty line of the Chinese lists stands between Micronesia and Myanmar.
    const QJsonObject emptyLine = fact("emptyLine").toObject();
    const QString after = emptyLine.value(QLatin1String("after")).toString();
    const QString before = emptyLine.value(QLatin1String("before")).toString();
    const QList<QByteArray> raw = bytes.split('\n');
    int empty = 0;
    for (int i = 0; i < raw.size(); ++i) {
        if (raw.at(i) != "\r")
            continue;
        ++empty;
        QVERIFY(i > 2
                && raw.at(i - 2).trimmed()
                    == QStringLiteral("\"Code\": \"%1\"").arg(after).toUtf8());
        QCOMPARE(raw.at(i + 3).trimmed(), QStringLiteral("\"Code\": \"%1\",").arg(before).toUtf8());
    }
    const bool withEmptyLine
        = strings(emptyLine.value(QLatin1String("lists"))).contains(QLatin1String(ListNames[file]));
    QCOMPARE(empty, withEmptyLine ? 1 : 0);
    if (withEmptyLine)
        QCOMPARE(QString::fromUtf8(raw.at(raw.indexOf("\r") + 2).trimmed()),
                 QStringLiteral("\"Name\": \"%1\",")
                     .arg(emptyLine.value(QLatin1String("names"))
                              .toObject()
                              .value(QLatin1String(ListNames[file]))
                              .toString()));

    QStringList written;
    writeValue(l.doc, 0, QString(), false, indent, withEmptyLine ? after : QString(), written);
    QByteArray expected = written.join(QStringLiteral("\r\n")).toUtf8();
    if (finalBreak)
        expected += "\r\n";
    QCOMPARE(expected.size(), bytes.size());
    QVERIFY(expected == bytes);
}

void tst_LocList::members_data()
{
    storage_data();
}

// Which members each level has, in which order, and that a child list is an array of two
// or more, a single object, or absent.
void tst_LocList::members()
{
    QFETCH(int, file);
    const List &l = list(File(file));
    QCOMPARE(l.doc.keys(), QStringList {QStringLiteral("Location")});
    QCOMPARE(l.doc.member(QStringLiteral("Location"))->keys(),
             QStringList {QStringLiteral("CountryRegion")});

    // Arrays have at least two elements, everywhere.
    std::function<void(const Value &)> arrays = [&](const Value &v) {
        if (v.type == Value::Array)
            QVERIFY(v.items.size() >= 2);
        for (const auto &m : v.members)
            arrays(m.second);
        for (const auto &i : v.items)
            arrays(i);
    };
    arrays(l.doc);

    const QStringList nameCode {QStringLiteral("Name"), QStringLiteral("Code")};
    const char *const kidKeys[] = {"State", "City", "Region", ""};
    walk(l, [&](const Place &p, const QStringList &path, int level) {
        QStringList expected = nameCode;
        if (!p.kidsKey.isEmpty())
            expected << p.kidsKey;
        QVERIFY2(p.keys == expected, qPrintable(path.join(QLatin1Char('/'))));
        if (!p.kidsKey.isEmpty())
            QCOMPARE(p.kidsKey, QLatin1String(kidKeys[level]));
        QVERIFY(!p.code.isEmpty());
        if (!p.kidsKey.isEmpty())
            QVERIFY(!p.kids.empty());
        if (p.unnamedState)
            QVERIFY2(p.kids.size() >= 2 && !p.bareKid, qPrintable(p.code));
        // A code is unique among its siblings.
        QStringList codes = p.kidCodes();
        codes.removeDuplicates();
        QVERIFY2(codes.size() == int(p.kids.size()), qPrintable(path.join(QLatin1Char('/'))));
    });
    QStringList countryCodes;
    for (const Place &c : l.countries)
        countryCodes << c.code;
    QCOMPARE(countryCodes.removeDuplicates(), 0);
    // The name: three strings in "locList.json", one string elsewhere.
    std::function<void(const Value &)> names = [&](const Value &v) {
        if (const Value *n = v.member(QStringLiteral("Name"))) {
            if (file == Full) {
                QCOMPARE(n->type, Value::Object);
                QCOMPARE(n->keys(),
                         (QStringList {QStringLiteral("en"), QStringLiteral("zh"),
                                       QStringLiteral("zh-tw")}));
                for (const auto &m : n->members)
                    QCOMPARE(m.second.type, Value::String);
            } else {
                QCOMPARE(n->type, Value::String);
            }
        }
        if (const Value *c = v.member(QStringLiteral("Code")))
            QCOMPARE(c->type, Value::String);
        for (const auto &m : v.members)
            if (m.first != QLatin1String("Name"))
                names(m.second);
        for (const auto &i : v.items)
            names(i);
    };
    names(l.doc);

    // An unnamed state holds nothing but its cities.
    for (const Value *c : childValues(
             l.doc.member(QStringLiteral("Location"))->member(QStringLiteral("CountryRegion")))) {
        const auto states = childValues(c->member(QStringLiteral("State")));
        for (const Value *s : states)
            if (!s->member(QStringLiteral("Code"))) {
                QCOMPARE(states.size(), size_t(1));
                QCOMPARE(s->keys(), QStringList {QStringLiteral("City")});
            }
    }
}

void tst_LocList::counts_data()
{
    QTest::addColumn<int>("file");
    QTest::addColumn<QVector<int>>("expected");
    // countries, named states, named states without "City", cities in named states,
    // cities in unnamed states, cities in all, cities with "Region", regions
    for (File f : {Full, English, Simplified, Traditional}) {
        QVector<int> counts;
        for (const QJsonValue &v : listFacts(f).value(QLatin1String("counts")).toArray())
            counts << v.toInt();
        QTest::newRow(ListNames[f]) << int(f) << counts;
    }
}

void tst_LocList::counts()
{
    QFETCH(int, file);
    QFETCH(QVector<int>, expected);
    const List &l = list(File(file));
    QVector<int> got(8, 0);
    got[0] = int(l.countries.size());
    for (const Place &c : l.countries) {
        if (c.unnamedState) {
            got[4] += int(c.kids.size());
            for (const Place &city : c.kids) {
                got[6] += city.kids.empty() ? 0 : 1;
                got[7] += int(city.kids.size());
            }
            continue;
        }
        for (const Place &s : c.kids) {
            ++got[1];
            got[2] += s.kids.empty() ? 1 : 0;
            got[3] += int(s.kids.size());
            for (const Place &city : s.kids) {
                got[6] += city.kids.empty() ? 0 : 1;
                got[7] += int(city.kids.size());
            }
        }
    }
    got[5] = got[3] + got[4];
    QCOMPARE(got, expected);
}

void tst_LocList::countries_data()
{
    storage_data();
}

void tst_LocList::countries()
{
    QFETCH(int, file);
    const List &l = list(File(file));
    QStringList codes, named, none;
    for (const Place &c : l.countries) {
        codes << c.code;
        if (c.kids.empty())
            none << c.code;
        else if (!c.unnamedState)
            named << c.code;
    }
    const QStringList order = strings(fact("countries"));
    if (file == English) {
        QStringList sorted = order;
        sorted.sort();
        QStringList got = codes;
        got.sort();
        QCOMPARE(got, sorted);
    } else {
        QCOMPARE(codes, order);
    }
    named.sort();
    QStringList withStates = fact("namedStates").toObject().keys();
    withStates.sort();
    QCOMPARE(named, withStates);
    QStringList noState = strings(fact("noState"));
    noState.sort();
    none.sort();
    QCOMPARE(none, noState);
    QCOMPARE(int(codes.size()) - none.size() - named.size(), fact("unnamedStates").toInt());
    // No country entry for Taiwan, Hong Kong or Macao.
    for (const QString &c : strings(fact("notCountries")))
        QVERIFY(!codes.contains(c));
}

void tst_LocList::codeForms()
{
    const List &l = list(Full);
    QHash<QString, int> states, cities, regions;
    QStringList aCodes;
    for (const Place &c : l.countries) {
        if (c.code != QLatin1String("1"))
            QCOMPARE(codeForm(c.code), QStringLiteral("L3"));
    }
    walk(l, [&](const Place &p, const QStringList &path, int level) {
        if (level == 1) {
            // two digits for China and Korea, letters elsewhere
            const QString country = path.first();
            const QString form = codeForm(p.code);
            ++states[form != QLatin1String("digits") || p.code.size() != 2 ? form
                         : country == QLatin1String("1")                   ? QStringLiteral("China")
                         : country == QLatin1String("KOR")                 ? QStringLiteral("Korea")
                                                                           : form];
        } else if (level == 2) {
            ++cities[codeForm(p.code)];
            if (codeForm(p.code) == QLatin1String("A"))
                aCodes << path.join(QLatin1Char('/'));
        } else if (level == 3) {
            ++regions[codeForm(p.code)];
        }
    });
    auto forms = [](const char *name) {
        QHash<QString, int> out;
        const QJsonObject o = fact(name).toObject();
        for (auto it = o.begin(); it != o.end(); ++it)
            out.insert(it.key(), it.value().toInt());
        return out;
    };
    QCOMPARE(states, forms("stateCodeForms"));
    QCOMPARE(cities, forms("cityCodeForms"));
    QCOMPARE(regions, forms("regionCodeForms"));
    // "A21" in Hubei, ten counties of Hainan from "A25" to "A36"
    QCOMPARE(aCodes, strings(fact("aCodes")));
}

void tst_LocList::namedStates_data()
{
    QTest::addColumn<QString>("country");
    QTest::addColumn<QStringList>("codes");
    const QJsonObject states = fact("namedStates").toObject();
    for (auto it = states.begin(); it != states.end(); ++it)
        QTest::newRow(qPrintable(it.key())) << it.key() << strings(it.value());
}

void tst_LocList::namedStates()
{
    QFETCH(QString, country);
    QFETCH(QStringList, codes);
    const QStringList &expected = codes;
    for (File f : {Full, Simplified, Traditional})
        QCOMPARE(list(f).country(country).kidCodes(), expected);
    QStringList en = list(English).country(country).kidCodes();
    QStringList sorted = expected;
    en.sort();
    sorted.sort();
    QCOMPARE(en, sorted);
}

void tst_LocList::singleObjects_data()
{
    storage_data();
}

// Exactly these states hold their one city, and these cities their one region, as a bare
// object; a reader that takes only arrays loses them.
void tst_LocList::singleObjects()
{
    QFETCH(int, file);
    const List &l = list(File(file));
    QStringList bareCities, bareRegions;
    walk(l, [&](const Place &p, const QStringList &path, int level) {
        if (level == 1 && p.bareKid) {
            QCOMPARE(p.kids.size(), size_t(1));
            bareCities << path.join(QLatin1Char('/')) + QLatin1Char('/') + p.kids.front().code;
        }
        if (level == 2 && p.bareKid) {
            QCOMPARE(p.kids.size(), size_t(1));
            bareRegions << path.join(QLatin1Char('/')) + QLatin1Char('/') + p.kids.front().code;
        }
        if (level == 0 && p.bareKid && !p.unnamedState)
            QFAIL(qPrintable(QStringLiteral("country with one named state ") + p.code));
    });
    auto sorted = [](QStringList l) {
        l.sort();
        return l;
    };
    QCOMPARE(sorted(bareCities), sorted(strings(fact("bareCities"))));
    if (file == English)
        QVERIFY(bareRegions.isEmpty());
    else
        QCOMPARE(sorted(bareRegions), sorted(strings(fact("bareRegions"))));
}

void tst_LocList::statesWithoutCities_data()
{
    storage_data();
}

void tst_LocList::statesWithoutCities()
{
    QFETCH(int, file);
    QStringList got;
    walk(list(File(file)), [&](const Place &p, const QStringList &path, int level) {
        if (level == 1 && p.kids.empty())
            got << path.join(QLatin1Char('/'));
    });
    got.sort();
    const QJsonObject without = fact("statesWithoutCities").toObject();
    QStringList expected = strings(without.value(QLatin1String("all")));
    if (file == English)
        expected << strings(without.value(QLatin1String("en")));
    expected.sort();
    QCOMPARE(got, expected);
}

void tst_LocList::chinaStates()
{
    const Place &china = list(Full).country(QStringLiteral("1"));
    const QJsonArray rows = fact("chinaStates").toArray();
    QCOMPARE(int(china.kids.size()), rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        // code, en, zh, zh-tw, cities, regions
        const QJsonArray row = rows.at(i).toArray();
        const Place &s = china.kids[size_t(i)];
        QCOMPARE(s.code, row.at(0).toString());
        QCOMPARE(s.en, row.at(1).toString());
        QCOMPARE(s.zh, row.at(2).toString());
        QCOMPARE(s.tw, row.at(3).toString());
        QCOMPARE(int(s.kids.size()), row.at(4).toInt());
        int regions = 0;
        for (const Place &c : s.kids)
            regions += int(c.kids.size());
        QCOMPARE(regions, row.at(5).toInt());
    }
}

// The names the lists must hold, by path: those of "locList.json" and of the single-language
// lists (null: not fixed).
void tst_LocList::namedPlaces()
{
    for (const QJsonValue &v : fact("named").toArray()) {
        const QJsonArray row = v.toArray();
        const Place *p = list(Full).find(row.at(0).toString().split(QLatin1Char('/')));
        QVERIFY2(p, qPrintable(row.at(0).toString()));
        const QString names[] = {p->en, p->zh, p->tw};
        for (int i = 0; i < 3; ++i)
            if (!row.at(i + 1).isNull())
                QCOMPARE(names[i], row.at(i + 1).toString());
    }
    for (const QJsonValue &v : fact("namedSingle").toArray()) {
        const QJsonArray row = v.toArray();
        const File files[] = {English, Simplified, Traditional};
        for (int i = 0; i < 3; ++i) {
            if (row.at(i + 1).isNull())
                continue;
            const Place *p = list(files[i]).find(row.at(0).toString().split(QLatin1Char('/')));
            QVERIFY2(p, qPrintable(row.at(0).toString()));
            QCOMPARE(p->name, row.at(i + 1).toString());
        }
    }
}

void tst_LocList::chinaCodes()
{
    const List &l = list(Full);
    const Place &china = l.country(QStringLiteral("1"));
    for (const Place &s : china.kids) {
        const int n = s.code.toInt();
        const bool special = n == 11 || n == 12 || n == 31 || n == 50 || n >= 71;
        for (const Place &c : s.kids) {
            if (special)
                QVERIFY2(c.kids.empty(), qPrintable(s.code + QLatin1Char('/') + c.code));
            if (n == 71)
                QVERIFY(c.code.toInt() >= 1 && c.code.toInt() <= 23);
            if (n >= 81)
                QCOMPARE(codeForm(c.code), QStringLiteral("L3"));
            for (const Place &r : c.kids)
                QCOMPARE(codeForm(r.code), QStringLiteral("digits"));
        }
    }
    // The same code names different places under different parents.
    QVERIFY(l.find({"ANT"}) && l.find({"1", "82", "ANT"}));
    QVERIFY(l.find({"1", "13", "1"}) && l.find({"1", "44", "1"}));
}

void tst_LocList::chinaOrder_data()
{
    QTest::addColumn<int>("file");
    QTest::newRow("locList.json") << int(Full);
    QTest::newRow("locList-zh.json") << int(Simplified);
    QTest::newRow("locList-zhtw.json") << int(Traditional);
}

// Within China: ascending codes, "A.." after the numeric ones, but for Tianjin's "26",
// Chongqing's "85" and Taiwan's "21"; Hong Kong's and Macao's districts in their own order.
void tst_LocList::chinaOrder()
{
    QFETCH(int, file);
    const Place &china = list(File(file)).country(QStringLiteral("1"));
    auto numeric = [](QStringList codes) {
        std::stable_sort(codes.begin(), codes.end(), [](const QString &a, const QString &b) {
            const bool aa = a.startsWith(QLatin1Char('A')), ab = b.startsWith(QLatin1Char('A'));
            if (aa != ab)
                return ab;
            return (aa ? a.mid(1).toInt() : a.toInt()) < (ab ? b.mid(1).toInt() : b.toInt());
        });
        return codes;
    };
    QCOMPARE(china.kidCodes(), numeric(china.kidCodes()));
    for (const Place &s : china.kids) {
        QStringList expected = numeric(s.kidCodes());
        // a code stored after another (null: last)
        for (const QJsonValue &v : fact("chinaOrderExceptions").toArray()) {
            const QStringList e = strings(v);
            if (e.at(0) != s.code)
                continue;
            QVERIFY(expected.removeOne(e.at(1)));
            const QJsonValue after = v.toArray().at(2);
            expected.insert(after.isNull() ? expected.size() : expected.indexOf(e.at(2)) + 1,
                            e.at(1));
        }
        const QJsonValue own = fact("districtOrder").toObject().value(s.code);
        if (!own.isUndefined())
            expected = strings(own);
        QCOMPARE(s.kidCodes(), expected);
        for (const Place &c : s.kids)
            QCOMPARE(c.kidCodes(), numeric(c.kidCodes()));
    }
}

void tst_LocList::tellingCountries()
{
    const List &l = list(Full);
    for (const QJsonValue &v : fact("tellingCountries").toArray()) {
        // code, en, zh, zh-tw, "named" states / "unnamed" state's cities / "none", how many
        const QStringList r = strings(v);
        const int count = v.toArray().at(5).toInt();
        const Place &c = l.country(r.at(0));
        QCOMPARE(c.en, r.at(1));
        QCOMPARE(c.zh, r.at(2));
        QCOMPARE(c.tw, r.at(3));
        if (r.at(4) == QLatin1String("named")) {
            QVERIFY(!c.unnamedState);
            QCOMPARE(int(c.kids.size()), count);
        } else if (r.at(4) == QLatin1String("unnamed")) {
            QVERIFY(c.unnamedState);
            QCOMPARE(int(c.kids.size()), count);
        } else {
            QVERIFY(c.kids.empty());
            QVERIFY(!c.keys.contains(QStringLiteral("State")));
        }
    }
    const QStringList vietnam
        = strings(fact("vietnam").toObject().value(QLatin1String("singleLists")));
    for (File f : {English, Simplified, Traditional})
        QCOMPARE(list(f).country(QStringLiteral("VNM")).kidCodes(), vietnam);
}

// A state with one city and a city with one region, complete.
void tst_LocList::completePlaces()
{
    // A single city and a single region as bare objects: the names are namedPlaces'.
    const List &l = list(Full);
    const Place *act = l.find({"AUS", "ACT"});
    QVERIFY(act && act->bareKid);
    const Place &canberra = act->kids.front();
    QCOMPARE(QStringList({canberra.en, canberra.zh, canberra.tw}),
             QStringList({act->en, act->zh, act->tw}));
    const Place *dongguan = l.find({"1", "44", "19"});
    QVERIFY(dongguan && dongguan->bareKid);
    const Place &zero = dongguan->kids.front();
    QCOMPARE(zero.code, QStringLiteral("0"));
    QVERIFY(zero.en.isEmpty() && zero.zh.isEmpty() && zero.tw.isEmpty());
    // The Chinese names of Dak Lak hold a character beyond the Basic Multilingual Plane.
    const QStringList dakLak
        = strings(fact("vietnam").toObject().value(QLatin1String("beyondBmp")));
    bool found = false;
    for (const Place &p : l.country(QStringLiteral("VNM")).kids)
        if (p.en == dakLak.at(0)) {
            found = true;
            QCOMPARE(p.zh, dakLak.at(1));
            QCOMPARE(p.tw, dakLak.at(1));
            QVERIFY(p.zh.toUcs4().constLast() < 0x10000 && p.zh.toUcs4().at(1) > 0xFFFF);
        }
    QVERIFY(found);
}

// Wherever two lists hold the same place, the single-language name is the corresponding
// member of the trilingual one unless that is empty; the one exception is Vietnam's "HP".
void tst_LocList::namesAgree()
{
    QHash<QString, QStringList> differs; // path -> path, en, zh of "locList.json"
    for (const QJsonValue &v : fact("nameDiffers").toArray())
        differs.insert(strings(v).at(0), strings(v));
    QHash<QString, const Place *> full;
    walk(list(Full), [&](const Place &p, const QStringList &path, int) {
        full.insert(path.join(QLatin1Char('/')), &p);
    });
    for (File f : {English, Simplified, Traditional}) {
        walk(list(f), [&](const Place &p, const QStringList &path, int) {
            const QString key = path.join(QLatin1Char('/'));
            QVERIFY2(!p.name.isEmpty() && p.name == p.name.trimmed(), qPrintable(key));
            const Place *t = full.value(key);
            if (!t)
                return;
            const QString member = f == English ? t->en : f == Simplified ? t->zh : t->tw;
            if (differs.contains(key)) {
                const QStringList d = differs.value(key);
                QCOMPARE(f == English ? t->en : t->zh, f == English ? d.at(1) : d.at(2));
                QVERIFY2(p.name != member, qPrintable(key));
            } else if (!member.isEmpty()) {
                QVERIFY2(p.name == member, qPrintable(key));
            }
        });
    }
}

void tst_LocList::differences()
{
    QSet<QString> paths[4];
    for (File f : {Full, English, Simplified, Traditional})
        walk(list(f), [&](const Place &, const QStringList &path, int) {
            paths[f].insert(path.join(QLatin1Char('/')));
        });
    // The Chinese lists hold the same places.
    QCOMPARE(paths[Simplified], paths[Traditional]);
    // "locList.json" holds everything but Vietnam's "HI" and "HC" and Beijing's "3".
    QSet<QString> notInFull;
    for (File f : {English, Simplified, Traditional})
        for (const QString &p : qAsConst(paths[f]))
            if (!paths[Full].contains(p))
                notInFull.insert(p);
    const QStringList single = strings(fact("onlyInSingleLists"));
    QCOMPARE(notInFull, QSet<QString>(single.begin(), single.end()));
    QSet<QString> onlyFull = paths[Full] - paths[English] - paths[Simplified];
    QSet<QString> vietnam;
    for (const QString &p : qAsConst(onlyFull))
        if (p.startsWith(QLatin1String("VNM/")))
            vietnam.insert(p);
    const QJsonObject vn = fact("vietnam").toObject();
    QCOMPARE(vietnam.size(), vn.value(QLatin1String("provinces")).toInt() - 1);
    // The English list: no regions, no districts of Hong Kong and Macao, Chongwen in Beijing.
    QSet<QString> fullOnlyElse = onlyFull - vietnam;
    QVERIFY(fullOnlyElse.isEmpty());
    const QStringList districts = fact("districtOrder").toObject().keys();
    for (const QString &p : paths[Full] - paths[English]) {
        if (p.startsWith(QLatin1String("VNM/")))
            continue;
        QVERIFY2(p.count(QLatin1Char('/')) == 3
                     || districts.contains(p.section(QLatin1Char('/'), 1, 1)),
                 qPrintable(p));
    }
    QCOMPARE(int(list(English).find({"1", "11"})->kids.size()), fact("beijingEnglish").toInt());
    QCOMPARE(int(list(English).find({"1", "11"})->kids.size()),
             int(list(Full).find({"1", "11"})->kids.size()) + 1);
    // Vietnam's provinces in "locList.json": digits and five letter codes.
    QStringList letters;
    for (const Place &p : list(Full).country(QStringLiteral("VNM")).kids)
        if (codeForm(p.code) != QLatin1String("digits"))
            letters << p.code;
    letters.sort();
    QCOMPARE(letters, strings(vn.value(QLatin1String("letterCodes"))));
}

// The empty members of "locList.json": "en" of every region and of Hong Kong's and Macao's
// districts, and all three names of the regions "0".
void tst_LocList::emptyNames()
{
    int emptyEn = 0, regions = 0, districts = 0;
    QStringList emptyZh;
    walk(list(Full), [&](const Place &p, const QStringList &path, int level) {
        for (const QString &n : {p.en, p.zh, p.tw})
            QVERIFY(n == n.trimmed());
        const bool district = level == 2 && path.first() == QLatin1String("1")
            && fact("districtOrder").toObject().contains(path.at(1));
        regions += level == 3 ? 1 : 0;
        districts += district ? 1 : 0;
        if (p.en.isEmpty()) {
            ++emptyEn;
            QVERIFY2(level == 3 || district, qPrintable(path.join(QLatin1Char('/'))));
        }
        if (p.zh.isEmpty() || p.tw.isEmpty()) {
            QVERIFY(p.zh.isEmpty() && p.tw.isEmpty() && p.en.isEmpty());
            emptyZh << path.join(QLatin1Char('/'));
        }
    });
    const QJsonObject empty = fact("emptyEnglish").toObject();
    QCOMPARE(regions, empty.value(QLatin1String("regions")).toInt());
    QCOMPARE(districts, empty.value(QLatin1String("districts")).toInt());
    QCOMPARE(emptyEn, regions + districts);
    emptyZh.sort();
    QStringList nameless = strings(fact("bareRegions"));
    nameless.sort();
    QCOMPARE(emptyZh, nameless);
}

void tst_LocList::pinyinOrder_data()
{
    chinaOrder_data();
}

// Outside China every level stands in pinyin order of the simplified Chinese names;
// Vietnam's provinces in "locList.json" are the exception (English order).
void tst_LocList::pinyinOrder()
{
    QFETCH(int, file);
    const File f = File(file);
    // The traditional list keeps the order of the simplified one.
    const List &order = list(f == Traditional ? Simplified : f);
    auto check = [&](const std::vector<Place> &places, const QString &where) {
        for (size_t i = 1; i < places.size(); ++i) {
            const QString a = chineseName(f == Traditional ? Simplified : f, places[i - 1]);
            const QString b = chineseName(f == Traditional ? Simplified : f, places[i]);
            QVERIFY2(m_pinyin.compare(a, b) < 0,
                     qPrintable(where + QLatin1String(": ") + a + QLatin1String(" / ") + b));
        }
    };
    std::vector<Place> others(order.countries.begin() + 1, order.countries.end());
    QCOMPARE(order.countries.front().code, QStringLiteral("1"));
    const QJsonObject rule = fact("pinyinOrder").toObject();
    QCOMPARE(others.front().code, rule.value(QLatin1String("first")).toString());
    QCOMPARE(others.back().code, rule.value(QLatin1String("last")).toString());
    check(others, QStringLiteral("countries"));
    for (const Place &c : others) {
        if (c.code == QLatin1String("VNM") && f == Full)
            continue;
        check(c.kids, c.code);
        for (const Place &s : c.kids)
            check(s.kids, c.code + QLatin1Char('/') + s.code);
    }
    if (f == Traditional) {
        // same places in the same order as the simplified list
        QStringList a, b;
        walk(list(Simplified),
             [&](const Place &, const QStringList &p, int) { a << p.join(QLatin1Char('/')); });
        walk(list(Traditional),
             [&](const Place &, const QStringList &p, int) { b << p.join(QLatin1Char('/')); });
        QCOMPARE(b, a);
    }
    // examples of the rule
    for (const QJsonValue &v : rule.value(QLatin1String("before")).toArray())
        QVERIFY2(m_pinyin.compare(strings(v).at(0), strings(v).at(1)) < 0,
                 qPrintable(strings(v).at(0)));
}

// "locList-en.json" orders every level by the English name, but for seven places stored
// right after another one.
void tst_LocList::englishOrder()
{
    const List &l = list(English);
    const QJsonObject rule = fact("englishOrder").toObject();
    struct Exception
    {
        QStringList parent;
        QString name, after;
    };
    std::vector<Exception> exceptions;
    for (const QJsonValue &v : rule.value(QLatin1String("exceptions")).toArray()) {
        const QStringList e = strings(v);
        exceptions.push_back({e.at(0).split(QLatin1Char('/')), e.at(1), e.at(2)});
    }
    auto check = [&](const std::vector<Place> &places, const QStringList &parent) {
        QStringList names;
        for (const Place &p : places)
            names << p.name;
        QStringList moved;
        for (const Exception &e : exceptions) {
            if (e.parent != parent)
                continue;
            const int i = names.indexOf(e.name);
            QVERIFY2(i > 0, qPrintable(e.name));
            QCOMPARE(names.at(i - 1), e.after);
            // and it is out of order there
            QVERIFY(englishKey(names.at(i)) < englishKey(names.at(i - 1)));
            moved << names.at(i);
        }
        for (const QString &m : qAsConst(moved))
            names.removeOne(m);
        for (int i = 1; i < names.size(); ++i)
            QVERIFY2(englishKey(names.at(i - 1)) <= englishKey(names.at(i)),
                     qPrintable(parent.join(QLatin1Char('/')) + QLatin1String(": ")
                                + names.at(i - 1) + QLatin1String(" / ") + names.at(i)));
    };
    check(l.countries, {});
    auto codeAndName = [](const Place &p) { return QStringList {p.code, p.name}; };
    QCOMPARE(codeAndName(l.countries[0]), strings(rule.value(QLatin1String("first"))));
    QCOMPARE(l.countries[1].name, rule.value(QLatin1String("second")).toString());
    QCOMPARE(l.countries[2].name, rule.value(QLatin1String("third")).toString());
    QCOMPARE(codeAndName(l.countries.back()), strings(rule.value(QLatin1String("last"))));
    const Place &china = l.country(QStringLiteral("1"));
    QCOMPARE(codeAndName(china.kids.front()), strings(rule.value(QLatin1String("chinaFirst"))));
    QCOMPARE(codeAndName(china.kids.back()), strings(rule.value(QLatin1String("chinaLast"))));
    for (const Place &c : l.countries) {
        check(c.kids, {c.code});
        for (const Place &s : c.kids)
            check(s.kids, {c.code, s.code});
    }
}

// Vietnam's provinces in "locList.json" stand in the order of their English names, but
// "Bac Giang" precedes "Bac Can" and "Binh Duong" precedes "Binh Dinh".
void tst_LocList::vietnamOrder()
{
    const QJsonObject vn = fact("vietnam").toObject();
    QStringList names;
    for (const Place &p : list(Full).country(QStringLiteral("VNM")).kids)
        names << p.en;
    QCOMPARE(names.size(), vn.value(QLatin1String("provinces")).toInt());
    QStringList rest = names;
    for (const QJsonValue &v : vn.value(QLatin1String("orderExceptions")).toArray()) {
        const QStringList e = strings(v);
        QCOMPARE(names.indexOf(e.at(0)) + 1, names.indexOf(e.at(1)));
        rest.removeOne(e.at(0));
    }
    for (int i = 1; i < rest.size(); ++i)
        QVERIFY2(englishKey(rest.at(i - 1)) < englishKey(rest.at(i)), qPrintable(rest.at(i)));
    for (const QString &n : strings(vn.value(QLatin1String("names"))))
        QVERIFY2(names.contains(n), qPrintable(n));
}

// The generated files, pinned: a change of bytes is a change of the generator or its sources.
void tst_LocList::digests_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("sha256");
    const QJsonObject digests = fact("digests").toObject();
    for (auto it = digests.begin(); it != digests.end(); ++it)
        QTest::newRow(qPrintable(it.key())) << it.key() << it.value().toString().toLatin1();
}

void tst_LocList::digests()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, sha256);
    QFile file(builtIn(path));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    const QByteArray got = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
    QVERIFY2(got.toHex() == sha256,
             qPrintable(path + QLatin1String(" is not the generated file (sha256 ")
                        + QLatin1String(got.toHex())
                        + QLatin1String("): run python3 -m tools.loclist, which writes the four "
                                        "lists and the tables of tests/auto/loclist/data/, and "
                                        "commit its output with the digests it names in "
                                        "tools/loclist/facts.json")));
}

namespace {

// The characters of one script only, from the conversion tables that the generator derives
// from OpenCC's dictionaries.
struct Scripts
{
    QSet<uint> simplifiedOnly, traditionalOnly;
    bool load()
    {
        QFile file(builtIn(fact("scriptTable").toObject().value(QLatin1String("path")).toString()));
        if (!file.open(QIODevice::ReadOnly))
            return false;
        for (const QByteArray &line : file.readAll().split('\n')) {
            const QList<QByteArray> parts = line.split('\t');
            if (parts.size() != 2)
                continue;
            QSet<uint> &set = parts.at(0) == "simplified-only" ? simplifiedOnly : traditionalOnly;
            for (uint c : QString::fromUtf8(parts.at(1)).toUcs4())
                set.insert(c);
        }
        return simplifiedOnly.size() > 1000 && traditionalOnly.size() > 1000;
    }
};

QString offending(const QString &name, const QSet<uint> &chars)
{
    QString out;
    for (const char32_t c : name.toUcs4())
        if (chars.contains(c))
            out += QString::fromUcs4(&c, 1);
    return out;
}

} // namespace

void tst_LocList::scripts_data()
{
    QTest::addColumn<int>("file");
    QTest::addColumn<bool>("traditional");
    QTest::newRow("locList.json zh") << int(Full) << false;
    QTest::newRow("locList.json zh-tw") << int(Full) << true;
    QTest::newRow("locList-zh.json") << int(Simplified) << false;
    QTest::newRow("locList-zhtw.json") << int(Traditional) << true;
}

// No simplified-only character in a traditional name, no traditional-only one in a
// simplified name. The one exception is the given name of Dak Lak, "德𬞟省" in both forms.
void tst_LocList::scripts()
{
    QFETCH(int, file);
    QFETCH(bool, traditional);
    static Scripts scripts;
    static const bool loaded = scripts.load();
    QVERIFY2(loaded, "the script table is missing or short");
    const QSet<uint> &wrong = traditional ? scripts.simplifiedOnly : scripts.traditionalOnly;
    const QString given
        = strings(fact("vietnam").toObject().value(QLatin1String("beyondBmp"))).at(1);
    QStringList found;
    walk(list(File(file)), [&](const Place &p, const QStringList &path, int) {
        const QString name = file == Full ? (traditional ? p.tw : p.zh) : p.name;
        const QString bad = offending(name, wrong);
        if (!bad.isEmpty() && name != given)
            found << path.join(QLatin1Char('/')) + QLatin1Char(' ') + name + QLatin1String(": ")
                    + bad;
    });
    QVERIFY2(found.isEmpty(), qPrintable(found.mid(0, 10).join(QLatin1String("; "))));
    // the table tells the scripts apart
    const QJsonObject table = fact("scriptTable").toObject();
    for (const QJsonValue &v : table.value(QLatin1String("examples")).toArray()) {
        const QStringList e = strings(v); // class, text, its characters of the class
        const bool simplified = e.at(0) == QLatin1String("simplified-only");
        QCOMPARE(offending(e.at(1), simplified ? scripts.simplifiedOnly : scripts.traditionalOnly),
                 e.at(2));
    }
    const QJsonObject classes = table.value(QLatin1String("classes")).toObject();
    QCOMPARE(scripts.simplifiedOnly.size(),
             classes.value(QLatin1String("simplified-only")).toInt());
    QCOMPARE(scripts.traditionalOnly.size(),
             classes.value(QLatin1String("traditional-only")).toInt());
}

void tst_LocList::englishNames_data()
{
    QTest::addColumn<int>("file");
    QTest::newRow("locList.json en") << int(Full);
    QTest::newRow("locList-en.json") << int(English);
}

// English names carry no combining mark (a romanisation's "Z̧" or "ṣ"); letters with a
// diacritic of their own ("é") are letters.
void tst_LocList::englishNames()
{
    QFETCH(int, file);
    QStringList found;
    walk(list(File(file)), [&](const Place &p, const QStringList &path, int) {
        const QString name = file == Full ? p.en : p.name;
        for (uint c : name.toUcs4())
            if (QChar::category(c) == QChar::Mark_NonSpacing
                || QChar::category(c) == QChar::Mark_SpacingCombining
                || QChar::category(c) == QChar::Mark_Enclosing) {
                found << path.join(QLatin1Char('/')) + QLatin1Char(' ') + name;
                break;
            }
    });
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1String("; "))));
}

// Each state, and each country that lists its cities, lists its most populous cities: every
// city down to the least populous one it lists, but for a namesake of a city listed already.
// The ranking is libgeonames' (by population, among all the area's places), as the generator
// extracts it, parts of larger cities left out.
void tst_LocList::mostPopulous()
{
    const QJsonObject table = fact("populationTable").toObject();
    QFile file(builtIn(table.value(QLatin1String("path")).toString()));
    QVERIFY(file.open(QIODevice::ReadOnly));
    struct Row
    {
        QString rank, en, zh;
        qint64 population;
    };
    std::map<QString, std::vector<Row>> areas;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QStringList f = QString::fromUtf8(line).split(QLatin1Char('\t'));
        QCOMPARE(f.size(), 5);
        areas[f.at(0)].push_back({f.at(1), f.at(3), f.at(4), f.at(2).toLongLong()});
    }
    QCOMPARE(int(areas.size()), table.value(QLatin1String("areas")).toInt());
    for (const QString &a : strings(table.value(QLatin1String("includes"))))
        QVERIFY2(areas.count(a), qPrintable(a));
    int checked = 0;
    for (const auto &area : areas) {
        const Place *p = list(Full).find(area.first.split(QLatin1Char('/')));
        QVERIFY2(p && !p->kids.empty(), qPrintable(area.first));
        QSet<QString> listed, ranked;
        for (const Place &c : p->kids)
            listed.insert(c.en + QLatin1Char('\t') + c.zh);
        QSet<QString> seenEn, seenZh;
        qint64 previous = std::numeric_limits<qint64>::max();
        for (const Row &r : area.second) {
            const QString key = r.en + QLatin1Char('\t') + r.zh;
            ranked.insert(key);
            if (r.rank == QLatin1String("-")) { // a hand-supplied place: no population
                QVERIFY2(listed.contains(key), qPrintable(area.first + QLatin1Char(' ') + r.en));
                continue;
            }
            QVERIFY(r.population <= previous);
            previous = r.population;
            const bool namesake = seenEn.contains(englishKey(r.en)) || seenZh.contains(r.zh);
            QVERIFY2(listed.contains(key) || namesake,
                     qPrintable(area.first + QLatin1String(" passes over ") + r.en
                                + QLatin1String(", rank ") + r.rank));
            seenEn.insert(englishKey(r.en));
            seenZh.insert(r.zh);
        }
        for (const QString &c : qAsConst(listed))
            QVERIFY2(ranked.contains(c), qPrintable(area.first + QLatin1String(": ") + c));
        checked += int(listed.size());
    }
    qInfo("%d cities of %d states and countries checked", checked, int(areas.size()));
    // The villages that once filled Alaska's places in alphabetical order are no cities.
    QStringList alaska;
    for (const Place &c : list(Full).find({"USA", "AK"})->kids)
        alaska << c.en;
    alaska.sort();
    QCOMPARE(alaska, (QStringList {"Anchorage", "Fairbanks", "Juneau"}));
}

void tst_LocList::readersNames_data()
{
    QTest::addColumn<int>("file");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    // Place names keep "里", "干" and "斗" in traditional characters.
    QTest::newRow("Mali") << int(Traditional) << "MLI"
                          << "馬利";
    QTest::newRow("Maastricht") << int(Traditional) << "NLD/MST"
                                << "馬斯垂克";
    QTest::newRow("Trieste") << int(Traditional) << "ITA/TS"
                             << "的里雅斯特";
    QTest::newRow("Podgorica") << int(Traditional) << "SCG/TGD"
                               << "波多里察";
    QTest::newRow("Xingan") << int(Traditional) << "1/36/8/24"
                            << "新干縣";
    QTest::newRow("Jianggan") << int(Traditional) << "1/33/1/4"
                              << "江干區";
    QTest::newRow("Tawau") << int(Traditional) << "MYS/SB/TWU"
                           << "斗湖";
    QTest::newRow("Northern Mariana Islands") << int(Traditional) << "MNP"
                                              << "北馬利安納群島";
    QTest::newRow("Cleveland") << int(Simplified) << "USA/OH/BKL"
                               << "克里夫兰";
    // English names in English.
    QTest::newRow("Abu Dhabi") << int(English) << "ARE/AZ"
                               << "Abu Dhabi";
    QTest::newRow("Dhofar") << int(English) << "OMN/ZU"
                            << "Dhofar";
    QTest::newRow("Arkhangelsk") << int(English) << "RUS/ARK"
                                 << "Arkhangelsk";
}

// Names that a reader found wrong, as they now read.
void tst_LocList::readersNames()
{
    QFETCH(int, file);
    QFETCH(QString, path);
    QFETCH(QString, name);
    const Place *p = list(File(file)).find(path.split(QLatin1Char('/')));
    QVERIFY2(p, qPrintable(path));
    QCOMPARE(file == Full ? p->zh : p->name, name);
}

void tst_LocList::faultClasses_data()
{
    QTest::addColumn<int>("file");
    QTest::addColumn<QString>("country"); // the places below this path; empty: all
    QTest::addColumn<QString>("pattern"); // what no name of the list may match
    // One hyphen in Chinese names; a source's explanation in parentheses nowhere.
    QTest::newRow("zh hyphens") << int(Simplified) << QString() << QStringLiteral("[\uFF0D\u2014]");
    QTest::newRow("zh-tw hyphens")
        << int(Traditional) << QString() << QStringLiteral("[\uFF0D\u2014]");
    QTest::newRow("zh parentheses") << int(Simplified) << QString() << QStringLiteral(" \\(");
    // Letters and marks English does not write: the turned e for the schwa, footnote marks,
    // a romanisation's macrons and dots, Romanian's cedilla, words geonames adds to a city.
    QTest::newRow("turned e") << int(English) << QString() << QStringLiteral("\u01DD");
    QTest::newRow("footnotes") << int(English) << QString()
                               << QStringLiteral("[\u00B2\u00B3\u00B9]");
    QTest::newRow("Egypt's romanisation")
        << int(English) << QStringLiteral("EGY") << QStringLiteral("[^\\x{20}-\\x{7E}]");
    QTest::newRow("Saudi Arabia's romanisation")
        << int(English) << QStringLiteral("SAU") << QStringLiteral("[^\\x{20}-\\x{7E}]");
    QTest::newRow("Romanian cedilla")
        << int(English) << QStringLiteral("ROU") << QStringLiteral("[\u015F\u0163\u015E\u0162]");
    QTest::newRow("added words") << int(English) << QString()
                                 << QStringLiteral(" (town|Municipality)$|^Tokat Province$");
    // China's places in English as English writes them, not the pinyin of a transcription.
    QTest::newRow("pinyin of transcriptions")
        << int(English) << QStringLiteral("1")
        << QStringLiteral("^(Ha'erbin|Huhehaote|Wulumuqi|Lasa|Qiqiha'er|Fushan|Taibei|Gaoxiong)$");
    // Districts of a city are no cities: boroughs, districts and parishes that libgeonames
    // lists as places of their own.
    QTest::newRow("districts") << int(English) << QStringLiteral("USA/NY")
                               << QStringLiteral("^(Brooklyn|Bushwick|East Harlem|Manhattan)$");
    QTest::newRow("districts everywhere")
        << int(English) << QString()
        << QStringLiteral("^(Borough of Queens|The Bronx|Staten Island|Islington|Bexley|Ursynów|"
                          "Bielany|Maltepe|Esenyurt|Deurne|Borgerhout|Arroyo Naranjo|Tlalpan|"
                          "Benfica|Sandyford|Eagle River|Qaraçuxur|Bab Ezzouar|Sultanah|"
                          "Randburg|Lexington-Fayette|Ironville|Meads)$");
    // Taiwan's transcriptions left in the simplified list, where a mainland source has its own
    // (Newark, Colombo, Rochester, Glendale, Lafayette, Duluth, El Paso and the issue's first
    // finds).
    QTest::newRow("Taiwan's transcriptions")
        << int(Simplified) << QString()
        << QStringLiteral("纽华克|可伦坡|罗彻斯特|格兰岱尔|拉法叶|杜鲁斯|艾尔帕索|圣荷西|圣地牙哥|"
                          "亚历山卓|塞拉耶佛|永珍|^(雪梨|纽西兰|义大利|休士顿|杜拜|伊斯坦堡)$");
    // Mainland names converted character by character where CLDR writes Taiwan's own.
    QTest::newRow("converted, not Taiwan's")
        << int(Traditional) << QString()
        << QStringLiteral("^(悉尼|迪拜|伊斯坦布爾|休斯敦|沙拉耶佛|薩拉熱窩|札格拉布|薩格勒布|"
                          "貝爾格萊德|盧布爾雅那|費尼克斯|蒂華納|墨西哥城|加沙|烏日哥羅德)$");
    // Romanisations English does not write: Korea by McCune-Reischauer, Ukrainian soft signs,
    // Egypt's Arabic article and scholars' forms.
    QTest::newRow("McCune-Reischauer") << int(English) << QStringLiteral("KOR")
                                       << QStringLiteral("['\u2019\u014F\u016D]|^Kw|^Tonghae$");
    QTest::newRow("Ukrainian apostrophes")
        << int(English) << QStringLiteral("UKR") << QStringLiteral("'|yy$");
    QTest::newRow("Egypt's Arabic article")
        << int(English) << QStringLiteral("EGY") << QStringLiteral("^Al |\\b(al|ad|ash) |^Bani ");
    // Chinese names are written in Chinese characters.
    QTest::newRow("Latin letters in Chinese")
        << int(Simplified) << QString() << QStringLiteral("[A-Za-z]");
}

// The largest cities of their areas, which the lists once left out for want of a Chinese name
// in a source.
void tst_LocList::largestCities_data()
{
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("city");
    QTest::newRow("Saitama") << "JPN"
                             << "Saitama";
    QTest::newRow("Chiba") << "JPN"
                           << "Chiba";
    QTest::newRow("Giza") << "EGY"
                          << "Giza";
    QTest::newRow("Quezon City") << "PHL"
                                 << "Quezon City";
    QTest::newRow("Goyang") << "KOR/49"
                            << "Goyang";
    QTest::newRow("Ecatepec") << "MEX"
                              << "Ecatepec de Morelos";
    QTest::newRow("Mersin") << "TUR"
                            << "Mersin";
}

void tst_LocList::largestCities()
{
    QFETCH(QString, area);
    QFETCH(QString, city);
    const Place *p = list(Full).find(area.split(QLatin1Char('/')));
    QVERIFY2(p, qPrintable(area));
    const auto it = std::find_if(p->kids.begin(), p->kids.end(),
                                 [&](const Place &c) { return c.en == city; });
    QVERIFY2(it != p->kids.end(), qPrintable(area + QLatin1Char(' ') + city));
    QVERIFY(!it->zh.isEmpty() && !it->tw.isEmpty());
}

// Whole classes of fault that readers found in the lists, checked over every name.
void tst_LocList::faultClasses()
{
    QFETCH(int, file);
    QFETCH(QString, country);
    QFETCH(QString, pattern);
    const QRegularExpression re(pattern);
    QVERIFY(re.isValid());
    QStringList found;
    walk(list(File(file)), [&](const Place &p, const QStringList &path, int level) {
        const QString where = path.join(QLatin1Char('/'));
        if (level == 0 || !(country.isEmpty() || where.startsWith(country + QLatin1Char('/'))))
            return;
        if (re.match(p.name).hasMatch())
            found << where + QLatin1Char(' ') + p.name;
    });
    QVERIFY2(found.isEmpty(), qPrintable(found.mid(0, 10).join(QLatin1String("; "))));
}

QTEST_GUILESS_MAIN(tst_LocList)
#include "tst_loclist.moc"
