#include "forms/PictureBox.h"

#include "forms/AccessibilityFactory.h"
#include "forms/DrawnControlAccessibility.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>
#include <stdexcept>

namespace forms {

namespace {

// What a screen reader reads of a PictureBox (see PictureBox.h): an image.
class PictureBoxAccessibility : public DrawnControlAccessibility
{
public:
    explicit PictureBoxAccessibility(PictureBox *box)
        : DrawnControlAccessibility(box, QAccessible::Graphic)
    {
    }
};

} // namespace

PictureBox::PictureBox(QWidget *parent) : QWidget(parent)
{
    installAccessibilityFactory<PictureBox, PictureBoxAccessibility>();
    setFocusPolicy(Qt::NoFocus);
}

void PictureBox::setPictureFile(const QString &path)
{
    pictures::requireFile(path);
    m_pictureFile = path;
    m_picture = QImage();
    m_header = {};
    m_headerPending = true;
    pictureChanged(); // with autoSize on, reads the header to take the picture's size
}

const PictureHeader &PictureBox::header() const
{
    if (m_headerPending) {
        m_headerPending = false;
        try {
            m_header = pictures::readHeader(m_pictureFile);
        } catch (const std::runtime_error &) { // not a picture after all: the box shows nothing
            m_header = {};
        }
    }
    return m_header;
}

void PictureBox::setPicture(const QImage &picture, bool isBitmap)
{
    m_pictureFile.clear();
    m_picture = picture;
    m_headerPending = false;
    m_header = {picture.size(), isBitmap, picture.hasAlphaChannel()};
    if (picture.isNull())
        m_header.size = QSize();
    pictureChanged();
}

QImage PictureBox::picture() const
{
    if (m_pictureFile.isEmpty())
        return m_picture;
    return pictures::decoded(m_pictureFile, header().size, false, header().size).toImage();
}

void PictureBox::setStretch(bool on)
{
    m_stretch = on;
    pictureChanged();
}

void PictureBox::setAutoSize(bool on)
{
    m_autoSize = on;
    if (on && header().size.isValid())
        resize(header().size);
    updateOpaqueHint();
}

void PictureBox::setTransparent(bool on)
{
    m_transparent = on;
    pictureChanged();
}

void PictureBox::setAlignClient(bool on)
{
    m_alignClient = on;
    if (on)
        followParent();
}

void PictureBox::followParent()
{
    QWidget *parent = parentWidget();
    if (parent == nullptr)
        return;
    parent->removeEventFilter(this); // installed once
    parent->installEventFilter(this);
    setGeometry(parent->rect());
}

bool PictureBox::event(QEvent *event)
{
    // Qt asks every new control to polish itself at the next turn of the event loop; in a window
    // not shown yet, the box waits for its window's polishing, so that its header is not read.
    if (declinesPolishRequest(*this, *event))
        return true;
    if (event->type() == QEvent::Polish) {
        header();
        updateOpaqueHint();
    }
    if (event->type() == QEvent::ParentAboutToChange && parentWidget() != nullptr)
        parentWidget()->removeEventFilter(this);
    if (event->type() == QEvent::ParentChange && m_alignClient)
        followParent();
    return QWidget::event(event);
}

bool PictureBox::eventFilter(QObject *watched, QEvent *event)
{
    if (m_alignClient && watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void PictureBox::pictureChanged()
{
    m_drawn = QPixmap();
    if (m_autoSize && header().size.isValid())
        resize(header().size);
    updateOpaqueHint();
    update();
}

void PictureBox::updateOpaqueHint()
{
    if (m_headerPending)
        return; // set when the header is read (see event)
    const QSize natural = m_header.size;
    const bool covers = natural.isValid() &&
                        (m_stretch || (natural.width() >= width() && natural.height() >= height()));
    setAttribute(Qt::WA_OpaquePaintEvent, covers && !groundRemoved() && !m_header.hasAlpha);
}

void PictureBox::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateOpaqueHint();
}

QSize PictureBox::decodeSize() const
{
    if (!m_stretch || groundRemoved())
        return header().size;
    const qreal ratio = devicePixelRatioF();
    const QSize device(static_cast<int>(std::ceil(width() * ratio)),
                       static_cast<int>(std::ceil(height() * ratio)));
    return pictures::decodeSizeFor(header().size, device);
}

QPixmap PictureBox::pixmapToDraw()
{
    if (m_pictureFile.isEmpty()) {
        if (m_drawn.isNull() && !m_picture.isNull())
            m_drawn =
                QPixmap::fromImage(groundRemoved() ? withGroundRemoved(m_picture) : m_picture);
        return m_drawn;
    }
    const QSize size = decodeSize();
    // Unstretched, the box shows the picture's top-left part, cropped to the box: only that part
    // is decoded at first. A box that outgrows it later (a window being enlarged) gets the whole
    // picture, so that it is not decoded again at every step of the resizing.
    const QSize shown = m_stretch ? size : size.boundedTo(this->size());
    const bool current =
        m_stretch ? m_drawn.size() == size
                  : m_drawn.width() >= shown.width() && m_drawn.height() >= shown.height();
    if (m_drawn.isNull() || !current)
        m_drawn = pictures::decoded(m_pictureFile, size, groundRemoved(), header().size,
                                    m_drawn.isNull() ? shown : size);
    return m_drawn;
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    const QPixmap shown = pixmapToDraw();
    QPainter painter(this);
    if (shown.isNull()) {
        // Promised to cover the box: a picture that failed to decode leaves the face colour.
        if (testAttribute(Qt::WA_OpaquePaintEvent))
            painter.fillRect(rect(), palette().color(QPalette::Window));
        return;
    }
    if (m_stretch)
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // One rectangle of the region to paint at a time. Where opaque controls cover part of the
    // box, Qt leaves a region of several rectangles to paint; clipped to such a region, the
    // raster engine blends the picture span by span and hands the spans to worker threads,
    // while clipped to one rectangle it copies the picture's lines. The pixels are the same.
    for (const QRect &part : event->region()) {
        painter.setClipRect(part);
        if (m_stretch)
            painter.drawPixmap(rect(), shown);
        else
            painter.drawPixmap(0, 0, shown);
    }
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        emit clicked();
}

} // namespace forms
