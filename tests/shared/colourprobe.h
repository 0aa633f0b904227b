// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef COLOURPROBE_H
#define COLOURPROBE_H

#include <QColor>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QMap>
#include <QString>

// Reading colours off rendered widgets.

/// Rendering rounds each channel once or twice (blending, premultiplied alpha): two steps of 255
/// are the most an exact colour moves; anything further is another colour.
constexpr int ColourTolerance = 2;

inline bool near(const QColor &a, const QColor &b, int tolerance = ColourTolerance)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
        && qAbs(a.blue() - b.blue()) <= tolerance && qAbs(a.alpha() - b.alpha()) <= tolerance;
}

/// Two colours that rendering cannot move into each other, each moving by the tolerance: a probe
/// can tell them apart.
inline bool distinct(const QColor &a, const QColor &b)
{
    return !near(a, b, 2 * ColourTolerance);
}

/// A stylesheet's rgba() with an alpha above 1: a value from 0 to 255.
inline QColor rgba(int r, int g, int b, int a)
{
    return QColor(r, g, b, a);
}

/// A fraction as the engine reads it: an alpha of 1 or less is a share of full opacity.
inline QColor rgbaF(int r, int g, int b, qreal a)
{
    return QColor(r, g, b, qRound(a * 255));
}

/// @p colour painted over an opaque @p ground.
inline QColor over(const QColor &colour, const QColor &ground)
{
    const qreal a = colour.alphaF();
    return QColor(qRound(colour.red() * a + ground.red() * (1 - a)),
                  qRound(colour.green() * a + ground.green() * (1 - a)),
                  qRound(colour.blue() * a + ground.blue() * (1 - a)));
}

inline QString describe(const QColor &colour)
{
    return colour.alpha() == 255 ? colour.name() : colour.name(QColor::HexArgb);
}

/// "found #rrggbb, expected #rrggbb", for the message of a failed colour comparison.
inline QByteArray mismatch(const QColor &actual, const QColor &expected)
{
    return QStringLiteral("found %1, expected %2")
        .arg(describe(actual), describe(expected))
        .toUtf8();
}

/// What is wrong with @p actual, read where @p colour is painted over the opaque @p ground; empty
/// when nothing is.
inline QByteArray groundProblem(const QColor &actual, const QColor &colour, const QColor &ground)
{
    const QColor expected = over(colour, ground);
    if (near(actual, expected))
        return QByteArray();
    return mismatch(actual, expected) + " (" + describe(colour).toUtf8() + " over "
        + describe(ground).toUtf8() + ')';
}

/// What is wrong with @p actual, read where a picture whose colour is @p picture must be drawn
/// (@p shown) or must not be; empty when nothing is.
inline QByteArray pictureProblem(const QColor &actual, const QColor &picture, bool shown)
{
    if (shown && !near(actual, picture))
        return mismatch(actual, picture) + " (the picture's colour)";
    if (!shown && !distinct(actual, picture))
        return "the picture is drawn";
    return QByteArray();
}

/// The colour of the one-colour square that a test registers under a picture path, or an invalid
/// colour when nothing is registered there.
inline QColor pictureColour(const QString &path)
{
    QImageReader reader(path);
    reader.setScaledSize(QSize(16, 16));
    const QImage image = reader.read();
    return image.isNull() ? QColor() : image.pixelColor(8, 8);
}

/// The most frequent colour of @p image, and with @p skip the most frequent other than it.
inline QColor dominantColour(const QImage &image, const QColor &skip = QColor())
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    }
    QRgb best = 0;
    int bestCount = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (skip.isValid() && near(QColor::fromRgba(it.key()), skip))
            continue;
        if (it.value() > bestCount) {
            best = it.key();
            bestCount = it.value();
        }
    }
    return bestCount < 0 ? QColor() : QColor::fromRgba(best);
}

/**
 * The stand-in pictures a test registers under the paths that the stylesheets name (see
 * tav_add_picture_stand_ins): each an opaque square of a colour of its own.
 */
class StandIns
{
public:
    static QColor colour(const QString &path) { return table().value(path); }

    /// The stand-in whose colour covers most of @p image, or an empty string.
    static QString shownIn(const QImage &image)
    {
        QHash<QString, int> counts;
        const QMap<QString, QColor> &pictures = table();
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                for (auto it = pictures.cbegin(); it != pictures.cend(); ++it) {
                    if (near(pixel, it.value()))
                        ++counts[it.key()];
                }
            }
        }
        QString best;
        int bestCount = 0;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
            if (it.value() > bestCount) {
                best = it.key();
                bestCount = it.value();
            }
        }
        return best;
    }

private:
    static const QMap<QString, QColor> &table()
    {
        static const QMap<QString, QColor> pictures = [] {
            QMap<QString, QColor> result;
            QFile file(QStringLiteral(":/tav-test/stand-ins.txt"));
            if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
                while (!file.atEnd()) {
                    const QList<QByteArray> fields = file.readLine().trimmed().split(' ');
                    if (fields.size() == 2)
                        result.insert(QString::fromUtf8(fields.at(0)),
                                      QColor(QString::fromLatin1(fields.at(1))));
                }
            }
            return result;
        }();
        return pictures;
    }
};

#endif // COLOURPROBE_H
