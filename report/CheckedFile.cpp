#include "report/CheckedFile.h"

#include "report/WholeFile.h"

#include <QFileInfo>

namespace
{

constexpr std::size_t WriteSize = std::size_t{256} << 10;

}  // namespace

CheckedFile::CheckedFile(const QString& path)
    : path_(path)
{
    held_.reserve(WriteSize);
}

// An uncommitted QSaveFile removes its temporary file as it goes.
CheckedFile::~CheckedFile() = default;

bool CheckedFile::start()
{
    // Nothing can be renamed over a device such as /dev/full; as root the
    // attempt would even replace the device node.
    const QFileInfo target(path_);
    // Unbuffered: the writes are gathered here, and no write may wait for a
    // final flush whose result QSaveFile would not check.
    if (target.exists() && !target.isFile() && !target.isDir()) {
        file_ = std::make_unique<QFile>(path_);
        if (!file_->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return fail(file_->errorString());
    } else {
        auto saveFile = std::make_unique<QSaveFile>(path_);
        if (!saveFile->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return fail(SaveFileOpenFailure(path_, saveFile->errorString()));
        saveFile_ = saveFile.get();
        file_ = std::move(saveFile);
    }
    return QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 CheckedFile::readData(char*, qint64)
{
    return -1;
}

qint64 CheckedFile::writeData(const char* data, qint64 size)
{
    // After a failure the writer may go on; what it writes is dropped.
    if (!failure_.isEmpty())
        return size;
    const auto count = static_cast<std::size_t>(size);
    if (held_.size() + count > WriteSize) {
        if (!writeThrough(held_.data(), static_cast<qint64>(held_.size())))
            return size;
        held_.clear();
    }
    if (count >= WriteSize)
        writeThrough(data, size);
    else
        held_.insert(held_.end(), data, data + count);
    return size;
}

// A nearly full disk takes part of a write and refuses only the next one, so
// a short write is written on until the whole is in or the system says why not.
bool CheckedFile::writeThrough(const char* data, qint64 size)
{
    for (qint64 written = 0; written < size;) {
        const qint64 taken = file_->write(data + written, size - written);
        if (taken <= 0)
            return fail(file_->errorString());
        written += taken;
    }
    return true;
}

bool CheckedFile::commit()
{
    if (!failure_.isEmpty())
        return false;
    if (!writeThrough(held_.data(), static_cast<qint64>(held_.size())))
        return false;
    held_.clear();
    if (saveFile_ == nullptr)
        return true;
    if (const auto synced = SyncToDisk(*saveFile_); !synced)
        return fail(synced.error());
    if (!saveFile_->commit())
        return fail(saveFile_->errorString());
    return true;
}

bool CheckedFile::fail(const QString& reason)
{
    if (failure_.isEmpty())
        failure_ = reason;
    return false;
}
