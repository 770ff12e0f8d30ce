/*
 * Reads the whole bitmap into memory at once, then answers each query by indexing those bytes.
 * Header fields are built little-endian. Pixels are found from the bottom-up row order and a row
 * stride padded to four bytes. A file that cannot be opened leaves the bytes empty, so loaded() is
 * false; callers check it before any other query.
 */
#include "tests/assets/BmpFile.h"

#include <QFile>

BmpFile BmpFile::read(const QString& path)
{
    BmpFile file;
    QFile source(path);
    if (source.open(QIODevice::ReadOnly))
        file.bytes_ = source.readAll();
    return file;
}

std::uint32_t BmpFile::field(int offset, int width) const
{
    std::uint32_t value = 0;
    // Goes from the highest byte down, so the first byte ends up lowest: the bytes 36 00 read with
    // width 2 give 0x0036.
    for (int i = width - 1; i >= 0; --i)
        value = (value << 8) | static_cast<std::uint8_t>(bytes_.at(offset + i));
    return value;
}

std::int32_t BmpFile::signedField(int offset) const
{
    return static_cast<std::int32_t>(field(offset, 4));
}

int BmpFile::width() const
{
    return signedField(18);
}

int BmpFile::height() const
{
    return signedField(22);
}

std::uint8_t BmpFile::channel(int x, int y, int channel) const
{
    // Rows are stored bottom-up behind the 54-byte header.
    const qsizetype at = 54 + static_cast<qsizetype>(height() - 1 - y) * rowStride() + x * 3 + channel;
    return static_cast<std::uint8_t>(bytes_.at(at));
}

bool BmpFile::paddingIsZero() const
{
    const int used = width() * 3;
    for (int row = 0; row < height(); ++row) {
        for (int i = used; i < rowStride(); ++i) {
            if (bytes_.at(54 + static_cast<qsizetype>(row) * rowStride() + i) != 0)
                return false;
        }
    }
    return true;
}
