// The start-up benchmark's minimal baseline: a plain QApplication and one empty 387 x 501 widget,
// the calculator window's client size, shown; nothing of the program linked. Launched by
// startup_bench with --launched-at-ns=N; prints the time to its first frame (FirstFrameProbe).

#include "FirstFrameProbe.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    const std::int64_t launchedAtNs = FirstFrameProbe::launchedAtFromArguments(argc, argv);
    QApplication application(argc, argv);
    FirstFrameProbe probe(launchedAtNs);
    probe.watch(application);
    QWidget window;
    window.resize(387, 501);
    window.show();
    return QApplication::exec();
}
