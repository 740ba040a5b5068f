#include "forms/ErrorBox.h"

#include "forms/Application.h"
#include "forms/Form.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTextLayout>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace forms {

namespace {

// A comfortable line length for reading: a text wider than this wraps at it, unless it is then
// too tall for the screen.
constexpr int preferredTextWidth = 500;

// The widest client area the box takes: the whole space on a small screen, otherwise 480 px less
// than the space but at most 1000 px, as message boxes limit themselves.
int widestClientWidth(QSize space)
{
    constexpr int smallScreenWidth = 1024;
    constexpr int keptFreeOnLargeScreens = 480;
    constexpr int widestOnLargeScreens = 1000;
    if (space.width() <= smallScreenWidth)
        return space.width();
    return std::min(space.width() - keptFreeOnLargeScreens, widestOnLargeScreens);
}

// The characters at which a plain-text document starts a new paragraph ("\r\n" counts once).
bool isParagraphBreak(QChar character)
{
    return character == u'\n' || character == u'\r' || character == QChar::ParagraphSeparator ||
           character == QChar(0xFDD0) || character == QChar(0xFDD1);
}

// The longest paragraph the view gets whole. The view lays out a paragraph whole before it shows
// any of it, and a long one with many script or direction changes costs tens of milliseconds: a
// longer paragraph is shown in pieces of at most this many characters, each ending at a space
// where one is near, and each starting a line of its own.
constexpr qsizetype longestPiece = 4096;
constexpr qsizetype lookBackForSpace = 256;

// `text` as the view gets it: every paragraph longer than longestPiece broken into pieces by "\n".
QString inPieces(const QString &text)
{
    QString pieces;
    qsizetype copied = 0; // the text before this position is in `pieces`
    qsizetype pieceStart = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isParagraphBreak(text.at(i))) {
            pieceStart = i + 1;
            continue;
        }
        if (i - pieceStart < longestPiece)
            continue;
        // Cut before position i, or after the last space near it; never inside a surrogate pair.
        qsizetype cut = i;
        for (qsizetype back = i; back > i - lookBackForSpace; --back) {
            if (text.at(back - 1) == u' ') {
                cut = back;
                break;
            }
        }
        if (cut == i && text.at(cut - 1).isHighSurrogate() && text.at(cut).isLowSurrogate())
            --cut;
        pieces += QStringView(text).mid(copied, cut - copied);
        pieces += u'\n';
        copied = cut;
        pieceStart = cut;
    }
    if (copied == 0)
        return text;
    pieces += QStringView(text).mid(copied);
    return pieces;
}

struct TextExtent
{
    int width = 0;
    int height = 0;
    bool complete = true; // false: the text is taller than the limit (width and height are not
                          // measured to its end)
};

// Lays `text` out as a plain-text view lays out its document (one layout per paragraph, lines
// of `lineWidth` px wrapped by `option`, leading included), and stops at the first line that
// ends below `heightLimit`, so that the cost is bounded by what fits, whatever the text's length.
TextExtent measureText(const QString &text, const QFont &font, const QTextOption &option,
                       int lineWidth, int heightLimit)
{
    qreal widest = 0;
    qreal height = 0;
    qsizetype start = 0;
    while (true) {
        qsizetype end = start;
        while (end < text.size() && !isParagraphBreak(text.at(end)))
            ++end;
        QTextLayout paragraph(text.mid(start, end - start), font);
        paragraph.setTextOption(option);
        paragraph.beginLayout();
        for (QTextLine line = paragraph.createLine(); line.isValid();
             line = paragraph.createLine()) {
            line.setLeadingIncluded(true);
            line.setLineWidth(lineWidth);
            height += line.height();
            widest = std::max(widest, line.naturalTextWidth());
            if (height > heightLimit) {
                paragraph.endLayout();
                return {lineWidth, heightLimit, false};
            }
        }
        paragraph.endLayout();
        if (end == text.size())
            break;
        const bool crLf =
            text.at(end) == u'\r' && end + 1 < text.size() && text.at(end + 1) == u'\n';
        start = end + (crLf ? 2 : 1);
    }
    return {static_cast<int>(std::ceil(widest)), static_cast<int>(std::ceil(height)), true};
}

// The frame the window manager puts around `parent`'s window, as a guess for the box's own.
QMargins frameOf(const QWidget *parent)
{
    if (parent == nullptr || !parent->isVisible())
        return {};
    const QWidget *window = parent->window();
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

} // namespace

ErrorBox::ErrorBox(const QString &title, const QString &message, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), m_text(reportText(message)),
      m_shownText(inPieces(m_text))
{
    setWindowTitle(title);
    setModal(true);
    setFont(Application::desktopFont()); // a message box of the desktop, not of the forms
    setSizeGripEnabled(false);
    // A screen reader speaks a dialog's description when the dialog opens: the report's text.
    setAccessibleDescription(m_text);

    m_iconLabel = new QLabel(this);
    m_iconLabel->setObjectName(QStringLiteral("icon"));
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    m_iconLabel->setPixmap(style()
                               ->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, this)
                               .pixmap(QSize(iconSize, iconSize), devicePixelRatioF()));
    m_iconLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_textView = new QPlainTextEdit(this);
    m_textView->setObjectName(QStringLiteral("text"));
    m_textView->setReadOnly(true);
    m_textView->setUndoRedoEnabled(false);
    m_textView->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The OK button keeps the focus, so Enter and Esc answer the box as usual.
    m_textView->setFocusPolicy(Qt::NoFocus);
    m_textView->setFrameShape(QFrame::NoFrame);
    m_textView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_textView->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_textView->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_textView->document()->setDocumentMargin(0);
    // On the box's face, in its text colour, like a caption.
    QPalette onBoxFace = m_textView->palette();
    onBoxFace.setColor(QPalette::Base, onBoxFace.color(QPalette::Window));
    onBoxFace.setColor(QPalette::Text, onBoxFace.color(QPalette::WindowText));
    m_textView->setPalette(onBoxFace);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    m_okButton = buttons->button(QDialogButtonBox::Ok);
    m_okButton->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto *grid = new QGridLayout(this);
    grid->addWidget(m_iconLabel, 0, 0, Qt::AlignTop);
    grid->addWidget(m_textView, 0, 1, Qt::AlignVCenter);
    grid->addWidget(buttons, 1, 0, 1, 2);
    grid->setSizeConstraint(QLayout::SetFixedSize);

    // Sized before it is shown, so that it is placed with its size; the window manager's frame
    // is only known once it is shown (see showEvent), and is guessed from the parent's until then.
    const QScreen *screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
    if (screen != nullptr)
        fitTo(*screen, frameOf(parent));
    m_okButton->setFocus();
}

QString ErrorBox::reportText(const QString &message)
{
    if (!message.isEmpty() && message.back() > QChar(u'.'))
        return message + u'.';
    return message;
}

void ErrorBox::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    Form::keepFixedSize(*this);
}

void ErrorBox::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    const QScreen *shownOn = screen();
    if (shownOn == nullptr)
        return;
    const QMargins frame = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
    if (frame != m_fittedFrame)
        fitTo(*shownOn, frame);
    // The view gets its text once it has its final size: it lays out a paragraph whole, and
    // anew at every change of its width.
    if (m_textView->document()->isEmpty() && !m_shownText.isEmpty())
        m_textView->setPlainText(m_shownText);
    // Wholly on the screen, frame included.
    const QRect available = shownOn->availableGeometry();
    const QRect outer = geometry() + frame;
    const int left = std::clamp(outer.left(), available.left(),
                                std::max(available.left(), available.right() + 1 - outer.width()));
    const int top = std::clamp(outer.top(), available.top(),
                               std::max(available.top(), available.bottom() + 1 - outer.height()));
    if (left != outer.left() || top != outer.top())
        move(left, top);
}

void ErrorBox::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        Form::keepFixedSize(*this);
}

bool ErrorBox::scrolls() const
{
    return m_textView->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn;
}

void ErrorBox::fitTo(const QScreen &screen, QMargins frame)
{
    m_fittedFrame = frame;
    const QSize space = screen.availableGeometry().size().shrunkBy(frame);
    // What the box takes beside and below its text (margins, icon, spacings, buttons), measured
    // with the view at a trial size as wide as any box and as high as the icon.
    const QSize trialView(widestClientWidth(space), m_iconLabel->sizeHint().height());
    m_textView->setFixedSize(trialView);
    layout()->activate();
    const QSize besideAndBelow = sizeHint() - trialView;
    const int widestView = std::max(1, widestClientWidth(space) - besideAndBelow.width());
    const int tallestView = std::max(1, space.height() - besideAndBelow.height());

    const QTextOption option = m_textView->document()->defaultTextOption();
    const QFont &font = m_textView->font();
    // At the widest first: a text that does not fit even so scrolls, and is measured only once.
    TextExtent extent = measureText(m_shownText, font, option, widestView, tallestView);
    if (extent.complete && extent.width > preferredTextWidth) {
        const TextExtent narrower =
            measureText(m_shownText, font, option, preferredTextWidth, tallestView);
        if (narrower.complete)
            extent = narrower;
    }
    if (extent.complete) {
        m_textView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_textView->setCenterOnScroll(false);
        // A pixel to spare each way: the view then wraps its lines exactly where they were
        // measured, and, with a pixel below its last line, finds nothing to scroll.
        m_textView->setFixedSize(std::min(extent.width + 1, widestView),
                                 std::min(extent.height + 1, tallestView));
    } else {
        m_textView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // The end of the text may scroll up to the middle of the view: otherwise the view would
        // lay out a screenful of the end of the text at once, to size its scroll bar.
        m_textView->setCenterOnScroll(true);
        m_textView->setFixedSize(widestView, tallestView);
    }
}

} // namespace forms
