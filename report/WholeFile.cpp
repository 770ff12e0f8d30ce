#include "report/WholeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <unistd.h>
#endif

namespace
{

// A nearly full disk takes part of a write and refuses only the next one, so
// a short write is written on until the whole is in or the system says why not.
Result<void, QString> WriteAll(QFileDevice& file, const QByteArray& content)
{
    for (qint64 written = 0; written < content.size();) {
        const qint64 taken = file.write(content.constData() + written, content.size() - written);
        if (taken <= 0)
            return Failure{file.errorString()};
        written += taken;
    }
    return {};
}

}  // namespace

// QSaveFile syncs before renaming but ignores a failure, which on a network
// or nearly full disk may be the first sign that the data never arrived.
Result<void, QString> SyncToDisk(QSaveFile& file)
{
#ifdef Q_OS_UNIX
    if (::fsync(file.handle()) != 0)
        return Failure{qt_error_string(errno)};
#else
    Q_UNUSED(file);
#endif
    return {};
}

// QSaveFile turns down an existing file it may not write in its own words,
// naming the file again; the system's reason says why.
QString SaveFileOpenFailure(const QString& path, const QString& saveFileReason)
{
    QFile existing(path);
    if (existing.exists() && !existing.open(QIODevice::Append))
        return existing.errorString();
    return saveFileReason;
}

Result<void, QString> WriteWholeFile(const QString& path, const QByteArray& content)
{
    // Nothing can be renamed over a device such as /dev/full; as root the
    // attempt would even replace the device node.
    const QFileInfo target(path);
    if (target.exists() && !target.isFile() && !target.isDir()) {
        QFile device(path);
        if (!device.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return Failure{device.errorString()};
        return WriteAll(device, content);
    }

    // Unbuffered, so that no write waits for a final flush whose result
    // QSaveFile would not check.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return Failure{SaveFileOpenFailure(path, file.errorString())};
    // On every early return the destructor discards the temporary file.
    if (auto written = WriteAll(file, content); !written)
        return written;
    if (auto synced = SyncToDisk(file); !synced)
        return synced;
    if (!file.commit())
        return Failure{file.errorString()};
    return {};
}
