#pragma once

#include <QFile>
#include <QIODevice>
#include <QSaveFile>
#include <QString>

#include <memory>
#include <vector>

// A device that writes a file whole or not at all, for writers that ignore
// write errors (Qt's PDF writer does): every write is checked, and the first
// failure is remembered with the system's reason; later writes are dropped.
// The bytes go to a temporary file beside the target, flushed to the disk and
// renamed over it only by commit(), so that a failure or an early end leaves
// neither a partial file nor a changed one. A device or a pipe is written in
// place. Writes are gathered into large ones, so many small writes cost few
// system calls.
class CheckedFile : public QIODevice
{
public:
    explicit CheckedFile(const QString& path);
    ~CheckedFile() override;

    // Opens the temporary file (or the device) for writing; false with the
    // reason in failure() when it cannot be.
    bool start();

    // Writes what is held, flushes it to the disk and renames the file into
    // place; false with the reason in failure() when a step failed.
    bool commit();

    // The reason of the first failure; empty while there was none.
    const QString& failure() const { return failure_; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    bool writeThrough(const char* data, qint64 size);
    bool fail(const QString& reason);

    QString path_;
    std::unique_ptr<QFileDevice> file_;
    QSaveFile* saveFile_ = nullptr;  // file_ when the target is a regular file
    std::vector<char> held_;
    QString failure_;
};
