/*
 * Builds the steel-frame construction-site picture and renders it in software. Material ids are
 * registered with the MeshBuilder first, because the build functions take them through
 * SiteMaterials. The site (ground, tower crane, site furniture and skyline) and then the frame are
 * added to one SceneMesh. A SoftRenderer draws that mesh over a clouded sky whose gradient ends at
 * the projected horizon row. The hoist ropes are then painted as 2D lines over the render, and
 * finishLikePhotograph gives the result its final look.
 */
#include "SteelFramePicture.h"

#include "MeshBuilder.h"
#include "NoiseField.h"
#include "PhotoFinish.h"
#include "SoftRenderer.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

namespace portfolio_art {

namespace {

// Grid spacing in metres: column (i, k) stands at x = i * bay, z = -k * bay, and floor `level`
// lies at y = level * storey. For example, column (3, 2) stands at x 18, z -12, and level 5 lies
// at y 19.
constexpr double bay = 6.0;
constexpr double storey = 3.8;

// The ids returned by builder.material/customMaterial. They are only meaningful to the builder
// that issued them.
struct SiteMaterials
{
    int ground;
    int primer;
    int deck;
    int crane;
    int counterweight;
    int container;
    int concrete;
    int distant;
};

// The `m{}` zero-fills every id before each one is assigned. Each NoiseField is captured by value
// in its pattern lambda, so it outlives this function.
SiteMaterials defineSiteMaterials(MeshBuilder &builder)
{
    SiteMaterials m{};
    SurfaceMaterial ground;
    ground.albedo = linearFromDisplay({0.52, 0.46, 0.38});
    const NoiseField soil(0x51, 1.2);
    const NoiseField patches(0x52, 9.0);
    // Gravel fraction is (patch - 0.45) * 3 clamped to 0..1. It is none at patch 0.45 or below and
    // full from about 0.783 up; for example, patch 0.6 gives 0.45. The mix is then scaled by 0.8 +
    // 0.4 * grit.
    ground.pattern = [soil, patches](const Vector3 &p, const Vector3 &albedo) {
        const double grit = soil.fractal(p.x * 6.0, p.z * 6.0, 3);
        const double patch = patches.fractal(p.x * 3.0, p.z * 3.0, 3);
        const Vector3 gravel = linearFromDisplay({0.60, 0.58, 0.54});
        return mix(albedo, gravel, std::clamp((patch - 0.45) * 3.0, 0.0, 1.0)) * (0.8 + 0.4 * grit);
    };
    m.ground = builder.customMaterial(ground);
    SurfaceMaterial primer;
    primer.albedo = linearFromDisplay({0.56, 0.25, 0.17});
    primer.highlight = 0.12;
    primer.shininess = 20.0;
    const NoiseField weathering(0x53, 0.6);
    // One noise axis runs along the x/z diagonal and the other up y, so the tone of vertical
    // members also changes with height.
    primer.pattern = [weathering](const Vector3 &p, const Vector3 &albedo) {
        return albedo * (0.88 + 0.24 * weathering.fractal(p.x * 4.0 + p.z * 3.0, p.y * 4.0, 2));
    };
    m.primer = builder.customMaterial(primer);
    m.deck = builder.material({0.62, 0.64, 0.66}, 0.3, 30.0);
    m.crane = builder.material({0.93, 0.74, 0.10}, 0.25, 24.0);
    m.counterweight = builder.material({0.62, 0.62, 0.6}, 0.05, 8.0);
    m.container = builder.material({0.16, 0.36, 0.58}, 0.2, 20.0);
    m.concrete = builder.material({0.70, 0.69, 0.66}, 0.05, 8.0);
    m.distant = builder.material({0.50, 0.54, 0.56}, 0.0, 8.0);
    return m;
}

// A square lattice mast: four corner chords with zig-zag lacing on every face.
void buildLatticeMast(MeshBuilder &builder, const Vector3 &base, double height, double width,
                      int material)
{
    // The footprint is a `width` square running from `base` towards +x and +z, with the corners
    // taken in order round it.
    const std::array<Vector3, 4> corners{base, base + Vector3{width, 0.0, 0.0},
                                         base + Vector3{width, 0.0, width},
                                         base + Vector3{0.0, 0.0, width}};
    for (const Vector3 &corner : corners)
        builder.bar(corner, corner + Vector3{0.0, height, 0.0}, 0.16, 0.16, {1.0, 0.0, 0.0},
                    material);
    // Face n spans corner n to corner n + 1 (wrapping), and each brace rises one `width` per panel
    // while alternating direction. The loop stops when a whole panel no longer fits. With height
    // 31 and width 1.8 it makes 17 panels up to 30.6, leaving the top 0.4 m unbraced.
    for (std::size_t face = 0; face < 4; ++face) {
        const Vector3 &a = corners[face];
        const Vector3 &b = corners[(face + 1) % 4];
        bool toB = true;
        for (double y = 0.0; y + width <= height; y += width) {
            const Vector3 from = (toB ? a : b) + Vector3{0.0, y, 0.0};
            const Vector3 to = (toB ? b : a) + Vector3{0.0, y + width, 0.0};
            builder.bar(from, to, 0.08, 0.08, {0.0, 1.0, 0.0}, material);
            toB = !toB;
        }
    }
}

// A triangular lattice boom from `root` to `tip` (horizontal), `width` across and `depth` tall.
void buildLatticeBoom(MeshBuilder &builder, const Vector3 &root, const Vector3 &tip, double width,
                      double depth, int material)
{
    // Precondition: tip - root must not point along y, or the cross product with up vanishes. The
    // two bottom chords sit at ±side, and the top chord starts `depth` above the root and tapers
    // to 0.6 * depth at the tip.
    const Vector3 direction = (tip - root).normalized();
    const Vector3 side = direction.cross({0.0, 1.0, 0.0}).normalized() * (width / 2.0);
    const Vector3 lift{0.0, depth, 0.0};
    const double length = (tip - root).length();
    builder.bar(root - side, tip - side, 0.14, 0.14, {0.0, 1.0, 0.0}, material);
    builder.bar(root + side, tip + side, 0.14, 0.14, {0.0, 1.0, 0.0}, material);
    builder.bar(root + lift, tip + lift * 0.6, 0.12, 0.12, {0.0, 1.0, 0.0}, material);
    const double step = depth;
    bool forward = true;
    // lift0 and lift1 follow the top chord's taper from 1 at the root to 0.6 at the tip, so each
    // diagonal ends on that chord. Diagonals alternate direction, and a cross rung sits at each
    // panel start. Example: the jib is about 32.56 m long with depth 1.6, which gives 20 panels
    // reaching 32.0 m.
    for (double s = 0.0; s + step <= length; s += step) {
        const Vector3 here = root + direction * s;
        const Vector3 next = root + direction * (s + step);
        const double lift0 = 1.0 - 0.4 * s / length;
        const double lift1 = 1.0 - 0.4 * (s + step) / length;
        const Vector3 bottom = forward ? here : next;
        const Vector3 top = (forward ? next : here) + lift * (forward ? lift1 : lift0);
        builder.bar(bottom - side, top, 0.07, 0.07, {0.0, 1.0, 0.0}, material);
        builder.bar(bottom + side, top, 0.07, 0.07, {0.0, 1.0, 0.0}, material);
        builder.bar(here - side, here + side, 0.07, 0.07, {0.0, 1.0, 0.0}, material);
        forward = !forward;
    }
}

// A 4 × 3 column grid, five storeys tall. Each column rises 0.3 m above its top floor level.
void buildFrame(MeshBuilder &builder, const SiteMaterials &m)
{
    const int columnsX = 4;
    const int columnsZ = 3;
    const int storeys = 5;
    const auto columnHeight = [&](int i, int k) {
        // The far corner is still being erected: its columns stop one storey lower.
        return (i >= 2 && k == 0) ? storeys - 1 : storeys;
    };
    for (int i = 0; i < columnsX; ++i) {
        for (int k = 0; k < columnsZ; ++k) {
            const Vector3 foot{i * bay, 0.0, -k * bay};
            builder.axisBox(foot + Vector3{-0.5, -0.2, -0.5}, foot + Vector3{0.5, 0.15, 0.5},
                            m.concrete);
            builder.flangeBeam(foot + Vector3{0.0, 0.15, 0.0},
                               foot + Vector3{0.0, columnHeight(i, k) * storey + 0.3, 0.0}, 0.36,
                               0.34, {1.0, 0.0, 0.0}, m.primer);
        }
    }
    for (int level = 1; level <= storeys; ++level) {
        const double y = level * storey;
        for (int i = 0; i < columnsX; ++i) {
            for (int k = 0; k < columnsZ; ++k) {
                const Vector3 node{i * bay, y, -k * bay};
                // A beam is placed only when both its end nodes stand at this level. Two
                // top-storey spans are also skipped: the x beam from (1, 1) to (2, 1), and every z
                // beam along i = 3.
                const bool nodeStands = columnHeight(i, k) >= level;
                // Beams along x.
                if (i + 1 < columnsX && nodeStands && columnHeight(i + 1, k) >= level &&
                    !(level == storeys && i == 1 && k == 1))
                    builder.flangeBeam(node, node + Vector3{bay, 0.0, 0.0}, 0.42, 0.2,
                                       {0.0, 1.0, 0.0}, m.primer);
                // Beams along z.
                if (k + 1 < columnsZ && nodeStands && columnHeight(i, k + 1) >= level &&
                    !(level == storeys && i == 3))
                    builder.flangeBeam(node, node + Vector3{0.0, 0.0, -bay}, 0.36, 0.18,
                                       {0.0, 1.0, 0.0}, m.primer);
            }
        }
        // Secondary beams and metal deck on the finished lower floors.
        if (level <= 2) {
            // Secondaries run in z at x = 2, 4, … 16 (step bay / 3 = 2; 18 is excluded by the
            // strict <), which gives eight beams. Two of them lie on the column lines x 6 and 12.
            for (double x = bay / 3.0; x < (columnsX - 1) * bay; x += bay / 3.0)
                builder.flangeBeam({x, y, 0.0}, {x, y, -(columnsZ - 1) * bay}, 0.25, 0.12,
                                   {0.0, 1.0, 0.0}, m.primer);
            // One deck slab covers the whole footprint from y + 0.21 to y + 0.3.
            builder.axisBox({0.0, y + 0.21, -(columnsZ - 1) * bay},
                            {(columnsX - 1) * bay, y + 0.3, 0.0}, m.deck);
        }
    }
    // Cross bracing in the end bays.
    for (int level = 0; level < 4; ++level) {
        // Braces run from 0.3 m above one floor to 0.2 m below the next, for levels 0..3 only, so
        // the top storey has none. One pair lies in the plane x = 0 between z 0 and -bay. The
        // other lies in the plane z = 0 between x bay and 2 * bay.
        const double low = level * storey + 0.3;
        const double high = (level + 1) * storey - 0.2;
        builder.bar({0.0, low, -bay * 0.0}, {0.0, high, -bay}, 0.12, 0.12, {1.0, 0.0, 0.0},
                    m.primer);
        builder.bar({0.0, high, 0.0}, {0.0, low, -bay}, 0.12, 0.12, {1.0, 0.0, 0.0}, m.primer);
        builder.bar({bay, low, 0.0}, {2 * bay, high, 0.0}, 0.12, 0.12, {0.0, 0.0, 1.0}, m.primer);
        builder.bar({bay, high, 0.0}, {2 * bay, low, 0.0}, 0.12, 0.12, {0.0, 0.0, 1.0}, m.primer);
    }
}

void buildSite(MeshBuilder &builder, const SiteMaterials &m)
{
    // The ground is a 600 m square centred on the origin.
    builder.quad({-300.0, 0.0, -300.0}, {-300.0, 0.0, 300.0}, {300.0, 0.0, 300.0},
                 {300.0, 0.0, -300.0}, m.ground);
    // Tower crane beside the frame, its jib swung over the building.
    const Vector3 mastBase{23.0, 0.0, -4.0};
    const double mastHeight = 31.0;
    builder.axisBox(mastBase + Vector3{-1.0, -0.2, -1.0}, mastBase + Vector3{2.8, 0.5, 2.8},
                    m.concrete);
    buildLatticeMast(builder, mastBase + Vector3{0.0, 0.5, 0.0}, mastHeight, 1.8, m.crane);
    // The mast-top centre: 0.9 is half the 1.8 m mast width.
    const Vector3 top = mastBase + Vector3{0.9, mastHeight + 0.5, 0.9};
    builder.axisBox(top + Vector3{-1.2, 0.0, -1.2}, top + Vector3{1.2, 1.0, 1.2}, m.crane);
    builder.axisBox(top + Vector3{0.4, 1.0, 0.6}, top + Vector3{2.2, 2.8, 2.0}, m.crane);
    const Vector3 jibRoot = top + Vector3{0.0, 1.0, 0.0};
    // The jib reaches towards -x/-z over the frame, and the shorter, shallower counter-jib points
    // to +x.
    const Vector3 jibTip = jibRoot + Vector3{-32.0, 0.0, -6.0};
    buildLatticeBoom(builder, jibRoot, jibTip, 1.4, 1.6, m.crane);
    const Vector3 counterTip = jibRoot + Vector3{11.0, 0.0, 2.0};
    buildLatticeBoom(builder, jibRoot, counterTip, 1.6, 0.8, m.crane);
    // The counterweight hangs from 0 to 2.2 m below the counter-jib tip, set back from the tip by
    // 0.4 to 3 m.
    builder.axisBox(counterTip + Vector3{-3.0, -2.2, -1.0}, counterTip + Vector3{-0.4, 0.0, 1.0},
                    m.counterweight);
    builder.bar(jibRoot + Vector3{0.0, 0.0, 0.0}, jibRoot + Vector3{0.0, 6.0, 0.0}, 0.3, 0.3,
                {1.0, 0.0, 0.0}, m.crane);
    // Load hanging from the hook: a beam on its way up.
    const Vector3 hook = jibRoot + Vector3{-18.0, -9.0, -3.4};
    // A 6 m beam centred 0.6 m below the hook. The block above it spans from 0.3 m below to 0.4 m
    // above the hook point.
    builder.flangeBeam(hook + Vector3{-3.0, -0.6, 0.0}, hook + Vector3{3.0, -0.6, 0.0}, 0.4, 0.2,
                       {0.0, 1.0, 0.0}, m.primer);
    builder.axisBox(hook + Vector3{-0.25, -0.3, -0.2}, hook + Vector3{0.25, 0.4, 0.2},
                    m.counterweight);

    // Site furniture: a container, a stack of beams, distant buildings on the skyline.
    builder.axisBox({-16.0, 0.0, -14.0}, {-13.6, 2.6, -8.0}, m.container);
    // Layer L holds 4 - L beams, so the stack has 4, 3 and 2 beams. Each layer sits 0.32 m higher
    // and 0.22 m further in z, which puts it over the gaps below.
    for (int layer = 0; layer < 3; ++layer)
        for (int beam = 0; beam < 4 - layer; ++beam) {
            const double z = 7.0 + beam * 0.45 + layer * 0.22;
            builder.flangeBeam({4.0, 0.2 + layer * 0.32, z}, {14.0, 0.2 + layer * 0.32, z}, 0.3,
                               0.3, {0.0, 1.0, 0.0}, m.primer);
        }
    for (int block = 0; block < 9; ++block) {
        const double x = -70.0 + block * 19.0;
        // fmod gives fixed, varied sizes for each block. Heights for blocks 0, 1 and 2 are 8, 15.3
        // and 8.6 m. Each block is 15 m deep and 12 + fmod(5b, 8) m wide.
        const double height = 8.0 + std::fmod(block * 7.3, 14.0);
        builder.axisBox({x, 0.0, -150.0 - std::fmod(block * 13.0, 40.0)},
                        {x + 12.0 + std::fmod(block * 5.0, 8.0), height,
                         -135.0 - std::fmod(block * 13.0, 40.0)},
                        m.distant);
    }
}

QImage skyBackdrop(QSize size, double horizonY)
{
    QImage sky(size, QImage::Format_RGB32);
    QPainter painter(&sky);
    // The gradient runs from the top row to horizonY. Below the horizon, Qt's default pad spread
    // repeats the last colour.
    QLinearGradient gradient(0, 0, 0, horizonY);
    gradient.setColorAt(0.0, QColor(58, 108, 176));
    gradient.setColorAt(0.7, QColor(132, 172, 214));
    gradient.setColorAt(1.0, QColor(202, 214, 224));
    painter.fillRect(sky.rect(), gradient);
    painter.end();
    // Soft fair-weather clouds.
    const NoiseField clouds(0x5C, 60.0);
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(sky.scanLine(y));
        // `height` is 1 at the top row and falls to 0 at the horizon and below. The max(1, …)
        // prevents a division by zero or a negative horizon row.
        const double height = std::clamp(1.0 - y / std::max(1.0, horizonY), 0.0, 1.0);
        for (int x = 0; x < size.width(); ++x) {
            const double density = clouds.fractal(x * 1.0, y * 2.2, 5);
            // Cover starts at density 0.56 and is full from 0.81. It is also faded out in the
            // lowest 40 % of sky above the horizon. Example: density 0.66 at height 0.3 gives 0.4
            // * 0.75 = 0.3.
            const double cover =
                std::clamp((density - 0.56) * 4.0, 0.0, 1.0) * std::clamp(height * 2.5, 0.0, 1.0);
            const double shade = 0.86 + 0.14 * std::clamp((density - 0.56) * 6.0, 0.0, 1.0);
            const QColor base = QColor::fromRgb(line[x]);
            // Moves each channel towards the shaded near-white by `cover`; cover 0 leaves the sky
            // unchanged.
            const auto blend = [&](int channel, double white) {
                return static_cast<int>(std::lround(channel + (white * shade - channel) * cover));
            };
            line[x] = qRgb(blend(base.red(), 248.0), blend(base.green(), 249.0),
                           blend(base.blue(), 252.0));
        }
    }
    return sky;
}

} // namespace

QImage drawSteelFramePicture(QSize size)
{
    SceneMesh mesh;
    // The builder appends into `mesh`, and materials must exist before any geometry uses their
    // ids.
    MeshBuilder builder(mesh);
    const SiteMaterials materials = defineSiteMaterials(builder);
    buildSite(builder, materials);
    buildFrame(builder, materials);

    SceneCamera camera;
    camera.eye = {-9.0, 1.7, 17.0};
    camera.target = {9.0, 11.5, -5.0};
    camera.fieldOfViewDegrees = 58.0;
    // Renders 3 × 3 samples per output pixel.
    const SoftRenderer renderer(size, 3, camera);

    QPointF horizon;
    // This point lies 1000 m out at eye height, so its row approximates the horizon. It is in
    // front of this camera, because its direction (1000, 0, -1000) has a positive dot product with
    // eye→target (18, 9.8, -22).
    renderer.project(camera.eye + Vector3{1000.0, 0.0, -1000.0}, horizon);

    SceneLighting lighting;
    lighting.towardsSun = Vector3{-0.55, 0.7, 0.45}.normalized();
    lighting.sunColour = {1.35, 1.22, 1.02};
    lighting.skyColour = {0.30, 0.38, 0.52};
    lighting.groundColour = {0.2, 0.17, 0.13};
    // The shadow map covers a sphere of radius 32 m round the frame.
    lighting.shadowCentre = {10.0, 8.0, -4.0};
    lighting.shadowRadius = 32.0;
    lighting.shadowMapSize = 4096;
    lighting.shadowSoftness = 2.5;
    lighting.occlusionStrength = 0.5;
    lighting.occlusionRadius = 0.6;
    // Fog adds density 0.008 per metre beyond 25 m from the eye.
    lighting.fogColour = linearFromDisplay({0.80, 0.84, 0.88});
    lighting.fogDensity = 0.008;
    lighting.fogStart = 25.0;

    QImage picture = renderer.render(mesh, lighting, skyBackdrop(size, horizon.y()));

    // The hoist ropes, too thin to model, drawn over the render.
    QPointF trolley;
    QPointF hook;
    // A hand-written point near buildSite's jib root. The rope offsets (-18, …, -3.4) match the
    // hook offsets there, so moving the hook in buildSite means changing these too.
    const Vector3 jibRoot{23.9, 32.4, -3.1};
    // Both ends must project; otherwise no rope is drawn. The lower end at -8.6 matches the top of
    // the hook block (hook y - 9 + 0.4).
    if (renderer.project(jibRoot + Vector3{-18.0, 0.0, -3.4}, trolley) &&
        renderer.project(jibRoot + Vector3{-18.0, -8.6, -3.4}, hook)) {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(40, 40, 44, 200), 0.7));
        // Two 0.7 px ropes 1.6 px apart, drawn antialiased in a translucent dark grey.
        painter.drawLine(trolley + QPointF(-0.8, 0.0), hook + QPointF(-0.8, 0.0));
        painter.drawLine(trolley + QPointF(0.8, 0.0), hook + QPointF(0.8, 0.0));
    }
    // 0x5F is the finishing seed passed to finishLikePhotograph.
    return finishLikePhotograph(picture, 0x5F);
}

} // namespace portfolio_art
