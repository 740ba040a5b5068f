#pragma once

#include <QImage>
#include <QString>
#include <QTemporaryDir>

// A temporary folder for the picture files a test makes, removed with it.
class PictureFiles
{
public:
    // The path of `name` in the folder, whether or not the file exists.
    QString path(const QString &name) const;

    // Writes `picture` to `name` in the folder, in the format its extension names, replacing a
    // file of that name; returns its path. A picture that cannot be written stops the test
    // program (qFatal): the fault is the test's own.
    QString write(const QImage &picture, const QString &name) const;

    // Writes `bytes` to `name` (a file that is not a picture, say) and returns its path; stops
    // the test program when it cannot.
    QString writeBytes(const QByteArray &bytes, const QString &name) const;

private:
    QTemporaryDir m_folder;
};
