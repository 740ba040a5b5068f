// The label: a caption on one line that sizes itself to its text, keeping its left edge, in
// either reading order and with fonts whose metrics understate the ink; measured when its hidden
// window is polished; transparent or filled with the face colour.

#include "Backdrop.h"
#include "BrightBounds.h"
#include "FormsTestMain.h"
#include "TestPictures.h"
#include "forms/Form.h"
#include "forms/Label.h"
#include "forms/PictureBox.h"

#include <QFontInfo>
#include <QPainter>
#include <QTest>

namespace {

using test_pictures::white;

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

class FormsLabelTest : public QObject
{
    Q_OBJECT

private slots:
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
        // FreeType reports no descent for Titr's bitmap strikes; Windows' GDI reports the font's
        // own descent there, so only the whole caption is checked.
#ifdef Q_OS_WIN
        Q_UNUSED(metricsReportNoDescent);
#else
        if (metricsReportNoDescent) {
            QCOMPARE(metrics.descent(), 0); // the fault this guards against is still there
            QVERIFY(label.height() > metrics.height());
        }
#endif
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
};

FORMS_TEST_MAIN(FormsLabelTest)
#include "FormsLabelTest.moc"
