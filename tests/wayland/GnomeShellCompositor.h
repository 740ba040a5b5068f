#pragma once

#include "Compositor.h"

#include <QJsonValue>
#include <QList>

#include <utility>

// GNOME Shell (mutter): everything through the shell's Eval method on the session bus, which
// answers in the shell's unsafe mode (tests/support/with-gnome-shell.sh turns it on). The windows
// are the shell's window list in stacking order; input goes through a virtual pointer and a
// virtual keyboard made in the shell's own input seat, the devices its remote desktop uses.
class GnomeShellCompositor : public Compositor
{
public:
    // True when GNOME Shell answers on the session bus.
    static bool runs();

    QString name() const override { return QStringLiteral("GNOME Shell"); }
    bool start() override;
    std::optional<View> viewOf(const QWidget *window) override;
    void requestClose(const QWidget *window) override;
    void requestFullScreen(const QWidget *window) override;
    void focusUrgentWindow() override;
    std::optional<QStringList> maximiseKeys() const override { return QStringList{"super+Up"}; }
    std::optional<QPoint> closeBoxOf(const QWidget *window) override;
    std::optional<QPoint> maximiseBoxOf(const QWidget *window) override;
    bool sendsInputTo(const QWidget *window, QPoint point) override;
    void movePointer(QPoint point) override;
    void clickLeft() override;
    void keys(const QStringList &combinations) override;
    void type(const QString &text) override;

private:
    // The value of the JavaScript expression `code` in the shell, through JSON; fails the
    // running test when the shell refuses or the code throws.
    static QJsonValue evaluate(const QString &code);
    // Waits until the compositor shows `window`; its view, or nothing after the watchdog.
    std::optional<View> waitForViewOf(const QWidget *window);
    // Presses (true) and releases (false) of xkb key symbols, in order, in one call.
    void sendKeys(const QList<std::pair<unsigned, bool>> &events);
};
