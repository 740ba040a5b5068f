#pragma once

#include <QByteArray>
#include <QList>

// One image of a Windows icon file.
struct IcoImage
{
    int size;           // width and height in pixels, 1..256
    QByteArray pngFile; // the complete PNG file of that image
};

// The bytes of a Windows icon file (ICONDIR, one directory entry per image, then the images)
// whose images are stored as PNG files, which the format allows for 32-bit images with alpha.
// Lays out the images in the given order. Throws std::invalid_argument when a size is out of
// range or an image is empty.
QByteArray icoFile(const QList<IcoImage> &images);
