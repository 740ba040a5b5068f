// Showing a window anew (forms::SurfaceRenewal): hidden and shown again once Qt delivers the
// window's next update request, modal showing kept; a renewal is not repeated while one is
// pending, and a window hidden or destroyed meanwhile is left alone.

#include "FormsTestMain.h"
#include "forms/SurfaceRenewal.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <memory>

namespace {

// The showings and hidings of a widget, in order ("show", "hide").
class VisibilityLog : public QObject
{
public:
    explicit VisibilityLog(QWidget &widget) { widget.installEventFilter(this); }
    QStringList entries;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            entries << QStringLiteral("show");
        else if (event->type() == QEvent::Hide)
            entries << QStringLiteral("hide");
        return QObject::eventFilter(watched, event);
    }
};

bool renewalPending(const QWidget &window)
{
    return !window.findChildren<forms::SurfaceRenewal *>(QString(), Qt::FindDirectChildrenOnly)
                .isEmpty();
}

} // namespace

class FormsSurfaceRenewalTest : public QObject
{
    Q_OBJECT

private slots:
    // The window is hidden and shown again once, not at the call, and a modal window is modal
    // again afterwards. A second call while the first is pending adds nothing.
    void windowIsShownAnewOnce()
    {
        QWidget window;
        const QWidget control(&window); // a window has controls
        window.setWindowModality(Qt::ApplicationModal);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        VisibilityLog log(window);

        forms::SurfaceRenewal::renew(window);
        forms::SurfaceRenewal::renew(window);
        QVERIFY(log.entries.isEmpty());
        QTRY_VERIFY(!renewalPending(window));

        QCOMPARE(log.entries, QStringList({"hide", "show"}));
        QVERIFY(window.isVisible());
        QCOMPARE(QGuiApplication::modalWindow(), window.windowHandle());
    }

    // A window hidden before its renewal comes stays hidden; one destroyed meanwhile is no
    // fault.
    void windowGoneMeanwhileIsLeftAlone()
    {
        QWidget hidden;
        hidden.show();
        QVERIFY(QTest::qWaitForWindowExposed(&hidden));
        VisibilityLog log(hidden);
        forms::SurfaceRenewal::renew(hidden);
        hidden.hide();
        QTRY_VERIFY(!renewalPending(hidden));
        QCOMPARE(log.entries, QStringList({"hide"}));
        QVERIFY(!hidden.isVisible());

        auto destroyed = std::make_unique<QWidget>();
        destroyed->show();
        QVERIFY(QTest::qWaitForWindowExposed(destroyed.get()));
        forms::SurfaceRenewal::renew(*destroyed);
        destroyed.reset();
        // The pending renewal went with the window: nothing of it is left to run.
        QCoreApplication::sendPostedEvents();
    }
};

FORMS_TEST_MAIN(FormsSurfaceRenewalTest)
#include "FormsSurfaceRenewalTest.moc"
