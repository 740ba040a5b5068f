#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

class QPushButton;

namespace forms {
class ErrorBox;
}

// Answers the error reports (forms::ErrorBox) shown while it lives, the way a user does: once a
// report has painted, it records what the report shows and where, waits until its OK button has
// the focus, then presses OK (in code, unless told how: a real click or key through the X
// server, say). A report that has not painted, or whose OK has not got the focus, after thirty
// seconds is answered all the same (painted or okButtonVisibleAndFocused stays false), so that a
// test fails instead of hanging; each report is answered once. Any other modal widget is closed,
// unless the answerer is told to leave them (a modal window the test drives itself).
class ModalAnswerer : public QObject
{
    Q_OBJECT

public:
    enum class OtherModalWidgets
    {
        Close,
        Leave
    };

    // Who makes a report the active window when it is not. By default the answerer does, again
    // until it stays: on X11 without a window manager, the activation that the last report gave
    // back to its window can arrive after this box's. A test of what the window manager (or Qt)
    // does with a report leaves it to them and reads okButtonVisibleAndFocused.
    enum class Activation
    {
        ByAnswerer,
        LeftToTheWindowSystem
    };

    // Presses a report's OK button. It may return before the press arrives (input sent through
    // the X server): the answerer waits for nothing after it, and answers the report only once.
    using PressOk = std::function<void(QPushButton &ok)>;

    struct SeenBox
    {
        QString title;
        QString text; // ErrorBox::text(): the whole text of the report
        // The text as the view that shows it holds it, with its paragraphs joined by "\n".
        QString shownText;
        QStringList buttonTexts; // the texts of the box's buttons
        bool scrolls = false;    // the text is taller than the box and scrolls
        bool stopIcon = false;   // the style's stop (critical) icon is shown
        bool painted = false;    // the box painted before it was answered
        QRect outerGeometry;     // window frame included
        QRect availableGeometry; // of the box's screen
        // Lines of text ink at the left edge of the text area (a line that does not wrap and runs
        // off the box's right edge counts once).
        int inkLines = 0;
        bool okButtonVisibleAndFocused = false; // inside the box, with the focus
        bool modal = false;                     // the box is modal (QWidget::isModal())
    };

    explicit ModalAnswerer(OtherModalWidgets others = OtherModalWidgets::Close,
                           QObject *parent = nullptr);
    ~ModalAnswerer() override;

    const QList<SeenBox> &seen() const { return m_seen; }

    // From now on OK is pressed with `press` (QAbstractButton::click() when it is empty). A
    // real-input test clicks it through the X server, so that the click queues behind the input
    // already on its way, as a user's does.
    void setPressOk(PressOk press) { m_pressOk = std::move(press); }

    // From now on a report is activated by whom `activation` says (ByAnswerer at first).
    void setActivation(Activation activation) { m_activation = activation; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void lookAtTheModalWidget();
    void inspectAndAnswer(forms::ErrorBox *box, bool painted);

    OtherModalWidgets m_others;
    PressOk m_pressOk;
    Activation m_activation = Activation::ByAnswerer;
    QTimer m_safety;
    QPointer<forms::ErrorBox> m_seenBox; // the box whose first paint (or sighting) is recorded
    QElapsedTimer m_seenFor;
    QList<SeenBox> m_seen;
};

// `text` as a plain-text view shows it: each line break ("\n", "\r\n", "\r", U+2029) as "\n".
QString withLineBreaksAsNewlines(const QString &text);

// True when the report shows its whole text literally: every character in order, its line
// breaks as line breaks, and no more than these breaks but where a paragraph longer than the
// view takes whole (4,096 characters) is shown in pieces.
bool showsItsTextLiterally(const ModalAnswerer::SeenBox &report);

// "box X,Y WxH": where the report's window, frame included, lay.
QString describeOuterGeometry(const ModalAnswerer::SeenBox &report);
