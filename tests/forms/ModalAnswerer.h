#pragma once

#include <QList>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTimer>

namespace forms {
class ErrorBox;
}

// Answers modal boxes while it lives, the way a user would: every few milliseconds it looks for
// the application's modal widget; an error report (forms::ErrorBox) is recorded and answered
// with its OK button, any other modal widget is closed.
class ModalAnswerer : public QObject
{
    Q_OBJECT

public:
    struct SeenBox
    {
        QString title;
        QString text;
        bool stopIcon = false;   // the style's stop (critical) icon is shown
        QStringList buttonTexts; // the texts of the box's buttons
        QSize outerSize;
        QWidget *focusedWhileOpen = nullptr; // QApplication::focusWidget() while it was open
    };

    explicit ModalAnswerer(QObject *parent = nullptr);

    const QList<SeenBox> &seen() const { return m_seen; }
    void clear() { m_seen.clear(); }

    // True when `box` shows its style's stop (critical) icon.
    static bool showsStopIcon(const forms::ErrorBox &box);

private:
    void answer();

    QTimer m_timer;
    QList<SeenBox> m_seen;
};
