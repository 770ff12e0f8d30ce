#pragma once

#include <QByteArray>
#include <QString>

class QSaveFile;

#include "calculation/Result.h"

// Writes content to the file at path, whole or not at all: into a temporary
// file beside it, flushed to the disk and renamed over it only once complete,
// so that a failure leaves neither a partial file nor a changed one. A device
// or a pipe is written in place. A failure gives the reason a step failed for,
// in the system's words.
Result<void, QString> WriteWholeFile(const QString& path, const QByteArray& content);

// Flushes a save file's data to the disk, which QSaveFile's commit does but
// without checking; the system's reason when it failed.
Result<void, QString> SyncToDisk(QSaveFile& file);

// Why a save file could not be opened at path: the system's reason where an
// existing file refuses writing, QSaveFile's own words otherwise.
QString SaveFileOpenFailure(const QString& path, const QString& saveFileReason);
