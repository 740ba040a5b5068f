#include "forms/SurfaceRenewal.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <chrono>

namespace forms {

namespace {

// Qt's Wayland platform counts a window as not shown once the compositor's notice of a frame is
// this late.
constexpr std::chrono::milliseconds frameNoticeLimit{100};

} // namespace

void SurfaceRenewal::renew(QWidget &window)
{
    if (window.windowHandle() == nullptr ||
        window.findChild<SurfaceRenewal *>(QString(), Qt::FindDirectChildrenOnly) != nullptr)
        return;
    new SurfaceRenewal(window);
}

SurfaceRenewal::SurfaceRenewal(QWidget &window) : QObject(&window), m_window(&window)
{
    QWindow *handle = window.windowHandle();
    handle->installEventFilter(this);
    m_frameWaitLimit.setSingleShot(true);
    connect(&m_frameWaitLimit, &QTimer::timeout, this, &SurfaceRenewal::renewNow);
    m_frameWaitLimit.start(frameNoticeLimit);
    handle->requestUpdate();
}

bool SurfaceRenewal::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::UpdateRequest)
        return QObject::eventFilter(watched, event);
    renewNow();
    // The window is painted whole once it is shown again.
    return true;
}

void SurfaceRenewal::renewNow()
{
    if (m_done)
        return;
    m_done = true;
    m_frameWaitLimit.stop();
    deleteLater();
    if (m_window == nullptr)
        return;
    if (QWindow *handle = m_window->windowHandle())
        handle->removeEventFilter(this);
    if (!m_window->isVisible())
        return;
    m_window->QWidget::setVisible(false);
    m_window->QWidget::setVisible(true);
}

} // namespace forms
