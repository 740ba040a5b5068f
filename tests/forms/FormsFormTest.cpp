// The window base (forms::Form): windows created with their reference set first and destroyed
// in reverse order, the drawing list and bringing a drawn control to the front with the input
// controls kept above, the fixed dialog border with a close box only, modal showing.

#include "forms/Form.h"
#include "FormsTestMain.h"
#include "forms/Application.h"
#include "forms/Bevel.h"
#include "forms/EditBox.h"
#include "forms/Label.h"
#include "forms/PictureBox.h"
#include "forms/PictureButton.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

// Records the order in which windows are constructed and destroyed, and whether the window's
// reference was already set when its constructor ran.
class RecordedForm : public forms::Form
{
public:
    RecordedForm(RecordedForm *const &reference, QString name, QStringList &log)
        : m_name(std::move(name)), m_log(log)
    {
        m_log << m_name + (reference == this ? " constructed, reference set"
                                             : " constructed, reference NOT set");
    }
    ~RecordedForm() override { m_log << m_name + " destroyed"; }

private:
    QString m_name;
    QStringList &m_log;
};

// Records the state of a window at each change of its state.
class StateRecorder : public QObject
{
public:
    explicit StateRecorder(QWidget &window) { window.installEventFilter(this); }
    QList<Qt::WindowStates> seen;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::WindowStateChange)
            seen.append(static_cast<QWidget *>(watched)->windowState());
        return false;
    }
};

} // namespace

class FormsFormTest : public QObject
{
    Q_OBJECT

private slots:
    void createFormSetsTheReferenceFirstAndDestroysInReverse()
    {
        QStringList log;
        RecordedForm *first = nullptr;
        RecordedForm *second = nullptr;
        forms::Application &application = *forms::Application::instance();
        application.createForm(first, first, QStringLiteral("calculator"), log);
        application.createForm(second, second, QStringLiteral("portfolio"), log);
        QCOMPARE(application.mainForm(), first);
        application.destroyForms();
        QCOMPARE(log, QStringList({"calculator constructed, reference set",
                                   "portfolio constructed, reference set", "portfolio destroyed",
                                   "calculator destroyed"}));
        QCOMPARE(first, nullptr);
        QCOMPARE(second, nullptr);
        QCOMPARE(application.mainForm(), nullptr);
    }

    void drawingListAndBringToFront()
    {
        forms::Form form;
        form.resize(200, 200);
        auto *picture = new forms::PictureBox(&form);
        auto *label = new forms::Label(&form);
        auto *edit = new forms::EditBox(&form);
        auto *bevel = new forms::Bevel(&form);
        auto *button = new forms::PictureButton(&form);
        auto *latePicture = new forms::PictureBox(&form); // created after input controls
        const auto inputsAboveDrawing = [&] {
            const QObjectList stack = form.children();
            for (const QWidget *input :
                 {static_cast<QWidget *>(edit), static_cast<QWidget *>(button)})
                for (const QWidget *drawn : form.drawingList())
                    if (stack.indexOf(input) < stack.indexOf(drawn))
                        return false;
            return true;
        };
        using List = QList<QWidget *>;
        QCOMPARE(form.drawingList(), List({picture, label, bevel, latePicture}));
        form.show(); // polished: input controls go above every drawn control
        QVERIFY(inputsAboveDrawing());
        QCOMPARE(form.drawingList(), List({picture, label, bevel, latePicture}));

        form.bringToFront(picture);
        QCOMPARE(form.drawingList(), List({label, bevel, latePicture, picture}));
        QVERIFY(inputsAboveDrawing());
        form.bringToFront(label);
        QCOMPARE(form.drawingList(), List({bevel, latePicture, picture, label}));
        form.bringToFront(label); // already last: nothing changes
        QCOMPARE(form.drawingList(), List({bevel, latePicture, picture, label}));
        QVERIFY(inputsAboveDrawing());
    }

    void dialogBorderIsFixedWithCloseBoxOnly()
    {
        forms::Form form;
        form.resize(387, 501);
        form.setBorderStyle(forms::Form::BorderStyle::Dialog);
        QCOMPARE(form.minimumSize(), QSize(387, 501));
        QCOMPARE(form.maximumSize(), QSize(387, 501));
        const Qt::WindowFlags flags = form.windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(form.palette().color(QPalette::Window), form.palette().color(QPalette::Button));
    }

    // A window's face is the button face, whether the desktop's palette gives windows that colour
    // already or another one; the controls on it paint their ground in the same colour.
    void faceIsTheButtonFace_data()
    {
        QTest::addColumn<QColor>("windowColour");
        QTest::newRow("window colour as the buttons'")
            << QApplication::palette().color(QPalette::Button);
        QTest::newRow("window colour unlike the buttons'") << QColor(0x20, 0x40, 0x60);
    }

    void faceIsTheButtonFace()
    {
        QFETCH(QColor, windowColour);
        const QPalette desktop = QApplication::palette();
        QPalette changed = desktop;
        changed.setColor(QPalette::Window, windowColour);
        QApplication::setPalette(changed);
        const QColor button = changed.color(QPalette::Button);
        {
            forms::Form form;
            form.resize(120, 80);
            auto *label = new forms::Label(&form);
            label->setCaption(QStringLiteral("face"));
            label->move(60, 40);
            QCOMPARE(form.palette().color(QPalette::Window), button);
            QCOMPARE(label->palette().color(QPalette::Window), button);
            const QImage image = form.grab().toImage();
            QCOMPARE(image.pixelColor(10, 10), button);
            QCOMPARE(label->grab().toImage().pixelColor(label->width() - 1, 0), button);
        }
        QApplication::setPalette(desktop);
    }

    void showModalReturnsWhenClosedAndKeepsTheWindow()
    {
        forms::Form owner;
        owner.show();
        owner.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&owner));
        forms::Form dialog;
        dialog.resize(100, 80);
        bool wasModal = false;
        QTimer::singleShot(0, &dialog, [&] {
            wasModal = QApplication::activeModalWidget() == &dialog;
            dialog.close();
        });
        dialog.showModal();
        QVERIFY(wasModal);
        QVERIFY(!dialog.isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), &owner);
    }

    // While a modal window is open, the window system's request to close a window it blocks is
    // refused (a Wayland compositor's reaches the window as QWindow::close()); the modal window
    // itself closes, and once it has, the owner closes again.
    void blockedWindowRefusesToClose()
    {
        forms::Form owner;
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        forms::Form dialog;
        dialog.resize(100, 80);
        bool ownerClosed = true;
        QTimer::singleShot(0, &dialog, [&] {
            ownerClosed = owner.windowHandle()->close();
            dialog.windowHandle()->close();
        });
        dialog.showModal();
        QVERIFY(!ownerClosed);
        QVERIFY(owner.isVisible());
        QVERIFY(!dialog.isVisible());
        QVERIFY(owner.windowHandle()->close());
        QVERIFY(!owner.isVisible());
    }

    // A window of fixed size stays in its normal state when asked to be maximised or shown full
    // screen; a sizable one takes the state.
    void fixedSizeWindowStaysNormal_data()
    {
        QTest::addColumn<forms::Form::BorderStyle>("border");
        QTest::addColumn<Qt::WindowState>("asked");
        QTest::addColumn<Qt::WindowState>("expected");
        using Border = forms::Form::BorderStyle;
        QTest::newRow("dialog, maximised")
            << Border::Dialog << Qt::WindowMaximized << Qt::WindowNoState;
        QTest::newRow("dialog, full screen")
            << Border::Dialog << Qt::WindowFullScreen << Qt::WindowNoState;
        QTest::newRow("sizable, maximised")
            << Border::Sizeable << Qt::WindowMaximized << Qt::WindowMaximized;
    }
    void fixedSizeWindowStaysNormal()
    {
        QFETCH(forms::Form::BorderStyle, border);
        QFETCH(Qt::WindowState, asked);
        QFETCH(Qt::WindowState, expected);
        forms::Form form;
        form.resize(387, 501);
        form.setBorderStyle(border);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        StateRecorder states(form);
        form.windowHandle()->setWindowState(asked);
        // The asked state arrives first; a fixed-size window then goes back to normal.
        QTRY_VERIFY(!states.seen.isEmpty() && states.seen.back() == expected);
        QCOMPARE(states.seen.front(), Qt::WindowStates(asked));
        QCOMPARE(form.windowState(), Qt::WindowStates(expected));
        if (expected == Qt::WindowNoState)
            QCOMPARE(form.size(), QSize(387, 501));
    }

    // A window of fixed size that the window system resizes (sway does, for full screen through
    // Xwayland) takes its size back; a sizable one keeps the new size.
    void fixedSizeWindowTakesItsSizeBack_data()
    {
        QTest::addColumn<forms::Form::BorderStyle>("border");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("dialog") << forms::Form::BorderStyle::Dialog << QSize(387, 501);
        QTest::newRow("sizable") << forms::Form::BorderStyle::Sizeable << QSize(640, 480);
    }
    void fixedSizeWindowTakesItsSizeBack()
    {
        QFETCH(forms::Form::BorderStyle, border);
        QFETCH(QSize, expected);
        forms::Form form;
        form.resize(387, 501);
        form.setBorderStyle(border);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QSignalSpy sizes(form.windowHandle(), &QWindow::widthChanged);
        form.windowHandle()->resize(640, 480);
        QTRY_VERIFY(!sizes.isEmpty());
        QTRY_COMPARE(form.size(), expected);
        QCOMPARE(form.windowHandle()->size(), expected);
    }
};

FORMS_TEST_MAIN(FormsFormTest)
#include "FormsFormTest.moc"
