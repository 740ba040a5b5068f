// Reading pictures: the program icon built from picture files.

#include "FormsTestMain.h"
#include "PictureFiles.h"
#include "forms/Pictures.h"

#include <QIcon>
#include <QPainter>
#include <QTest>

class FormsPicturesTest : public QObject
{
    Q_OBJECT

private:
    PictureFiles m_files;

private slots:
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
};

FORMS_TEST_MAIN(FormsPicturesTest)
#include "FormsPicturesTest.moc"
