// The application object: its title taken from the executable's path, and a handler's error
// reported while the program goes on. (The error report itself: FormsErrorReportTest.)

#include "FormsTestMain.h"
#include "ModalAnswerer.h"
#include "forms/Application.h"
#include "forms/ErrorBox.h"
#include "forms/Form.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <stdexcept>

class FormsApplicationTest : public QObject
{
    Q_OBJECT

private slots:
    // The title is the file name up to its first dot, with the first character kept and the rest
    // in lower case: "TUBE-WEIGHT.EXE" gives "Tube-weight", and a name starting with a dot gives
    // an empty title.
    void titleFromExecutablePath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("the program") << "/usr/bin/tube-weight"
                                     << "tube-weight";
        QTest::newRow("upper case, extension") << "C:/Tools/TUBE-WEIGHT.EXE"
                                               << "Tube-weight";
        QTest::newRow("cut at the first dot") << "/opt/my.app.v2"
                                              << "my";
        QTest::newRow("first character keeps its case") << "/x/aBC"
                                                        << "abc";
        QTest::newRow("non-ASCII") << QString::fromUtf8("/x/ÄBÇ.exe") << QString::fromUtf8("Äbç");
        QTest::newRow("dot first: empty") << "/x/.hidden"
                                          << "";
    }
    void titleFromExecutablePath()
    {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(forms::Application::titleFromExecutablePath(path), title);
    }

    void handlerErrorIsReportedAndTheProgramGoesOn()
    {
        ModalAnswerer answerer;
        int stepsReached = 0;
        QSignalSpy reports(forms::Application::instance(), &forms::Application::errorReported);
        // dispatch runs the handler and catches what it throws, returning false instead of ending
        // the program.
        const bool succeeded = forms::Application::dispatch([&] {
            ++stepsReached;
            throw std::runtime_error("'abc' is not a valid floating point value");
        });
        QVERIFY(!succeeded);
        QCOMPARE(stepsReached, 1);
        QCOMPARE(reports.size(), 1);
        QCOMPARE(answerer.seen().size(), 1);
        const ModalAnswerer::SeenBox &box = answerer.seen().front();
        QCOMPARE(box.title, forms::Application::title());
        // The title comes from this test's own executable name.
        QCOMPARE(box.title, QStringLiteral("forms_application_test"));
        // The report adds a full stop to the exception's message.
        QCOMPARE(box.text, QStringLiteral("'abc' is not a valid floating point value."));
        QVERIFY(box.stopIcon);
        QCOMPARE(box.buttonTexts, QStringList{QStringLiteral("OK")});

        // A later handler still runs and succeeds, and no new box appears.
        QVERIFY(forms::Application::dispatch([&] { ++stepsReached; }));
        QCOMPARE(answerer.seen().size(), 1);
        QCOMPARE(stepsReached, 2);
    }

    // When the window system activates a window that a modal window blocks (a Wayland compositor
    // does, for a click on it), the activation goes on to the modal window.
    void activationOfABlockedWindowGoesToTheModalWindow()
    {
        forms::Form owner;
        owner.show();
        owner.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&owner));
        forms::Form dialog;
        dialog.resize(100, 80);
        QList<QWindow *> focusWindows;
        connect(qApp, &QGuiApplication::focusWindowChanged, &dialog,
                [&](QWindow *window) { focusWindows.append(window); });
        // The timer runs inside showModal's event loop, once the dialog is shown; the dialog is
        // closed on every path so that showModal returns.
        QTimer::singleShot(0, &dialog, [&] {
            if (QTest::qWaitForWindowActive(&dialog)) {
                focusWindows.clear();
                // Asking to activate the blocked owner must produce two focus changes: first the
                // owner, then the dialog.
                owner.windowHandle()->requestActivate();
                QTRY_COMPARE(focusWindows.size(), 2);
            }
            dialog.close();
        });
        dialog.showModal();
        QCOMPARE(focusWindows.value(0), owner.windowHandle());
        QCOMPARE(focusWindows.value(1), dialog.windowHandle());
    }

    // The report belongs to the window it reports on: the active window, or the main window when
    // no window is active; it is modal either way.
    void reportBelongsToTheWindowItReportsOn_data()
    {
        QTest::addColumn<bool>("otherWindowActive");
        QTest::newRow("another window active") << true;
        QTest::newRow("no window active") << false;
    }
    void reportBelongsToTheWindowItReportsOn()
    {
        QFETCH(bool, otherWindowActive);
        forms::Application &application = *forms::Application::instance();
        forms::Form *mainForm = nullptr;
        application.createForm(mainForm);
        mainForm->show();
        QVERIFY(QTest::qWaitForWindowExposed(mainForm));
        forms::Form other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        // Clearing the active window makes the report fall back to the main window.
        if (!otherWindowActive)
            QApplication::setActiveWindow(nullptr);
        QWidget *reportParent = nullptr;
        bool reportModal = false;
        // The timer fires inside reportError's modal loop; it records the box's parent and
        // modality, then presses OK to end the loop.
        QTimer::singleShot(0, this, [&] {
            auto *report = qobject_cast<forms::ErrorBox *>(QApplication::activeModalWidget());
            QVERIFY(report != nullptr);
            reportParent = report->parentWidget();
            reportModal = report->isModal();
            report->okButton()->click();
        });
        forms::Application::reportError(QStringLiteral("no"));
        // The parent is the other window when it is active, otherwise the main window.
        QCOMPARE(reportParent, otherWindowActive ? &other : static_cast<QWidget *>(mainForm));
        QVERIFY(reportModal);
        application.destroyForms();
    }
};

FORMS_TEST_MAIN(FormsApplicationTest)
#include "FormsApplicationTest.moc"
