// The picture button: its glyph read from a file with the bitmap ground undrawn, placed beside
// the caption; never a default button; a press that goes on only while the button holds the
// focus, also in a window that is not active, and no click when an error report came meanwhile.

#include "FormsTestMain.h"
#include "ModalAnswerer.h"
#include "PictureFiles.h"
#include "TestPictures.h"
#include "forms/Application.h"
#include "forms/PictureButton.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <stdexcept>

namespace {

using test_pictures::boundsOf;
using test_pictures::groundedPicture;
using test_pictures::white;

} // namespace

class FormsPictureButtonTest : public QObject
{
    Q_OBJECT

private:
    PictureFiles m_files;

private slots:
    void pictureButtonUnreadableGlyphFileThrows()
    {
        forms::PictureButton button;
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 button.setGlyphFile(m_files.path("missing.bmp")));
    }

    void pictureButtonGlyphGroundUndrawn()
    {
        forms::PictureButton button;
        button.setGlyphFile(m_files.write(groundedPicture(), "glyph.bmp"));
        const QImage glyph = button.glyph().toImage();
        QCOMPARE(glyph.size(), QSize(8, 6));
        QCOMPARE(qAlpha(glyph.pixel(0, 5)), 0);
        QCOMPARE(qAlpha(glyph.pixel(7, 0)), 0);
        QCOMPARE(glyph.pixelColor(3, 2), white);
    }

    void pictureButtonGlyphPlacement_data()
    {
        QTest::addColumn<forms::PictureButton::GlyphLayout>("layout");
        QTest::addColumn<QPoint>("direction"); // where the glyph lies from the button's centre
        QTest::newRow("left of caption") << forms::PictureButton::GlyphLeft << QPoint(-1, 0);
        QTest::newRow("right of caption") << forms::PictureButton::GlyphRight << QPoint(1, 0);
        QTest::newRow("above caption") << forms::PictureButton::GlyphTop << QPoint(0, -1);
        QTest::newRow("below caption") << forms::PictureButton::GlyphBottom << QPoint(0, 1);
    }
    void pictureButtonGlyphPlacement()
    {
        QFETCH(forms::PictureButton::GlyphLayout, layout);
        QFETCH(QPoint, direction);
        QImage glyphPicture(10, 10, QImage::Format_RGB888);
        glyphPicture.fill(white);
        for (int y = 1; y < 9; ++y)
            for (int x = 1; x < 9; ++x)
                glyphPicture.setPixelColor(x, y, QColor(0, 0, 255));
        forms::PictureButton button;
        button.setGeometry(0, 0, 120, 80);
        button.setText(QStringLiteral("Caption"));
        button.setGlyphFile(m_files.write(glyphPicture, "blue.bmp"));
        button.setGlyphLayout(layout);

        button.setGlyphSpacing(4);
        const QRect near4 = boundsOf(button.grab().toImage(), QColor(0, 0, 255));
        button.setGlyphSpacing(24);
        const QRect near24 = boundsOf(button.grab().toImage(), QColor(0, 0, 255));
        QCOMPARE(near4.size(), QSize(8, 8));
        // Off the centre by half the caption's extent in the glyph's direction (a few pixels for a
        // caption below or above in an 11 px font), by at most a pixel of rounding across it.
        const QPoint offset = near4.center() - QPoint(60, 40);
        QCOMPARE(QPoint(qBound(-1, offset.x() / 4, 1), qBound(-1, offset.y() / 4, 1)), direction);
        // Glyph and caption are centred together: 20 more pixels between them move the glyph
        // 10 pixels further out.
        QCOMPARE(near24.topLeft() - near4.topLeft(), direction * 10);
    }

    void pictureButtonIsNeverDefault()
    {
        forms::PictureButton button;
        button.setText(QStringLiteral("Calc."));
        QVERIFY(!button.autoDefault());
        QVERIFY(!button.isDefault());
        QSignalSpy clicks(&button, &QAbstractButton::clicked);
        QTest::keyClick(&button, Qt::Key_Return);
        QTest::keyClick(&button, Qt::Key_Enter);
        QTest::keyClick(&button, Qt::Key_Escape);
        QCOMPARE(clicks.count(), 0);
        QTest::keyClick(&button, Qt::Key_Space);
        QCOMPARE(clicks.count(), 1);
    }

    void pictureButtonPressGoesOnOnlyWithTheFocus_data()
    {
        QTest::addColumn<bool>("focusTakenAway");
        QTest::newRow("keeps the focus: click") << false;
        QTest::newRow("focus taken away at once: no press") << true;
    }
    void pictureButtonPressGoesOnOnlyWithTheFocus()
    {
        QFETCH(bool, focusTakenAway);
        QWidget window;
        QLineEdit other(&window);
        forms::PictureButton button(&window);
        button.setGeometry(0, 40, 80, 30);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        other.setFocus();
        if (focusTakenAway) {
            connect(qApp, &QApplication::focusChanged, &button, [&](QWidget *, QWidget *now) {
                if (now == &button)
                    other.setFocus();
            });
        }
        QSignalSpy clicks(&button, &QAbstractButton::clicked);
        QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(button.isDown(), !focusTakenAway);
        QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(clicks.count(), focusTakenAway ? 0 : 1);
        QCOMPARE(QApplication::focusWidget(),
                 focusTakenAway ? static_cast<QWidget *>(&other) : static_cast<QWidget *>(&button));
    }

    // A press on a button of a window that is shown but not active (without a window manager
    // the calculator starts so): the button is then its window's focus widget, not the focus
    // widget of the application. The press activates the window and goes on, unless another
    // control took the window's focus at the press, or an error report came while it was down.
    void pictureButtonPressInInactiveWindow_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<int>("clicks");
        QTest::newRow("nothing: click, window activated") << "nothing" << 1;
        QTest::newRow("focus moved at the press: no press") << "focus moved" << 0;
        QTest::newRow("error report while down: no click") << "error report" << 0;
    }
    void pictureButtonPressInInactiveWindow()
    {
        QFETCH(QString, meanwhile);
        QFETCH(int, clicks);
        QWidget window;
        window.setGeometry(0, 0, 200, 100);
        QLineEdit other(&window);
        forms::PictureButton button(&window);
        button.setGeometry(0, 40, 80, 30);
        QWidget activeWindow;
        activeWindow.setGeometry(300, 0, 100, 100);
        window.show();
        activeWindow.show();
        activeWindow.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&activeWindow));
        QVERIFY(!window.isActiveWindow());
        other.setFocus();
        QCOMPARE(window.focusWidget(), &other);

        struct FocusThief : QObject
        {
            QWidget *target = nullptr;
            bool eventFilter(QObject *, QEvent *event) override
            {
                if (event->type() == QEvent::MouseButtonPress)
                    target->setFocus();
                return false;
            }
        } thief;
        thief.target = &other;
        if (meanwhile == QStringLiteral("focus moved"))
            button.installEventFilter(&thief);

        QSignalSpy clicked(&button, &QAbstractButton::clicked);
        QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(button.isDown(), meanwhile != QStringLiteral("focus moved"));
        if (meanwhile == QStringLiteral("error report")) {
            ModalAnswerer answerer;
            forms::Application::reportError(QStringLiteral("Refused"));
            QCOMPARE(answerer.seen().size(), 1);
            // Up already: the report's event loop may have taken the release.
            QVERIFY(!button.isDown());
        }
        QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(clicked.count(), clicks);
        QVERIFY(!button.isDown());
        if (meanwhile == QStringLiteral("nothing")) {
            QTRY_VERIFY(window.isActiveWindow());
            // Windows activates a window and gives it the keyboard focus in two messages.
            QTRY_COMPARE(QApplication::focusWidget(), &button);
        }
    }
};

FORMS_TEST_MAIN(FormsPictureButtonTest)
#include "FormsPictureButtonTest.moc"
