#pragma once

#include <QLineEdit>

namespace forms {

// An edit box: a single-line text box with two events.
//   exited()   the focus moves from this box to another control of the same window: Tab,
//              Shift+Tab, a click or wheel turn on a control that takes the focus, or a focus move
//              made by the program. Never when the window merely loses the activation, a popup
//              opens or a message box appears.
//   changed()  the text has changed, by the program or the user; emitted synchronously inside
//              the setter, and only when the new text differs from the old one (also while the
//              box is hidden or read-only).
//
// exited() runs under the commit rule of an Application (see CommitRule; under a plain
// QApplication it never runs): for a move the user starts (a click, a wheel turn, Tab or
// Shift+Tab) it runs before Qt moves the focus, and a click that a failed exit interrupted does
// not go on.
class EditBox : public QLineEdit
{
    Q_OBJECT

public:
    explicit EditBox(QWidget *parent = nullptr);

signals:
    // Emitted by the commit rule (see CommitRule).
    void exited();
    void changed();
};

} // namespace forms
