// SPDX-License-Identifier: LGPL-2.1-or-later
#include "tavstandins.h"

#include "tavlooksheet.h"

#include <QtCore/private/qabstractfileengine_p.h>

#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QFontMetrics>
#include <QPainterPath>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QResource>

namespace {

// A read-only file held in memory.
class StandInEngine : public QAbstractFileEngine
{
public:
    StandInEngine(const QString &path, const QByteArray &data)
        : m_path(path)
        , m_data(data)
    {
    }

    bool close() override { return true; }
    qint64 size() const override { return m_data.size(); }
    qint64 pos() const override { return m_pos; }
    bool seek(qint64 pos) override
    {
        if (pos < 0 || pos > m_data.size())
            return false;
        m_pos = pos;
        return true;
    }
    qint64 read(char *data, qint64 maxlen) override
    {
        const qint64 length = qMin(maxlen, m_data.size() - m_pos);
        if (length <= 0)
            return 0;
        memcpy(data, m_data.constData() + m_pos, size_t(length));
        m_pos += length;
        return length;
    }
    bool isSequential() const override { return false; }
    bool caseSensitive() const override { return true; }
    bool isRelativePath() const override { return false; }
    FileFlags fileFlags(FileFlags type) const override
    {
        return type
            & (ExistsFlag | FileType | ReadOwnerPerm | ReadUserPerm | ReadGroupPerm
               | ReadOtherPerm);
    }
    QString fileName(FileName file) const override
    {
        const int slash = m_path.lastIndexOf(QLatin1Char('/'));
        switch (file) {
        case BaseName:
            return m_path.mid(slash + 1);
        case PathName:
        case AbsolutePathName:
        case CanonicalPathName:
            return m_path.left(slash);
        default:
            return m_path;
        }
    }
    QDateTime fileTime(FileTime) const override { return QDateTime(); }
    // Qt 6.3 added the permissions a new file would get.
#if QT_VERSION >= QT_VERSION_CHECK(6, 3, 0)
    bool open(QIODevice::OpenMode mode, std::optional<QFile::Permissions>) override
#else
    bool open(QIODevice::OpenMode mode) override
#endif
    {
        if (mode & (QIODevice::WriteOnly | QIODevice::Append))
            return false;
        m_pos = 0;
        return true;
    }

private:
    QString m_path;
    QByteArray m_data;
    qint64 m_pos = 0;
};

} // namespace

class TavStandInHandler : public QAbstractFileEngineHandler
{
public:
    QAbstractFileEngine *create(const QString &fileName) const override
    {
        if (!fileName.startsWith(QLatin1Char(':')))
            return nullptr;
        const QString path = tavResourcePath(fileName);
        QMutexLocker locker(&mutex);
        const auto it = pictures.constFind(path);
        return it == pictures.cend() ? nullptr : new StandInEngine(path, it.value());
    }

    mutable QMutex mutex;
    QMap<QString, QByteArray> pictures;
    /// The keys of the boxes too small for their file's name, and the colours of those too small
    /// for the key too.
    QHash<QString, int> keys;
    QHash<QString, QColor> tints;
};

namespace {
// The stand-ins in place, whose keys the looks' legends name.
QMutex liveMutex;
TavStandInHandler *live = nullptr;
}

TavStandIns::TavStandIns()
    : m_handler(new TavStandInHandler)
{
    m_handler->pictures.insert(probePath(),
                               QByteArrayLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" "
                                                 "width=\"16\" height=\"16\"><rect width=\"16\" "
                                                 "height=\"16\" fill=\"#FF00FF\"/></svg>\n"));
    QMutexLocker locker(&liveMutex);
    live = m_handler.data();
}

TavStandIns::~TavStandIns()
{
    QMutexLocker locker(&liveMutex);
    if (live == m_handler.data())
        live = nullptr;
}

bool TavStandIns::add(const QString &path, const QSize &size, int key)
{
    const QString resourcePath = tavResourcePath(path);
    if (QResource(resourcePath).isValid())
        return false;
    {
        QMutexLocker locker(&m_handler->mutex);
        if (m_handler->pictures.contains(resourcePath))
            return true;
    }
    // Drawn without the lock: setting its text may read fonts through the file engines.
    const QByteArray drawn = picture(resourcePath, size, key);
    const bool keyed = key > 0 && nameOnBox(resourcePath, size).isEmpty();
    QMutexLocker locker(&m_handler->mutex);
    if (!m_handler->pictures.contains(resourcePath)) {
        m_handler->pictures.insert(resourcePath, drawn);
        if (keyed)
            m_handler->keys.insert(resourcePath, key);
        if (keyed && !keyFits(key, size))
            m_handler->tints.insert(resourcePath, tint(key, QColor(0xB8, 0xB8, 0xB8)));
    }
    return true;
}

int TavStandIns::count() const
{
    QMutexLocker locker(&m_handler->mutex);
    return m_handler->pictures.size() - 1;
}

QString TavStandIns::probePath()
{
    return QStringLiteral(":/tav-looks/probe.svg");
}

namespace {

// The face of the names and keys on the boxes, unhinted, so that it measures and draws alike on
// every platform's font engine.
QFont boxFont(bool bold)
{
    QFont font(QStringLiteral("Noto Sans"));
    font.setPixelSize(9);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// Text as the outline of its glyphs, centred on @p baseline: Qt's SVG renderer sets text in a
// way that differs from one drawing to the next, a filled path alike every time.
QString textPath(const QString &text, bool bold, const QPointF &baseline, const char *colour)
{
    const QFont font = boxFont(bold);
    QPainterPath path;
    path.addText(QPointF(), font, text);
    path.translate(baseline.x() - QFontMetricsF(font).horizontalAdvance(text) / 2, baseline.y());
    QString d;
    const auto number = [](qreal value) { return QString::number(qRound(value * 100) / 100.0); };
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        if (element.isMoveTo())
            d += QLatin1Char('M');
        else if (element.isLineTo())
            d += QLatin1Char('L');
        else if (element.isCurveTo())
            d += QLatin1Char('C');
        else
            d += QLatin1Char(' ');
        d += number(element.x) + QLatin1Char(' ') + number(element.y);
    }
    return QStringLiteral("<path d=\"%1\" fill=\"%2\" fill-rule=\"%3\"/>")
        .arg(d, QLatin1String(colour),
             path.fillRule() == Qt::WindingFill ? QStringLiteral("nonzero")
                                                : QStringLiteral("evenodd"));
}

} // namespace

QByteArray TavStandIns::picture(const QString &path, const QSize &size, int key)
{
    const QSize box = boxSize(size);
    // The state a file name ends with, as the client's pictures are named: a darker box for
    // hover, darker still for pressed, a pale one for disabled.
    const QString fileName = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    const QString base = dot > 0 ? fileName.left(dot) : fileName;
    // Words as the client's files name their states: "close_hover2", "closeIconHover",
    // "btn-Pressed", "check@2x".
    QStringList words;
    static const QRegularExpression boundary(
        QStringLiteral("[_\\-.@\\s]+|(?<=[a-z])(?=[A-Z])|(?<=[A-Za-z])(?=[0-9])|(?<=[0-9])(?=[A-Za-z])"));
    for (const QString &word : base.split(boundary))
        words.append(word.toLower());
    const auto has = [&words](std::initializer_list<const char *> names) {
        for (const char *word : names) {
            if (words.contains(QLatin1String(word)))
                return true;
        }
        return false;
    };
    const char *fill = "#B8B8B8";
    const char *line = "#606060";
    // A mark in the middle, as a check box shows one, for the checked and selected pictures.
    const bool mark = has({"checked", "on", "selected", "s", "active"});
    if (has({"disabled", "disable", "diabled", "dis"})) {
        fill = "#DEDEDE";
        line = "#B4B4B4";
    } else if (has({"pressed", "press", "p"})) {
        fill = "#767676";
        line = "#3A3A3A";
    } else if (has({"hover", "hovered", "h"})) {
        fill = "#979797";
        line = "#4A4A4A";
    }
    // A box too small for its key has its colour: the same grey's lightness, a hue of its own.
    QString fillColour = QLatin1String(fill);
    if (key > 0 && nameOnBox(path, box).isEmpty() && !keyFits(key, box))
        fillColour = tint(key, QColor(QLatin1String(fill))).name();
    const int w = box.width();
    const int h = box.height();
    const QString middle = mark
        ? QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\"/>")
              .arg(w / 4)
              .arg(h / 4)
              .arg(qMax(1, w - 2 * (w / 4)))
              .arg(qMax(1, h - 2 * (h / 4)))
              .arg(QLatin1String(line))
        : QString();
    // The file's name on a box wide enough for it, elided in the middle, on a pale band; on a
    // smaller one, its key, which the look's legend explains.
    QString label;
    const QString name = nameOnBox(path, box);
    if (!name.isEmpty()) {
        const int band = qMin(h - 2, 12);
        label = QStringLiteral("<rect x=\"1\" y=\"%1\" width=\"%2\" height=\"%3\" "
                               "fill=\"#FFFFFF\" fill-opacity=\"0.8\"/>")
                    .arg((h - band) / 2)
                    .arg(w - 2)
                    .arg(band)
            + textPath(name, false, QPointF(w / 2.0, (h - band) / 2 + band - 3), "#202020");
    } else if (keyFits(key, box)) {
        const QSize pill = keySize(key);
        const int x = (w - pill.width()) / 2;
        const int y = (h - pill.height()) / 2;
        label = QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"2\" "
                               "fill=\"#FFFFFF\"/>")
                    .arg(x)
                    .arg(y)
                    .arg(pill.width())
                    .arg(pill.height())
            + textPath(QString::number(key), true, QPointF(w / 2.0, y + pill.height() - 2),
                       "#000000");
    }
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" "
                          "viewBox=\"0 0 %1 %2\"><rect x=\"0.5\" y=\"0.5\" width=\"%3\" "
                          "height=\"%4\" fill=\"%5\" stroke=\"%6\"/><path d=\"M1 1L%7 %8M%7 1L1 "
                          "%8\" stroke=\"%6\"/>%9%10</svg>\n")
        .arg(w)
        .arg(h)
        .arg(qMax(0, w - 1))
        .arg(qMax(0, h - 1))
        .arg(fillColour, QLatin1String(line))
        .arg(qMax(1, w - 1))
        .arg(qMax(1, h - 1))
        .arg(middle, label)
        .toUtf8();
}

QSize TavStandIns::boxSize(const QSize &size)
{
    return size.isValid() && !size.isEmpty() ? size : defaultSize();
}

QString TavStandIns::nameOnBox(const QString &path, const QSize &size)
{
    const QSize box = boxSize(size);
    if (box.width() < 40 || box.height() < 14)
        return QString();
    const QString fileName = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    const QString base = dot > 0 ? fileName.left(dot) : fileName;
    // Measured in the face the picture is drawn with, less a margin for its rendering.
    const QString elided
        = QFontMetricsF(boxFont(false)).elidedText(base, Qt::ElideMiddle, box.width() - 10);
    return elided.size() < 5 ? QString() : elided;
}

QSize TavStandIns::keySize(int key)
{
    return QSize(5 * QString::number(key).size() + 4, 10);
}

bool TavStandIns::keyFits(int key, const QSize &size)
{
    const QSize box = boxSize(size);
    const QSize pill = keySize(key);
    return key > 0 && box.width() >= pill.width() + 2 && box.height() >= pill.height() + 2;
}

QColor TavStandIns::tint(int key, const QColor &grey)
{
    return QColor::fromHsl((key * 137) % 360, 110, grey.lightness());
}

QColor TavStandIns::tintOf(const QString &path)
{
    QMutexLocker locker(&liveMutex);
    if (!live)
        return QColor();
    QMutexLocker pictures(&live->mutex);
    return live->tints.value(tavResourcePath(path));
}

int TavStandIns::keyOf(const QString &path)
{
    QMutexLocker locker(&liveMutex);
    if (!live)
        return 0;
    QMutexLocker pictures(&live->mutex);
    return live->keys.value(tavResourcePath(path));
}
