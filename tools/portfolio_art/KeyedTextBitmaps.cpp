/*
 * Paints two text overlays for the window: a two-line contact banner, and a bulleted list of
 * industries that is right-aligned for right-to-left text. Each is painted with antialiasing on a
 * transparent canvas. flattenOntoKey then merges it onto a key colour, using the part of the
 * window background that the overlay will cover, so that partly covered edge pixels blend towards
 * the colours shown around the letters. The fixed placements and background size tie each overlay
 * to its patch of background. Each painter has to end before its canvas is flattened.
 */
#include "KeyedTextBitmaps.h"

#include "BackgroundPicture.h"
#include "KeyedBitmap.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>

namespace portfolio_art {

namespace {

// Coverage below which a pixel counts as ground: a fainter trace would only show as a dot of the
// blended backdrop colour.
constexpr double faintestTrace = 10.0 / 255;

// Where the pictures sit on the window (client coordinates), so their edges can be blended towards
// exactly the background pixels that will show around their letters.
constexpr QPoint bannerPlace(61, 342);
// These placements and backgroundSize must match where and how large the pictures appear, or the
// blended edges will not match their surroundings.
constexpr QPoint industriesPlace(472, 88);
constexpr QSize backgroundSize(684, 459);
// The second banner line uses rows 26 to 44, which is 18 rows, leaving the bottom of the banner
// free.
constexpr int bannerVisibleRows = 46;

// Renders the whole background at window size and cuts out the rectangle under the overlay.
QImage backgroundBehind(QPoint place, QSize size)
{
    return drawBackgroundPicture(backgroundSize).copy(QRect(place, size));
}

QImage transparentCanvas(QSize size)
{
    // Transparent premultiplied pixels, so the painted coverage ends up in alpha for the
    // flattening step.
    QImage canvas(size, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    return canvas;
}

QFont persianFont(const QString &family, bool bold, int pixelSize)
{
    QFont font(family);
    font.setBold(bold);
    font.setPixelSize(pixelSize);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

} // namespace

QImage drawContactBanner(QSize size)
{
    QImage canvas = transparentCanvas(size);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // White text. Only coverage, not colour, decides how each pixel blends into the backdrop.
    painter.setPen(QColor(255, 255, 255));

    const QString nameAndAddress =
        QStringLiteral("شرکت مهندسی نمونه   —   تهران، خیابان نمونه، کوچه نمونه، پلاک ۰");
    const QString numbersAndWeb =
        QStringLiteral("Tel: +00 000 555 0100      Fax: +00 000 555 0101      www.korvel.example");

    // The bold first line is centred in the top 25 rows.
    painter.setFont(persianFont(QStringLiteral("Nazli"), true, 17));
    painter.drawText(QRectF(0, 0, size.width(), 25), Qt::AlignHCenter | Qt::AlignVCenter,
                     nameAndAddress);

    QFont latin(QStringLiteral("Liberation Sans"));
    latin.setBold(true);
    latin.setPixelSize(12);
    painter.setFont(latin);
    painter.drawText(QRectF(0, 26, size.width(), bannerVisibleRows - 28),
                     Qt::AlignHCenter | Qt::AlignVCenter, numbersAndWeb);
    // Ends painting before the canvas is read by flattenOntoKey.
    painter.end();

    // Pixels whose coverage is below faintestTrace become the key colour, not a faint blend.
    return flattenOntoKey(canvas, backgroundBehind(bannerPlace, size), navyKey, faintestTrace);
}

QImage drawIndustriesList(QSize size)
{
    const QStringList industries{
        QStringLiteral("کارخانجات سیمان"),   QStringLiteral("کارخانجات آرد"),
        QStringLiteral("آسفالت سازی"),       QStringLiteral("معادن"),
        QStringLiteral("کارخانجات ذوب آهن"), QStringLiteral("ایستگاه های بارگیری و ..."),
    };
    const double bulletSpace = 9.0;
    const double margin = 2.0;
    // Keeps room for the bullet and both margins. A width of 200, for example, leaves 200 - 9 - 4
    // = 187 for text.
    const double textWidth = size.width() - bulletSpace - 2 * margin;

    // The largest size at which the longest line still fits.
    QFont font = persianFont(QStringLiteral("Nazli"), true, 16);
    // Tries 16 down to 10 px and stops at the first size where every line fits. If none fits, the
    // font stays at 10 px.
    for (int pixelSize = 16; pixelSize > 9; --pixelSize) {
        font.setPixelSize(pixelSize);
        const QFontMetricsF metrics(font);
        double widest = 0.0;
        for (const QString &line : industries)
            widest = std::max(widest, metrics.horizontalAdvance(line));
        if (widest <= textWidth)
            break;
    }

    QImage canvas = transparentCanvas(size);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    const QColor yellow(255, 226, 40);
    // The six lines share the height equally; 120 px, for example, gives 20 px per row.
    const double rowHeight = size.height() / static_cast<double>(industries.size());
    for (int row = 0; row < industries.size(); ++row) {
        const double top = row * rowHeight;
        const QRectF textBox(margin, top, textWidth, rowHeight);
        // Set again on every row because the bullet below switches the pen off.
        painter.setPen(yellow);
        // AlignAbsolute makes AlignRight mean the right edge whatever the text direction is. The
        // box ends before the bullet space.
        painter.drawText(textBox, Qt::AlignRight | Qt::AlignVCenter | Qt::AlignAbsolute,
                         industries[row]);
        // A small diamond bullet at the right, where a Persian list starts.
        const QPointF bulletCentre(size.width() - margin - bulletSpace / 2.0,
                                   top + rowHeight / 2.0 + 1.0);
        QPolygonF diamond;
        // The diamond is 6 px across: 3 px out from the centre in each direction.
        diamond << bulletCentre + QPointF(0, -3) << bulletCentre + QPointF(3, 0)
                << bulletCentre + QPointF(0, 3) << bulletCentre + QPointF(-3, 0);
        painter.setPen(Qt::NoPen);
        painter.setBrush(yellow);
        painter.drawPolygon(diamond);
    }
    painter.end();

    // Flattened against its own patch of background, as the banner is.
    return flattenOntoKey(canvas, backgroundBehind(industriesPlace, size), navyKey, faintestTrace);
}

} // namespace portfolio_art
