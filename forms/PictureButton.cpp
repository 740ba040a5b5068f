/*
 * Paints a push button whose content it lays out itself: the style's bevel, then a glyph from a
 * picture file with its ground colour keyed out, and a one-line caption, the two centred together
 * as one block. The press and release handlers work with CommitRule. A left press records the
 * current report count and goes on only if pressGoesOn allows it. The release drops the click when
 * the count has changed since that press. The static isRefusedPress lets the application swallow
 * non-left presses aimed at any button, and the glyph is decoded on first paint and kept in a
 * mutable member.
 */
#include "forms/PictureButton.h"

#include "forms/CommitRule.h"
#include "forms/Fonts.h"
#include "forms/Pictures.h"

#include <QMouseEvent>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include <stdexcept>

namespace forms {

// Starting from the count at creation means a left release with no recorded press is still
// compared against a real value.
PictureButton::PictureButton(QWidget *parent)
    : QPushButton(parent), m_reportsAtPress(CommitRule::reportCount())
{
    setAutoDefault(false);
    setDefault(false);
    setFocusPolicy(Qt::StrongFocus);
}

bool PictureButton::isRefusedPress(QObject *receiver, const QEvent *event)
{
    const QEvent::Type type = event->type();
    // Synthesised events and events for non-widget receivers always pass, as do releases and
    // moves.
    if ((type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick) ||
        !event->spontaneous() || !receiver->isWidgetType())
        return false;
    const auto *mouse = static_cast<const QMouseEvent *>(event);
    // A left press is never refused; another button is refused only when the widget that would
    // take click focus at that point is a QAbstractButton.
    return mouse->button() != Qt::LeftButton &&
           qobject_cast<const QAbstractButton *>(CommitRule::focusTargetOfPointerEvent(
               static_cast<QWidget *>(receiver), mouse->position().toPoint(), Qt::ClickFocus)) !=
               nullptr;
}

void PictureButton::setGlyphFile(const QString &path)
{
    pictures::requireFile(path);
    m_glyphFile = path;
    // Clearing the pixmap makes glyph() decode the new file at the next paint.
    m_glyph = QPixmap();
    update();
}

QPixmap PictureButton::glyph() const
{
    if (m_glyph.isNull() && !m_glyphFile.isEmpty()) {
        try {
            const QSize natural = pictures::readHeader(m_glyphFile).size;
            // The glyph is decoded whole at its natural size with keying on, so buttons sharing a
            // file share one cached pixmap.
            m_glyph = pictures::decoded(m_glyphFile, natural, true, natural);
        } catch (const std::runtime_error &) { // not a picture after all: no glyph
        }
    }
    return m_glyph;
}

void PictureButton::setGlyphLayout(GlyphLayout layout)
{
    m_layout = layout;
    update();
}

void PictureButton::setGlyphSpacing(int pixels)
{
    m_spacing = pixels;
    update();
}

void PictureButton::setFontPixelSize(int pixels)
{
    forms::setFontPixelSize(*this, pixels);
}

QColor PictureButton::fontColor() const
{
    return palette().color(QPalette::ButtonText);
}

void PictureButton::setFontColor(const QColor &color)
{
    // paintEvent draws the caption with this palette role.
    QPalette textColour = palette();
    textColour.setColor(QPalette::ButtonText, color);
    setPalette(textColour);
}

void PictureButton::mousePressEvent(QMouseEvent *event)
{
    // Qt has already given this button the focus for the press (see CommitRule::pressGoesOn).
    if (event->button() == Qt::LeftButton) {
        // When pressGoesOn refuses, the event is accepted without reaching QPushButton, so the
        // button never goes down and no click follows.
        m_reportsAtPress = CommitRule::reportCount();
        if (!CommitRule::pressGoesOn(*this, m_reportsAtPress)) {
            event->accept();
            return;
        }
    }
    QPushButton::mousePressEvent(event);
}

void PictureButton::mouseReleaseEvent(QMouseEvent *event)
{
    // An error report since the press (its event loop may also have taken this release): no
    // click.
    if (event->button() == Qt::LeftButton && CommitRule::reportCount() != m_reportsAtPress) {
        // QPushButton's release handler is skipped here, so the button is raised explicitly.
        setDown(false);
        event->accept();
        return;
    }
    QPushButton::mouseReleaseEvent(event);
}

void PictureButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The bevel is drawn without text or icon; the glyph and caption are painted below with their
    // own layout.
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButtonBevel, option);

    const QPixmap shownGlyph = glyph();
    const QSize glyphSize =
        shownGlyph.isNull() ? QSize(0, 0) : shownGlyph.deviceIndependentSize().toSize();
    const QString caption = text();
    const QSize captionSize = fontMetrics().size(Qt::TextSingleLine, caption);
    const bool besideCaption = m_layout == GlyphLeft || m_layout == GlyphRight;
    // For example, a 16x16 glyph with a 40x14 caption, GlyphLeft and spacing 4 gives a 60x16
    // block; in a 100x30 button the origin is (20,7), the glyph goes to (20,7) and the caption to
    // (40,8).
    const int gap = glyphSize.isEmpty() || caption.isEmpty() ? 0 : m_spacing;
    const QSize block = besideCaption ? QSize(glyphSize.width() + gap + captionSize.width(),
                                              qMax(glyphSize.height(), captionSize.height()))
                                      : QSize(qMax(glyphSize.width(), captionSize.width()),
                                              glyphSize.height() + gap + captionSize.height());
    QPoint origin((width() - block.width()) / 2, (height() - block.height()) / 2);
    // While the button is down, the content moves by the style's pressed shift.
    if (isDown())
        origin += QPoint(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                         style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));

    QRect glyphRect(QPoint(), glyphSize);
    QRect captionRect(QPoint(), captionSize);
    switch (m_layout) {
    case GlyphLeft:
        glyphRect.moveTo(origin.x(), origin.y() + (block.height() - glyphSize.height()) / 2);
        captionRect.moveTo(origin.x() + glyphSize.width() + gap,
                           origin.y() + (block.height() - captionSize.height()) / 2);
        break;
    case GlyphRight:
        captionRect.moveTo(origin.x(), origin.y() + (block.height() - captionSize.height()) / 2);
        glyphRect.moveTo(origin.x() + captionSize.width() + gap,
                         origin.y() + (block.height() - glyphSize.height()) / 2);
        break;
    case GlyphTop:
        glyphRect.moveTo(origin.x() + (block.width() - glyphSize.width()) / 2, origin.y());
        captionRect.moveTo(origin.x() + (block.width() - captionSize.width()) / 2,
                           origin.y() + glyphSize.height() + gap);
        break;
    case GlyphBottom:
        captionRect.moveTo(origin.x() + (block.width() - captionSize.width()) / 2, origin.y());
        glyphRect.moveTo(origin.x() + (block.width() - glyphSize.width()) / 2,
                         origin.y() + captionSize.height() + gap);
        break;
    }
    if (!shownGlyph.isNull())
        painter.drawPixmap(glyphRect.topLeft(), shownGlyph);
    painter.drawItemText(captionRect, Qt::AlignCenter | Qt::TextSingleLine, palette(), isEnabled(),
                         caption, QPalette::ButtonText);

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // The focus frame is inset 4 pixels on every side, inside the bevel.
        focus.rect = rect().adjusted(4, 4, -4, -4);
        focus.backgroundColor = palette().color(QPalette::Button);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

} // namespace forms
