#include "forms/Pictures.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPixmapCache>

#include <stdexcept>

namespace forms {

namespace {

[[noreturn]] void throwUnreadable(const QString &path, const QImageReader &reader)
{
    const QString reason =
        QStringLiteral("Cannot read picture %1: %2").arg(path, reader.errorString());
    throw std::runtime_error(reason.toStdString());
}

// Points `reader` at `path`. For the formats the windows use, the format comes from the file's
// suffix and the reader is told not to detect it: detecting makes Qt load every image plugin
// to ask which can read the file (for a bitmap too), which cost start-up more than reading the
// picture. Any other file is detected from its contents.
void openPicture(QImageReader &reader, const QString &path)
{
    reader.setFileName(path);
    const QString suffix = QFileInfo(path).suffix().toLower();
    QByteArray format;
    if (suffix == u"bmp")
        format = "bmp";
    else if (suffix == u"jpg" || suffix == u"jpeg")
        format = "jpeg";
    else if (suffix == u"png")
        format = "png";
    if (!format.isEmpty() && QFileInfo::exists(path)) { // else Qt reports the missing file
        reader.setFormat(format);
        reader.setAutoDetectImageFormat(false);
    }
}

// The copy of the picture at `path` decoded in advance at `size` (see decoded), or a null image
// when there is none of that size.
QImage decodedCopy(const QString &path, QSize size)
{
    const QString copyPath = pictures::decodedCopyPath(path, size);
    if (!QFileInfo::exists(copyPath))
        return {};
    QImageReader reader;
    openPicture(reader, copyPath);
    if (reader.size() != size)
        return {};
    return reader.read();
}

} // namespace

LoadedPicture loadPicture(const QString &path)
{
    QImageReader reader;
    openPicture(reader, path);
    LoadedPicture picture;
    picture.isBitmap = reader.format() == "bmp";
    picture.image = reader.read();
    if (picture.image.isNull())
        throwUnreadable(path, reader);
    return picture;
}

QImage withGroundRemoved(const QImage &picture)
{
    if (picture.isNull())
        return picture;
    QImage keyed = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb ground = keyed.pixel(0, keyed.height() - 1) | 0xFF000000u;
    const int width = keyed.width(); // read once: QImage::width() is a call into Qt per pixel
    for (int y = 0; y < keyed.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(keyed.scanLine(y));
        for (int x = 0; x < width; ++x) {
            if ((line[x] | 0xFF000000u) == ground)
                line[x] = 0;
        }
    }
    return keyed;
}

namespace pictures {

void requireFile(const QString &path)
{
    if (!path.startsWith(u':') && !QFileInfo::exists(path))
        throw std::runtime_error(
            QStringLiteral("Cannot read picture %1: File not found").arg(path).toStdString());
}

PictureHeader readHeader(const QString &path)
{
    QImageReader reader;
    openPicture(reader, path);
    PictureHeader header;
    header.isBitmap = reader.format() == "bmp";
    header.size = reader.size();
    if (!reader.canRead() || !header.size.isValid())
        throwUnreadable(path, reader);
    const QImage::Format format = reader.imageFormat();
    header.hasAlpha = format != QImage::Format_Invalid &&
                      QImage::toPixelFormat(format).alphaUsage() == QPixelFormat::UsesAlpha;
    return header;
}

QPixmap decoded(const QString &path, QSize size, bool groundRemoved, QSize natural, QSize shownPart)
{
    const bool scaled = size != natural;
    // Keying reads the bottom-left pixel, so a keyed picture is always decoded whole.
    const QSize part =
        !scaled && !groundRemoved && shownPart.isValid() ? shownPart.boundedTo(size) : size;
    const QString key = QStringLiteral("forms:%1|%2x%3|%4|%5x%6")
                            .arg(path)
                            .arg(size.width())
                            .arg(size.height())
                            .arg(groundRemoved ? QLatin1Char('k') : QLatin1Char('w'))
                            .arg(part.width())
                            .arg(part.height());
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    QImage image = scaled ? decodedCopy(path, size) : QImage();
    if (image.isNull()) {
        QImageReader reader;
        openPicture(reader, path);
        if (scaled)
            reader.setScaledSize(size); // the JPEG decoder scales while decoding
        else if (part != size && reader.supportsOption(QImageIOHandler::ClipRect))
            reader.setClipRect(QRect(QPoint(0, 0), part)); // the JPEG decoder stops early
        image = reader.read();
    }
    if (image.isNull())
        return {};
    if (groundRemoved)
        image = withGroundRemoved(image);
    pixmap = QPixmap::fromImage(std::move(image));
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

QString decodedCopyPath(const QString &path, QSize size)
{
    const qsizetype dot = path.lastIndexOf(u'.');
    const QString stem = dot > path.lastIndexOf(u'/') ? path.left(dot) : path;
    return QStringLiteral("%1.%2x%3.bmp").arg(stem).arg(size.width()).arg(size.height());
}

QSize decodeSizeFor(QSize natural, QSize target)
{
    if (target.isEmpty() || target.width() > natural.width() || target.height() > natural.height())
        return natural;
    return target;
}

QIcon icon(const QStringList &files)
{
    QIcon icon;
    for (const QString &file : files) {
        try {
            icon.addPixmap(QPixmap::fromImage(loadPicture(file).image));
        } catch (const std::runtime_error &) { // left out
        }
    }
    return icon;
}

} // namespace pictures

} // namespace forms
