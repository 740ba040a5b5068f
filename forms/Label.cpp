#include "forms/Label.h"

#include "forms/AccessibilityFactory.h"
#include "forms/DrawnControlAccessibility.h"
#include "forms/Fonts.h"

#include <QEvent>
#include <QGlyphRun>
#include <QLocale>
#include <QRawFont>
#include <QTextLayout>

#include <cmath>

namespace forms {

namespace {

// What a screen reader reads of a Label (see Label.h): static text with a text interface, so
// its caption can be read as text and carry the label's language.
class LabelAccessibility : public DrawnControlAccessibility, public QAccessibleTextInterface
{
public:
    explicit LabelAccessibility(Label *label)
        : DrawnControlAccessibility(label, QAccessible::StaticText)
    {
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return DrawnControlAccessibility::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        const QString caption = label()->caption();
        if (kind == QAccessible::Value)
            return caption;
        if (kind == QAccessible::Name) {
            const QString name = label()->accessibleName();
            return name.isEmpty() ? caption : name + QLatin1Char(' ') + caption;
        }
        return DrawnControlAccessibility::text(kind);
    }

    // The text interface: the caption, read only, with no caret and no selection.
    QString text(int startOffset, int endOffset) const override
    {
        return label()->caption().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(label()->caption().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    int selectionCount() const override { return 0; }
    void selection(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
    }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    void scrollToSubstring(int, int) override {}

    // One run over the whole caption: its language, when the label has a locale of its own.
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        if (offset < 0 || offset > characterCount())
            *startOffset = *endOffset = -1;
        if (!label()->testAttribute(Qt::WA_SetLocale))
            return {};
        return QStringLiteral("language:%1;").arg(label()->locale().bcp47Name());
    }

    QRect characterRect(int offset) const override
    {
        const QString caption = label()->caption();
        if (offset < 0 || offset >= caption.size())
            return {};
        QTextLayout layout(caption, label()->font());
        layoutOneLine(layout);
        const QTextLine line = layout.lineAt(0);
        const qreal from = line.cursorToX(offset);
        const qreal to = line.cursorToX(offset + 1);
        const QRect inLabel(qRound(qMin(from, to)), 0, qMax(1, qRound(qAbs(to - from))),
                            label()->height());
        return QRect(label()->mapToGlobal(inLabel.topLeft()), inLabel.size());
    }

    int offsetAtPoint(const QPoint &point) const override
    {
        const QPoint inLabel = label()->mapFromGlobal(point);
        if (!label()->rect().contains(inLabel))
            return -1;
        QTextLayout layout(label()->caption(), label()->font());
        layoutOneLine(layout);
        return layout.lineAt(0).xToCursor(inLabel.x());
    }

private:
    const Label *label() const { return static_cast<const Label *>(widget()); }

    // Lays the caption out on one line as the label draws it.
    void layoutOneLine(QTextLayout &layout) const
    {
        QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
        option.setTextDirection(label()->layoutDirection());
        option.setWrapMode(QTextOption::NoWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
    }
};

} // namespace

Label::Label(QWidget *parent) : QLabel(parent)
{
    installAccessibilityFactory<Label, LabelAccessibility>();
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setMargin(0);
    setIndent(0);
    setAlignment(Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignTop);
    setBackgroundRole(QPalette::Window);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
}

void Label::setCaption(const QString &caption)
{
    const bool changed = caption != text();
    QLabel::setText(caption);
    sizeToCaption();
    // QLabel tells screen readers of a new name only while the label has no accessible name;
    // here the name always holds the caption.
    if (changed && !accessibleName().isEmpty()) {
        QAccessibleEvent nameChanged(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&nameChanged);
    }
}

void Label::setTransparent(bool on)
{
    setAutoFillBackground(!on);
    update();
}

void Label::setRightToLeft(bool on)
{
    setLayoutDirection(on ? Qt::RightToLeft : Qt::LeftToRight);
}

void Label::setFontPixelSize(int pixels)
{
    forms::setFontPixelSize(*this, pixels);
}

QColor Label::fontColor() const
{
    return palette().color(QPalette::WindowText);
}

void Label::setFontColor(const QColor &color)
{
    QPalette textColour = palette();
    textColour.setColor(QPalette::WindowText, color);
    setPalette(textColour);
}

bool Label::event(QEvent *event)
{
    // Qt asks every new control to polish itself at the next turn of the event loop; a label
    // whose sizing waits for its window's first showing waits with its polishing too.
    if (m_sizePending && declinesPolishRequest(*this, *event))
        return true;
    const bool handled = QLabel::event(event);
    if (event->type() == QEvent::Polish && m_sizePending)
        sizeToCaption();
    return handled;
}

void Label::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        sizeToCaption();
}

void Label::sizeToCaption()
{
    if (waitsForWindowPolish(*this)) {
        m_sizePending = true;
        return;
    }
    m_sizePending = false;
    const QFontMetrics metrics = fontMetrics();
    resize(metrics.horizontalAdvance(text()), qMax(metrics.height(), captionHeight(metrics)));
}

int Label::captionHeight(const QFontMetrics &metrics) const
{
    if (text().isEmpty())
        return metrics.height();
    // One line laid out as QLabel draws it from the top: its baseline lies at the line's ascent
    // (rounded to a pixel, as the painter places it).
    QTextLayout layout(text(), font());
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setTextDirection(layoutDirection());
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid())
        return metrics.height();
    const int baseline = qRound(line.ascent());
    // The glyphs' own extents, not the font's line metrics: the ink below the baseline.
    qreal inkBelowBaseline = 0;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const QRawFont rawFont = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i) {
            const qreal below =
                positions[i].y() - line.ascent() + rawFont.boundingRect(glyphs[i]).bottom();
            inkBelowBaseline = qMax(inkBelowBaseline, below);
        }
    }
    // A sixty-fourth of a pixel is the glyph outlines' own rounding, not ink.
    constexpr qreal outlineUnit = 1.0 / 64;
    return baseline + static_cast<int>(std::ceil(inkBelowBaseline - outlineUnit));
}

} // namespace forms
