#pragma once

#include <QWidget>

namespace forms {

// Speaks a short text through the screen reader: a hidden, empty child of a window whose
// accessible role is a notification. announce() gives it the text as its name and shows it
// again; a screen reader speaks a notification when it is shown ("notification Total 2.5"),
// whether or not it has the focus. Screen readers speak a changed name only for the
// focused control, so a result that appears elsewhere needs this to be heard.
//
// It draws nothing, takes no focus and no input, and has no size, so it changes nothing on
// screen. Until the first announcement it is hidden, and a window does not present it to a
// screen reader (see FormAccessibility).
class Announcer : public QWidget
{
    Q_OBJECT

public:
    explicit Announcer(QWidget *window);

    // The text of the last announcement, empty before the first.
    QString text() const { return m_text; }
    // Makes the screen reader speak `text` now (queued behind what it is saying, as it decides).
    void announce(const QString &text);

private:
    QString m_text;
};

} // namespace forms
