// The start-up benchmark's content floor: the calculator window's controls and pictures built
// from plain Qt widgets and nothing of the program's windows - the same pictures from the same
// resources, the same geometry, captions, fonts (named by the families the program draws them
// in) and drawing order, the same list of sizes in the combo box and the same window icon. The
// two drawings that the chosen shape's drawing wholly covers are hidden and not read, as a plain
// Qt window would do it; every other picture is read whole, as QLabel reads it.
// What the program does beyond this (its forms layer, the hidden portfolio window, the bridge to
// screen readers) is what the ratio to this floor measures. Launched by startup_bench with
// --launched-at-ns=N; prints the time to its first frame (FirstFrameProbe).

#include "Catalogue.h"
#include "FirstFrameProbe.h"

#include <QApplication>
#include <QBitmap>
#include <QComboBox>
#include <QFrame>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

namespace {

enum class Ground
{
    Kept,
    // A bitmap's bottom-left colour is its ground and is not drawn.
    Removed,
};

QPixmap picture(const QString &path, Ground ground)
{
    const QImage image(path);
    QPixmap pixmap = QPixmap::fromImage(image);
    if (ground == Ground::Removed)
        pixmap.setMask(QBitmap::fromImage(
            image.createMaskFromColor(image.pixel(0, image.height() - 1), Qt::MaskInColor)));
    return pixmap;
}

QFont font(const QString &family, int pixels, bool bold)
{
    QFont result(family);
    result.setPixelSize(pixels);
    result.setBold(bold);
    return result;
}

// A picture drawn unscaled from its top-left corner; `autoSize` sizes the box to the picture.
QLabel *pictureBox(QWidget &window, const QRect &geometry, const QString &path, Ground ground,
                   bool autoSize)
{
    auto *box = new QLabel(&window);
    box->setGeometry(geometry);
    box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    box->setPixmap(picture(path, ground));
    if (autoSize)
        box->resize(box->pixmap().size());
    return box;
}

// The drawing of a shape not chosen: wholly covered by the chosen one's, so a plain Qt window
// hides it and reads its picture only when its shape is chosen.
void hiddenDrawing(QWidget &window, const QRect &geometry)
{
    auto *box = new QLabel(&window);
    box->setGeometry(geometry);
    box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    box->hide();
}

QLabel *label(QWidget &window, const QRect &geometry, const QString &caption, const QFont &font,
              const QColor &colour)
{
    auto *text = new QLabel(caption, &window);
    text->setGeometry(geometry);
    text->setFont(font);
    QPalette palette = text->palette();
    palette.setColor(QPalette::WindowText, colour);
    text->setPalette(palette);
    text->adjustSize(); // sized to its caption, as the program's labels are
    return text;
}

QPushButton *glyphButton(QWidget &window, const QRect &geometry, const QString &caption,
                         const QString &glyphPath, const QFont &font, const QColor &colour)
{
    auto *button = new QPushButton(caption, &window);
    button->setGeometry(geometry);
    button->setFont(font);
    QPalette palette = button->palette();
    palette.setColor(QPalette::ButtonText, colour);
    button->setPalette(palette);
    const QPixmap glyph = picture(glyphPath, Ground::Removed);
    button->setIcon(QIcon(glyph));
    button->setIconSize(glyph.size());
    return button;
}

QRadioButton *radioButton(QWidget &window, const QRect &geometry)
{
    auto *button = new QRadioButton(&window);
    button->setGeometry(geometry);
    return button;
}

QLineEdit *edit(QWidget &window, const QRect &geometry, const QString &text)
{
    auto *box = new QLineEdit(text, &window);
    box->setGeometry(geometry);
    return box;
}

// The calculator window as it first appears: square sections chosen, their drawing on top.
void buildCalculatorContent(QWidget &window)
{
    const QString sans = QStringLiteral("Liberation Sans");
    const QString serif = QStringLiteral("Liberation Serif");
    const QColor black(Qt::black);
    const QColor white(Qt::white);

    window.setWindowTitle(QStringLiteral("Structural  Tube Weight"));
    window.setFixedSize(387, 501);
    window.move(192, 114);

    pictureBox(window, {8, 72, 369, 424}, QStringLiteral(":/calculator/background.jpg"),
               Ground::Kept, false);
    hiddenDrawing(window, {18, 280, 350, 211});
    auto *bevel = new QFrame(&window);
    bevel->setGeometry(8, 72, 369, 425);
    bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    hiddenDrawing(window, {18, 280, 350, 211});
    QLabel *squareDrawing =
        pictureBox(window, {18, 280, 350, 211}, QStringLiteral(":/calculator/drawing-square.jpg"),
                   Ground::Kept, true);
    label(window, {68, 45, 110, 17}, QStringLiteral("www.korvel.example"), font(serif, 15, true),
          black);
    pictureBox(window, {48, 84, 57, 58}, QStringLiteral(":/calculator/shape-square.bmp"),
               Ground::Removed, true);
    pictureBox(window, {168, 84, 82, 58}, QStringLiteral(":/calculator/shape-rectangular.bmp"),
               Ground::Removed, true);
    pictureBox(window, {296, 84, 58, 58}, QStringLiteral(":/calculator/shape-round.bmp"),
               Ground::Removed, true);
    label(window, {192, 200, 42, 17}, QStringLiteral("( mm )"), font(serif, 15, true), white);
    label(window, {285, 237, 48, 17}, QStringLiteral("******"), font(serif, 15, true), white);
    QLabel *lengthMark =
        label(window, {147, 306, 12, 22}, QStringLiteral("L"), font(serif, 19, true), white);
    label(window, {205, 49, 66, 13}, QStringLiteral("000-555-0100"), font(sans, 11, false), black);
    label(window, {40, 152, 53, 19}, QStringLiteral("Profile :"), font(serif, 16, true), white);
    label(window, {40, 200, 56, 19}, QStringLiteral("Length :"), font(serif, 16, true), white);
    label(window, {40, 248, 34, 19}, QStringLiteral("Qty :"), font(serif, 16, true), white);
    pictureBox(window, {8, 8, 48, 48}, QStringLiteral(":/calculator/logo.bmp"), Ground::Removed,
               true);
    pictureBox(window, {64, 8, 241, 33}, QStringLiteral(":/calculator/company-name.bmp"),
               Ground::Removed, false);

    auto *sizes = new QComboBox(&window);
    sizes->setGeometry(112, 152, 121, 21);
    sizes->setMaxVisibleItems(8);
    sizes->setEditable(true);
    QStringList designations;
    for (const CatalogueRow &row : catalogueRows(ShapeFamily::Square))
        designations.append(QString::fromUtf8(row.designation.data(),
                                              static_cast<qsizetype>(row.designation.size())));
    sizes->addItems(designations);
    QPushButton *calc = glyphButton(window, {264, 166, 89, 43}, QStringLiteral("Calc."),
                                    QStringLiteral(":/calculator/glyph-calc.bmp"),
                                    font(serif, 15, true), QColor(0, 0, 128));
    QLineEdit *length = edit(window, {112, 200, 65, 21}, QStringLiteral("0"));
    QLineEdit *quantity = edit(window, {112, 248, 65, 21}, QStringLiteral("1"));
    QRadioButton *square = radioButton(window, {29, 104, 17, 17});
    QRadioButton *round = radioButton(window, {277, 104, 17, 17});
    QRadioButton *rectangular = radioButton(window, {141, 104, 17, 17});
    QPushButton *portfolio = glyphButton(window, {312, 8, 65, 57}, QStringLiteral("KORVEL"),
                                         QStringLiteral(":/calculator/glyph-web.bmp"),
                                         font(sans, 11, true), QColor(128, 0, 0));
    square->setChecked(true);

    // The square drawing and its "L" on top of the pictures, the input controls above them.
    squareDrawing->raise();
    lengthMark->raise();
    for (QWidget *input : std::initializer_list<QWidget *>{sizes, calc, length, quantity, square,
                                                           round, rectangular, portfolio})
        input->raise();
}

} // namespace

int main(int argc, char **argv)
{
    const std::int64_t launchedAtNs = FirstFrameProbe::launchedAtFromArguments(argc, argv);
    QApplication application(argc, argv);
    FirstFrameProbe probe(launchedAtNs);
    probe.watch(application);

    QFont defaultFont(QStringLiteral("Liberation Sans"));
    defaultFont.setPixelSize(11);
    QApplication::setFont(defaultFont);
    QIcon icon;
    for (const int pixels : {32, 48, 64, 96, 128})
        icon.addFile(QStringLiteral(":/icon/icon-%1.png").arg(pixels), QSize(pixels, pixels));
    QApplication::setWindowIcon(icon);

    QWidget window;
    buildCalculatorContent(window);
    window.show();
    return QApplication::exec();
}
