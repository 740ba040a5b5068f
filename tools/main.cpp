// artgen: draws the committed pictures under art/ (calculator window, portfolio window, icon).
//
//   artgen <art-folder> [path ...]
//
// writes every picture below <art-folder> (which must hold calculator/, icon/ and portfolio/),
// or with paths such as "portfolio/entry-01.jpg" only those. It runs on the offscreen platform.
#include "ArtCatalogue.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QStringList>

#include <cstdio>
#include <exception>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QStringList arguments = QGuiApplication::arguments();
    arguments.removeFirst();
    if (arguments.isEmpty()) {
        std::fprintf(stderr, "usage: artgen <art-folder> [path ...]\n");
        return 2;
    }
    const QDir artFolder(arguments.takeFirst());

    try {
        int written = 0;
        for (const ArtFile &file : artFiles()) {
            if (!arguments.isEmpty() && !arguments.contains(file.path))
                continue;
            const QString path = artFolder.filePath(file.path);
            QFile out(path);
            const QByteArray bytes = file.draw();
            if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
                out.write(bytes) != bytes.size()) {
                std::fprintf(stderr, "artgen: cannot write %s: %s\n", qPrintable(path),
                             qPrintable(out.errorString()));
                return 1;
            }
            std::printf("wrote %s\n", qPrintable(path));
            ++written;
        }
        if (written == 0) {
            std::fprintf(stderr, "artgen: no picture has the given paths\n");
            return 1;
        }
    } catch (const std::exception &error) {
        std::fprintf(stderr, "artgen: %s\n", error.what());
        return 1;
    }
    return 0;
}
