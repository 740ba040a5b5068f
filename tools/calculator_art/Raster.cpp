/*
 * Supplies deterministic pixel helpers. blurred copies a premultiplied image into integer channel
 * arrays, runs three row-then-column rounds of boxPass over them and writes back. grain hashes a
 * position and seed to [-1, 1], and addGrain adds it, scaled, equally to every channel.
 */
#include "Raster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace calculator_art {

namespace {

using Pixel = std::array<int, 4>;

// One box pass of width 2 * radius + 1 along a line of `count` pixels read with `stride`.
void boxPass(std::vector<Pixel> &pixels, int count, int stride, int lines, int lineStride,
             int radius)
{
    // Reading from this copy lets the running sum use unmodified values while the same pixels are
    // overwritten.
    std::vector<Pixel> line(static_cast<size_t>(count));
    const int width = 2 * radius + 1;
    for (int lineIndex = 0; lineIndex < lines; ++lineIndex) {
        const int base = lineIndex * lineStride;
        for (int i = 0; i < count; ++i)
            line[static_cast<size_t>(i)] = pixels[static_cast<size_t>(base + i * stride)];
        auto at = [&](int i) -> const Pixel & {
            // Clamping repeats edge pixels, e.g. radius 2 at i = 0 reads pixel 0 three times.
            return line[static_cast<size_t>(std::clamp(i, 0, count - 1))];
        };
        // Primes the sum with the window centred on pixel 0.
        Pixel sum{0, 0, 0, 0};
        for (int i = -radius; i <= radius; ++i)
            for (size_t c = 0; c < 4; ++c)
                sum[c] += at(i)[c];
        for (int i = 0; i < count; ++i) {
            Pixel &out = pixels[static_cast<size_t>(base + i * stride)];
            for (size_t c = 0; c < 4; ++c)
                out[c] = (sum[c] + width / 2) / width;
            for (size_t c = 0; c < 4; ++c)
                sum[c] += at(i + radius + 1)[c] - at(i - radius)[c];
        }
    }
}

} // namespace

QImage blurred(const QImage &image, int radius)
{
    QImage result = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (radius <= 0 || result.isNull())
        return result;
    const int width = result.width();
    const int height = result.height();
    std::vector<Pixel> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(result.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            const QRgb value = row[x];
            pixels[static_cast<size_t>(y * width + x)] = {qRed(value), qGreen(value), qBlue(value),
                                                          qAlpha(value)};
        }
    }
    for (int pass = 0; pass < 3; ++pass) {
        // Rows first (stride 1), then columns (stride width, one line per column).
        boxPass(pixels, width, 1, height, width, radius);
        boxPass(pixels, height, width, width, 1, radius);
    }
    for (int y = 0; y < height; ++y) {
        auto *row = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const Pixel &p = pixels[static_cast<size_t>(y * width + x)];
            // Keeping each colour channel no larger than alpha holds the premultiplied form.
            const int alpha = std::clamp(p[3], 0, 255);
            row[x] =
                qRgba(std::min(p[0], alpha), std::min(p[1], alpha), std::min(p[2], alpha), alpha);
        }
    }
    return result;
}

double grain(int x, int y, quint32 seed)
{
    quint32 h =
        seed ^ (static_cast<quint32>(x) * 0x9E3779B1u) ^ (static_cast<quint32>(y) * 0x85EBCA77u);
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    // The low 16 bits map linearly: 0 gives -1, 65535 gives 1.
    return static_cast<double>(h & 0xFFFFu) / 32767.5 - 1.0;
}

void addGrain(QImage &image, double amplitude, quint32 seed)
{
    for (int y = 0; y < image.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // For example, grain 0.5 at amplitude 1.2 gives lround(0.6) = 1.
            const int delta = static_cast<int>(std::lround(grain(x, y, seed) * amplitude));
            const QRgb value = row[x];
            // qRgb sets alpha to 255, matching the opaque input.
            row[x] = qRgb(std::clamp(qRed(value) + delta, 0, 255),
                          std::clamp(qGreen(value) + delta, 0, 255),
                          std::clamp(qBlue(value) + delta, 0, 255));
        }
    }
}

} // namespace calculator_art
