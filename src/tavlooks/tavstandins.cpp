// SPDX-License-Identifier: LGPL-2.1-or-later
#include "tavstandins.h"

#include "tavlooksheet.h"

#include <QtCore/private/qabstractfileengine_p.h>

#include <QDateTime>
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
};

TavStandIns::TavStandIns()
    : m_handler(new TavStandInHandler)
{
}

TavStandIns::~TavStandIns() = default;

bool TavStandIns::add(const QString &path, const QSize &size)
{
    const QString resourcePath = tavResourcePath(path);
    if (QResource(resourcePath).isValid())
        return false;
    QMutexLocker locker(&m_handler->mutex);
    if (!m_handler->pictures.contains(resourcePath))
        m_handler->pictures.insert(resourcePath, picture(resourcePath, size));
    return true;
}

int TavStandIns::count() const
{
    QMutexLocker locker(&m_handler->mutex);
    return m_handler->pictures.size();
}

QByteArray TavStandIns::picture(const QString &path, const QSize &size)
{
    const QSize box = size.isValid() && !size.isEmpty() ? size : defaultSize();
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
    // The file's name on a box wide enough for it, elided in the middle, on a pale band.
    QString label;
    constexpr int glyph = 5;
    if (w >= 40 && h >= 14) {
        const int room = (w - 6) / glyph;
        QString text = base;
        if (text.size() > room && room >= 5)
            text = text.left((room - 1) / 2) + QChar(0x2026) + text.right(room - 1 - (room - 1) / 2);
        if (text.size() <= room) {
            const int band = qMin(h - 2, 12);
            label = QStringLiteral("<rect x=\"1\" y=\"%1\" width=\"%2\" height=\"%3\" "
                                   "fill=\"#FFFFFF\" fill-opacity=\"0.8\"/><text x=\"%4\" "
                                   "y=\"%5\" font-family=\"Noto Sans\" font-size=\"9\" "
                                   "text-anchor=\"middle\" fill=\"#202020\">%6</text>")
                        .arg((h - band) / 2)
                        .arg(w - 2)
                        .arg(band)
                        .arg(w / 2)
                        .arg((h - band) / 2 + band - 3)
                        .arg(text.toHtmlEscaped());
        }
    }
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" "
                          "viewBox=\"0 0 %1 %2\"><rect x=\"0.5\" y=\"0.5\" width=\"%3\" "
                          "height=\"%4\" fill=\"%5\" stroke=\"%6\"/><path d=\"M1 1L%7 %8M%7 1L1 "
                          "%8\" stroke=\"%6\"/>%9%10</svg>\n")
        .arg(w)
        .arg(h)
        .arg(qMax(0, w - 1))
        .arg(qMax(0, h - 1))
        .arg(QLatin1String(fill), QLatin1String(line))
        .arg(qMax(1, w - 1))
        .arg(qMax(1, h - 1))
        .arg(middle, label)
        .toUtf8();
}
