// Time from Application::reportError to the error report's first painted frame, for messages a
// user can provoke by pasting into a box (the box holds 32,767 characters): one long word, words,
// markup, thousands of short lines, NUL characters, right-to-left marks. Each is wrapped in the
// message the length box gives. Goal: a median under 50 ms for every text (Release build).
//
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise. Each iteration shows one
// report; the box is answered right after its first frame has been painted.

#include "forms/Application.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

constexpr qsizetype editBoxMaximum = 32767;

QString asLengthMessage(const QString &typed)
{
    return QLatin1Char('\'') + typed + QStringLiteral("' is not a valid floating point value");
}

// The text `unit` repeated to fill an edit box.
QString filled(const QString &unit)
{
    return unit.repeated(editBoxMaximum / unit.size() + 1).left(editBoxMaximum);
}

// Notes the time of the first paint of a modal dialog (the report), then answers it once that
// paint, and with it the frame, is done.
class FirstFrameOfReport : public QObject
{
public:
    explicit FirstFrameOfReport(const QElapsedTimer &clock) : m_clock(clock)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~FirstFrameOfReport() override { QCoreApplication::instance()->removeEventFilter(this); }
    qint64 nanoseconds() const { return m_nanoseconds; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || !watched->isWidgetType() || m_answering)
            return false;
        auto *box = qobject_cast<QDialog *>(static_cast<QWidget *>(watched)->window());
        if (box == nullptr || !box->isModal())
            return false;
        m_answering = true;
        // Runs once the paint that is under way, the whole frame, has been flushed.
        QTimer::singleShot(0, box, [this, box] {
            m_nanoseconds = m_clock.nsecsElapsed();
            box->done(QDialog::Accepted);
        });
        return false;
    }

private:
    const QElapsedTimer &m_clock;
    qint64 m_nanoseconds = -1;
    bool m_answering = false;
};

void reportToFirstFrame(benchmark::State &state, const QString &typed)
{
    const QString message = asLengthMessage(typed);
    for (auto _ : state) {
        QElapsedTimer clock;
        FirstFrameOfReport firstFrame(clock);
        clock.start();
        forms::Application::reportError(message);
        if (firstFrame.nanoseconds() < 0) {
            state.SkipWithError("the report was never painted");
            return;
        }
        state.SetIterationTime(static_cast<double>(firstFrame.nanoseconds()) * 1e-9);
    }
}

void registerCases()
{
    const QChar nul(u'\0');
    const struct
    {
        const char *name;
        QString typed;
    } cases[] = {
        {"short/abc", QStringLiteral("abc")},
        {"32767/one_word_of_nines", QString(editBoxMaximum, u'9')},
        {"32767/words", filled(QStringLiteral("word "))},
        {"32767/markup", filled(QStringLiteral("<b>x</b>"))},
        {"32767/short_lines", filled(QStringLiteral("12\n"))},
        {"32767/short_lines_crlf", filled(QStringLiteral("1\r\n"))},
        {"32767/nul_characters", filled(QStringLiteral("12") + nul)},
        {"32767/right_to_left_marks", filled(QStringLiteral("\u200F12"))},
        {"32767/persian_words", filled(QStringLiteral("\u0637\u0631\u0627\u062D\u064A "))},
    };
    for (const auto &entry : cases) {
        benchmark::RegisterBenchmark(entry.name, reportToFirstFrame, entry.typed)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1)
            ->Repetitions(15)
            ->ReportAggregatesOnly(true);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    forms::Application application(argc, argv);
    registerCases();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}
