#pragma once

#include <QByteArray>
#include <QImage>

// The file formats the program embeds, written to memory so that the same bytes can be saved
// or compared. Each function throws std::runtime_error when Qt cannot encode the image.

// Baseline (not progressive) colour JPEG of quality 90; any alpha is dropped.
QByteArray jpegFile(const QImage &image);

// Uncompressed 24-bit BMP; any alpha is dropped.
QByteArray bmpFile(const QImage &image);

// 32-bit PNG with straight alpha; the image must carry an alpha channel.
QByteArray pngFile(const QImage &image);
