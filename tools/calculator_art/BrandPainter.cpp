/*
 * Draws the logo and the company name on transparent canvases and flattens each with
 * flattenOntoKey onto the window face colour, each with its own key. The name's font is the first
 * matching installed Arabic-script family. Its size is found by rendering the text at falling
 * sizes and measuring the ink until it fits.
 */
#include "BrandPainter.h"

#include "KeyedBitmap.h"

#include <QFont>
#include <QFontDatabase>
#include <QPainter>
#include <QPainterPath>

#include <stdexcept>

namespace calculator_art {

namespace {

QImage transparentCanvas(int width, int height)
{
    QImage canvas(width, height, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    return canvas;
}

// Smallest rectangle holding every pixel that is not fully transparent.
QRect inkBounds(const QImage &image)
{
    // Starts as a null rect and grows as single-pixel rects are united into it. An image with no
    // ink returns the null rect.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(row[x]) != 0)
                bounds |= QRect(x, y, 1, 1);
    }
    return bounds;
}

// The first installed family with Arabic script among the preferred lettering faces.
QString persianFamily()
{
    const QStringList installed = QFontDatabase::families(QFontDatabase::Arabic);
    // The families are tried in this order and the first installed one wins; if none is installed,
    // the function throws.
    for (const QString &wanted :
         {QStringLiteral("Titr"), QStringLiteral("Nazli"), QStringLiteral("DejaVu Sans")})
        if (installed.contains(wanted))
            return wanted;
    throw std::runtime_error("no font with Arabic script (install fonts-farsiweb)");
}

} // namespace

QString companyName()
{
    return QStringLiteral("شرکت مهندسی نمونه");
}

QImage drawLogo()
{
    const QColor blue(18, 44, 124);
    QImage figure = transparentCanvas(48, 48);
    {
        QPainter painter(&figure);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(blue);
        QPainterPath frame;
        // Odd-even fill turns the inner rounded rect into a hole, leaving a ring about 4.5 px
        // wide.
        frame.setFillRule(Qt::OddEvenFill);
        frame.addRoundedRect(QRectF(2, 2, 44, 44), 8, 8);
        frame.addRoundedRect(QRectF(6.5, 6.5, 35, 35), 3.5, 3.5);
        painter.drawPath(frame);

        // The monogram: a stem and two arms cut square at the letter's top and bottom lines.
        painter.drawRect(QRectF(13, 12, 6, 24));
        painter.save();
        // The clip spans the stem's rows 12..36, so the thick arms are cut square at the letter's
        // top and bottom lines.
        painter.setClipRect(QRectF(13, 12, 23, 24));
        painter.setPen(QPen(blue, 6.2, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QPointF(17.5, 27.5), QPointF(34, 8));
        painter.drawLine(QPointF(22.5, 21.5), QPointF(36, 40));
        painter.restore();
    }
    return flattenOntoKey(figure, windowFace, logoGround, 0.3);
}

QImage drawCompanyName()
{
    constexpr int width = 239;
    constexpr int height = 30;
    QFont font(persianFamily());
    font.setBold(true);
    font.setStyleStrategy(QFont::PreferAntialias);

    // Largest lettering that leaves a margin of 4 pixels at the sides and 2 at top and bottom.
    QImage lettering;
    QRect ink;
    // Tries 40 px down to 8 px and stops at the first size whose ink fits 231 x 26. If none fits,
    // the 8 px rendering is kept.
    for (int pixelSize = 40; pixelSize >= 8; --pixelSize) {
        font.setPixelSize(pixelSize);
        // The text is drawn on a canvas three times the target size so that measuring sees all of
        // the lettering before it is cropped.
        lettering = transparentCanvas(3 * width, 3 * height);
        QPainter painter(&lettering);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.setLayoutDirection(Qt::RightToLeft);
        painter.drawText(lettering.rect(), Qt::AlignCenter, companyName());
        // Painting ends before the pixels are scanned for ink.
        painter.end();
        ink = inkBounds(lettering);
        if (ink.width() <= width - 8 && ink.height() <= height - 4)
            break;
    }
    QImage figure = transparentCanvas(width, height);
    {
        QPainter painter(&figure);
        // Centres the cropped ink; ink of 200 x 22 lands at (19, 4). Only the ink rectangle of the
        // large canvas is copied.
        const QPoint topLeft((width - ink.width()) / 2, (height - ink.height()) / 2);
        painter.drawImage(topLeft, lettering, ink);
    }
    // A minimum coverage of 0.25 gives a threshold of lround(63.75) = 64.
    return flattenOntoKey(figure, windowFace, companyNameGround, 0.25);
}

} // namespace calculator_art
