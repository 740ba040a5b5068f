// The program takes no arguments, and Qt's own command-line options do nothing: the application
// object is built the way main() builds it, from a command line that carries -reverse,
// -stylesheet FILE and -style, and the windows come up left to right with no style sheet.

#include "ProgramName.h"
#include "Startup.h"
#include "TForm1.h"
#include "WindowControls.h"
#include "forms/Application.h"
#include "forms/EditBox.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <vector>

namespace {

// The options a user could pass; each would change the program if it reached Qt.
QStringList qtOptions(const QString &styleSheetFile)
{
    return {"-reverse", "-stylesheet", styleSheetFile, "-style", "windows", "-title", "Other"};
}

} // namespace

class QtOptionsTest : public QObject
{
    Q_OBJECT

private slots:
    void applicationGetsTheProgramNameOnly()
    {
        QCOMPARE(QCoreApplication::arguments().size(), 1);
        QVERIFY(!QCoreApplication::arguments().contains(QStringLiteral("-reverse")));
    }

    void windowsAreLeftToRightWithoutStyleSheet()
    {
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        QCOMPARE(Form1->layoutDirection(), Qt::LeftToRight);
        QVERIFY(qApp->styleSheet().isEmpty());
        QVERIFY(Form1->styleSheet().isEmpty());
        QCOMPARE(Form1->windowTitle(), QStringLiteral("Structural  Tube Weight"));
        // The length box stays at its designed left edge, not mirrored.
        QCOMPARE(window_test::edit(QStringLiteral("Edit1"))->geometry().left() < Form1->width() / 2,
                 true);
    }

    void emptyCommandLineGetsAName()
    {
        ProgramName unnamed(nullptr);
        QCOMPARE(unnamed.argc(), 1);
        QCOMPARE(QByteArray(unnamed.argv()[0]), QByteArray("tube-weight"));
        QCOMPARE(unnamed.argv()[1], nullptr);
        ProgramName named("/usr/bin/tube-weight");
        QCOMPARE(QByteArray(named.argv()[0]), QByteArray("/usr/bin/tube-weight"));
        QCOMPARE(named.argv()[1], nullptr);
    }
};

int main(int argc, char *argv[])
{
    QTemporaryDir scratch;
    const QString styleSheetFile = scratch.filePath(QStringLiteral("red.qss"));
    {
        QFile sheet(styleSheetFile);
        if (!sheet.open(QIODevice::WriteOnly) || sheet.write("QWidget { background: red; }") < 0)
            qFatal("cannot write %s", qPrintable(styleSheetFile));
    }
    // The program's command line: its name, then the options a user typed.
    std::vector<QByteArray> commandLine{QByteArray(argc > 0 ? argv[0] : "qt_options_test")};
    for (const QString &option : qtOptions(styleSheetFile))
        commandLine.push_back(option.toLocal8Bit());
    std::vector<char *> programArgv;
    for (QByteArray &argument : commandLine)
        programArgv.push_back(argument.data());
    programArgv.push_back(nullptr);

    // As main() does.
    ProgramName programName(programArgv[0]);
    forms::Application application(programName.argc(), programName.argv());
    startUp(application);
    QtOptionsTest test;
    const int failures = QTest::qExec(&test, argc, argv);
    shutDown(application);
    return failures;
}

#include "QtOptionsTest.moc"
