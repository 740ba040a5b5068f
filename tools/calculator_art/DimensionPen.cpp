/*
 * Both functions draw in dimensionColour with 1 px flat-capped pens. Each saves and restores the
 * painter, so the caller's pen and brush are unchanged afterwards.
 */
#include "DimensionPen.h"

#include <QLineF>
#include <QPolygonF>

#include <utility>

namespace calculator_art {

void drawExtensionLine(QPainter &painter, QPointF fromSolid, QPointF toDimension)
{
    const QLineF line(fromSolid, toDimension);
    // The length check also keeps the unit-vector division below from dividing by zero.
    if (line.length() < 1)
        return;
    const QPointF along = (toDimension - fromSolid) / line.length();
    painter.save();
    painter.setPen(QPen(dimensionColour(), 1.0, Qt::SolidLine, Qt::FlatCap));
    // For example, from (0, 0) to (0, 20) draws a line from (0, 3) to (0, 24).
    painter.drawLine(QLineF(fromSolid + along * 3.0, toDimension + along * 4.0));
    painter.restore();
}

void drawDimensionLine(QPainter &painter, QPointF from, QPointF to)
{
    const QLineF line(from, to);
    const double length = line.length();
    if (length < 1)
        return;
    constexpr double arrowLength = 7.0;
    constexpr double arrowHalfWidth = 2.4;
    const QPointF along = (to - from) / length;
    const QPointF across(-along.y(), along.x());
    // Arrows go inside when the line is at least 20 px long, which leaves 6 px between the two
    // arrowheads.
    const bool arrowsInside = length >= 2 * arrowLength + 6;

    painter.save();
    painter.setPen(QPen(dimensionColour(), 1.0, Qt::SolidLine, Qt::FlatCap));
    // Inside, each end stops 6 px in, under its arrowhead. Outside, the line runs 12 px past each
    // end. A 15 px line is drawn 39 px long.
    if (arrowsInside)
        painter.drawLine(QLineF(from + along * (arrowLength - 1), to - along * (arrowLength - 1)));
    else
        painter.drawLine(QLineF(from - along * (arrowLength + 5), to + along * (arrowLength + 5)));
    painter.setPen(Qt::NoPen);
    painter.setBrush(dimensionColour());
    // Direction from the tip at `from` towards its arrow's base.
    const QPointF fromTipToBase = arrowsInside ? along : along * -1.0;
    for (const auto &[tip, towardsBase] :
         {std::pair{from, fromTipToBase}, std::pair{to, fromTipToBase * -1.0}}) {
        const QPointF base = tip + towardsBase * arrowLength;
        painter.drawPolygon(
            QPolygonF{tip, base + across * arrowHalfWidth, base - across * arrowHalfWidth});
    }
    painter.restore();
}

} // namespace calculator_art
