/*
 * Writes a Windows icon file whose images are stored as PNG data: a 6-byte header, one 16-byte
 * little-endian directory entry per image, then the PNG bytes in the same order as the entries.
 */
#include "IcoFile.h"

#include <QDataStream>
#include <QIODevice>

#include <stdexcept>

QByteArray icoFile(const QList<IcoImage> &images)
{
    constexpr int directorySize = 6;
    constexpr int entrySize = 16;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(images.size()); // reserved, type icon, count
    // Image data starts right after the directory; three images put the first at 6 + 3 x 16 = 54
    // bytes and the next at 54 plus the first's length.
    qint64 offset = directorySize + entrySize * images.size();
    for (const IcoImage &image : images) {
        // Checked while the directory is written, before any image data; a throw leaves the partly
        // filled buffer unreturned.
        if (image.size < 1 || image.size > 256 || image.pngFile.isEmpty())
            throw std::invalid_argument("icon image out of range");
        // The width and height bytes hold only 0..255, so 256 is written as 0.
        const auto sizeByte = static_cast<quint8>(image.size == 256 ? 0 : image.size);
        out << sizeByte << sizeByte << quint8(0) << quint8(0); // width, height, no palette
        out << quint16(1) << quint16(32);                      // planes, bits per pixel
        out << quint32(image.pngFile.size()) << quint32(offset);
        offset += image.pngFile.size();
    }
    for (const IcoImage &image : images)
        out.writeRawData(image.pngFile.constData(), static_cast<int>(image.pngFile.size()));
    return bytes;
}
