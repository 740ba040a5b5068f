// The error report (forms::ErrorBox) with any message, on the forms layer alone (offscreen): the
// point appended to a message, a message with NUL characters read whole through a registered
// reader; a message of any length fits on the screen, wraps (also inside a word wider than the
// box) and is shown literally. (How fast it appears is measured by bench/error_report_bench.)

#include "FormsTestMain.h"
#include "ModalAnswerer.h"
#include "forms/Application.h"
#include "forms/ErrorBox.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

#include <new>
#include <optional>
#include <stdexcept>
#include <string>

using namespace std::string_literals;

namespace {

// An error that keeps its whole message beside what(), which ends at the first NUL.
class WholeMessageError : public std::runtime_error
{
public:
    explicit WholeMessageError(const std::string &message)
        : std::runtime_error(message), m_message(message)
    {
    }
    const std::string &message() const { return m_message; }

private:
    std::string m_message;
};

class DerivedWholeMessageError : public WholeMessageError
{
public:
    using WholeMessageError::WholeMessageError;
};

class OtherError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The reader a program sets: the whole message of a WholeMessageError, nothing for others.
std::optional<QString> readWholeMessages(const std::exception &error)
{
    if (const auto *whole = dynamic_cast<const WholeMessageError *>(&error))
        return QString::fromStdString(whole->message());
    return std::nullopt;
}

QString withNul(const char *before, const char *after)
{
    return QString::fromLatin1(before) + QChar(u'\0') + QString::fromLatin1(after);
}

// Words that are taller than the screen when wrapped 500 px wide (the width the box prefers),
// though at the widest the box grows (the screen's width on a small screen, 800 px or more on a
// large one) they take some 5/6 of the screen's height.
QString wordsTooHighAt500Pixels()
{
    constexpr int widestLabelWrapping = 500;
    const int screenHeight = QGuiApplication::primaryScreen()->availableGeometry().height();
    const QFontMetrics metrics(forms::Application::desktopFont()); // the error report's font
    QString words;
    while (metrics
               .boundingRect(QRect(0, 0, widestLabelWrapping, QWIDGETSIZE_MAX), Qt::TextWordWrap,
                             words)
               .height() < screenHeight * 6 / 5)
        words += QStringLiteral("word ").repeated(20);
    return words;
}

} // namespace

class ErrorReportTest : public QObject
{
    Q_OBJECT

private slots:
    void reportTextAppendsAPointByCode_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter") << "Floating point overflow"
                                << "Floating point overflow.";
        QTest::newRow("ends in a point") << "Done."
                                         << "Done.";
        QTest::newRow("apostrophe (0x27) is lower") << "'abc'"
                                                    << "'abc'";
        QTest::newRow("space (0x20) is lower") << "abc "
                                               << "abc ";
        QTest::newRow("hyphen (0x2D) is lower") << "a-"
                                                << "a-";
        QTest::newRow("slash (0x2F) is greater") << "a/"
                                                 << "a/.";
        QTest::newRow("digit") << "'12' is not a valid integer value"
                               << "'12' is not a valid integer value.";
        QTest::newRow("non-ASCII last character")
            << QString::fromUtf8("مقدار") << QString::fromUtf8("مقدار.");
        QTest::newRow("empty message: nothing appended") << ""
                                                         << "";
    }
    void reportTextAppendsAPointByCode()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(forms::ErrorBox::reportText(message), shown);
    }

    // The one reader: its message for the errors it knows (derived types included), what() for
    // the others and when it fails; setting a reader replaces the one before.
    void errorMessageFollowsTheReader()
    {
        forms::Application &application = *forms::Application::instance();
        const WholeMessageError whole("'a\0b' is wrong"s);
        const DerivedWholeMessageError derived("d\0e"s);
        const OtherError other("o\0p"s);

        // Without a reader: what(), which ends at the NUL.
        QCOMPARE(forms::Application::errorMessage(whole), QStringLiteral("'a"));

        application.setErrorMessageReader(readWholeMessages);
        QCOMPARE(forms::Application::errorMessage(whole), withNul("'a", "b' is wrong"));
        QCOMPARE(forms::Application::errorMessage(derived), withNul("d", "e"));
        QCOMPARE(forms::Application::errorMessage(other), QStringLiteral("o"));

        // A reader that fails leaves the message to what() ...
        application.setErrorMessageReader(
            [](const std::exception &) -> std::optional<QString> { throw std::bad_alloc(); });
        QCOMPARE(forms::Application::errorMessage(whole), QStringLiteral("'a"));

        // ... and so does no reader at all.
        application.setErrorMessageReader({});
        QCOMPARE(forms::Application::errorMessage(whole), QStringLiteral("'a"));
    }

    void dispatchReportsTheWholeMessage()
    {
        forms::Application::instance()->setErrorMessageReader(readWholeMessages);
        ModalAnswerer watcher;
        const bool succeeded = forms::Application::dispatch(
            [] { throw WholeMessageError("'1\0002' is not a valid integer value"s); });
        QVERIFY(!succeeded);
        QCOMPARE(watcher.seen().size(), 1);
        QCOMPARE(watcher.seen().front().text, withNul("'1", "2' is not a valid integer value."));
        QCOMPARE(watcher.seen().front().shownText, watcher.seen().front().text);
        QVERIFY(watcher.seen().front().stopIcon);
    }

    void reportFitsAndWraps_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("leastLines");
        QTest::addColumn<bool>("scrolls"); // also: the box is as high as the screen
        QTest::newRow("a sentence") << "'abc' is not a valid floating point value" << 1 << false;
        QTest::newRow("markup and format directives, short")
            << "'<b>x</b> &amp; %1 %s {0}' is not a valid integer value" << 1 << false;
        QTest::newRow("2,000 characters of words")
            << QStringLiteral("word ").repeated(400) << 10 << false;
        QTest::newRow("words too high as the label wraps them, not at the box's full width")
            << wordsTooHighAt500Pixels() << 10 << false;
        QTest::newRow("one word of 150 characters, wider than the box")
            << QString(150, u'y') << 2 << false;
        QTest::newRow("32,767 digits, no space") << QString(32767, u'9') << 10 << true;
        QTest::newRow("32,767 characters of words")
            << QStringLiteral("word ").repeated(6554).left(32767) << 10 << true;
        QTest::newRow("32,767 characters of markup")
            << QStringLiteral("<b>x</b>").repeated(4096).left(32767) << 10 << true;
        QTest::newRow("8,000 short lines") << QStringLiteral("line\n").repeated(8000) << 10 << true;
        QTest::newRow("8,000 short lines ending in CR LF")
            << QStringLiteral("line\r\n").repeated(8000) << 10 << true;
        QTest::newRow("a few lines, CR, CR LF, paragraph separator, tab")
            << QStringLiteral("one\rtwo\r\nthree\u2029four\tfive") << 4 << false;
        QTest::newRow("NUL characters and right-to-left marks")
            << (QStringLiteral("12") + QChar(u'\0') + QStringLiteral("\u200F")).repeated(8000) << 10
            << true;
        QTest::newRow("empty message") << QString() << 0 << false;
    }
    void reportFitsAndWraps()
    {
        QFETCH(QString, message);
        QFETCH(int, leastLines);
        QFETCH(bool, scrolls);
        ModalAnswerer watcher;
        forms::Application::reportError(message);
        QCOMPARE(watcher.seen().size(), 1);
        const ModalAnswerer::SeenBox &report = watcher.seen().front();
        QVERIFY(report.painted);
        QCOMPARE(report.text, forms::ErrorBox::reportText(message));
        QVERIFY(showsItsTextLiterally(report));
        QVERIFY(report.stopIcon);
        QCOMPARE(report.scrolls, scrolls);
        QVERIFY2(report.availableGeometry.contains(report.outerGeometry),
                 qPrintable(describeOuterGeometry(report)));
        QVERIFY2(report.inkLines >= leastLines, qPrintable(QString::number(report.inkLines)));
        // A box that scrolls takes the screen's whole height; one whose text fits is no taller
        // than its text.
        QCOMPARE(report.outerGeometry.height() == report.availableGeometry.height(), scrolls);
        QVERIFY(report.okButtonVisibleAndFocused);
    }

    // Every line the view shows is a line the box was sized for: a text that fits is shown
    // whole, with no line cut at the bottom, and wrapped only where it had to be.
    void fittedTextIsShownWhole_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("lines");
        QTest::newRow("one line") << "'abc' is not a valid floating point value" << 1;
        QTest::newRow("three lines") << "one\ntwo\nthree" << 3;
        QTest::newRow("2,000 characters of words") << QStringLiteral("word ").repeated(400) << -1;
        QTest::newRow("one word of 150 characters") << QString(150, u'y') << -1;
    }
    void fittedTextIsShownWhole()
    {
        QFETCH(QString, message);
        QFETCH(int, lines);
        forms::ErrorBox box(QStringLiteral("Title"), message);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QPlainTextEdit *view = box.textView();
        QVERIFY(!box.scrolls());
        QCOMPARE(view->verticalScrollBar()->maximum(), 0); // nothing hidden below
        QTextCursor end(view->document());
        end.movePosition(QTextCursor::End);
        const QRect endOfText = view->cursorRect(end);
        QVERIFY2(endOfText.top() >= 0 && endOfText.bottom() < view->viewport()->height(),
                 qPrintable(QStringLiteral("the text ends at %1, the view at %2")
                                .arg(endOfText.bottom())
                                .arg(view->viewport()->height())));
        int shownLines = 0;
        for (QTextBlock block = view->document()->firstBlock(); block.isValid();
             block = block.next())
            shownLines += block.layout()->lineCount();
        if (lines > 0)
            QCOMPARE(shownLines, lines);
        QVERIFY(box.rect().contains(
            box.okButton()->geometry().translated(box.okButton()->parentWidget()->pos())));
    }
};

FORMS_TEST_MAIN(ErrorReportTest)
#include "FormsErrorReportTest.moc"
