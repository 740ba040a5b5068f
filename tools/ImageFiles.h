#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

// The file formats the program embeds, written to memory so that the same bytes can be saved
// or compared. Each function throws std::runtime_error when Qt cannot encode the image.

// Baseline (not progressive) colour JPEG of quality 90; any alpha is dropped.
QByteArray jpegFile(const QImage &image);

// Uncompressed 24-bit BMP; any alpha is dropped.
QByteArray bmpFile(const QImage &image);

// 32-bit PNG with straight alpha; the image must carry an alpha channel.
QByteArray pngFile(const QImage &image);

// The JPEG file `jpeg` decoded at `size` pixels as the program decodes it for a smaller box: the
// decoder scales while decoding. Throws std::runtime_error when it cannot be decoded.
QImage decodedJpeg(const QByteArray &jpeg, QSize size);
