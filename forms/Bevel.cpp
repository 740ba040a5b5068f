#include "forms/Bevel.h"

#include <QPainter>

namespace forms {

Bevel::Bevel(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void Bevel::setShape(Shape shape)
{
    m_shape = shape;
    update();
}

void Bevel::setBevelStyle(Style style)
{
    m_style = style;
    update();
}

void Bevel::paintEvent(QPaintEvent *)
{
    const QColor shadow = palette().color(QPalette::Dark);
    const QColor highlight = palette().color(QPalette::Light);
    const QColor first = m_style == Lowered ? shadow : highlight;
    const QColor second = m_style == Lowered ? highlight : shadow;
    const int w = width();
    const int h = height();
    // Each edge is a strip one logical pixel thick, filled rather than stroked: a filled area
    // covers every device pixel of its edge at any device pixel ratio, where a one-pixel line
    // at a ratio of 1.5 or 2 is a hairline that leaves the outermost device pixels undrawn.
    QPainter painter(this);
    if (m_shape == TopLine) {
        painter.fillRect(QRect(0, 0, w, 1), first);
        painter.fillRect(QRect(0, 1, w, 1), second);
        return;
    }
    painter.fillRect(QRect(0, 0, w, 1), first);
    painter.fillRect(QRect(0, 0, 1, h), first);
    painter.fillRect(QRect(w - 1, 0, 1, h), second);
    painter.fillRect(QRect(0, h - 1, w, 1), second);
}

} // namespace forms
