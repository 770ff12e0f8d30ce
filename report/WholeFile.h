#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Writes content to the file at path, whole or not at all: into a temporary
// file beside it, flushed to the disk and renamed over it only once complete,
// so that a failure leaves neither a partial file nor a changed one. A device
// or a pipe is written in place. Gives the reason a step failed for, in the
// system's words, or nothing.
std::optional<QString> WriteWholeFile(const QString& path, const QByteArray& content);
