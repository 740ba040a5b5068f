#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

class QWidget;

namespace forms {

// Shows a window anew: hides it and shows it again at once, bypassing its own showing and hiding
// (hiding a modal window would end its modal showing). On Wayland the window gets a new surface,
// and every compositor puts a window that appears on top and gives it the keyboard.
//
// Not at once, though. Qt 6.4.2's Wayland platform takes the compositor's notice that a frame of
// the window is shown on a thread of its own, and a hiding that meets that notice there frees it
// twice and aborts the program (fixed in Qt 6.4.3). A window's frame is on its way just after it
// repaints, as a modal window does when it loses the keyboard, so the window is hidden when Qt
// next delivers an update request to it: Qt holds one back until no frame of the window is on its
// way. A compositor may hold back the notice of a window it does not show; after as long as Qt
// itself waits for one, the window is shown anew all the same.
class SurfaceRenewal : public QObject
{
    Q_OBJECT

public:
    // Shows `window` anew soon, unless a renewal of it is pending already; nothing for a window
    // that is hidden by then.
    static void renew(QWidget &window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit SurfaceRenewal(QWidget &window);
    void renewNow();

    QPointer<QWidget> m_window;
    QTimer m_frameWaitLimit;
    bool m_done = false;
};

} // namespace forms
