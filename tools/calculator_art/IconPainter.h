#pragma once

#include <QImage>
#include <QList>

namespace calculator_art {

// The program icon: three overlapping tilted square sheets, white in front of pale violet and
// grey, with soft shadows, on a clear ground. Each size is drawn on its own pixel grid, with
// line widths and shadow softness chosen for that size, rather than scaled from another.

// The sizes the icon is made in, in pixels, smallest first.
inline QList<int> iconSizes()
{
    return {32, 48, 64, 96, 128};
}

// The icon at `size` x `size` pixels (16..256), ARGB32 with a transparent ground.
QImage drawIcon(int size);

} // namespace calculator_art
