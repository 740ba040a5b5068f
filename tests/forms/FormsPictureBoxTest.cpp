// The picture box: a picture file drawn at natural size or stretched, its bitmap ground left
// undrawn, sized to its picture, read when first polished and decoded when first drawn (once for
// every box drawing it alike), not drawn at all beneath an opaque picture, filling its parent,
// reporting left clicks.

#include "Backdrop.h"
#include "FormsTestMain.h"
#include "PictureFiles.h"
#include "TestPictures.h"
#include "forms/Form.h"
#include "forms/PictureBox.h"

#include <QSignalSpy>
#include <QTest>

#include <stdexcept>

namespace {

constexpr QColor backdrop = Backdrop::colour;
using test_pictures::gradientPicture;
using test_pictures::groundedPicture;
using test_pictures::navy;
using test_pictures::near;
using test_pictures::white;

// Counts the paint events that reach a widget.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget &widget) { widget.installEventFilter(this); }
    int count() const { return m_count; }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++m_count;
        return false;
    }

private:
    int m_count = 0;
};

} // namespace

class FormsPictureBoxTest : public QObject
{
    Q_OBJECT

private:
    PictureFiles m_files;

private slots:
    void pictureBoxTransparency_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("transparent");
        QTest::addColumn<bool>("groundShowsBackdrop");
        QTest::newRow("bitmap, transparent: ground undrawn") << "ground.bmp" << true << true;
        QTest::newRow("bitmap, opaque: ground drawn") << "ground.bmp" << false << false;
        QTest::newRow("jpeg, transparent: drawn whole") << "ground.jpg" << true << false;
    }
    void pictureBoxTransparency()
    {
        QFETCH(QString, fileName);
        QFETCH(bool, transparent);
        QFETCH(bool, groundShowsBackdrop);
        Backdrop parent;
        forms::PictureBox box(&parent);
        box.move(10, 10);
        box.setAutoSize(true);
        box.setTransparent(transparent);
        box.setPictureFile(m_files.write(groundedPicture(), fileName));
        const QImage shown = parent.rendered();
        for (const QPoint groundPixel : {QPoint(0, 5), QPoint(7, 0), QPoint(1, 2)}) {
            const QColor colour = shown.pixelColor(QPoint(10, 10) + groundPixel);
            QVERIFY2(near(colour, groundShowsBackdrop ? backdrop : navy),
                     qPrintable(colour.name()));
        }
        QVERIFY(near(shown.pixelColor(13, 12), white));
    }

    void pictureBoxStretchedOrNatural()
    {
        QImage picture(2, 2, QImage::Format_RGB888);
        const QColor topLeft(255, 0, 0), topRight(0, 0, 255), bottomLeft(0, 160, 0),
            bottomRight(255, 255, 0);
        picture.setPixelColor(0, 0, topLeft);
        picture.setPixelColor(1, 0, topRight);
        picture.setPixelColor(0, 1, bottomLeft);
        picture.setPixelColor(1, 1, bottomRight);
        Backdrop parent;
        forms::PictureBox box(&parent);
        box.setGeometry(0, 0, 40, 40);
        box.setPicture(picture, true);

        box.setStretch(true);
        QImage shown = parent.rendered();
        QVERIFY(near(shown.pixelColor(2, 2), topLeft));
        QVERIFY(near(shown.pixelColor(37, 2), topRight));
        QVERIFY(near(shown.pixelColor(2, 37), bottomLeft));
        QVERIFY(near(shown.pixelColor(37, 37), bottomRight));
        QVERIFY(!near(shown.pixelColor(20, 2), topLeft, 10)); // smooth scaling blends

        box.setStretch(false); // natural size from the top-left corner
        shown = parent.rendered();
        QCOMPARE(shown.pixelColor(0, 0), topLeft);
        QCOMPARE(shown.pixelColor(1, 1), bottomRight);
        QCOMPARE(shown.pixelColor(5, 5), backdrop);

        box.resize(1, 1); // clipped to the box
        shown = parent.rendered();
        QCOMPARE(shown.pixelColor(0, 0), topLeft);
        QCOMPARE(shown.pixelColor(1, 0), backdrop);
    }

    void pictureBoxSizesItselfKeepingItsCorner()
    {
        Backdrop parent;
        forms::PictureBox box(&parent);
        box.setGeometry(30, 20, 100, 100);
        box.setPictureFile(m_files.write(groundedPicture(), "size.bmp"));
        QCOMPARE(box.geometry(), QRect(30, 20, 100, 100)); // autoSize off
        box.setAutoSize(true);
        QCOMPARE(box.geometry(), QRect(30, 20, 8, 6));
    }

    void pictureBoxUnreadableFileThrows()
    {
        forms::PictureBox box;
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 box.setPictureFile(m_files.path("missing.bmp")));
    }

    // A hidden window's pictures are not even looked at: a picture box reads its file's header
    // when it is polished (first shown or rendered), not at the turns of the event loop before,
    // or sooner when its size is asked for. A file that turns out not to be a picture shows
    // nothing.
    void pictureBoxReadsItsFileWhenPolished()
    {
        const QString path = m_files.write(groundedPicture(), "later.bmp");
        forms::Form form;
        form.resize(100, 80);
        forms::PictureBox box(&form);
        box.setGeometry(10, 10, 60, 40);
        box.setPictureFile(path);
        QCoreApplication::sendPostedEvents(); // Qt's request to polish the new box, declined
        QCoreApplication::processEvents();
        QImage larger(30, 20, QImage::Format_RGB888);
        larger.fill(navy);
        m_files.write(larger, "later.bmp"); // replaced before the window is shown
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(box.pictureSize(), QSize(30, 20));
        QCOMPARE(form.grab().toImage().pixelColor(39, 29), navy);

        Backdrop parent;
        forms::PictureBox unreadable(&parent);
        unreadable.setGeometry(0, 0, 20, 20);
        unreadable.setPictureFile(m_files.writeBytes("not a picture", "text.bmp"));
        QCOMPARE(parent.rendered().pixelColor(5, 5), backdrop);
        QVERIFY(!unreadable.pictureSize().isValid());
    }

    // A picture file is decoded when first drawn, at the size it is drawn at; boxes drawing the
    // same file at the same size share its pixels.
    void pictureBoxSharesDecodedPictures()
    {
        const QImage gradient = gradientPicture();
        const QString path = m_files.write(gradient, "shared.jpg");
        Backdrop parent;
        forms::PictureBox first(&parent);
        forms::PictureBox second(&parent);
        first.setPictureFile(path);
        second.setPictureFile(path);
        QCOMPARE(first.pictureSize(), QSize(64, 48)); // from the header
        second.setAutoSize(true);
        QCOMPARE(second.size(), QSize(64, 48));

        const QImage firstPicture = first.picture();
        const QImage secondPicture = second.picture();
        QCOMPARE(firstPicture.size(), QSize(64, 48));
        QCOMPARE(firstPicture.constBits(), secondPicture.constBits()); // one copy of the pixels

        // Stretched into a smaller box: the decoder's scaled picture fills it.
        first.setStretch(true);
        first.setGeometry(100, 0, 16, 12);
        const QImage shown = parent.rendered();
        QVERIFY(near(shown.pixelColor(100, 0), gradient.pixelColor(1, 1), 24));
        QVERIFY(near(shown.pixelColor(115, 11), gradient.pixelColor(62, 46), 24));
        QCOMPARE(shown.pixelColor(117, 5), backdrop);
    }

    // A picture drawn unscaled in a smaller box shows its top-left part, exactly as decoded
    // whole (only that part is decoded); when the box grows, it shows more of it, and beyond the
    // picture its parent.
    void pictureBoxShowsMoreOfItsPictureWhenItGrows()
    {
        const QImage gradient = gradientPicture();
        const QString path = m_files.write(gradient, "part.jpg");
        Backdrop parent;
        forms::PictureBox box(&parent);
        box.setGeometry(0, 0, 20, 10);
        box.setPictureFile(path);
        const QImage whole = box.picture().convertToFormat(QImage::Format_RGB32);
        const auto shownPart = [&](QSize size) {
            return parent.rendered()
                .copy(QRect(QPoint(0, 0), size))
                .convertToFormat(QImage::Format_RGB32);
        };
        QCOMPARE(shownPart({20, 10}), whole.copy(0, 0, 20, 10));
        QCOMPARE(parent.rendered().pixelColor(20, 9), backdrop);

        for (const QSize grown : {QSize(40, 30), QSize(64, 48)}) {
            box.resize(grown);
            QCOMPARE(shownPart(grown), whole.copy(QRect(QPoint(0, 0), grown)));
        }
        box.resize(70, 50);
        QCOMPARE(shownPart({64, 48}), whole);
        QCOMPARE(parent.rendered().pixelColor(66, 49), backdrop);
    }

    // A picture that covers its box with opaque pixels hides what lies beneath it, so Qt neither
    // draws nor (for a picture box) decodes it.
    void pictureBoxBeneathAnOpaquePictureIsNotDrawn_data()
    {
        QTest::addColumn<QString>("coverFile");
        QTest::addColumn<QSize>("coverSize");
        QTest::addColumn<bool>("stretch");
        QTest::addColumn<bool>("transparent");
        QTest::addColumn<bool>("beneathDrawn");
        QTest::newRow("JPEG at natural size, covering")
            << "cover.jpg" << QSize(40, 30) << false << false << false;
        QTest::newRow("bitmap stretched") << "cover.bmp" << QSize(4, 3) << true << false << false;
        QTest::newRow("bitmap with its ground left undrawn")
            << "cover.bmp" << QSize(40, 30) << false << true << true;
        QTest::newRow("picture smaller than its box")
            << "cover.jpg" << QSize(20, 30) << false << false << true;
    }
    void pictureBoxBeneathAnOpaquePictureIsNotDrawn()
    {
        QFETCH(QString, coverFile);
        QFETCH(QSize, coverSize);
        QFETCH(bool, stretch);
        QFETCH(bool, transparent);
        QFETCH(bool, beneathDrawn);
        QImage red(coverSize, QImage::Format_RGB32);
        red.fill(Qt::red);
        Backdrop parent;
        forms::PictureBox beneath(&parent);
        beneath.setPicture(groundedPicture(), true);
        beneath.setGeometry(10, 10, 40, 30);
        forms::PictureBox cover(&parent);
        cover.setPictureFile(m_files.write(red, coverFile));
        cover.setStretch(stretch);
        cover.setTransparent(transparent);
        cover.setGeometry(10, 10, 40, 30);
        PaintCounter paints(beneath);
        const QImage shown = parent.rendered();
        QCOMPARE(paints.count() > 0, beneathDrawn);
        QVERIFY(near(shown.pixelColor(12, 12), Qt::red, 30) || transparent || !beneathDrawn);
    }

    // Partly covered by an opaque picture, a box is drawn around the cover exactly as it is drawn
    // when nothing covers it: Qt then leaves it a region of several rectangles to paint.
    void pictureBoxPartlyCoveredIsDrawnAroundTheCover_data()
    {
        QTest::addColumn<bool>("stretch");
        QTest::addColumn<bool>("transparent");
        QTest::addColumn<QSize>("boxSize");
        QTest::newRow("natural size") << false << false << QSize(64, 48);
        QTest::newRow("stretched larger") << true << false << QSize(100, 70);
        QTest::newRow("ground left undrawn") << false << true << QSize(64, 48);
    }
    void pictureBoxPartlyCoveredIsDrawnAroundTheCover()
    {
        QFETCH(bool, stretch);
        QFETCH(bool, transparent);
        QFETCH(QSize, boxSize);
        Backdrop parent;
        forms::PictureBox box(&parent);
        box.setPicture(gradientPicture(), true);
        box.setStretch(stretch);
        box.setTransparent(transparent);
        box.setGeometry(QRect(QPoint(10, 10), boxSize));
        const QImage alone = parent.rendered();

        QImage red(20, 16, QImage::Format_RGB32);
        red.fill(Qt::red);
        forms::PictureBox cover(&parent);
        cover.setPicture(red, true);
        const QRect covered(30, 25, 20, 16); // inside the box: four rectangles around it
        cover.setGeometry(covered);
        const QImage shown = parent.rendered();
        int wrong = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                const QRgb expected =
                    covered.contains(x, y) ? QColor(Qt::red).rgb() : alone.pixel(x, y);
                wrong += shown.pixel(x, y) != expected ? 1 : 0;
            }
        }
        QCOMPARE(wrong, 0);
    }

    // alignClient: the box fills its parent's client area and follows its resizes.
    void pictureBoxAlignClientFollowsItsParent()
    {
        forms::Form form;
        form.resize(200, 120);
        forms::PictureBox box(&form);
        box.setGeometry(5, 5, 10, 10);
        box.setAlignClient(true);
        QCOMPARE(box.geometry(), QRect(0, 0, 200, 120));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.resize(320, 90);
        QTRY_COMPARE(box.geometry(), QRect(0, 0, 320, 90));
        box.setAlignClient(false);
        form.resize(100, 100);
        QTRY_COMPARE(form.size(), QSize(100, 100));
        QCOMPARE(box.geometry(), QRect(0, 0, 320, 90));
    }

    void pictureBoxReportsLeftClicksOnIt()
    {
        Backdrop parent;
        forms::PictureBox box(&parent);
        box.setGeometry(0, 0, 50, 50);
        QSignalSpy clicks(&box, &forms::PictureBox::clicked);
        QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(clicks.count(), 1);
        QTest::mouseClick(&box, Qt::RightButton, {}, QPoint(10, 10));
        QCOMPARE(clicks.count(), 1);
        QTest::mousePress(&box, Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mouseRelease(&box, Qt::LeftButton, {}, QPoint(80, 10)); // released outside
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(box.focusPolicy(), Qt::NoFocus);
    }
};

FORMS_TEST_MAIN(FormsPictureBoxTest)
#include "FormsPictureBoxTest.moc"
