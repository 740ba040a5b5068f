/*
 * Answers modal widgets on a 5 ms timer while the object lives. Each tick looks up the
 * application's active modal widget. A widget that is not an ErrorBox is closed. An ErrorBox has
 * its title, text, stop icon, button texts, outer size and focused widget recorded, then its OK
 * button is clicked.
 */
#include "ModalAnswerer.h"

#include "forms/ErrorBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

ModalAnswerer::ModalAnswerer(QObject *parent) : QObject(parent)
{
    connect(&m_timer, &QTimer::timeout, this, &ModalAnswerer::answer);
    m_timer.start(5);
}

bool ModalAnswerer::showsStopIcon(const forms::ErrorBox &box)
{
    const QPixmap shown = box.iconLabel()->pixmap();
    if (shown.isNull())
        return false;
    // The style's critical icon is drawn at the shown pixmap's logical size and device pixel
    // ratio, so both images have the same pixel dimensions and can be compared exactly.
    const QPixmap stop =
        box.style()
            ->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, &box)
            .pixmap(shown.deviceIndependentSize().toSize(), shown.devicePixelRatio());
    return shown.toImage() == stop.toImage();
}

void ModalAnswerer::answer()
{
    QWidget *modal = QApplication::activeModalWidget();
    // A tick with no visible modal widget does nothing, and the timer keeps running.
    if (modal == nullptr || !modal->isVisible())
        return;
    auto *box = qobject_cast<forms::ErrorBox *>(modal);
    if (box == nullptr) {
        modal->close();
        return;
    }
    QStringList buttonTexts;
    for (const QAbstractButton *button : box->findChildren<QAbstractButton *>())
        buttonTexts.append(button->text());
    // The record is taken before the OK click, so the focus widget is the one held while the box
    // was still open.
    m_seen.append({box->windowTitle(), box->text(), showsStopIcon(*box), buttonTexts,
                   box->frameGeometry().size(), QApplication::focusWidget()});
    box->okButton()->click();
}
