/*
 * Gives Announcer its screen-reader interface, a notification whose accessible name is the last
 * announced text. announce() stores the text, reports the name change and shows the widget anew so
 * that the reader speaks it.
 */
#include "forms/Announcer.h"

#include "forms/AccessibilityFactory.h"

#include <QAccessibleWidget>

namespace forms {

namespace {

class AnnouncerAccessibility : public QAccessibleWidget
{
public:
    explicit AnnouncerAccessibility(Announcer *announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        // Only the name is the announced text; every other kind keeps the widget's default.
        if (kind == QAccessible::Name)
            return static_cast<const Announcer *>(widget())->text();
        return QAccessibleWidget::text(kind);
    }
};

} // namespace

Announcer::Announcer(QWidget *window) : QWidget(window)
{
    installAccessibilityFactory<Announcer, AnnouncerAccessibility>();
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // With no size, showing it for an announcement changes nothing on screen.
    setGeometry(0, 0, 0, 0);
    hide();
}

void Announcer::announce(const QString &text)
{
    // Stored first, because the interface reads the name from text() when asked.
    m_text = text;
    QAccessibleEvent nameChanged(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&nameChanged);
    // Showing is what a screen reader speaks; hiding first makes every announcement a showing.
    hide();
    show();
}

} // namespace forms
