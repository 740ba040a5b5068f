/*
 * Fills the widget magenta through its palette and grabs it, children included, as an image.
 */
#include "Backdrop.h"

#include <QPalette>
#include <QPixmap>

Backdrop::Backdrop()
{
    QPalette fill = palette();
    fill.setColor(QPalette::Window, colour);
    setPalette(fill);
    setAutoFillBackground(true);
    resize(200, 120);
}

QImage Backdrop::rendered()
{
    return grab().toImage();
}
