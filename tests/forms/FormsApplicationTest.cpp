// The application object: its title taken from the executable's path, and a handler's error
// reported while the program goes on. (The error report itself: FormsErrorReportTest.)

#include "FormsTestMain.h"
#include "ModalAnswerer.h"
#include "forms/Application.h"

#include <QSignalSpy>
#include <QTest>

#include <stdexcept>

class FormsApplicationTest : public QObject
{
    Q_OBJECT

private slots:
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
        QCOMPARE(box.title, QStringLiteral("forms_application_test"));
        QCOMPARE(box.text, QStringLiteral("'abc' is not a valid floating point value."));
        QVERIFY(box.stopIcon);
        QCOMPARE(box.buttonTexts, QStringList{QStringLiteral("OK")});

        QVERIFY(forms::Application::dispatch([&] { ++stepsReached; }));
        QCOMPARE(answerer.seen().size(), 1);
        QCOMPARE(stepsReached, 2);
    }
};

FORMS_TEST_MAIN(FormsApplicationTest)
#include "FormsApplicationTest.moc"
