// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef FUZZSUPPORT_H
#define FUZZSUPPORT_H

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QString>
#include <QtGlobal>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// Shared by the fuzz targets: silence the logger (warnings are expected on most inputs) and
// hand the input to code that reads files. The file keeps one name, so that Qt's settings cache
// does not grow with every input (which would look like a leak), gets a new modification time
// each time, so that the cache never answers from an earlier input, and is removed once the
// input has been read, so that no run leaves it behind.
namespace FuzzSupport {

inline void silenceMessages()
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
}

class InputFile
{
public:
    InputFile(const uint8_t *data, size_t size, const char *suffix)
    {
        static qint64 counter = 0;
        path = QDir::tempPath()
            + QStringLiteral("/tavfuzz-%1%2")
                  .arg(QCoreApplication::applicationPid())
                  .arg(QLatin1String(suffix));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char *>(data), qint64(size));
        if (!file.setFileTime(QDateTime::fromSecsSinceEpoch(1000000000 + ++counter, Qt::UTC),
                              QFileDevice::FileModificationTime))
            std::abort();
    }
    ~InputFile() { QFile::remove(path); }
    InputFile(const InputFile &) = delete;
    InputFile &operator=(const InputFile &) = delete;

    QString path;
};

} // namespace FuzzSupport

#endif // FUZZSUPPORT_H
