// Reading pictures: the program icon built from picture files; pictures decoded in advance, where
// a copy lying beside a picture is read instead of decoding the picture, but only a copy of
// exactly the size asked for; a JPEG decoded only as far as a box shows it. The portfolio window's
// thumbnails rely on the copies (its own are checked in tests/portfolio); here a fixture whose
// copies differ from the decoder's pictures shows which one was read.

#include "FormsTestMain.h"
#include "PictureFiles.h"
#include "TestPictures.h"
#include "forms/Pictures.h"

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QRandomGenerator>
#include <QTest>

namespace {

const QColor copyColour(200, 30, 40);

QImage plainPicture(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(copyColour);
    return picture;
}

bool isCopyColour(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != copyColour)
                return false;
    return true;
}

// 64 x 48 pixels of seeded colour noise in 2 x 2 blocks: every block differs from its neighbours,
// so a decoder that smooths its colour planes across lines would show it at a cut.
QImage noisePicture()
{
    QRandomGenerator random(20261213);
    QImage picture(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); y += 2)
        for (int x = 0; x < picture.width(); x += 2) {
            const QRgb colour = 0xff000000u | random.bounded(0x1000000u);
            for (const QPoint pixel :
                 {QPoint(x, y), QPoint(x + 1, y), QPoint(x, y + 1), QPoint(x + 1, y + 1)})
                picture.setPixel(pixel, colour);
        }
    return picture;
}

} // namespace

class FormsPicturesTest : public QObject
{
    Q_OBJECT

private:
    PictureFiles m_files;
    QString m_picture;

private slots:
    void initTestCase()
    {
        // A 64 x 48 picture in which no pixel has the copies' colour (its blue differs), a copy
        // of 16 x 12, and a stale copy whose name says 8 x 6 but holds 10 x 6 pixels.
        m_picture = m_files.write(test_pictures::gradientPicture(), "drawing.jpg");
        m_files.write(plainPicture({16, 12}), "drawing.16x12.bmp");
        m_files.write(plainPicture({10, 6}), "drawing.8x6.bmp");
        m_files.write(noisePicture(), "noise.jpg");
        m_files.write(noisePicture(), "noise.bmp");
    }

    // The program icon: one size for each readable picture file, pixels as read, an unreadable
    // file left out.
    void iconHasOneSizePerReadablePicture()
    {
        QStringList files;
        QList<QImage> pictures;
        for (const int pixels : {32, 64, 128}) {
            QImage picture(pixels, pixels, QImage::Format_ARGB32);
            picture.fill(Qt::transparent);
            QPainter painter(&picture);
            painter.setBrush(QColor(pixels, 200 - pixels, 90));
            painter.drawEllipse(picture.rect().adjusted(1, 1, -1, -1));
            painter.end();
            files.append(m_files.write(picture, QStringLiteral("icon-%1.png").arg(pixels)));
            pictures.append(picture);
        }
        files.append(m_files.path("missing.png"));
        files.append(m_files.writeBytes("not a picture", "text.png"));

        const QIcon icon = forms::pictures::icon(files);
        QCOMPARE(icon.availableSizes(), QList<QSize>({{32, 32}, {64, 64}, {128, 128}}));
        for (const QImage &picture : pictures)
            QCOMPARE(icon.pixmap(picture.size()).toImage().convertToFormat(picture.format()),
                     picture);
    }

    void namesTheCopyBesideThePicture_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("copy");
        QTest::newRow("resource") << ":/portfolio/entry-01.jpg" << QSize(49, 41)
                                  << ":/portfolio/entry-01.49x41.bmp";
        QTest::newRow("dotted folder, no suffix")
            << "/tmp/v1.2/picture" << QSize(98, 82) << "/tmp/v1.2/picture.98x82.bmp";
        QTest::newRow("two dots") << "a/b.c.jpeg" << QSize(1, 2) << "a/b.c.1x2.bmp";
    }
    void namesTheCopyBesideThePicture()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        QFETCH(QString, copy);
        QCOMPARE(forms::pictures::decodedCopyPath(path, size), copy);
    }

    void readsOnlyACopyOfTheSizeAskedFor_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("fromCopy");
        QTest::newRow("copy of that size") << QSize(16, 12) << true;
        QTest::newRow("copy of another size") << QSize(8, 6) << false;
        QTest::newRow("no copy") << QSize(32, 24) << false;
        QTest::newRow("natural size") << QSize(64, 48) << false;
    }
    void readsOnlyACopyOfTheSizeAskedFor()
    {
        QFETCH(QSize, size);
        QFETCH(bool, fromCopy);
        const QImage shown = forms::pictures::decoded(m_picture, size, false,
                                                      forms::pictures::readHeader(m_picture).size)
                                 .toImage();
        QCOMPARE(shown.size(), size);
        QCOMPARE(isCopyColour(shown), fromCopy);
    }

    // A box showing an unscaled picture cropped to itself needs only the picture's top-left part:
    // a JPEG is decoded that far, with the pixels a whole decoding gives; a bitmap, and a picture
    // whose ground is keyed out (the key is its bottom-left pixel), are decoded whole.
    void decodesOnlyTheShownPart_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QSize>("shownPart");
        QTest::addColumn<bool>("keyed");
        QTest::addColumn<QSize>("decodedSize");
        QTest::newRow("jpeg, part inside, cut off-grid")
            << "noise.jpg" << QSize(37, 21) << false << QSize(37, 21);
        QTest::newRow("jpeg, first line only")
            << "noise.jpg" << QSize(64, 1) << false << QSize(64, 1);
        QTest::newRow("jpeg, part wider than the picture")
            << "noise.jpg" << QSize(100, 30) << false << QSize(64, 30);
        QTest::newRow("jpeg, part larger than the picture")
            << "noise.jpg" << QSize(80, 60) << false << QSize(64, 48);
        QTest::newRow("jpeg, ground keyed")
            << "noise.jpg" << QSize(37, 21) << true << QSize(64, 48);
        QTest::newRow("bitmap") << "noise.bmp" << QSize(37, 21) << false << QSize(64, 48);
    }
    void decodesOnlyTheShownPart()
    {
        QFETCH(QString, fileName);
        QFETCH(QSize, shownPart);
        QFETCH(bool, keyed);
        QFETCH(QSize, decodedSize);
        const QString path = m_files.path(fileName);
        const QSize natural = forms::pictures::readHeader(path).size;
        QImage whole = QImageReader(path).read();
        if (keyed)
            whole = forms::withGroundRemoved(whole);

        const QImage shown =
            forms::pictures::decoded(path, natural, keyed, natural, shownPart).toImage();
        QCOMPARE(shown.size(), decodedSize);
        QCOMPARE(
            shown.convertToFormat(QImage::Format_ARGB32),
            whole.copy(QRect(QPoint(0, 0), decodedSize)).convertToFormat(QImage::Format_ARGB32));
    }
};

FORMS_TEST_MAIN(FormsPicturesTest)
#include "FormsPicturesTest.moc"
