/*
 * Draws the clickable section-shape pictures for the calculator window. Size, ground colour and
 * place on the panel come from per-family switches. drawShapePicture paints the outline, clears
 * its inside, then blends the figure with flattenOntoKey against the patch of background it will
 * cover. The outline is built by filling ever smaller copies of the shape, each covering the
 * middle of the one before, so only rings remain.
 */
#include "ShapePicturePainter.h"

#include "KeyedBitmap.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace calculator_art {

namespace {

// The outline's layers from the outside in: black edge, white line, black gap, white line,
// black edge; each value is the inset in whole pixels where the layer starts, so straight edges
// fall on pixel boundaries and stay crisp.
struct Layer
{
    double inset;
    QColor colour;
};
// Where the cleared inside begins, one pixel past the start of the last layer at 6.
constexpr double insideInset = 7;

QPainterPath outlineShape(SectionFamily family, const QRectF &bounds, double inset)
{
    const QRectF rect = bounds.adjusted(inset, inset, -inset, -inset);
    QPainterPath path;
    if (family == SectionFamily::Round)
        path.addEllipse(rect);
    else {
        // The corner radius shrinks as the inset grows so inner rings follow the outer curve:
        // inset 0 gives 4.0, inset 4 gives 1.8, and inset 7 would give 0.15, which is raised to
        // 0.6.
        const double radius = std::max(0.6, 4.0 - inset * 0.55);
        path.addRoundedRect(rect, radius, radius);
    }
    return path;
}

QRectF outlineBounds(SectionFamily family)
{
    switch (family) {
    case SectionFamily::Square:
        return {4, 4, 49, 49};
    case SectionFamily::Rectangular:
        return {5, 9, 72, 40};
    case SectionFamily::Round:
        // Round, and any value not listed, falls through to the return after the switch.
        break;
    }
    return {4, 4, 50, 50};
}

} // namespace

QSize shapePictureSize(SectionFamily family)
{
    switch (family) {
    case SectionFamily::Square:
        return {57, 58};
    case SectionFamily::Rectangular:
        return {82, 58};
    case SectionFamily::Round:
        break;
    }
    return {58, 58};
}

QRgb shapePictureGround(SectionFamily family)
{
    switch (family) {
    case SectionFamily::Square:
        return squareGround;
    case SectionFamily::Rectangular:
        return rectangularGround;
    case SectionFamily::Round:
        break;
    }
    return roundGround;
}

QPoint shapePicturePlace(SectionFamily family)
{
    // The window places the pictures at (48, 84), (168, 84) and (296, 84); the panel starts at
    // (8, 72).
    switch (family) {
    case SectionFamily::Square:
        // Window position minus the panel origin: (48 - 8, 84 - 72) gives (40, 12).
        return {40, 12};
    case SectionFamily::Rectangular:
        return {160, 12};
    case SectionFamily::Round:
        break;
    }
    return {288, 12};
}

QImage drawShapePicture(SectionFamily family, const QImage &background)
{
    const QSize size = shapePictureSize(family);
    QImage figure(size, QImage::Format_ARGB32_Premultiplied);
    figure.fill(Qt::transparent);
    {
        QPainter painter(&figure);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        const QRectF bounds = outlineBounds(family);
        // Each ring's width is the difference between consecutive insets: black 1 px, white 2,
        // near-black 1, white 2, black 1. The inside from inset 7 is then cleared.
        const Layer layers[] = {{0, QColor(0, 0, 0)},
                                {1, QColor(255, 255, 255)},
                                {3, QColor(16, 16, 16)},
                                {4, QColor(255, 255, 255)},
                                {6, QColor(0, 0, 0)}};
        for (const Layer &layer : layers) {
            painter.setBrush(layer.colour);
            painter.drawPath(outlineShape(family, bounds, layer.inset));
        }
        // Clear mode empties whatever the path covers, whatever the brush, so the middle keeps no
        // figure pixels.
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        painter.setBrush(Qt::black);
        painter.drawPath(outlineShape(family, bounds, insideInset));
    }
    // The patch of background under the picture, the same size as the figure.
    const QImage behind = background.copy(QRect(shapePicturePlace(family), size));
    return flattenOntoKey(figure, behind, shapePictureGround(family), 0.3);
}

} // namespace calculator_art
