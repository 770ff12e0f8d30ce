#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

// A 24-bit Windows bitmap read field by field, so that the test sees the file as
// stored rather than as an image loader would normalise it.
class BmpFile
{
public:
    static BmpFile read(const QString& path);

    bool loaded() const { return !bytes_.isEmpty(); }

    // Little-endian header field at the given byte offset.
    std::uint32_t field(int offset, int width) const;
    std::int32_t signedField(int offset) const;
    qsizetype fileSize() const { return bytes_.size(); }
    QByteArray signature() const { return bytes_.left(2); }

    int width() const;
    int height() const;
    int rowStride() const { return (width() * 3 + 3) & ~3; }

    // Blue, green and red of a pixel, counted from the top-left corner.
    std::uint8_t channel(int x, int y, int channel) const;
    std::uint8_t grey(int x, int y) const { return channel(x, y, 2); }
    bool paddingIsZero() const;

private:
    QByteArray bytes_;
};
