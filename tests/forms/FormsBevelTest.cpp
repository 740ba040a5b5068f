// The bevel: a lowered or raised box or top line in the style's shadow and highlight colours,
// drawing nothing inside and taking no mouse input, its edges on the outermost device pixels at
// any device pixel ratio.

#include "Backdrop.h"
#include "FormsTestMain.h"
#include "forms/Bevel.h"

#include <QTest>

namespace {

constexpr QColor backdrop = Backdrop::colour;

} // namespace

class FormsBevelTest : public QObject
{
    Q_OBJECT

private slots:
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
};

FORMS_TEST_MAIN(FormsBevelTest)
#include "FormsBevelTest.moc"
