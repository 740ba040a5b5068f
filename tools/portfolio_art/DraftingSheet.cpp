/*
 * Paints technical-drawing sheets onto a QImage through one QPainter that lives as long as the
 * DraftingSheet. The constructor fills the paper and draws the border, and that border step sets
 * m_drawingArea, which drawTitleBlock then anchors to; the parts list instead takes its corner
 * from the caller. Pen, brush and font stay on the painter between calls, so most methods set the
 * pen, and the brush where they fill, before drawing; arrowhead, for one, leaves no pen and a
 * dimension-ink brush behind. Only hatch and the text step of dimension save and restore painter
 * state.
 */
#include "DraftingSheet.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPen>

#include <cmath>

namespace portfolio_art {

namespace {

constexpr double outlineWeight = 2.0;
constexpr double thinWeight = 1.0;
constexpr double hatchWeight = 0.75;
constexpr double dimensionWeight = 0.75;
// Arrowheads are 6 px long and 3.6 px wide at the base.
constexpr double arrowLength = 6.0;
constexpr double arrowHalfWidth = 1.8;
// The trim line sits 3 px and the border 9 px inside the paper edge; the 6-px strip between them
// holds the zone marks.
constexpr double borderInset = 9.0;
constexpr double trimInset = 3.0;

// Scales a vector to length 1, so (3, 4) becomes (0.6, 0.8). A zero vector gives (1, 0), so
// callers passing equal points get a horizontal direction instead of a division by zero.
QPointF unit(QPointF vector)
{
    const double length = std::hypot(vector.x(), vector.y());
    return length > 0.0 ? vector / length : QPointF(1.0, 0.0);
}

// Round caps and joins keep short strokes and corners from showing square ends.
QPen roundPen(const QColor &colour, double weight)
{
    QPen pen(colour, weight);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

} // namespace

QColor DraftingSheet::ink()
{
    return {18, 20, 32};
}

QColor DraftingSheet::dimensionInk()
{
    return {16, 40, 150};
}

QColor DraftingSheet::memberFill()
{
    return {196, 204, 224};
}

QColor DraftingSheet::partFill()
{
    return {236, 239, 246};
}

// The painter is bound to the image here and stays active until the sheet is destroyed, so the
// image must outlive the sheet. The border is drawn here, before anything else, because it sets
// the drawing area that the title block uses.
DraftingSheet::DraftingSheet(QImage &image) : m_painter(&image)
{
    m_painter.setRenderHint(QPainter::Antialiasing);
    m_painter.setRenderHint(QPainter::TextAntialiasing);
    m_painter.fillRect(image.rect(), QColor(251, 251, 248));
    drawBorder(image.size());
}

QFont DraftingSheet::textFont(double pixelSize, bool bold) const
{
    QFont font(QStringLiteral("Liberation Sans Narrow"));
    font.setPixelSize(static_cast<int>(std::lround(pixelSize)));
    font.setBold(bold);
    return font;
}

// Draws the trim line, the heavy border and the zone marks, then records the usable area. With
// eight columns and six rows, a 600-px-wide sheet has a 582-px border and zone columns 72.75 px
// wide. Dividers are drawn only between zones, because the outer edges come from the two
// rectangles.
void DraftingSheet::drawBorder(QSizeF paperSize)
{
    const QRectF trim(trimInset, trimInset, paperSize.width() - 2 * trimInset,
                      paperSize.height() - 2 * trimInset);
    const QRectF border(borderInset, borderInset, paperSize.width() - 2 * borderInset,
                        paperSize.height() - 2 * borderInset);
    m_painter.setBrush(Qt::NoBrush);
    m_painter.setPen(roundPen(ink(), 0.8));
    m_painter.drawRect(trim);
    // Square caps and miter joins give the border sharp corners.
    m_painter.setPen(QPen(ink(), 2.4, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    m_painter.drawRect(border);

    // Zone marks between the trim line and the border: numbers along, letters down.
    m_painter.setFont(textFont(5.5));
    m_painter.setPen(roundPen(ink(), 0.7));
    const int columns = 8;
    const int rows = 6;
    for (int column = 0; column < columns; ++column) {
        const double left = border.left() + border.width() * column / columns;
        const double right = border.left() + border.width() * (column + 1) / columns;
        if (column > 0) {
            m_painter.drawLine(QLineF(left, trim.top(), left, border.top()));
            m_painter.drawLine(QLineF(left, border.bottom(), left, trim.bottom()));
        }
        const QString label = QString::number(column + 1);
        m_painter.drawText(QRectF(left, trim.top(), right - left, border.top() - trim.top()),
                           Qt::AlignCenter, label);
        m_painter.drawText(
            QRectF(left, border.bottom(), right - left, trim.bottom() - border.bottom()),
            Qt::AlignCenter, label);
    }
    for (int row = 0; row < rows; ++row) {
        const double top = border.top() + border.height() * row / rows;
        const double bottom = border.top() + border.height() * (row + 1) / rows;
        if (row > 0) {
            m_painter.drawLine(QLineF(trim.left(), top, border.left(), top));
            m_painter.drawLine(QLineF(border.right(), top, trim.right(), top));
        }
        // Rows 0 to 5 give letters A to F.
        const QString label(QChar(u'A' + row));
        m_painter.drawText(QRectF(trim.left(), top, border.left() - trim.left(), bottom - top),
                           Qt::AlignCenter, label);
        m_painter.drawText(QRectF(border.right(), top, trim.right() - border.right(), bottom - top),
                           Qt::AlignCenter, label);
    }
    // The border pen is 2.4 px wide and centred on the rectangle, so insetting by half of it puts
    // the drawing area just inside the stroke.
    m_drawingArea = border.adjusted(1.2, 1.2, -1.2, -1.2);
}

// Draws the title block in the bottom-right corner of the drawing area, so drawBorder must already
// have run. Of its 60-px height, the maker row takes 15 and the title row 19, leaving 26 for the
// two rows of small fields at 13 px each. Returns the box so the caller can stack other items,
// such as the parts list, on top.
QRectF DraftingSheet::drawTitleBlock(const TitleBlockText &text, double width)
{
    const double rowHeight = 10.0;
    const double height = rowHeight * 6.0;
    const QRectF box(m_drawingArea.right() - width, m_drawingArea.bottom() - height, width, height);
    m_painter.setBrush(QColor(255, 255, 255));
    m_painter.setPen(QPen(ink(), 1.6, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    m_painter.drawRect(box);

    // Maker row: a dark band with the brand, the mark of a drawing office.
    const QRectF makerRow(box.left(), box.top(), box.width(), rowHeight * 1.5);
    // Inset by 0.8, half the frame pen, so the band does not cover the frame; the bottom edge
    // stays flush with the divider drawn below it.
    m_painter.fillRect(makerRow.adjusted(0.8, 0.8, -0.8, 0), QColor(22, 36, 92));
    m_painter.setPen(QColor(255, 255, 255));
    m_painter.setFont(textFont(9.0, true));
    m_painter.drawText(makerRow.adjusted(6, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter,
                       QStringLiteral("KORVEL ENGINEERING"));
    m_painter.setFont(textFont(5.5));
    m_painter.drawText(makerRow.adjusted(6, 0, -5, 0), Qt::AlignRight | Qt::AlignVCenter,
                       QStringLiteral("MECHANICAL DESIGN DEPT."));

    const QRectF titleRow(box.left(), makerRow.bottom(), box.width(), rowHeight * 1.9);
    m_painter.setPen(ink());
    m_painter.setFont(textFont(8.5, true));
    // The title fills the upper half of the title row and the subtitle the lower half.
    m_painter.drawText(titleRow.adjusted(5, 1, -4, -titleRow.height() / 2 + 1),
                       Qt::AlignLeft | Qt::AlignVCenter, text.title);
    m_painter.setFont(textFont(6.5));
    m_painter.drawText(titleRow.adjusted(5, titleRow.height() / 2, -4, -1),
                       Qt::AlignLeft | Qt::AlignVCenter, text.subtitle);

    // The grid of small fields.
    const double gridTop = titleRow.bottom();
    m_painter.setPen(roundPen(ink(), 0.8));
    m_painter.drawLine(QLineF(box.left(), makerRow.bottom(), box.right(), makerRow.bottom()));
    m_painter.drawLine(QLineF(box.left(), gridTop, box.right(), gridTop));
    const double fieldRow = (box.bottom() - gridTop) / 2.0;
    m_painter.drawLine(QLineF(box.left(), gridTop + fieldRow, box.right(), gridTop + fieldRow));
    const double columnWidth = box.width() / 4.0;
    for (int column = 1; column < 4; ++column)
        m_painter.drawLine(QLineF(box.left() + column * columnWidth, gridTop,
                                  box.left() + column * columnWidth, box.bottom()));

    const QString captions[2][4] = {{QStringLiteral("DRAWN"), QStringLiteral("CHECKED"),
                                     QStringLiteral("SCALE"), QStringLiteral("SHEET")},
                                    {QStringLiteral("APPROVED"), QStringLiteral("DATE"),
                                     QStringLiteral("DWG NO."), QStringLiteral("REV")}};
    // Parallel to captions and indexed [row][column]; only the scale and the drawing number come
    // from the caller.
    const QString values[2][4] = {
        {QStringLiteral("A.N."), QStringLiteral("R.S."), text.scale, QStringLiteral("1 / 1")},
        {QStringLiteral("M.K."), QStringLiteral("2004-05"), text.drawingNumber,
         QStringLiteral("B")}};
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 4; ++column) {
            const QRectF field(box.left() + column * columnWidth, gridTop + row * fieldRow,
                               columnWidth, fieldRow);
            m_painter.setFont(textFont(4.5));
            m_painter.drawText(field.adjusted(2, 0.5, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                               captions[row][column]);
            // The drawing-number field alone gets a larger bold face.
            const bool isNumber = row == 1 && column == 2;
            m_painter.setFont(textFont(isNumber ? 7.5 : 6.5, isNumber));
            m_painter.drawText(field.adjusted(2, 3, -2, 0), Qt::AlignHCenter | Qt::AlignVCenter,
                               values[row][column]);
        }
    }
    return box;
}

// Draws a parts list whose bottom-right corner is bottomRight, with the header on the bottom row
// and one 9-px row per part above it. Three parts give a 36-px box; an empty list gives the 9-px
// header alone.
QRectF DraftingSheet::drawPartsList(const std::vector<PartsListRow> &rows, QPointF bottomRight,
                                    double width)
{
    const double rowHeight = 9.0;
    const double height = rowHeight * static_cast<double>(rows.size() + 1);
    const QRectF box(bottomRight.x() - width, bottomRight.y() - height, width, height);
    m_painter.setBrush(QColor(255, 255, 255));
    m_painter.setPen(QPen(ink(), 1.4, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    m_painter.drawRect(box);

    // Column edges as shares of the width: item, description, quantity, material.
    const double edges[] = {0.0, 0.11, 0.62, 0.73, 1.0};
    // Text box of one cell, padded 2 px on each side.
    const auto columnBox = [&](int column, double top) {
        return QRectF(box.left() + edges[column] * width + 2.0, top,
                      (edges[column + 1] - edges[column]) * width - 4.0, rowHeight);
    };

    // Header at the bottom, shaded, as on a list standing on the title block.
    const double headerTop = box.bottom() - rowHeight;
    m_painter.fillRect(QRectF(box.left() + 0.7, headerTop, box.width() - 1.4, rowHeight - 0.7),
                       QColor(214, 220, 236));
    m_painter.setPen(roundPen(ink(), 0.7));
    // Draws the line above the header and above each part except the topmost. That last edge,
    // where row equals the count, is the box's own top, already drawn with the frame.
    for (std::size_t row = 0; row <= rows.size(); ++row) {
        const double y = box.bottom() - rowHeight * static_cast<double>(row + 1);
        if (row < rows.size())
            m_painter.drawLine(QLineF(box.left(), y, box.right(), y));
    }
    // Only the three inner dividers are drawn; the outer edges belong to the frame.
    for (int column = 1; column < 4; ++column) {
        const double x = box.left() + edges[column] * width;
        m_painter.drawLine(QLineF(x, box.top(), x, box.bottom()));
    }

    const QString headers[] = {QStringLiteral("ITEM"), QStringLiteral("DESCRIPTION"),
                               QStringLiteral("QTY"), QStringLiteral("MATERIAL")};
    m_painter.setPen(ink());
    m_painter.setFont(textFont(6.0, true));
    // Description and material are left-aligned and item and quantity centred, in the header and
    // in the rows alike.
    for (int column = 0; column < 4; ++column)
        m_painter.drawText(columnBox(column, headerTop),
                           (column == 1 || column == 3 ? Qt::AlignLeft : Qt::AlignHCenter) |
                               Qt::AlignVCenter,
                           headers[column]);
    m_painter.setFont(textFont(6.0));
    for (std::size_t row = 0; row < rows.size(); ++row) {
        // Item 1 sits just above the header, the last item at the top.
        const double top = headerTop - rowHeight * static_cast<double>(row + 1);
        const PartsListRow &part = rows[row];
        const QString cells[] = {part.item, part.description, part.quantity, part.material};
        for (int column = 0; column < 4; ++column)
            m_painter.drawText(columnBox(column, top),
                               (column == 1 || column == 3 ? Qt::AlignLeft : Qt::AlignHCenter) |
                                   Qt::AlignVCenter,
                               cells[column]);
    }
    return box;
}

// With no brush a closed path is only stroked; the line overload needs no brush.
void DraftingSheet::outline(const QPainterPath &path)
{
    m_painter.setBrush(Qt::NoBrush);
    m_painter.setPen(roundPen(ink(), outlineWeight));
    m_painter.drawPath(path);
}

void DraftingSheet::outline(const QLineF &line)
{
    m_painter.setPen(roundPen(ink(), outlineWeight));
    m_painter.drawLine(line);
}

void DraftingSheet::thin(const QPainterPath &path)
{
    m_painter.setBrush(Qt::NoBrush);
    m_painter.setPen(roundPen(ink(), thinWeight));
    m_painter.drawPath(path);
}

void DraftingSheet::thin(const QLineF &line)
{
    m_painter.setPen(roundPen(ink(), thinWeight));
    m_painter.drawLine(line);
}

// Goes through the path overload so lines and paths share one dash pattern.
void DraftingSheet::hidden(const QLineF &line)
{
    QPainterPath path;
    path.moveTo(line.p1());
    path.lineTo(line.p2());
    hidden(path);
}

void DraftingSheet::hidden(const QPainterPath &path)
{
    // Flat caps keep the dashes at their exact length; the pattern is in pen widths, a dash of 4
    // and a gap of 2.5.
    QPen pen(ink(), thinWeight, Qt::CustomDashLine, Qt::FlatCap);
    pen.setDashPattern({4.0, 2.5});
    m_painter.setBrush(Qt::NoBrush);
    m_painter.setPen(pen);
    m_painter.drawPath(path);
}

void DraftingSheet::centreLine(QPointF from, QPointF to)
{
    const QPointF direction = unit(to - from);
    const double overshoot = 5.0;
    QPen pen(dimensionInk(), 0.7, Qt::CustomDashLine, Qt::FlatCap);
    pen.setDashPattern({14.0, 3.0, 2.0, 3.0});
    m_painter.setPen(pen);
    m_painter.drawLine(QLineF(from - direction * overshoot, to + direction * overshoot));
}

// Two chain lines crossing at the centre, each 2 * radius plus 10 px long.
void DraftingSheet::centreMark(QPointF centre, double radius)
{
    centreLine(centre - QPointF(radius, 0), centre + QPointF(radius, 0));
    centreLine(centre - QPointF(0, radius), centre + QPointF(0, radius));
}

// Fills the region with a pale tint and lays parallel hatch lines over it, clipped to the region.
// Save and restore keep the clip and pen from leaking into later drawing. spacing must be
// positive, since the loop steps by it.
void DraftingSheet::hatch(const QPainterPath &region, double spacing, double angleDegrees)
{
    m_painter.save();
    m_painter.setClipPath(region, Qt::IntersectClip);
    m_painter.fillPath(region, QColor(212, 218, 234));
    m_painter.setPen(QPen(ink(), hatchWeight));
    const QRectF bounds = region.boundingRect();
    const double radians = angleDegrees * M_PI / 180.0;
    // Screen y grows downward, so the sine is negated to turn angles counter-clockwise as seen: 45
    // degrees gives (0.707, -0.707), up and to the right.
    const QPointF along(std::cos(radians), -std::sin(radians));
    const QPointF across(-along.y(), along.x());
    const QPointF middle = bounds.center();
    // Half the diagonal plus one spacing lets every line cross the whole bounds at any angle. For
    // 30 by 40 bounds and spacing 5 the reach is 30, giving 13 lines at offsets -30 to 30.
    const double reach = std::hypot(bounds.width(), bounds.height()) / 2.0 + spacing;
    for (double offset = -reach; offset <= reach; offset += spacing) {
        const QPointF base = middle + across * offset;
        m_painter.drawLine(QLineF(base - along * reach, base + along * reach));
    }
    m_painter.restore();
}

// Filled first so the outline stroke lies on top; fillPath leaves the current brush untouched.
void DraftingSheet::filledOutline(const QPainterPath &path, const QColor &fill)
{
    m_painter.fillPath(path, fill);
    outline(path);
}

// Fills with ink and draws no stroke.
void DraftingSheet::solid(const QPainterPath &region)
{
    m_painter.fillPath(region, ink());
}

// Draws a filled triangle with its point at tip and its base 6 px back along the line to towards.
// It leaves the painter with no pen and a dimension-ink brush.
void DraftingSheet::arrowhead(QPointF tip, QPointF towards)
{
    const QPointF back = unit(towards - tip);
    const QPointF side(-back.y(), back.x());
    QPolygonF head;
    head << tip << tip + back * arrowLength + side * arrowHalfWidth
         << tip + back * arrowLength - side * arrowHalfWidth;
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(dimensionInk());
    m_painter.drawPolygon(head);
}

// Draws a dimension between two feature points: extension lines, a line shifted by offset along
// the normal, arrowheads at both ends, and centred text. For from (0, 0) to (10, 0) the normal is
// (0, -1), so a positive offset puts the line above the feature on screen.
void DraftingSheet::dimension(QPointF from, QPointF to, double offset, const QString &text)
{
    const QPointF along = unit(to - from);
    const QPointF normal(along.y(), -along.x());
    const QPointF lineFrom = from + normal * offset;
    const QPointF lineTo = to + normal * offset;
    const double side = offset >= 0.0 ? 1.0 : -1.0;
    const double gap = 2.0;
    const double overshoot = 3.0;

    m_painter.setPen(roundPen(dimensionInk(), dimensionWeight));
    // Extension lines start 2 px off the feature and run 3 px past the dimension line; with an
    // offset of 2 px or less they are left out.
    if (std::abs(offset) > gap) {
        m_painter.drawLine(
            QLineF(from + normal * gap * side, lineFrom + normal * overshoot * side));
        m_painter.drawLine(QLineF(to + normal * gap * side, lineTo + normal * overshoot * side));
    }
    m_painter.drawLine(QLineF(lineFrom, lineTo));
    arrowhead(lineFrom, lineTo);
    arrowhead(lineTo, lineFrom);

    // Text centred above the dimension line, turned to read from below or from the right.
    double angle = std::atan2(along.y(), along.x()) * 180.0 / M_PI;
    // Text running leftward would be upside down, so it is turned half a turn: 180 degrees becomes
    // 360, which reads as 0, and 90 becomes 270.
    if (angle >= 90.0 || angle < -90.0)
        angle += 180.0;
    m_painter.save();
    m_painter.translate((lineFrom + lineTo) / 2.0);
    m_painter.rotate(angle);
    m_painter.setFont(textFont(7.0));
    m_painter.setPen(dimensionInk());
    // A 120-px box whose bottom sits 1.5 px above the line.
    m_painter.drawText(QRectF(-60, -10.5, 120, 9), Qt::AlignHCenter | Qt::AlignBottom, text);
    m_painter.restore();
}

// The leader starts at the circle's rim, not its centre, so it never crosses the number; a small
// ink dot marks the target.
void DraftingSheet::balloon(QPointF target, QPointF centre, int number)
{
    const double radius = 5.5;
    const QPointF towards = unit(target - centre);
    m_painter.setPen(roundPen(ink(), 0.7));
    m_painter.drawLine(QLineF(centre + towards * radius, target));
    m_painter.setBrush(ink());
    m_painter.drawEllipse(target, 1.2, 1.2);
    m_painter.setBrush(QColor(255, 255, 255));
    m_painter.setPen(roundPen(ink(), 0.9));
    m_painter.drawEllipse(centre, radius, radius);
    m_painter.setFont(textFont(7.0, true));
    m_painter.drawText(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius),
                       Qt::AlignCenter, QString::number(number));
}

// Draws a section line as a chain. At each end it adds a heavy stub reaching 2 px outward and 8 px
// inward, an arrow 13 px long in lookDirection from the stub's outer end, and the letter placed 8
// px along the arrow and 8 px outward.
void DraftingSheet::sectionCut(QPointF from, QPointF to, QPointF lookDirection,
                               const QString &letter)
{
    const QPointF along = unit(to - from);
    const QPointF look = unit(lookDirection);
    QPen chain(ink(), 0.7, Qt::CustomDashLine, Qt::FlatCap);
    chain.setDashPattern({12.0, 3.0, 2.0, 3.0});
    m_painter.setPen(chain);
    m_painter.drawLine(QLineF(from, to));
    for (const QPointF &end : {from, to}) {
        // inward points from each end towards the other.
        const QPointF inward = end == from ? along : -along;
        m_painter.setPen(QPen(ink(), 2.6, Qt::SolidLine, Qt::FlatCap));
        m_painter.drawLine(QLineF(end - inward * 2.0, end + inward * 8.0));
        const QPointF arrowBase = end - inward * 2.0;
        m_painter.setPen(roundPen(ink(), 0.9));
        m_painter.drawLine(QLineF(arrowBase, arrowBase + look * 11.0));
        const QPointF tip = arrowBase + look * 13.0;
        const QPointF side(-look.y(), look.x());
        QPolygonF head;
        head << tip << tip - look * 6.0 + side * 2.2 << tip - look * 6.0 - side * 2.2;
        m_painter.setPen(Qt::NoPen);
        m_painter.setBrush(ink());
        m_painter.drawPolygon(head);
        m_painter.setPen(ink());
        m_painter.setFont(textFont(9.0, true));
        const QPointF labelCentre = arrowBase + look * 8.0 - inward * 8.0;
        m_painter.drawText(QRectF(labelCentre.x() - 6, labelCentre.y() - 6, 12, 12),
                           Qt::AlignCenter, letter);
    }
}

void DraftingSheet::detailCallout(QPointF centre, double radius, const QString &letter)
{
    QPen pen(ink(), 0.9, Qt::CustomDashLine, Qt::FlatCap);
    pen.setDashPattern({6.0, 2.0});
    m_painter.setPen(pen);
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawEllipse(centre, radius, radius);
    // 0.7071 is about 1/sqrt(2), so this point lies on the circle at 45 degrees to the lower
    // right.
    const QPointF rim = centre + QPointF(radius * 0.7071, radius * 0.7071);
    const QPointF label = rim + QPointF(7.0, 9.0);
    m_painter.setPen(roundPen(ink(), 0.8));
    m_painter.drawLine(QLineF(rim, label + QPointF(-2.0, -6.0)));
    m_painter.setPen(ink());
    m_painter.setFont(textFont(9.0, true));
    m_painter.drawText(QRectF(label.x() - 3.0, label.y() - 9.0, 14.0, 12.0), Qt::AlignCenter,
                       letter);
}

void DraftingSheet::viewTitle(QPointF centreTop, const QString &title, const QString &scale)
{
    m_painter.setPen(ink());
    const QFont titleFont = textFont(8.5, true);
    m_painter.setFont(titleFont);
    // Measured with the same font so the underline spans the title text, 2 px short of the padded
    // box on each side.
    const double width = QFontMetricsF(titleFont).horizontalAdvance(title);
    const QRectF titleBox(centreTop.x() - width / 2.0 - 2, centreTop.y(), width + 4, 10);
    m_painter.drawText(titleBox, Qt::AlignCenter, title);
    m_painter.setPen(roundPen(ink(), 1.1));
    m_painter.drawLine(QLineF(titleBox.left() + 2, titleBox.bottom() + 0.5, titleBox.right() - 2,
                              titleBox.bottom() + 0.5));
    // An empty scale draws no scale line.
    if (!scale.isEmpty()) {
        m_painter.setPen(ink());
        m_painter.setFont(textFont(6.5));
        m_painter.drawText(QRectF(centreTop.x() - 40, titleBox.bottom() + 1.5, 80, 8),
                           Qt::AlignCenter, scale);
    }
}

void DraftingSheet::note(QPointF at, const QString &text, double pixelSize)
{
    m_painter.setPen(ink());
    m_painter.setFont(textFont(pixelSize));
    // A point given to drawText is the left end of the text's baseline, not its top-left corner.
    m_painter.drawText(at, text);
}

} // namespace portfolio_art
