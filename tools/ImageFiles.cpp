/*
 * Encodes QImage values to JPEG, BMP or PNG bytes in memory and decodes JPEG bytes back at a
 * chosen size. The three writers convert to a fixed pixel format and share one encoder helper,
 * which throws std::runtime_error carrying Qt's message on failure.
 */
#include "ImageFiles.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>

#include <stdexcept>

namespace {

constexpr int jpegQuality = 90;

// A quality of -1 keeps the format's default. Optimized and progressive writing are switched off
// so that a JPEG stays baseline.
QByteArray encoded(const QImage &image, const char *format, int quality = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    writer.setOptimizedWrite(false);
    writer.setProgressiveScanWrite(false);
    if (!writer.write(image))
        throw std::runtime_error(
            QStringLiteral("cannot encode %1: %2").arg(format, writer.errorString()).toStdString());
    return bytes;
}

} // namespace

QByteArray jpegFile(const QImage &image)
{
    return encoded(image.convertToFormat(QImage::Format_RGB32), "jpeg", jpegQuality);
}

QByteArray bmpFile(const QImage &image)
{
    return encoded(image.convertToFormat(QImage::Format_RGB32), "bmp");
}

QByteArray pngFile(const QImage &image)
{
    if (!image.hasAlphaChannel())
        throw std::runtime_error("a PNG with alpha needs an image with an alpha channel");
    return encoded(image.convertToFormat(QImage::Format_ARGB32), "png");
}

QImage decodedJpeg(const QByteArray &jpeg, QSize size)
{
    // QBuffer needs an array it can modify, so the const input is copied first.
    QByteArray bytes = jpeg;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    reader.setAutoDetectImageFormat(false);
    // Scaling is requested only when the size differs, so a request for the native size decodes
    // without scaling.
    if (size != reader.size())
        reader.setScaledSize(size);
    const QImage image = reader.read();
    if (image.isNull())
        throw std::runtime_error(
            QStringLiteral("cannot decode a JPEG: %1").arg(reader.errorString()).toStdString());
    return image;
}
