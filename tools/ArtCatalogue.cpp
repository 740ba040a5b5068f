#include "ArtCatalogue.h"

#include "IcoContainer.h"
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

#include <QList>

namespace {

struct FamilyFiles
{
    SectionFamily family;
    const char *drawing;
    const char *shape;
};

constexpr FamilyFiles familyFiles[] = {
    {SectionFamily::Square, "calculator/drawing-square.jpg", "calculator/shape-square.bmp"},
    {SectionFamily::Rectangular, "calculator/drawing-rectangular.jpg",
     "calculator/shape-rectangular.bmp"},
    {SectionFamily::Round, "calculator/drawing-round.jpg", "calculator/shape-round.bmp"},
};

QByteArray iconPng(int size)
{
    return ImageFiles::png(IconPainter::paint(size));
}

void addCalculatorFiles(std::vector<ArtFile> &files)
{
    files.push_back(
        {"calculator/background.jpg", [] { return ImageFiles::jpeg(BackgroundPainter::paint()); }});
    for (const FamilyFiles &family : familyFiles) {
        files.push_back({family.drawing, [family] {
                             return ImageFiles::jpeg(SectionDrawingPainter::paint(family.family));
                         }});
        files.push_back({family.shape, [family] {
                             return ImageFiles::bmp24(ShapePicturePainter::paint(
                                 family.family, BackgroundPainter::paint()));
                         }});
    }
    files.push_back(
        {"calculator/logo.bmp", [] { return ImageFiles::bmp24(BrandPainter::logo()); }});
    files.push_back({"calculator/company-name.bmp",
                     [] { return ImageFiles::bmp24(BrandPainter::companyNamePicture()); }});
    files.push_back({"calculator/glyph-calc.bmp",
                     [] { return ImageFiles::bmp24(GlyphPainter::calculator()); }});
    files.push_back(
        {"calculator/glyph-web.bmp", [] { return ImageFiles::bmp24(GlyphPainter::web()); }});
}

void addIconFiles(std::vector<ArtFile> &files)
{
    for (int size : IconPainter::sizes())
        files.push_back(
            {QStringLiteral("icon/icon-%1.png").arg(size), [size] { return iconPng(size); }});
    // The Windows icon holds the same PNG files.
    files.push_back({"icon/tube-weight.ico", [] {
                         QList<IcoContainer::Image> images;
                         for (int size : IconPainter::sizes())
                             images.append({size, iconPng(size)});
                         return IcoContainer::build(images);
                     }});
}

void addPortfolioFiles(std::vector<ArtFile> &files)
{
    using namespace portfolio_art;
    struct Picture
    {
        const char *path;
        QSize size;
        QImage (*draw)(QSize);
        QByteArray (*encode)(const QImage &);
    };
    const Picture pictures[] = {
        {"portfolio/background.jpg", {684, 459}, drawBackgroundPicture, ImageFiles::jpeg},
        {"portfolio/entry-01.jpg", {609, 429}, drawBeltConveyorSheet, ImageFiles::jpeg},
        {"portfolio/entry-02.jpg", {555, 392}, drawScrewConveyorSheet, ImageFiles::jpeg},
        {"portfolio/entry-03.jpg", {552, 389}, drawBucketElevatorSheet, ImageFiles::jpeg},
        {"portfolio/entry-04.jpg", {551, 387}, drawDragChainSheet, ImageFiles::jpeg},
        {"portfolio/entry-05.jpg", {619, 438}, drawStorageBinSheet, ImageFiles::jpeg},
        {"portfolio/entry-06.jpg", {493, 346}, drawDuctBendSheet, ImageFiles::jpeg},
        {"portfolio/entry-07.jpg", {486, 363}, drawSteelFramePicture, ImageFiles::jpeg},
        {"portfolio/entry-08.jpg", {461, 346}, drawTrainingClassPicture, ImageFiles::jpeg},
        {"portfolio/entry-09.jpg", {471, 353}, drawPlantPipingPicture, ImageFiles::jpeg},
        {"portfolio/entry-10.jpg", {971, 665}, drawDrumPlantRendering, ImageFiles::jpeg},
        {"portfolio/banner.bmp", {509, 50}, drawContactBanner, ImageFiles::bmp24},
        {"portfolio/industries.bmp", {112, 182}, drawIndustriesList, ImageFiles::bmp24},
        {"portfolio/arrow-up.bmp",
         {38, 39},
         [](QSize size) { return drawArrowGlyph(size, ArrowDirection::Up); },
         ImageFiles::bmp24},
        {"portfolio/arrow-down.bmp",
         {38, 39},
         [](QSize size) { return drawArrowGlyph(size, ArrowDirection::Down); },
         ImageFiles::bmp24},
    };
    for (const Picture &picture : pictures)
        files.push_back(
            {picture.path, [picture] { return picture.encode(picture.draw(picture.size)); }});
}

} // namespace

std::vector<ArtFile> artFiles()
{
    std::vector<ArtFile> files;
    addCalculatorFiles(files);
    addIconFiles(files);
    addPortfolioFiles(files);
    return files;
}
