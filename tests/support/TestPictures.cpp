/*
 * Builds small pictures of known colours and finds where a colour lies in an image, within a
 * per-channel tolerance.
 */
#include "TestPictures.h"

#include <QtGlobal>

namespace test_pictures {

bool near(QColor actual, QColor expected, int tolerance)
{
    return qAbs(actual.red() - expected.red()) <= tolerance &&
           qAbs(actual.green() - expected.green()) <= tolerance &&
           qAbs(actual.blue() - expected.blue()) <= tolerance;
}

QImage gradientPicture()
{
    QImage gradient(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < gradient.height(); ++y)
        for (int x = 0; x < gradient.width(); ++x)
            gradient.setPixelColor(x, y, QColor(x * 4, y * 5, 128));
    return gradient;
}

QImage groundedPicture()
{
    QImage picture(8, 6, QImage::Format_RGB888);
    picture.fill(navy);
    for (int y = 1; y < 5; ++y)
        for (int x = 2; x < 6; ++x)
            picture.setPixelColor(x, y, white);
    return picture;
}

QRect boundsOf(const QImage &image, QColor colour)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (near(image.pixelColor(x, y), colour, 30))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

} // namespace test_pictures
