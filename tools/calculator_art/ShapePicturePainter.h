#pragma once

#include "SectionFamily.h"

#include <QImage>
#include <QPoint>
#include <QSize>

namespace calculator_art {

// The clickable shape pictures above the family drawings: a white double-line outline of the
// section with black edges, on a ground of one exact colour that the window leaves undrawn.
// Soft edges are blended towards the part of the background picture they are shown on.

// Ground (transparent key) colours, one per family.
constexpr QRgb squareGround = 0xFF000060u;      // dark navy 0, 0, 96
constexpr QRgb rectangularGround = 0xFF804000u; // brown 128, 64, 0
constexpr QRgb roundGround = 0xFFFF0000u;       // red 255, 0, 0

QSize shapePictureSize(SectionFamily family);
QRgb shapePictureGround(SectionFamily family);

// Top-left corner of the picture on the background picture (the panel's coordinates).
QPoint shapePicturePlace(SectionFamily family);

// The picture, RGB32 of shapePictureSize(family). background: the panel's background picture, used
// for the colours behind the soft edges.
QImage drawShapePicture(SectionFamily family, const QImage &background);

} // namespace calculator_art
