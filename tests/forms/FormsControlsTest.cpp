// The drawn controls and the picture button: picture box, label, bevel, picture button.

#include "BrightBounds.h"
#include "FormsTestMain.h"
#include "ModalAnswerer.h"
#include "forms/Bevel.h"
#include "forms/Form.h"
#include "forms/Label.h"
#include "forms/PictureBox.h"
#include "forms/PictureButton.h"
#include "forms/Pictures.h"

#include <QFontInfo>
#include <QIcon>
#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QColor backdrop(255, 0, 255); // magenta: what shows through where a control draws nothing
const QColor navy(0, 0, 128);
const QColor white(255, 255, 255);

// A plain parent filled with the backdrop colour.
class Backdrop : public QWidget
{
public:
    Backdrop()
    {
        QPalette fill = palette();
        fill.setColor(QPalette::Window, backdrop);
        setPalette(fill);
        setAutoFillBackground(true);
        resize(200, 120);
    }
    QImage rendered() { return grab().toImage(); }
};

bool near(QColor actual, QColor expected, int tolerance = 40)
{
    return qAbs(actual.red() - expected.red()) <= tolerance &&
           qAbs(actual.green() - expected.green()) <= tolerance &&
           qAbs(actual.blue() - expected.blue()) <= tolerance;
}

// A 64 x 48 picture whose colour changes along both axes, so a misplaced part shows.
QImage gradientPicture()
{
    QImage gradient(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < gradient.height(); ++y)
        for (int x = 0; x < gradient.width(); ++x)
            gradient.setPixelColor(x, y, QColor(x * 4, y * 5, 128));
    return gradient;
}

// An 8 x 6 picture: navy ground (the bottom-left pixel) with a white 4 x 4 figure at (2, 1).
QImage groundedPicture()
{
    QImage picture(8, 6, QImage::Format_RGB888);
    picture.fill(navy);
    for (int y = 1; y < 5; ++y)
        for (int x = 2; x < 6; ++x)
            picture.setPixelColor(x, y, white);
    return picture;
}

// The bounding box of the pixels of `image` close to `colour`.
QRect boundsOf(const QImage &image, QColor colour)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (near(image.pixelColor(x, y), colour, 30))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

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

// True when `label` draws all of its caption's ink: the caption drawn by the label (white on
// black, transparent label) has the size of the same caption drawn freely with the same font
// and reading order, within a pixel of antialiasing.
bool labelShowsWholeCaption(forms::Label &label)
{
    if (label.caption().isEmpty())
        return true;
    label.setFontColor(white);
    label.setTransparent(true);
    QImage drawn(label.size(), QImage::Format_RGB32);
    drawn.fill(Qt::black);
    label.render(&drawn, QPoint(), QRegion(), QWidget::RenderFlags());

    const QFontMetrics metrics(label.font());
    const int margin = 3 * metrics.height();
    QImage free(label.width() + 2 * margin, 3 * margin, QImage::Format_RGB32);
    free.fill(Qt::black);
    QPainter painter(&free);
    painter.setFont(label.font());
    painter.setPen(white);
    painter.setLayoutDirection(label.layoutDirection());
    painter.drawText(QPoint(margin, 2 * margin), label.caption());
    painter.end();

    const QSize inLabel = brightBounds(drawn).size();
    const QSize unclipped = brightBounds(free).size();
    if (qAbs(inLabel.width() - unclipped.width()) <= 1 &&
        qAbs(inLabel.height() - unclipped.height()) <= 1)
        return true;
    qWarning("ink %d x %d in the %d x %d label, %d x %d unclipped", inLabel.width(),
             inLabel.height(), label.width(), label.height(), unclipped.width(),
             unclipped.height());
    return false;
}

} // namespace

class FormsControlsTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_files;

    QString writePicture(const QImage &picture, const QString &name)
    {
        const QString path = m_files.filePath(name);
        if (!picture.save(path))
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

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
        box.setPictureFile(writePicture(groundedPicture(), fileName));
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
        box.setPictureFile(writePicture(groundedPicture(), "size.bmp"));
        QCOMPARE(box.geometry(), QRect(30, 20, 100, 100)); // autoSize off
        box.setAutoSize(true);
        QCOMPARE(box.geometry(), QRect(30, 20, 8, 6));
    }

    void pictureBoxUnreadableFileThrows()
    {
        forms::PictureBox box;
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 box.setPictureFile(m_files.filePath("missing.bmp")));
        forms::PictureButton button;
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 button.setGlyphFile(m_files.filePath("missing.bmp")));
    }

    // A hidden window's pictures are not even looked at: a picture box reads its file's header
    // when it is polished (first shown or rendered), or sooner when its size is asked for. A file
    // that turns out not to be a picture shows nothing.
    void pictureBoxReadsItsFileWhenPolished()
    {
        const QString path = writePicture(groundedPicture(), "later.bmp");
        forms::Form form;
        form.resize(100, 80);
        forms::PictureBox box(&form);
        box.setGeometry(10, 10, 60, 40);
        box.setPictureFile(path);
        QImage larger(30, 20, QImage::Format_RGB888);
        larger.fill(navy);
        writePicture(larger, "later.bmp"); // replaced before the window is shown
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(box.pictureSize(), QSize(30, 20));
        QCOMPARE(form.grab().toImage().pixelColor(39, 29), navy);

        QFile notAPicture(m_files.filePath("text.bmp"));
        QVERIFY(notAPicture.open(QIODevice::WriteOnly));
        notAPicture.write("not a picture");
        notAPicture.close();
        Backdrop parent;
        forms::PictureBox unreadable(&parent);
        unreadable.setGeometry(0, 0, 20, 20);
        unreadable.setPictureFile(notAPicture.fileName());
        QCOMPARE(parent.rendered().pixelColor(5, 5), backdrop);
        QVERIFY(!unreadable.pictureSize().isValid());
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
            files.append(writePicture(picture, QStringLiteral("icon-%1.png").arg(pixels)));
            pictures.append(picture);
        }
        files.append(m_files.filePath("missing.png"));
        files.append(m_files.filePath("text.png"));
        QFile notAPicture(files.last());
        QVERIFY(notAPicture.open(QIODevice::WriteOnly));
        notAPicture.write("not a picture");
        notAPicture.close();

        const QIcon icon = forms::pictures::icon(files);
        QCOMPARE(icon.availableSizes(), QList<QSize>({{32, 32}, {64, 64}, {128, 128}}));
        for (const QImage &picture : pictures)
            QCOMPARE(icon.pixmap(picture.size()).toImage().convertToFormat(picture.format()),
                     picture);
    }

    // A picture file is decoded when first drawn, at the size it is drawn at; boxes drawing the
    // same file at the same size share its pixels.
    void pictureBoxSharesDecodedPictures()
    {
        const QImage gradient = gradientPicture();
        const QString path = writePicture(gradient, "shared.jpg");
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

    // A picture drawn unscaled in a smaller box shows its top-left part; when the box grows, it
    // shows more of it.
    void pictureBoxShowsMoreOfItsPictureWhenItGrows()
    {
        const QImage gradient = gradientPicture();
        const QString path = writePicture(gradient, "part.jpg");
        Backdrop parent;
        forms::PictureBox box(&parent);
        box.setGeometry(0, 0, 20, 10);
        box.setPictureFile(path);
        QImage shown = parent.rendered();
        QVERIFY(near(shown.pixelColor(19, 9), gradient.pixelColor(19, 9), 24));
        QCOMPARE(shown.pixelColor(20, 9), backdrop);

        box.resize(64, 48);
        shown = parent.rendered();
        QVERIFY(near(shown.pixelColor(19, 9), gradient.pixelColor(19, 9), 24));
        QVERIFY(near(shown.pixelColor(60, 40), gradient.pixelColor(60, 40), 24));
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
        cover.setPictureFile(writePicture(red, coverFile));
        cover.setStretch(stretch);
        cover.setTransparent(transparent);
        cover.setGeometry(10, 10, 40, 30);
        PaintCounter paints(beneath);
        const QImage shown = parent.rendered();
        QCOMPARE(paints.count() > 0, beneathDrawn);
        QVERIFY(near(shown.pixelColor(12, 12), Qt::red, 30) || transparent || !beneathDrawn);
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

    // Width: the advance, trailing spaces included. Height: the font's line height, or more
    // where the caption's glyphs reach further below the baseline (these Persian captions do in
    // the default font, whose declared descent is smaller than its Arabic letters' ink).
    void labelSizesItselfKeepingItsLeftEdge_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("rightToLeft");
        QTest::addColumn<bool>("withinFontLine"); // the ink stays inside ascent + descent
        QTest::newRow("one letter") << "L" << false << true;
        QTest::newRow("trailing space counts") << "Profile : " << false << true;
        QTest::newRow("empty") << "" << false << true;
        QTest::newRow("Persian, left to right order")
            << QString::fromUtf8("طراحي سه بعدی") << false << false;
        QTest::newRow("Persian, right to left order")
            << QString::fromUtf8("طراحي مارپيچها") << true << false;
        QTest::newRow("Latin, right to left order") << "( Screw Conveyor )" << true << true;
    }
    void labelSizesItselfKeepingItsLeftEdge()
    {
        QFETCH(QString, caption);
        QFETCH(bool, rightToLeft);
        QFETCH(bool, withinFontLine);
        Backdrop parent;
        forms::Label label(&parent);
        label.setRightToLeft(rightToLeft);
        label.setGeometry(40, 30, 150, 40);
        label.setCaption(QStringLiteral("a much longer caption than any row"));
        label.setCaption(caption);
        const QFontMetrics metrics(label.font());
        QCOMPARE(label.pos(), QPoint(40, 30));
        QCOMPARE(label.width(), metrics.horizontalAdvance(caption));
        if (withinFontLine)
            QCOMPARE(label.height(), metrics.height());
        else
            QVERIFY2(label.height() > metrics.height(),
                     qPrintable(QString::number(label.height())));
        QCOMPARE(label.caption(), caption);
        QVERIFY(label.alignment().testFlag(Qt::AlignAbsolute));
        QVERIFY(label.alignment().testFlag(Qt::AlignLeft));
        QVERIFY(label.alignment().testFlag(Qt::AlignTop));
        QVERIFY2(labelShowsWholeCaption(label), qPrintable(caption));

        label.setFontPixelSize(30);
        const QFontMetrics larger(label.font());
        QCOMPARE(label.pos(), QPoint(40, 30));
        QCOMPARE(label.width(), larger.horizontalAdvance(caption));
        QVERIFY(label.height() >= larger.height());
        QVERIFY2(labelShowsWholeCaption(label), qPrintable(caption));
    }

    // Fonts whose metrics describe the line wrongly: "Titr" has bitmap strikes from 11 to 16 px
    // whose ascent and descent are zero, so QFontMetrics reports no descent at all, yet reh, waw
    // and the final yeh reach well below the baseline. Nothing of a caption may be cut off.
    void labelShowsDescendersOfBrokenMetrics_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("metricsReportNoDescent");
        const QString conveyor = QString::fromUtf8("طراحي نوار نقاله");
        const QString lubrication = QString::fromUtf8("تدريس  روانکاري ");
        QTest::newRow("Titr 11 px strike") << "Titr" << 11 << conveyor << true;
        QTest::newRow("Titr 16 px strike") << "Titr" << 16 << lubrication << true;
        QTest::newRow("Titr 30 px outline") << "Titr" << 30 << conveyor << false;
        QTest::newRow("Tahoma 11 px, parentheses")
            << "Tahoma" << 11 << "( Belt conveyor )" << false;
        QTest::newRow("Times New Roman 15 px, parentheses")
            << "Times New Roman" << 15 << "( mm )" << false;
        QTest::newRow("Latin font, Persian from a fallback font")
            << "MS Sans Serif" << 11 << conveyor << false;
    }
    void labelShowsDescendersOfBrokenMetrics()
    {
        QFETCH(QString, family);
        QFETCH(int, pixels);
        QFETCH(QString, caption);
        QFETCH(bool, metricsReportNoDescent);
        Backdrop parent;
        forms::Label label(&parent);
        QFont font(family);
        font.setBold(true);
        label.setFont(font);
        label.setFontPixelSize(pixels);
        if (family == QStringLiteral("Titr") && QFontInfo(label.font()).family() != family)
            QSKIP("the Titr font (fonts-farsiweb) is not installed");
        label.move(12, 7);
        label.setCaption(caption);
        const QFontMetrics metrics(label.font());
        if (metricsReportNoDescent) {
            QCOMPARE(metrics.descent(), 0); // the fault this guards against is still there
            QVERIFY(label.height() > metrics.height());
        }
        QCOMPARE(label.pos(), QPoint(12, 7));
        QCOMPARE(label.width(), metrics.horizontalAdvance(caption));
        QVERIFY2(labelShowsWholeCaption(label), qPrintable(caption));
    }

    // In a window not yet shown, a label sizes itself when the window is polished: just before
    // its first showing (or rendering), or on ensurePolished(); not on the next turn of the
    // event loop, which would load every font of a hidden window at start-up.
    void labelInHiddenWindowSizesItselfOnPolish_data()
    {
        QTest::addColumn<bool>("byShowing");
        QTest::newRow("first showing") << true;
        QTest::newRow("ensurePolished") << false;
    }
    void labelInHiddenWindowSizesItselfOnPolish()
    {
        QFETCH(bool, byShowing);
        forms::Form form;
        form.resize(300, 100);
        forms::Label label(&form);
        label.setGeometry(10, 10, 3, 3);
        label.setCaption(QStringLiteral("Structural"));
        label.setFontPixelSize(20);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCOMPARE(label.size(), QSize(3, 3)); // still waiting: nothing measured yet

        if (byShowing) {
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
        } else {
            form.ensurePolished();
        }
        const QFontMetrics metrics(label.font());
        QCOMPARE(label.geometry(),
                 QRect(10, 10, metrics.horizontalAdvance(label.caption()), metrics.height()));

        form.hide(); // polished once: from now on at once, shown or not
        label.setCaption(QStringLiteral("L"));
        QCOMPARE(label.width(), metrics.horizontalAdvance(QStringLiteral("L")));
    }

    void labelTransparentOrFilledWithFaceColour()
    {
        forms::Form form;
        form.resize(100, 60);
        forms::PictureBox beneath(&form);
        QImage red(100, 60, QImage::Format_RGB888);
        red.fill(Qt::red);
        beneath.setPicture(red, true);
        beneath.setGeometry(0, 0, 100, 60);
        forms::Label label(&form);
        label.move(10, 10);
        label.setCaption(QStringLiteral("    ")); // nothing but background
        QVERIFY(!label.transparent());
        QCOMPARE(form.grab().toImage().pixelColor(12, 12), form.palette().color(QPalette::Button));
        label.setTransparent(true);
        QCOMPARE(form.grab().toImage().pixelColor(12, 12), QColor(Qt::red));
    }

    void bevelLines_data()
    {
        QTest::addColumn<forms::Bevel::Shape>("shape");
        QTest::addColumn<forms::Bevel::Style>("bevelStyle");
        QTest::addColumn<QPoint>("shadowPixel");
        QTest::addColumn<QPoint>("highlightPixel");
        QTest::newRow("lowered box")
            << forms::Bevel::Box << forms::Bevel::Lowered << QPoint(5, 0) << QPoint(19, 5);
        QTest::newRow("raised box")
            << forms::Bevel::Box << forms::Bevel::Raised << QPoint(0, 9) << QPoint(0, 5);
        QTest::newRow("raised top line")
            << forms::Bevel::TopLine << forms::Bevel::Raised << QPoint(5, 1) << QPoint(5, 0);
    }
    void bevelLines()
    {
        QFETCH(forms::Bevel::Shape, shape);
        QFETCH(forms::Bevel::Style, bevelStyle);
        QFETCH(QPoint, shadowPixel);
        QFETCH(QPoint, highlightPixel);
        Backdrop parent;
        forms::Bevel bevel(&parent);
        bevel.setGeometry(0, 0, 20, 10);
        bevel.setShape(shape);
        bevel.setBevelStyle(bevelStyle);
        const QImage shown = parent.rendered();
        QCOMPARE(shown.pixel(shadowPixel), bevel.palette().color(QPalette::Dark).rgb());
        QCOMPARE(shown.pixel(highlightPixel), bevel.palette().color(QPalette::Light).rgb());
        QCOMPARE(shown.pixel(10, 5), backdrop.rgb()); // nothing inside
        QVERIFY(bevel.testAttribute(Qt::WA_TransparentForMouseEvents));
    }

    // At a device pixel ratio above 1, each edge still covers the outermost device pixels of the
    // bevel's rectangle, so no strip of what lies beneath shows outside it.
    void bevelEdgesReachTheOutermostDevicePixels_data()
    {
        QTest::addColumn<forms::Bevel::Style>("bevelStyle");
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("lowered, 1.25") << forms::Bevel::Lowered << 1.25;
        QTest::newRow("lowered, 1.5") << forms::Bevel::Lowered << 1.5;
        QTest::newRow("lowered, 1.75") << forms::Bevel::Lowered << 1.75;
        QTest::newRow("lowered, 2") << forms::Bevel::Lowered << 2.0;
        QTest::newRow("raised, 1.5") << forms::Bevel::Raised << 1.5;
        QTest::newRow("raised, 3") << forms::Bevel::Raised << 3.0;
    }
    void bevelEdgesReachTheOutermostDevicePixels()
    {
        QFETCH(forms::Bevel::Style, bevelStyle);
        QFETCH(qreal, ratio);
        Backdrop parent;
        forms::Bevel bevel(&parent);
        // Multiples of 4, so the rectangle's edges fall on whole device pixels at every ratio.
        const QRect logical(8, 4, 40, 24);
        bevel.setGeometry(logical);
        bevel.setBevelStyle(bevelStyle);
        QImage shown(parent.size() * ratio, QImage::Format_ARGB32_Premultiplied);
        shown.setDevicePixelRatio(ratio);
        parent.render(&shown);

        const QRgb shadow = bevel.palette().color(QPalette::Dark).rgb();
        const QRgb highlight = bevel.palette().color(QPalette::Light).rgb();
        const QRgb topLeft = bevelStyle == forms::Bevel::Lowered ? shadow : highlight;
        const QRgb bottomRight = bevelStyle == forms::Bevel::Lowered ? highlight : shadow;
        const auto device = [ratio](int logicalPixels) { return qRound(logicalPixels * ratio); };
        const int left = device(logical.left());
        const int top = device(logical.top());
        const int right = device(logical.left() + logical.width()) - 1;
        const int bottom = device(logical.top() + logical.height()) - 1;
        const int middleX = (left + right) / 2;
        const int middleY = (top + bottom) / 2;
        QCOMPARE(shown.pixel(left, middleY), topLeft);
        QCOMPARE(shown.pixel(middleX, top), topLeft);
        QCOMPARE(shown.pixel(right, middleY), bottomRight);
        QCOMPARE(shown.pixel(middleX, bottom), bottomRight);
        // Just outside, and well inside, the backdrop shows.
        QCOMPARE(shown.pixel(right + 1, middleY), backdrop.rgb());
        QCOMPARE(shown.pixel(middleX, bottom + 1), backdrop.rgb());
        QCOMPARE(shown.pixel(left - 1, middleY), backdrop.rgb());
        QCOMPARE(shown.pixel(middleX, middleY), backdrop.rgb());
        // Each edge is as thick as one logical pixel, give or take the rounding to device pixels.
        int rightThickness = 0;
        while (shown.pixel(right - rightThickness, middleY) == bottomRight)
            ++rightThickness;
        QVERIFY2(qAbs(rightThickness - ratio) < 1.0, qPrintable(QString::number(rightThickness)));
    }

    void pictureButtonGlyphGroundUndrawn()
    {
        forms::PictureButton button;
        button.setGlyphFile(writePicture(groundedPicture(), "glyph.bmp"));
        const QImage glyph = button.glyph().toImage();
        QCOMPARE(glyph.size(), QSize(8, 6));
        QCOMPARE(qAlpha(glyph.pixel(0, 5)), 0);
        QCOMPARE(qAlpha(glyph.pixel(7, 0)), 0);
        QCOMPARE(glyph.pixelColor(3, 2), white);
    }

    void pictureButtonGlyphPlacement_data()
    {
        QTest::addColumn<forms::PictureButton::GlyphLayout>("layout");
        QTest::addColumn<QPoint>("direction"); // where the glyph lies from the button's centre
        QTest::newRow("left of caption") << forms::PictureButton::GlyphLeft << QPoint(-1, 0);
        QTest::newRow("right of caption") << forms::PictureButton::GlyphRight << QPoint(1, 0);
        QTest::newRow("above caption") << forms::PictureButton::GlyphTop << QPoint(0, -1);
        QTest::newRow("below caption") << forms::PictureButton::GlyphBottom << QPoint(0, 1);
    }
    void pictureButtonGlyphPlacement()
    {
        QFETCH(forms::PictureButton::GlyphLayout, layout);
        QFETCH(QPoint, direction);
        QImage glyphPicture(10, 10, QImage::Format_RGB888);
        glyphPicture.fill(white);
        for (int y = 1; y < 9; ++y)
            for (int x = 1; x < 9; ++x)
                glyphPicture.setPixelColor(x, y, QColor(0, 0, 255));
        forms::PictureButton button;
        button.setGeometry(0, 0, 120, 80);
        button.setText(QStringLiteral("Caption"));
        button.setGlyphFile(writePicture(glyphPicture, "blue.bmp"));
        button.setGlyphLayout(layout);

        button.setGlyphSpacing(4);
        const QRect near4 = boundsOf(button.grab().toImage(), QColor(0, 0, 255));
        button.setGlyphSpacing(24);
        const QRect near24 = boundsOf(button.grab().toImage(), QColor(0, 0, 255));
        QCOMPARE(near4.size(), QSize(8, 8));
        // Off the centre by half the caption's extent in the glyph's direction (a few pixels for a
        // caption below or above in an 11 px font), by at most a pixel of rounding across it.
        const QPoint offset = near4.center() - QPoint(60, 40);
        QCOMPARE(QPoint(qBound(-1, offset.x() / 4, 1), qBound(-1, offset.y() / 4, 1)), direction);
        // Glyph and caption are centred together: 20 more pixels between them move the glyph
        // 10 pixels further out.
        QCOMPARE(near24.topLeft() - near4.topLeft(), direction * 10);
    }

    void pictureButtonIsNeverDefault()
    {
        forms::PictureButton button;
        button.setText(QStringLiteral("Calc."));
        QVERIFY(!button.autoDefault());
        QVERIFY(!button.isDefault());
        QSignalSpy clicks(&button, &QAbstractButton::clicked);
        QTest::keyClick(&button, Qt::Key_Return);
        QTest::keyClick(&button, Qt::Key_Enter);
        QTest::keyClick(&button, Qt::Key_Escape);
        QCOMPARE(clicks.count(), 0);
        QTest::keyClick(&button, Qt::Key_Space);
        QCOMPARE(clicks.count(), 1);
    }

    void pictureButtonPressGoesOnOnlyWithTheFocus_data()
    {
        QTest::addColumn<bool>("focusTakenAway");
        QTest::newRow("keeps the focus: click") << false;
        QTest::newRow("focus taken away at once: no press") << true;
    }
    void pictureButtonPressGoesOnOnlyWithTheFocus()
    {
        QFETCH(bool, focusTakenAway);
        QWidget window;
        QLineEdit other(&window);
        forms::PictureButton button(&window);
        button.setGeometry(0, 40, 80, 30);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        other.setFocus();
        if (focusTakenAway) {
            connect(qApp, &QApplication::focusChanged, &button, [&](QWidget *, QWidget *now) {
                if (now == &button)
                    other.setFocus();
            });
        }
        QSignalSpy clicks(&button, &QAbstractButton::clicked);
        QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(button.isDown(), !focusTakenAway);
        QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(clicks.count(), focusTakenAway ? 0 : 1);
        QCOMPARE(QApplication::focusWidget(),
                 focusTakenAway ? static_cast<QWidget *>(&other) : static_cast<QWidget *>(&button));
    }

    // A press on a button of a window that is shown but not active (without a window manager
    // the calculator starts so): the button is then its window's focus widget, not the focus
    // widget of the application. The press activates the window and goes on, unless another
    // control took the window's focus at the press, or an error report came while it was down.
    void pictureButtonPressInInactiveWindow_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<int>("clicks");
        QTest::newRow("nothing: click, window activated") << "nothing" << 1;
        QTest::newRow("focus moved at the press: no press") << "focus moved" << 0;
        QTest::newRow("error report while down: no click") << "error report" << 0;
    }
    void pictureButtonPressInInactiveWindow()
    {
        QFETCH(QString, meanwhile);
        QFETCH(int, clicks);
        QWidget window;
        window.setGeometry(0, 0, 200, 100);
        QLineEdit other(&window);
        forms::PictureButton button(&window);
        button.setGeometry(0, 40, 80, 30);
        QWidget activeWindow;
        activeWindow.setGeometry(300, 0, 100, 100);
        window.show();
        activeWindow.show();
        activeWindow.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&activeWindow));
        QVERIFY(!window.isActiveWindow());
        other.setFocus();
        QCOMPARE(window.focusWidget(), &other);

        struct FocusThief : QObject
        {
            QWidget *target = nullptr;
            bool eventFilter(QObject *, QEvent *event) override
            {
                if (event->type() == QEvent::MouseButtonPress)
                    target->setFocus();
                return false;
            }
        } thief;
        thief.target = &other;
        if (meanwhile == QStringLiteral("focus moved"))
            button.installEventFilter(&thief);

        QSignalSpy clicked(&button, &QAbstractButton::clicked);
        QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(button.isDown(), meanwhile != QStringLiteral("focus moved"));
        if (meanwhile == QStringLiteral("error report")) {
            ModalAnswerer answerer;
            forms::Application::reportError(QStringLiteral("Refused"));
            QCOMPARE(answerer.seen().size(), 1);
            // Up already: the report's event loop may have taken the release.
            QVERIFY(!button.isDown());
        }
        QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(clicked.count(), clicks);
        QVERIFY(!button.isDown());
        if (meanwhile == QStringLiteral("nothing")) {
            QTRY_VERIFY(window.isActiveWindow());
            QCOMPARE(QApplication::focusWidget(), &button);
        }
    }
};

FORMS_TEST_MAIN(FormsControlsTest)
#include "FormsControlsTest.moc"
