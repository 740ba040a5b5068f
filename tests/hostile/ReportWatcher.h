#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QTimer>

namespace forms {
class ErrorBox;
}

// Watches the error reports shown while it lives, as a user sees them: what each one shows and
// where, once it has painted; then answers it with its OK button. A box that has not painted
// after thirty seconds is answered all the same (painted stays false), so that a test fails
// instead of hanging.
class ReportWatcher : public QObject
{
    Q_OBJECT

public:
    struct Report
    {
        QString title;
        QString text; // ErrorBox::text(): the whole text of the report
        // The text as the view that shows it holds it, with its paragraphs joined by "\n".
        QString shownText;
        bool scrolls = false;    // the text is taller than the box and scrolls
        bool stopIcon = false;   // the style's stop (critical) icon is shown
        bool painted = false;    // the box painted before it was answered
        QRect outerGeometry;     // window frame included
        QRect availableGeometry; // of the box's screen
        // Lines of text ink at the left edge of the text area (a line that does not wrap and runs
        // off the box's right edge counts once).
        int inkLines = 0;
        bool okButtonVisibleAndFocused = false; // inside the box, with the focus
    };

    explicit ReportWatcher(QObject *parent = nullptr);
    ~ReportWatcher() override;

    const QList<Report> &reports() const { return m_reports; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void answerUnpaintedBox();
    void inspectAndAnswer(forms::ErrorBox *box, bool painted);

    QTimer m_safety;
    QPointer<forms::ErrorBox>
        m_seenBox; // the box whose first paint (or first sighting) is recorded
    QElapsedTimer m_seenFor;
    QList<Report> m_reports;
};

// `text` as a plain-text view shows it: each line break ("\n", "\r\n", "\r", U+2029) as "\n".
QString withLineBreaksAsNewlines(const QString &text);

// True when the report shows its whole text literally: every character in order, its line
// breaks as line breaks, and no more than these breaks but where a paragraph longer than the
// view takes whole (4,096 characters) is shown in pieces.
bool showsItsTextLiterally(const ReportWatcher::Report &report);

// "box X,Y WxH": where the report's window, frame included, lay.
QString describeOuterGeometry(const ReportWatcher::Report &report);
