#include "IconPainter.h"

#include "Raster.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>
#include <QTransform>
#include <QtMath>

#include <algorithm>
#include <array>
#include <cmath>

namespace calculator_art {

namespace {

struct Sheet
{
    QPointF centre; // in units of the icon's size
    double angle;   // degrees, clockwise on screen
    QColor light;   // fill at the top left
    QColor dark;    // fill at the bottom right
    QColor edge;    // outline
};

// The one description of the icon, back to front.
const std::array<Sheet, 3> sheets = {{
    {{0.38, 0.42}, -20, QColor(200, 202, 212), QColor(150, 153, 166), QColor(100, 103, 118)},
    {{0.57, 0.40}, 16, QColor(226, 214, 252), QColor(184, 166, 234), QColor(120, 100, 184)},
    {{0.51, 0.58}, -4, QColor(255, 255, 255), QColor(234, 234, 242), QColor(108, 108, 128)},
}};

constexpr double sheetSide = 0.53; // in units of the icon's size
const QColor shadowColour(20, 16, 40, 92);

// The sizes from which the sheets get rounded corners, shaded fills and soft shadows.
constexpr int smallestDetailedSize = 32;

// The drawing of a size from 32 pixels up.
struct Detail
{
    double corner;        // corner radius, pixels
    double lineWidth;     // outline, pixels, inside the sheet
    int softness;         // shadow blur radius, pixels
    QPointF shadowOffset; // pixels
};

Detail detailFor(int size)
{
    double lineWidth = 1.0;
    if (size >= 192)
        lineWidth = 2.5;
    else if (size >= 96)
        lineWidth = 1.5;
    return {std::max(1.0, 0.045 * size), lineWidth,
            std::max(1, static_cast<int>(std::lround(size / 36.0))),
            QPointF(0.012 * size, 0.022 * size)};
}

// Where a sheet lies: its centre in pixels and its rotation.
QTransform placement(const Sheet &sheet, int size)
{
    QTransform place;
    place.translate(sheet.centre.x() * size, sheet.centre.y() * size);
    place.rotate(sheet.angle);
    return place;
}

// A sheet's outline in pixels.
QPainterPath sheetPath(const Sheet &sheet, int size)
{
    const double side = sheetSide * size;
    const double corner = detailFor(size).corner;
    QPainterPath square;
    square.addRoundedRect(QRectF(-side / 2, -side / 2, side, side), corner, corner);
    return placement(sheet, size).map(square);
}

QImage drawDetailedIcon(int size)
{
    const Detail detail = detailFor(size);

    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    for (const Sheet &sheet : sheets) {
        const QPainterPath outline = sheetPath(sheet, size);

        // Shadow cast on whatever lies behind.
        QImage shadow(size, size, QImage::Format_ARGB32_Premultiplied);
        shadow.fill(Qt::transparent);
        {
            QPainter painter(&shadow);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(shadowColour);
            painter.drawPath(outline.translated(detail.shadowOffset));
        }
        QPainter painter(&icon);
        painter.drawImage(0, 0, blurred(shadow, detail.softness));

        // The sheet itself, its outline kept inside the shape so the size stays exact.
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF box = outline.boundingRect();
        QLinearGradient fill(box.topLeft(), box.bottomRight());
        fill.setColorAt(0.0, sheet.light);
        fill.setColorAt(1.0, sheet.dark);
        painter.setPen(Qt::NoPen);
        painter.setBrush(sheet.edge);
        painter.drawPath(outline);
        QPainterPathStroker inset;
        inset.setWidth(2 * detail.lineWidth);
        painter.setBrush(fill);
        painter.drawPath(outline.subtracted(inset.createStroke(outline)));
    }
    return icon.convertToFormat(QImage::Format_ARGB32);
}

// A sheet on a small icon's pixel grid: a square whose corners lie on pixel corners, its edges
// whole steps of pixels. A tilt that would move an edge's far end by less than a pixel is left
// out, so that the sheet's edges lie on pixel edges.
struct SnappedSheet
{
    QPointF first;  // a corner, in pixels
    QPointF along;  // to the next corner
    QPointF across; // to the corner on the other side of `first`

    QPolygonF polygon() const
    {
        return QPolygonF({first, first + along, first + along + across, first + across});
    }
    // The square `pixels` inside this one on every side.
    SnappedSheet inset(double pixels) const
    {
        const double length = std::hypot(along.x(), along.y());
        const double shrink = (length - 2 * pixels) / length;
        return {first + (along + across) * (pixels / length), along * shrink, across * shrink};
    }
    bool axisAligned() const { return along.y() == 0; }
};

SnappedSheet snapped(const Sheet &sheet, int size)
{
    const int side = static_cast<int>(std::lround(sheetSide * size));
    const double radians = qDegreesToRadians(sheet.angle);
    const double rise = side * std::sin(radians);
    const QPointF along(std::round(side * std::cos(radians)),
                        std::abs(rise) < 1.0 ? 0.0 : std::round(rise));
    const QPointF across(-along.y(), along.x());
    const QPointF centre(sheet.centre.x() * size, sheet.centre.y() * size);
    const QPoint first = (centre - (along + across) / 2).toPoint();
    return {QPointF(first), along, across};
}

// A colour between `from` (0) and `to` (1).
QColor mixed(const QColor &from, const QColor &to, double amount)
{
    const auto channel = [amount](int a, int b) {
        return static_cast<int>(std::lround(a + (b - a) * amount));
    };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()));
}

QImage drawSmallIcon(int size)
{
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setPen(Qt::NoPen);
    for (const Sheet &sheet : sheets) {
        const SnappedSheet square = snapped(sheet, size);
        painter.setRenderHint(QPainter::Antialiasing, !square.axisAligned());

        // The shadow, one pixel down and to the right, only where it falls on a sheet behind.
        painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        painter.setBrush(shadowColour);
        painter.drawPolygon(square.polygon().translated(1, 1));
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);

        painter.setBrush(sheet.edge);
        painter.drawPolygon(square.polygon());
        painter.setBrush(mixed(sheet.light, sheet.dark, 0.3));
        painter.drawPolygon(square.inset(1).polygon());
    }
    painter.end();
    return icon.convertToFormat(QImage::Format_ARGB32);
}

// ---- The scalable icon ----------------------------------------------------------------------

constexpr int svgSize = 256;

// The standard normal distribution's quantile of `probability` (0 < p < 1), by bisection.
double normalQuantile(double probability)
{
    double low = -8.0;
    double high = 8.0;
    for (int step = 0; step < 60; ++step) {
        const double middle = (low + high) / 2;
        if (0.5 * std::erfc(-middle / std::sqrt(2.0)) < probability)
            low = middle;
        else
            high = middle;
    }
    return (low + high) / 2;
}

// A length or coordinate for the SVG text: at most three decimals, no trailing zeros.
QString number(double value)
{
    QString text = QString::number(value, 'f', 3);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text == QStringLiteral("-0") ? QStringLiteral("0") : text;
}

QString colour(const QColor &value)
{
    return value.name(QColor::HexRgb);
}

// A rounded square of side `side` and corner radius `corner`, centred on the sheet's place.
QString squareElement(const Sheet &sheet, double side, double corner, const QPointF &offset,
                      const QString &fill)
{
    const QPointF centre(sheet.centre.x() * svgSize + offset.x(),
                         sheet.centre.y() * svgSize + offset.y());
    return QStringLiteral("<rect x=\"%1\" y=\"%1\" width=\"%2\" height=\"%2\" rx=\"%3\" "
                          "transform=\"translate(%4 %5) rotate(%6)\"%7/>")
        .arg(number(-side / 2), number(side), number(std::max(0.0, corner)), number(centre.x()),
             number(centre.y()), number(sheet.angle), fill);
}

} // namespace

QImage drawIcon(int size)
{
    return size < smallestDetailedSize ? drawSmallIcon(size) : drawDetailedIcon(size);
}

QByteArray iconSvg()
{
    const Detail detail = detailFor(svgSize);
    const double side = sheetSide * svgSize;
    // The blurred shadow of the drawn sizes as stacked copies of the sheet, grown and shrunk by
    // the quantiles of a normal distribution as wide as the blur (three box passes of width
    // w = 2r + 1: sigma = sqrt(3 (w^2 - 1) / 12)); each copy's opacity makes them together as
    // dark as the shadow. Sixteen copies make steps of under 2 % opacity.
    const double sigma = std::sqrt(3.0 * (std::pow(2.0 * detail.softness + 1, 2) - 1) / 12.0);
    constexpr int shadowLayers = 16;
    const double layerOpacity = 1.0 - std::pow(1.0 - shadowColour.alphaF(), 1.0 / shadowLayers);

    QString svg;
    svg += QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" "
                          "viewBox=\"0 0 %1 %1\">\n")
               .arg(svgSize);
    svg += QStringLiteral("  <defs>\n");
    for (size_t i = 0; i < sheets.size(); ++i) {
        // The drawn sizes shade each sheet from the top left to the bottom right of the box
        // around it on screen; here the same two points in the sheet's own turned frame.
        const Sheet &sheet = sheets[i];
        const QRectF box = sheetPath(sheet, svgSize).boundingRect();
        const QTransform toSheet = placement(sheet, svgSize).inverted();
        const QPointF start = toSheet.map(box.topLeft());
        const QPointF end = toSheet.map(box.bottomRight());
        svg += QStringLiteral("    <linearGradient id=\"fill%1\" gradientUnits=\"userSpaceOnUse\" "
                              "x1=\"%2\" y1=\"%3\" x2=\"%4\" y2=\"%5\">\n")
                   .arg(QString::number(i), number(start.x()), number(start.y()), number(end.x()),
                        number(end.y()));
        svg += QStringLiteral("      <stop offset=\"0\" stop-color=\"%1\"/>\n"
                              "      <stop offset=\"1\" stop-color=\"%2\"/>\n"
                              "    </linearGradient>\n")
                   .arg(colour(sheet.light), colour(sheet.dark));
    }
    svg += QStringLiteral("  </defs>\n");

    for (size_t i = 0; i < sheets.size(); ++i) {
        const Sheet &sheet = sheets[i];
        svg += QStringLiteral("  <g fill=\"%1\" fill-opacity=\"%2\">\n")
                   .arg(colour(shadowColour), number(layerOpacity));
        for (int layer = 0; layer < shadowLayers; ++layer) {
            const double grow = normalQuantile((layer + 0.5) / shadowLayers) * sigma;
            svg += QStringLiteral("    ") +
                   squareElement(sheet, side + 2 * grow, detail.corner + grow, detail.shadowOffset,
                                 QString()) +
                   QStringLiteral("\n");
        }
        svg += QStringLiteral("  </g>\n");
        svg += QStringLiteral("  ") +
               squareElement(sheet, side, detail.corner, {},
                             QStringLiteral(" fill=\"%1\"").arg(colour(sheet.edge))) +
               QStringLiteral("\n");
        svg += QStringLiteral("  ") +
               squareElement(sheet, side - 2 * detail.lineWidth, detail.corner - detail.lineWidth,
                             {}, QStringLiteral(" fill=\"url(#fill%1)\"").arg(i)) +
               QStringLiteral("\n");
    }
    svg += QStringLiteral("</svg>\n");
    return svg.toUtf8();
}

} // namespace calculator_art
