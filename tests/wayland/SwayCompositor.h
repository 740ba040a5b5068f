#pragma once

#include "Compositor.h"

#include <QJsonDocument>
#include <QProcess>

// sway: the window tree and the requests through its IPC (swaymsg); input through
// wayland-virtual-input, a helper that keeps one virtual keyboard and one virtual pointer (the
// wlroots protocols) for the whole test.
//
// Commands may be sent to the helper while an earlier one still waits for its answer: a click
// that opens a modal window returns only once the window is closed, and the test's steps send
// their own commands inside it. The helper answers every command in order, once sway has handled
// it, so the n-th answer is the n-th command's.
class SwayCompositor : public Compositor
{
public:
    SwayCompositor() = default;
    ~SwayCompositor() override;

    QString name() const override { return QStringLiteral("sway"); }
    bool start() override;
    std::optional<View> viewOf(const QWidget *window) override;
    void requestClose(const QWidget *window) override;
    void requestFullScreen(const QWidget *window) override;
    void focusUrgentWindow() override;
    // sway has no maximised state, and its title bars have no boxes.
    std::optional<QStringList> maximiseKeys() const override { return std::nullopt; }
    std::optional<QPoint> closeBoxOf(const QWidget *) override { return std::nullopt; }
    std::optional<QPoint> maximiseBoxOf(const QWidget *) override { return std::nullopt; }
    bool sendsInputTo(const QWidget *window, QPoint point) override;
    void movePointer(QPoint point) override;
    void clickLeft() override;
    void keys(const QStringList &combinations) override;
    void type(const QString &text) override;

private:
    // swaymsg's answer to `arguments` as JSON.
    static QJsonDocument swaymsg(const QStringList &arguments);
    // Sends sway `command` for `window`'s view ("kill", "fullscreen enable").
    void commandFor(const QWidget *window, const QString &command);
    // Sends the helper one command and waits for its answer.
    void send(const QString &command);

    QProcess m_helper;
    qsizetype m_sent = 0;
    QStringList m_answers;
};
