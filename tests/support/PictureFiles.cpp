/*
 * Writes test pictures, or raw bytes, into the object's own temporary folder and returns each
 * file's path; a write that fails ends the test program through qFatal.
 */
#include "PictureFiles.h"

#include <QFile>

QString PictureFiles::path(const QString &name) const
{
    return m_folder.filePath(name);
}

QString PictureFiles::write(const QImage &picture, const QString &name) const
{
    const QString written = path(name);
    if (!picture.save(written))
        qFatal("cannot write %s", qPrintable(written));
    return written;
}

QString PictureFiles::writeBytes(const QByteArray &bytes, const QString &name) const
{
    const QString written = path(name);
    QFile file(written);
    // A short write also counts as failure, so a test never reads a truncated file.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(written));
    return written;
}
