#pragma once

// Small pictures made for the tests of the drawn controls, and where their colours show.

#include <QColor>
#include <QImage>
#include <QRect>

namespace test_pictures {

constexpr QColor navy{0, 0, 128};
constexpr QColor white{255, 255, 255};

// True when each channel of `actual` is within `tolerance` of `expected`'s (smooth scaling and
// JPEG compression shift colours a little).
bool near(QColor actual, QColor expected, int tolerance = 40);

// A 64 x 48 picture whose colour changes along both axes (red with x, green with y), so that a
// misplaced or misscaled part shows.
QImage gradientPicture();

// An 8 x 6 picture: navy ground (the bottom-left pixel's colour) with a white 4 x 4 figure at
// (2, 1).
QImage groundedPicture();

// The bounding box of the pixels of `image` within 30 of `colour` in each channel; an empty
// rectangle when there are none.
QRect boundsOf(const QImage &image, QColor colour);

} // namespace test_pictures
