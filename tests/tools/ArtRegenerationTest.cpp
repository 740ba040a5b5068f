// The documented regeneration command, run into a scratch folder: artgen must write every
// committed picture under art/ and nothing else, and each one must decode to the committed
// picture's size with every colour channel within a small tolerance. The tolerance covers
// un-premultiplying the icon's translucent edge pixels, whose exact halfway values Qt rounds
// differently on different processors (see art/README.md); a changed drawing differs by far more.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <algorithm>
#include <cstdlib>

namespace {

// Largest difference allowed in any colour or alpha channel, in steps of 255.
constexpr int allowedDifference = 2;

const QStringList artSubfolders = {"calculator", "icon", "portfolio"};

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// The picture files below `folder`, as paths relative to it, sorted.
QStringList pictureFiles(const QString &folder)
{
    QStringList paths;
    QDirIterator it(folder, {"*.jpg", "*.bmp", "*.png", "*.ico", "*.svg"}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        paths.append(QDir(folder).relativeFilePath(it.next()));
    paths.sort();
    return paths;
}

// The images of a Windows icon file whose images are PNG files; empty if the file is malformed.
QList<QImage> iconImages(const QByteArray &ico)
{
    if (ico.size() < 6)
        return {};
    const int count = qFromLittleEndian<quint16>(ico.constData() + 4);
    QList<QImage> images;
    for (int i = 0; i < count; ++i) {
        const qsizetype entry = 6 + 16 * qsizetype(i);
        if (entry + 16 > ico.size())
            return {};
        const quint32 size = qFromLittleEndian<quint32>(ico.constData() + entry + 8);
        const quint32 offset = qFromLittleEndian<quint32>(ico.constData() + entry + 12);
        if (qsizetype(offset) + qsizetype(size) > ico.size())
            return {};
        images.append(QImage::fromData(ico.mid(offset, size), "png"));
    }
    return images;
}

// The pictures a file holds: one, or one per size for an icon file.
QList<QImage> decodedPictures(const QByteArray &bytes, const QString &path)
{
    if (path.endsWith(".ico"))
        return iconImages(bytes);
    return {QImage::fromData(bytes, QFileInfo(path).suffix().toLatin1())};
}

// The largest channel difference between two pictures of the same size.
int largestDifference(const QImage &a, const QImage &b)
{
    const QImage left = a.convertToFormat(QImage::Format_ARGB32);
    const QImage right = b.convertToFormat(QImage::Format_ARGB32);
    int largest = 0;
    for (int y = 0; y < left.height(); ++y) {
        const auto *l = reinterpret_cast<const QRgb *>(left.constScanLine(y));
        const auto *r = reinterpret_cast<const QRgb *>(right.constScanLine(y));
        for (int x = 0; x < left.width(); ++x)
            largest = std::max(
                {largest, std::abs(qRed(l[x]) - qRed(r[x])), std::abs(qGreen(l[x]) - qGreen(r[x])),
                 std::abs(qBlue(l[x]) - qBlue(r[x])), std::abs(qAlpha(l[x]) - qAlpha(r[x]))});
    }
    return largest;
}

} // namespace

class ArtRegenerationTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void writesExactlyTheCommittedFiles();
    void matchesCommittedPicture_data();
    void matchesCommittedPicture();

private:
    QTemporaryDir m_scratch;
};

void ArtRegenerationTest::initTestCase()
{
    QVERIFY(m_scratch.isValid());
    for (const QString &subfolder : artSubfolders)
        QVERIFY(QDir(m_scratch.path()).mkpath(subfolder));
    QProcess artgen;
    artgen.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    artgen.start(QStringLiteral(TUBE_WEIGHT_ARTGEN), {m_scratch.path()});
    QVERIFY2(artgen.waitForFinished(-1), qPrintable(artgen.errorString()));
    QCOMPARE(artgen.exitStatus(), QProcess::NormalExit);
    QCOMPARE(artgen.exitCode(), 0);
}

void ArtRegenerationTest::writesExactlyTheCommittedFiles()
{
    const QStringList committed = pictureFiles(QStringLiteral(TUBE_WEIGHT_ART_FOLDER));
    QVERIFY(!committed.isEmpty());
    QCOMPARE(pictureFiles(m_scratch.path()), committed);
}

void ArtRegenerationTest::matchesCommittedPicture_data()
{
    QTest::addColumn<QString>("path");
    for (const QString &path : pictureFiles(QStringLiteral(TUBE_WEIGHT_ART_FOLDER)))
        QTest::newRow(qPrintable(path)) << path;
}

void ArtRegenerationTest::matchesCommittedPicture()
{
    QFETCH(QString, path);
    const QByteArray committedBytes =
        fileBytes(QDir(QStringLiteral(TUBE_WEIGHT_ART_FOLDER)).filePath(path));
    const QByteArray drawnBytes = fileBytes(QDir(m_scratch.path()).filePath(path));
    QVERIFY2(!drawnBytes.isEmpty(), "artgen did not write it");
    if (drawnBytes == committedBytes)
        return;
    // The scalable icon is text, with no pixels to round: it must come out the same.
    QVERIFY2(!path.endsWith(".svg"), "the SVG text differs");

    const QList<QImage> committed = decodedPictures(committedBytes, path);
    const QList<QImage> drawn = decodedPictures(drawnBytes, path);
    QVERIFY(!committed.isEmpty());
    QCOMPARE(drawn.size(), committed.size());
    for (qsizetype i = 0; i < committed.size(); ++i) {
        QVERIFY(!committed[i].isNull());
        QVERIFY(!drawn[i].isNull());
        QCOMPARE(drawn[i].size(), committed[i].size());
        QCOMPARE(drawn[i].hasAlphaChannel(), committed[i].hasAlphaChannel());
        QCOMPARE_LE(largestDifference(drawn[i], committed[i]), allowedDifference);
    }
}

QTEST_GUILESS_MAIN(ArtRegenerationTest)
#include "ArtRegenerationTest.moc"
