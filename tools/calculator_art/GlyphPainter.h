#pragma once

#include <QImage>

namespace calculator_art {

// The picture buttons' glyphs: keyed bitmaps on white, shown on a light grey button face.

constexpr QRgb glyphGround = 0xFFFFFFFFu; // white, left undrawn
constexpr QRgb buttonFace = 0xFFF0F0F0u;  // 240, 240, 240

// 34 x 34: a blue pocket calculator ("Calc." button). RGB32.
QImage drawCalculatorGlyph();

// 32 x 32: a computer monitor with a globe in front of it (the maker's button). RGB32.
QImage drawWebGlyph();

} // namespace calculator_art
