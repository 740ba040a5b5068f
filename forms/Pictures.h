#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>

// Reading the pictures of the windows: Qt resources (":/...") or files. The format is taken from
// the file name, so no image plugin is loaded to detect it; a decoded picture is kept in
// QPixmapCache and handed out as an implicitly shared QPixmap, so every control that draws the
// same file at the same size shares one copy of its pixels.
namespace forms {

// A picture read from a file or a Qt resource, with the file's format.
struct LoadedPicture
{
    QImage image;
    // True for a Windows bitmap (.bmp), whose colours are exact; false for JPEG and others.
    bool isBitmap = false;
};

// What a picture file's header says, read without decoding its pixels.
struct PictureHeader
{
    QSize size; // pixels
    // True for a Windows bitmap (.bmp), whose colours are exact; false for JPEG and others.
    bool isBitmap = false;
    // True when the stored pixels carry an alpha channel (a JPEG never does).
    bool hasAlpha = false;
};

// Reads the picture at `path` (":/..." for a resource). Throws std::runtime_error naming the
// path and the reason when it cannot be read: a window whose picture is missing is not built.
LoadedPicture loadPicture(const QString &path);

// `picture` with every pixel of its ground colour, the colour of its bottom-left pixel, made
// fully transparent. Meant for bitmaps, whose ground colour is exact (a JPEG's is not, and
// keying it would leave a fringe). A null picture is returned unchanged.
QImage withGroundRemoved(const QImage &picture);

namespace pictures {

// Throws std::runtime_error naming `path` when it names a file on disk that does not exist.
// A resource (":/...") is built in and not looked up: looking one up reads the start of its
// data, which pictures that are not shown yet should not cost.
void requireFile(const QString &path);

// Reads only the header of the picture at `path`. Throws std::runtime_error naming the path
// and the reason, as loadPicture does, when the file is missing or its format unknown.
PictureHeader readHeader(const QString &path);

// The picture at `path`, whose natural size `natural` the caller has from readHeader, decoded
// at `size` pixels, with its ground removed when `groundRemoved` is true (see
// withGroundRemoved), shared as described above. `size` is the natural size or a smaller one: a
// JPEG is scaled by its decoder while decoding (no full-size copy is ever made), any other format
// is decoded whole and then scaled smoothly. Keying needs the natural size. Returns a null pixmap
// when the picture cannot be decoded.
//
// A smaller size may have been decoded in advance: when a file named by decodedCopyPath(path,
// size) exists beside the picture and holds a picture of exactly `size` pixels, its pixels are
// returned instead of decoding `path` (the picture generator writes such copies with this
// decoder, so they are the same pixels without the decoder's work). A copy of another size is
// ignored.
//
// `shownPart`, when valid, is the top-left part of the picture (in pixels at `size`) that is
// shown, where a box shows the picture unscaled and cropped to itself. A JPEG decoded at its
// natural size without keying is then decoded only that far: the decoder stops after the part's
// last line and converts only its columns, with the same pixels as a whole decoding. Any other
// picture is decoded whole. Either way the pixmap covers at least `shownPart`; a part no smaller
// than the picture means the whole picture.
QPixmap decoded(const QString &path, QSize size, bool groundRemoved, QSize natural,
                QSize shownPart = QSize());

// Where a copy of the picture at `path` decoded in advance at `size` pixels is looked for: the
// same folder and name with the suffix replaced by ".<width>x<height>.bmp", an uncompressed
// bitmap. ":/pictures/photo.jpg" at 49 x 41 gives ":/pictures/photo.49x41.bmp".
QString decodedCopyPath(const QString &path, QSize size);

// The size a stretched picture of natural size `natural` is best decoded at to fill `target`
// device pixels: `target` when it fits inside `natural` (the decoder scales down), otherwise
// `natural` (the painter scales up).
QSize decodeSizeFor(QSize natural, QSize target);

// An icon with one size for each picture file in `files`, read as loadPicture reads them; a
// file that cannot be read is left out.
QIcon icon(const QStringList &files);

} // namespace pictures

} // namespace forms
