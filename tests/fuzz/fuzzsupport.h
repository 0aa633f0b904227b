#ifndef FUZZSUPPORT_H
#define FUZZSUPPORT_H

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <QtGlobal>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// Shared by the fuzz targets: silence the logger (warnings are expected on most inputs) and
// hand the input to code that reads files, under a fresh name each time so that no cache of
// Qt's can answer from an earlier input.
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
        static unsigned counter = 0;
        path = QDir::tempPath()
            + QStringLiteral("/tavfuzz-%1-%2%3")
                  .arg(QCoreApplication::applicationPid())
                  .arg(++counter)
                  .arg(QLatin1String(suffix));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    ~InputFile() { QFile::remove(path); }
    InputFile(const InputFile &) = delete;
    InputFile &operator=(const InputFile &) = delete;

    QString path;
};

} // namespace FuzzSupport

#endif // FUZZSUPPORT_H
