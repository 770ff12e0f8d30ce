/*
 * Turns a QImage into bitmap bytes and saves them. encode reduces the image to one grey byte per
 * pixel and writes both headers through putLittleEndian. It then emits the rows from the last scan
 * line up, three equal bytes per pixel, and write hands the finished buffer to a QSaveFile.
 */
#include "tools/figure-generator/BmpWriter.h"

#include <QSaveFile>

namespace
{

// Appends the low width bytes of value, least significant first; with width 2, the value 24
// becomes 0x18 0x00.
void putLittleEndian(QByteArray& bytes, quint32 value, int width)
{
    for (int i = 0; i < width; ++i)
        bytes.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

QByteArray BmpWriter::encode(const QImage& image)
{
    constexpr quint32 headerSize = 14 + 40;
    const int width = image.width();
    const int height = image.height();
    // A 5-pixel row is 15 bytes, and (15 + 3) & ~3 gives 16, so one zero byte pads each such row.
    const quint32 rowSize = (static_cast<quint32>(width) * 3 + 3) & ~3u;
    const quint32 pixelBytes = rowSize * static_cast<quint32>(height);

    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(headerSize + pixelBytes));

    // BITMAPFILEHEADER
    bytes.append("BM", 2);
    putLittleEndian(bytes, headerSize + pixelBytes, 4);
    putLittleEndian(bytes, 0, 4);
    putLittleEndian(bytes, headerSize, 4);

    // BITMAPINFOHEADER; a positive height means bottom-up rows.
    putLittleEndian(bytes, 40, 4);
    putLittleEndian(bytes, static_cast<quint32>(width), 4);
    putLittleEndian(bytes, static_cast<quint32>(height), 4);
    putLittleEndian(bytes, 1, 2);
    putLittleEndian(bytes, 24, 2);
    putLittleEndian(bytes, 0, 4);  // BI_RGB: uncompressed
    putLittleEndian(bytes, pixelBytes, 4);
    putLittleEndian(bytes, 0, 4);  // horizontal resolution
    putLittleEndian(bytes, 0, 4);  // vertical resolution
    putLittleEndian(bytes, 0, 4);  // colours used
    putLittleEndian(bytes, 0, 4);  // important colours

    // Converting first gives one byte per pixel whatever the source format, so line[x] is that
    // pixel's grey level.
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    for (int y = height - 1; y >= 0; --y) {
        const uchar* line = grey.constScanLine(y);
        for (int x = 0; x < width; ++x)
            bytes.append(3, static_cast<char>(line[x]));
        bytes.append(static_cast<qsizetype>(rowSize - static_cast<quint32>(width) * 3), '\0');
    }
    return bytes;
}

bool BmpWriter::write(const QImage& image, const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(encode(image));
    // QSaveFile writes to a temporary file and commit replaces path only if every write succeeded,
    // so a failed save leaves any existing file in place.
    return file.commit();
}
