/*
 * Inline builders that each return a new QPainterPath holding one closed figure: a circle by
 * centre and radius, an axis-aligned rectangle, or a polygon from listed points. The drawing
 * sheets stroke, fill or hatch these paths.
 */
#pragma once

#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>

#include <initializer_list>

namespace portfolio_art {

// Small path builders shared by the drawing sheets.

inline QPainterPath circlePath(QPointF centre, double radius)
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

inline QPainterPath rectanglePath(double left, double top, double width, double height)
{
    QPainterPath path;
    path.addRect(QRectF(left, top, width, height));
    return path;
}

inline QPainterPath polygonPath(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

} // namespace portfolio_art
