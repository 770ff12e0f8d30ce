#pragma once

#include <QImage>
#include <QString>

// Writes an image as an uncompressed 24-bit Windows bitmap: bottom-up rows padded
// to four bytes behind a 54-byte header, resolution fields zero. Each pixel is
// written as its grey level (R = G = B). QImage::save would fill in a resolution,
// so the file is laid out here byte by byte.
class BmpWriter
{
public:
    static QByteArray encode(const QImage& image);
    static bool write(const QImage& image, const QString& path);
};
