/*
 * Builds the list of generated art files, pairing each path below art/ with a lambda that draws
 * and encodes that file only when it is called. artFiles fills one vector through three helpers in
 * a fixed order: calculator pictures, then program icon files, then portfolio pictures with their
 * thumbnail copies. The lambdas capture their inputs by value, so the list stays usable after the
 * helpers return. Each portfolio entry shares one cached encoded picture between its full-size
 * file and its two decoded thumbnail copies, so one drawing feeds three files.
 */
#include "ArtCatalogue.h"

#include "IcoFile.h"
#include "ImageFiles.h"
#include "calculator_art/BackgroundPainter.h"
#include "calculator_art/BrandPainter.h"
#include "calculator_art/GlyphPainter.h"
#include "calculator_art/IconPainter.h"
#include "calculator_art/SectionDrawingPainter.h"
#include "calculator_art/ShapePicturePainter.h"
#include "portfolio_art/ArrowGlyphs.h"
#include "portfolio_art/BackgroundPicture.h"
#include "portfolio_art/BeltConveyorSheet.h"
#include "portfolio_art/BucketElevatorSheet.h"
#include "portfolio_art/DragChainSheet.h"
#include "portfolio_art/DrumPlantRendering.h"
#include "portfolio_art/DuctBendSheet.h"
#include "portfolio_art/KeyedTextBitmaps.h"
#include "portfolio_art/PlantPipingPicture.h"
#include "portfolio_art/ScrewConveyorSheet.h"
#include "portfolio_art/SteelFramePicture.h"
#include "portfolio_art/StorageBinSheet.h"
#include "portfolio_art/TrainingClassPicture.h"

#include "forms/Pictures.h"

#include <QList>

#include <memory>

namespace {

using namespace calculator_art;

// Ties one section family to the two files made for it: a JPEG section drawing and a BMP shape
// picture.
struct FamilyFiles
{
    SectionFamily family;
    const char *drawing;
    const char *shape;
};

// One row per family; addCalculatorFiles walks the rows in this order, so the three families give
// six files between the background and the logo.
constexpr FamilyFiles familyFiles[] = {
    {SectionFamily::Square, "calculator/drawing-square.jpg", "calculator/shape-square.bmp"},
    {SectionFamily::Rectangular, "calculator/drawing-rectangular.jpg",
     "calculator/shape-rectangular.bmp"},
    {SectionFamily::Round, "calculator/drawing-round.jpg", "calculator/shape-round.bmp"},
};

// Draws the program icon at size x size pixels and encodes it as PNG; the per-size PNG files and
// the Windows icon each call this and draw their own copy.
QByteArray iconPng(int size)
{
    return pngFile(drawIcon(size));
}

void addCalculatorFiles(std::vector<ArtFile> &files)
{
    files.push_back({"calculator/background.jpg", [] { return jpegFile(drawBackground()); }});
    for (const FamilyFiles &family : familyFiles) {
        // family is captured by copy, so the lambda stays valid after the loop variable goes out
        // of scope.
        files.push_back({family.drawing, [family] {
                             return jpegFile(SectionDrawingPainter::paint(family.family));
                         }});
        files.push_back({family.shape, [family] {
                             // The shape picture is drawn over a fresh call to drawBackground
                             // rather than over the bytes of calculator/background.jpg.
                             return bmpFile(drawShapePicture(family.family, drawBackground()));
                         }});
    }
    files.push_back({"calculator/logo.bmp", [] { return bmpFile(drawLogo()); }});
    files.push_back({"calculator/company-name.bmp", [] { return bmpFile(drawCompanyName()); }});
    files.push_back({"calculator/glyph-calc.bmp", [] { return bmpFile(drawCalculatorGlyph()); }});
    files.push_back({"calculator/glyph-web.bmp", [] { return bmpFile(drawWebGlyph()); }});
}

void addIconFiles(std::vector<ArtFile> &files)
{
    // One PNG per size from desktopIconSizes; the Windows icon below takes its sizes from the
    // separate iconSizes list.
    for (int size : desktopIconSizes())
        files.push_back(
            {QStringLiteral("icon/icon-%1.png").arg(size), [size] { return iconPng(size); }});
    files.push_back({"icon/icon.svg", [] { return iconSvg(); }});
    // The Windows icon holds the program icon's PNG files.
    files.push_back({"icon/tube-weight.ico", [] {
                         QList<IcoImage> images;
                         // Images go into the icon in the order iconSizes returns them, and
                         // icoFile throws if any size falls outside 1..256.
                         for (int size : iconSizes())
                             images.append({size, iconPng(size)});
                         return icoFile(images);
                     }});
}

// The portfolio window shows every entry picture as a 49 x 41 thumbnail, which is 98 x 82 device
// pixels on a screen of twice the density. For these sizes the program reads a copy of the entry
// decoded in advance (named by forms::pictures::decodedCopyPath, which reads it) instead of
// decoding the JPEG file when the window first opens: the same pixels, made by the same decoder
// here.
constexpr QSize thumbnailSizes[] = {{49, 41}, {98, 82}};

void addPortfolioFiles(std::vector<ArtFile> &files)
{
    using namespace portfolio_art;
    // One portfolio file: its path, the pixel size passed to its draw function, and the encoder
    // that turns the drawn image into file bytes.
    struct Picture
    {
        const char *path;
        QSize size;
        QImage (*draw)(QSize);
        QByteArray (*encode)(const QImage &);
    };
    // The ten pictures numbered entry-01 to entry-10 match the prefix tested below and get
    // thumbnail copies; the background, banner, industries list and two arrows do not.
    const Picture pictures[] = {
        {"portfolio/background.jpg", {684, 459}, drawBackgroundPicture, jpegFile},
        {"portfolio/entry-01.jpg", {609, 429}, drawBeltConveyorSheet, jpegFile},
        {"portfolio/entry-02.jpg", {555, 392}, drawScrewConveyorSheet, jpegFile},
        {"portfolio/entry-03.jpg", {552, 389}, drawBucketElevatorSheet, jpegFile},
        {"portfolio/entry-04.jpg", {551, 387}, drawDragChainSheet, jpegFile},
        {"portfolio/entry-05.jpg", {619, 438}, drawStorageBinSheet, jpegFile},
        {"portfolio/entry-06.jpg", {493, 346}, drawDuctBendSheet, jpegFile},
        {"portfolio/entry-07.jpg", {486, 363}, drawSteelFramePicture, jpegFile},
        {"portfolio/entry-08.jpg", {461, 346}, drawTrainingClassPicture, jpegFile},
        {"portfolio/entry-09.jpg", {471, 353}, drawPlantPipingPicture, jpegFile},
        {"portfolio/entry-10.jpg", {971, 665}, drawDrumPlantRendering, jpegFile},
        {"portfolio/banner.bmp", {509, 50}, drawContactBanner, bmpFile},
        {"portfolio/industries.bmp", {112, 182}, drawIndustriesList, bmpFile},
        {"portfolio/arrow-up.bmp",
         {38, 39},
         [](QSize size) { return drawArrowGlyph(size, ArrowDirection::Up); },
         bmpFile},
        {"portfolio/arrow-down.bmp",
         {38, 39},
         [](QSize size) { return drawArrowGlyph(size, ArrowDirection::Down); },
         bmpFile},
    };
    for (const Picture &picture : pictures) {
        // Drawn once, however many files are made from it.
        const auto drawn = std::make_shared<QByteArray>();
        const auto bytes = [picture, drawn] {
            // An empty buffer marks the picture as not yet drawn; the first caller draws and
            // encodes it, and later callers get the stored bytes.
            if (drawn->isEmpty())
                *drawn = picture.encode(picture.draw(picture.size));
            return *drawn;
        };
        files.push_back({picture.path, bytes});
        // Only entry pictures get thumbnails; for example portfolio/banner.bmp yields its one file
        // and the loop moves on.
        if (!QString::fromLatin1(picture.path).startsWith(u"portfolio/entry-"))
            continue;
        for (const QSize size : thumbnailSizes) {
            files.push_back(
                {forms::pictures::decodedCopyPath(QString::fromLatin1(picture.path), size),
                 [bytes, size] { return bmpFile(decodedJpeg(bytes(), size)); }});
        }
    }
}

} // namespace

std::vector<ArtFile> artFiles()
{
    // The helpers only append, so the paths come out in calculator, icon, portfolio order.
    std::vector<ArtFile> files;
    addCalculatorFiles(files);
    addIconFiles(files);
    addPortfolioFiles(files);
    return files;
}
