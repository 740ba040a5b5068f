#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

namespace calculator_art {

// The program icon: three overlapping tilted square sheets, white in front of pale violet and
// grey, with soft shadows, on a clear ground. One description of the sheets (where each lies, its
// tilt and its colours) draws every size and the scalable copy; each size is drawn on its own
// pixel grid rather than scaled from another:
//   - 16 to 31 pixels: fewer, crisper details. Every corner lies on a pixel corner, the front
//     sheet's slight tilt is left out so that its edges lie on pixel edges, each sheet is one
//     flat colour inside a one-pixel outline, and a sheet's shadow is a hard one-pixel offset
//     that falls only on the sheets behind it.
//   - 32 pixels and more: rounded corners, shaded fills, outlines of 1 to 2.5 pixels and shadows
//     blurred in proportion to the size.

// The sizes of the program icon, which the program carries and the Windows icon holds, in pixels,
// smallest first.
inline QList<int> iconSizes()
{
    return {32, 48, 64, 96, 128};
}

// The sizes drawn for the desktop's icon theme (hicolor): the program icon's and the small and
// large sizes that menus, panels and task switchers ask for, smallest first.
inline QList<int> desktopIconSizes()
{
    return {16, 22, 24, 32, 48, 64, 96, 128, 256};
}

// The icon at `size` x `size` pixels (16..256), ARGB32 with a transparent ground.
QImage drawIcon(int size);

// The scalable icon: an SVG document of the icon as drawn at 256 pixels, without filters (each
// shadow's soft edge is a few stacked shapes), so that every SVG renderer draws it alike.
QByteArray iconSvg();

} // namespace calculator_art
