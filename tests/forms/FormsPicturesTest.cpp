// Reading pictures: the program icon built from picture files; pictures decoded in advance, where
// a copy lying beside a picture is read instead of decoding the picture, but only a copy of
// exactly the size asked for. The portfolio window's thumbnails rely on the copies (its own are
// checked in tests/portfolio); here a fixture whose copies differ from the decoder's pictures
// shows which one was read.

#include "FormsTestMain.h"
#include "PictureFiles.h"
#include "TestPictures.h"
#include "forms/Pictures.h"

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPainter>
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
};

FORMS_TEST_MAIN(FormsPicturesTest)
#include "FormsPicturesTest.moc"
