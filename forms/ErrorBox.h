#pragma once

#include <QDialog>
#include <QMargins>
#include <QSize>
#include <QString>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QScreen;

namespace forms {

// The error report's box: headed with the application title, the style's stop icon, the text of
// reportText(message) and one OK button, which has the focus (Enter and Esc answer the box).
//
// The text is shown literally, never read as markup, in a read-only plain-text view that looks
// like a caption: it wraps at word boundaries, and inside a word wider than the box. The box
// never grows beyond the screen's available area: a text too tall for it scrolls in the view.
// Only the part of a text that fits on the screen is ever laid out to size the box, and the view
// lays out only the paragraphs it shows, so a report of any length appears at once. (A paragraph
// of more than 4,096 characters is shown in pieces, each starting a line of its own.)
// Screen readers read the text in the view, and speak it as the box's description when it opens.
class ErrorBox : public QDialog
{
    Q_OBJECT

public:
    // `parent` (may be null) is the window the box is modal to and centred on; the box is sized
    // for the screen that window is on (the primary screen without one).
    ErrorBox(const QString &title, const QString &message, QWidget *parent = nullptr);

    // The text shown for `message`: the message with "." appended when the code of its last
    // UTF-16 unit is greater than that of "." (U+002E). A message that ends in "." or in a
    // character of lower code ("'", " ", ")"...) and the empty message get nothing appended.
    static QString reportText(const QString &message);

    // The whole text of the report (reportText of the message).
    const QString &text() const { return m_text; }
    QPushButton *okButton() const { return m_okButton; }
    QLabel *iconLabel() const { return m_iconLabel; }
    QPlainTextEdit *textView() const { return m_textView; }
    // True when the text is taller than the box can be and the view scrolls.
    bool scrolls() const;

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Sizes the view, and with it the box, for `screen`'s available area less `frame`.
    void fitTo(const QScreen &screen, QMargins frame);

    QString m_text;
    QString m_shownText; // m_text as the view gets it, long paragraphs in pieces
    QLabel *m_iconLabel = nullptr;
    QPlainTextEdit *m_textView = nullptr;
    QPushButton *m_okButton = nullptr;
    QMargins m_fittedFrame; // the window frame the box was last sized for
};

} // namespace forms
