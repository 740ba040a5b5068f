#include "ModalAnswerer.h"

#include "forms/ErrorBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTest>

#include <algorithm>

namespace {

constexpr int unpaintedBoxPatienceMs = 30000;
constexpr int activationPatienceMs = 30000;

// Counts the bands of rows with dark (text) pixels in a strip at the left edge of the box's text
// view: one band per line of text.
int inkLinesOf(forms::ErrorBox &box)
{
    constexpr int stripWidth = 80;
    constexpr int darkest = 128;
    const QWidget *view = box.textView();
    const QImage image = box.grab().toImage();
    const int left = view->x();
    const int right = qMin(image.width(), left + stripWidth);
    const int bottom = qMin(image.height(), view->geometry().bottom() + 1);
    int lines = 0;
    bool inLine = false;
    for (int y = view->y(); y < bottom; ++y) {
        bool ink = false;
        for (int x = left; x < right && !ink; ++x)
            ink = qGray(image.pixel(x, y)) < darkest;
        if (ink && !inLine)
            ++lines;
        inLine = ink;
    }
    return lines;
}

// True when `box` shows its style's stop (critical) icon.
bool showsStopIcon(const forms::ErrorBox &box)
{
    const QPixmap shown = box.iconLabel()->pixmap();
    if (shown.isNull())
        return false;
    const QPixmap stop =
        box.style()
            ->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, &box)
            .pixmap(shown.deviceIndependentSize().toSize(), shown.devicePixelRatio());
    return shown.toImage() == stop.toImage();
}

} // namespace

QString withLineBreaksAsNewlines(const QString &text)
{
    QString result = text;
    result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    result.replace(u'\r', u'\n');
    result.replace(QChar::ParagraphSeparator, u'\n');
    return result;
}

bool showsItsTextLiterally(const ModalAnswerer::SeenBox &report)
{
    constexpr qsizetype longestPiece = 4096;
    const QString expected = withLineBreaksAsNewlines(report.text);
    if (report.shownText == expected)
        return true;
    // Pieces: the same characters, more line breaks, none of the longer paragraphs left whole.
    const QList<QStringView> shownParagraphs = QStringView(report.shownText).split(u'\n');
    const bool piecesFit =
        std::all_of(shownParagraphs.begin(), shownParagraphs.end(),
                    [](QStringView piece) { return piece.size() <= longestPiece; });
    return piecesFit && QString(report.shownText).remove(u'\n') == QString(expected).remove(u'\n');
}

QString describeOuterGeometry(const ModalAnswerer::SeenBox &report)
{
    const QRect &outer = report.outerGeometry;
    return QStringLiteral("box %1,%2 %3x%4")
        .arg(outer.x())
        .arg(outer.y())
        .arg(outer.width())
        .arg(outer.height());
}

ModalAnswerer::ModalAnswerer(OtherModalWidgets others, QObject *parent)
    : QObject(parent), m_others(others)
{
    QCoreApplication::instance()->installEventFilter(this);
    connect(&m_safety, &QTimer::timeout, this, &ModalAnswerer::lookAtTheModalWidget);
    m_safety.start(50);
}

ModalAnswerer::~ModalAnswerer()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool ModalAnswerer::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Paint || !watched->isWidgetType())
        return false;
    auto *box = qobject_cast<forms::ErrorBox *>(static_cast<QWidget *>(watched)->window());
    if (box == nullptr || box == m_seenBox)
        return false;
    m_seenBox = box;
    // Once this paint is done, inside the box's own event loop.
    QTimer::singleShot(0, box, [this, box] { inspectAndAnswer(box, true); });
    return false;
}

void ModalAnswerer::lookAtTheModalWidget()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) {
        m_seenFor.invalidate();
        return;
    }
    auto *box = qobject_cast<forms::ErrorBox *>(modal);
    if (box == nullptr) {
        if (m_others == OtherModalWidgets::Close)
            modal->close();
        return;
    }
    if (box == m_seenBox) {
        m_seenFor.invalidate();
        return;
    }
    if (!m_seenFor.isValid())
        m_seenFor.start();
    if (m_seenFor.elapsed() < unpaintedBoxPatienceMs)
        return;
    m_seenFor.invalidate();
    m_seenBox = box;
    inspectAndAnswer(box, false);
}

void ModalAnswerer::inspectAndAnswer(forms::ErrorBox *box, bool painted)
{
    SeenBox report;
    report.title = box->windowTitle();
    report.text = box->text();
    for (const QAbstractButton *button : box->findChildren<QAbstractButton *>())
        report.buttonTexts.append(button->text());
    report.shownText = box->textView()->document()->toRawText();
    report.shownText.replace(QChar::ParagraphSeparator, u'\n');
    report.scrolls = box->scrolls();
    report.stopIcon = showsStopIcon(*box);
    report.painted = painted;
    report.outerGeometry = box->frameGeometry();
    if (const QScreen *screen = box->screen())
        report.availableGeometry = screen->availableGeometry();
    report.inkLines = inkLinesOf(*box);
    report.modal = box->isModal();
    QPushButton *ok = box->okButton();
    // Once the box is active, as a window manager keeps a new modal dialog, OK has the focus.
    // (On X11 without a window manager, the activation that the last report gave back to its
    // window can arrive after this box's: unless that is left to the window system, activate it
    // again until it stays.)
    const bool activate = m_activation == Activation::ByAnswerer;
    const auto okHasTheFocus = [box, ok, activate] {
        if (activate && !box->isActiveWindow())
            box->activateWindow();
        return QApplication::focusWidget() == ok;
    };
    const bool okFocused = QTest::qWaitFor(okHasTheFocus, activationPatienceMs);
    report.okButtonVisibleAndFocused =
        okFocused && ok->isVisible() &&
        box->rect().contains(QRect(ok->mapTo(box, QPoint()), ok->size()));
    m_seen.append(report);
    if (m_pressOk)
        m_pressOk(*ok);
    else
        ok->click();
}
