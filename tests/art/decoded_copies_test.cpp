// Pictures decoded in advance: the forms layer reads a copy lying beside a picture instead of
// decoding the picture, but only a copy of exactly the size asked for. The portfolio window's
// thumbnails rely on it (their copies are checked in tests/portfolio); here a fixture whose
// copies differ from the decoder's pictures shows which one was read.

#include "forms/Pictures.h"

#include <QColor>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QColor copyColour(200, 30, 40);

// A picture whose every pixel differs from copyColour.
QImage gradientPicture(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, qRgb(x * 255 / size.width(), y * 255 / size.height(), 160));
    return picture;
}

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

class DecodedCopiesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_files.isValid());
        m_picture = m_files.filePath("drawing.jpg");
        QVERIFY(gradientPicture({64, 48}).save(m_picture, "jpeg"));
        // A copy of its size, and a stale copy whose name says 8 x 6 but holds 10 x 6 pixels.
        QVERIFY(plainPicture({16, 12}).save(m_files.filePath("drawing.16x12.bmp"), "bmp"));
        QVERIFY(plainPicture({10, 6}).save(m_files.filePath("drawing.8x6.bmp"), "bmp"));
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
        const QImage shown = forms::pictures::decoded(m_picture, size, false).toImage();
        QCOMPARE(shown.size(), size);
        QCOMPARE(isCopyColour(shown), fromCopy);
    }

private:
    QTemporaryDir m_files;
    QString m_picture;
};

QTEST_MAIN(DecodedCopiesTest)
#include "decoded_copies_test.moc"
