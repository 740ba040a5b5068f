/*
 * Draws a SceneMesh by software rasterisation at a supersampled size. render first scans every
 * triangle, clipped at the near plane, into a SurfaceBuffer that keeps the nearest depth, world
 * position, normal and material for each pixel. It then builds a ShadowMap from the sun with the
 * same scanTriangle and shades each covered pixel with occlusion from the depth buffer, hemisphere
 * ambient, shadowed sun, highlight and fog, before tone mapping and gamma encoding. The image is
 * then scaled down to the output size. The constructor fixes the camera basis and focal length
 * that toView, project and render share.
 */
#include "SoftRenderer.h"

#include "MeshBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace portfolio_art {

namespace {

// Camera-space depth below which geometry is clipped; it also keeps the perspective divide by
// view.z away from zero.
constexpr double nearPlane = 0.05;

// Everything the shading pass needs about the nearest surface at one rendered pixel.
struct SurfaceBuffer
{
    // Arrays are indexed by cell = y * width + x, with position and normal stored as triples at
    // cell * 3; material -1 marks a pixel that no triangle covered.
    int width = 0;
    int height = 0;
    std::vector<float> depth;    // camera-space z; infinity where nothing was drawn
    std::vector<float> position; // world x, y, z
    std::vector<float> normal;   // world normal (not yet normalised)
    std::vector<int> material;

    SurfaceBuffer(int w, int h)
        : width(w), height(h),
          depth(static_cast<std::size_t>(w) * h, std::numeric_limits<float>::infinity()),
          position(static_cast<std::size_t>(w) * h * 3),
          normal(static_cast<std::size_t>(w) * h * 3), material(static_cast<std::size_t>(w) * h, -1)
    {
    }
};

// Depth of the scene seen from the sun, for shadows.
struct ShadowMap
{
    int size = 0;
    Vector3 right;
    Vector3 up;
    Vector3 forward; // away from the sun
    double minX = 0.0;
    double minY = 0.0;
    double texel = 1.0; // metres per texel
    std::vector<float> depth;

    // x and y come out in texels from the map corner and d as distance along forward; the result
    // is false for points off the map.
    bool toMap(const Vector3 &world, double &x, double &y, double &d) const
    {
        x = (world.dot(right) - minX) / texel;
        y = (world.dot(up) - minY) / texel;
        d = world.dot(forward);
        return x >= 0.0 && y >= 0.0 && x < size && y < size;
    }
};

// Fills the triangle (x, y, value) with the smallest value per cell; `store` receives the
// barycentric weights of each covered cell centre.
template <typename Cell>
void scanTriangle(const std::array<double, 3> &xs, const std::array<double, 3> &ys, int width,
                  int height, Cell &&cell)
{
    // This is twice the signed area; dividing each edge function by it makes the weights positive
    // inside for either winding. Example: corners (0,0), (4,0), (0,4) give area 16, and the cell
    // centre (0.5,0.5) gets w0 0.75, w1 0.125 and w2 0.125.
    const double area = (xs[1] - xs[0]) * (ys[2] - ys[0]) - (xs[2] - xs[0]) * (ys[1] - ys[0]);
    if (std::abs(area) < 1e-12)
        return;
    // The bounding box of the corners is clamped to the grid, so parts off the grid are never
    // visited.
    const int left = std::max(0, static_cast<int>(std::floor(std::min({xs[0], xs[1], xs[2]}))));
    const int right =
        std::min(width - 1, static_cast<int>(std::ceil(std::max({xs[0], xs[1], xs[2]}))));
    const int top = std::max(0, static_cast<int>(std::floor(std::min({ys[0], ys[1], ys[2]}))));
    const int bottom =
        std::min(height - 1, static_cast<int>(std::ceil(std::max({ys[0], ys[1], ys[2]}))));
    for (int y = top; y <= bottom; ++y) {
        const double py = y + 0.5;
        for (int x = left; x <= right; ++x) {
            const double px = x + 0.5;
            const double w0 = ((xs[1] - px) * (ys[2] - py) - (xs[2] - px) * (ys[1] - py)) / area;
            const double w1 = ((xs[2] - px) * (ys[0] - py) - (xs[0] - px) * (ys[2] - py)) / area;
            const double w2 = 1.0 - w0 - w1;
            // The small tolerance lets through cells that lie exactly on an edge, so rounding does
            // not open gaps between neighbouring triangles.
            if (w0 < -1e-9 || w1 < -1e-9 || w2 < -1e-9)
                continue;
            cell(x, y, w0, w1, w2);
        }
    }
}

ShadowMap buildShadowMap(const SceneMesh &mesh, const SceneLighting &lighting)
{
    ShadowMap map;
    map.size = lighting.shadowMapSize;
    map.forward = (-lighting.towardsSun).normalized();
    // When the sun is nearly straight up or down, forward is almost parallel to y, so x is used as
    // the helper instead to keep the cross product from vanishing.
    const Vector3 helper =
        std::abs(map.forward.y) < 0.95 ? Vector3{0.0, 1.0, 0.0} : Vector3{1.0, 0.0, 0.0};
    map.right = map.forward.cross(helper).normalized();
    map.up = map.right.cross(map.forward).normalized();
    // The map covers a square of side 2 * shadowRadius centred on shadowCentre as seen from the
    // sun, with texel the width of one of size cells.
    map.minX = lighting.shadowCentre.dot(map.right) - lighting.shadowRadius;
    map.minY = lighting.shadowCentre.dot(map.up) - lighting.shadowRadius;
    map.texel = 2.0 * lighting.shadowRadius / map.size;
    map.depth.assign(static_cast<std::size_t>(map.size) * map.size,
                     std::numeric_limits<float>::infinity());

    for (const MeshTriangle &triangle : mesh.triangles) {
        std::array<double, 3> xs{};
        std::array<double, 3> ys{};
        std::array<double, 3> ds{};
        for (int corner = 0; corner < 3; ++corner) {
            const Vector3 &p = triangle.corner[static_cast<std::size_t>(corner)];
            xs[static_cast<std::size_t>(corner)] = (p.dot(map.right) - map.minX) / map.texel;
            ys[static_cast<std::size_t>(corner)] = (p.dot(map.up) - map.minY) / map.texel;
            ds[static_cast<std::size_t>(corner)] = p.dot(map.forward);
        }
        scanTriangle(xs, ys, map.size, map.size,
                     [&](int x, int y, double w0, double w1, double w2) {
                         // The projection is orthographic, so depth interpolates linearly with the
                         // screen weights; each texel keeps the depth nearest the sun.
                         const float d = static_cast<float>(w0 * ds[0] + w1 * ds[1] + w2 * ds[2]);
                         float &stored = map.depth[static_cast<std::size_t>(y) * map.size + x];
                         stored = std::min(stored, d);
                     });
    }
    return map;
}

// Share of the sun that reaches `position` (0 in full shadow, 1 in full light), with a soft edge.
double sunVisibility(const ShadowMap &map, const SceneLighting &lighting, const Vector3 &position,
                     const Vector3 &normal)
{
    // Moving the lookup point 1.5 texels along the normal and one texel toward the sun keeps a
    // surface from shadowing itself; points off the map count as fully lit.
    const Vector3 lifted = position + normal * (map.texel * 1.5) +
                           lighting.towardsSun.normalized() * (map.texel * 1.0);
    double x = 0.0;
    double y = 0.0;
    double d = 0.0;
    if (!map.toMap(lifted, x, y, d))
        return 1.0;
    // Taps sit step texels apart, at least half a texel; softness 4 gives step 2, so the 5 by 5
    // grid spans 8 texels.
    const double step = std::max(0.5, lighting.shadowSoftness / 2.0);
    // A surface sloping away from the sun changes depth across the filter; let the allowance grow
    // with the tap's distance so flat lit ground does not shadow itself.
    const double facing = std::max(0.05, normal.dot(lighting.towardsSun.normalized()));
    // slope is the tangent of the angle between the normal and the sun, capped at 4; facing 0.6
    // gives 0.8 / 0.6, about 1.33.
    const double slope = std::min(4.0, std::sqrt(1.0 - facing * facing) / facing);
    const double bias = map.texel * 1.5;
    int lit = 0;
    int taps = 0;
    for (int j = -2; j <= 2; ++j) {
        for (int i = -2; i <= 2; ++i) {
            const int sx = static_cast<int>(x + i * step);
            const int sy = static_cast<int>(y + j * step);
            ++taps;
            // Taps off the map count as lit, so the result is the lit share of all 25 taps.
            if (sx < 0 || sy < 0 || sx >= map.size || sy >= map.size) {
                ++lit;
                continue;
            }
            const double allowance =
                bias + slope * map.texel * step * std::sqrt(double(i * i + j * j) + 1.0);
            // A tap counts as lit unless its stored depth is closer to the sun than this point's
            // depth less the allowance.
            if (d - allowance <= map.depth[static_cast<std::size_t>(sy) * map.size + sx])
                ++lit;
        }
    }
    return static_cast<double>(lit) / taps;
}

double toneMapped(double value)
{
    // Linear up to 0.8, then a soft shoulder that approaches 1.
    if (value < 0.8)
        return std::max(0.0, value);
    // This meets the linear part at 0.8 with slope 1 and never reaches 1; input 1.0 gives 0.8 +
    // 0.2 * (1 - e^-1), about 0.926.
    return 0.8 + 0.2 * (1.0 - std::exp(-(value - 0.8) / 0.2));
}

int displayChannel(double linear)
{
    // Gamma 2.2 encoding: linear 0.5 becomes about 0.730, stored as 186.
    const double display = std::pow(toneMapped(linear), 1.0 / 2.2);
    return std::clamp(static_cast<int>(std::lround(display * 255.0)), 0, 255);
}

std::uint32_t pixelHash(int x, int y)
{
    // A fixed integer hash of the pixel coordinates, so each pixel gets the same occlusion turn on
    // every run.
    std::uint32_t h =
        static_cast<std::uint32_t>(x) * 0x8DA6B343u ^ static_cast<std::uint32_t>(y) * 0xD8163841u;
    h ^= h >> 13;
    h *= 0x5BD1E995u;
    h ^= h >> 15;
    return h;
}

} // namespace

SoftRenderer::SoftRenderer(QSize outputSize, int supersample, const SceneCamera &camera)
    : m_outputSize(outputSize), m_supersample(std::clamp(supersample, 1, 4)), m_camera(camera)
{
    // camera.up must not be parallel to the view direction, or the cross product for m_right is
    // zero; m_up is rebuilt so the three axes are perpendicular.
    m_forward = (camera.target - camera.eye).normalized();
    m_right = m_forward.cross(camera.up).normalized();
    m_up = m_right.cross(m_forward).normalized();
    // The focal length is in supersampled pixels, with supersample already clamped to 1..4: half
    // the render height over tan of half the vertical field of view. Example: output height 1080
    // with supersample 3 and 54 degrees gives 1620 / tan 27 degrees, about 3180.
    const double renderHeight = static_cast<double>(outputSize.height()) * m_supersample;
    m_focalPixels = renderHeight / 2.0 / std::tan(camera.fieldOfViewDegrees * M_PI / 360.0);
}

Vector3 SoftRenderer::toView(const Vector3 &world) const
{
    // Camera space: x to the right, y up, and z as distance ahead along the view direction.
    const Vector3 offset = world - m_camera.eye;
    return {offset.dot(m_right), offset.dot(m_up), offset.dot(m_forward)};
}

// Maps a world point to output-image pixels by dividing the supersampled position by
// m_supersample; for points closer than nearPlane it returns false and leaves pixel unchanged.
bool SoftRenderer::project(const Vector3 &point, QPointF &pixel) const
{
    const Vector3 view = toView(point);
    if (view.z < nearPlane)
        return false;
    const double width = static_cast<double>(m_outputSize.width()) * m_supersample;
    const double height = static_cast<double>(m_outputSize.height()) * m_supersample;
    pixel = QPointF((width / 2.0 + view.x / view.z * m_focalPixels) / m_supersample,
                    (height / 2.0 - view.y / view.z * m_focalPixels) / m_supersample);
    return true;
}

QImage SoftRenderer::render(const SceneMesh &mesh, const SceneLighting &lighting,
                            const QImage &backdrop) const
{
    const int width = m_outputSize.width() * m_supersample;
    const int height = m_outputSize.height() * m_supersample;
    SurfaceBuffer surface(width, height);

    // Geometry pass: clip each triangle at the near plane, project, keep the nearest surface.
    for (const MeshTriangle &triangle : mesh.triangles) {
        // Clips the triangle against z = nearPlane one edge at a time: each inside corner is kept
        // and each edge that crosses the plane adds its crossing point, so one corner behind gives
        // four corners and two behind give three.
        std::vector<ViewPoint> polygon;
        for (std::size_t corner = 0; corner < 3; ++corner)
            polygon.push_back({toView(triangle.corner[corner]), triangle.corner[corner],
                               triangle.normal[corner]});
        std::vector<ViewPoint> clipped;
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const ViewPoint &a = polygon[i];
            const ViewPoint &b = polygon[(i + 1) % polygon.size()];
            const bool aInside = a.view.z >= nearPlane;
            const bool bInside = b.view.z >= nearPlane;
            if (aInside)
                clipped.push_back(a);
            if (aInside != bInside) {
                // World position and normal are blended with the same t, so the new corner's
                // attributes match its position.
                const double t = (nearPlane - a.view.z) / (b.view.z - a.view.z);
                clipped.push_back(
                    {mix(a.view, b.view, t), mix(a.world, b.world, t), mix(a.normal, b.normal, t)});
            }
        }
        // Fewer than three corners means the triangle lies wholly behind the near plane.
        if (clipped.size() < 3)
            continue;
        std::vector<double> screenX(clipped.size());
        std::vector<double> screenY(clipped.size());
        for (std::size_t i = 0; i < clipped.size(); ++i) {
            screenX[i] = width / 2.0 + clipped[i].view.x / clipped[i].view.z * m_focalPixels;
            screenY[i] = height / 2.0 - clipped[i].view.y / clipped[i].view.z * m_focalPixels;
        }
        // Fans the clipped polygon from its first corner into triangles.
        for (std::size_t fan = 1; fan + 1 < clipped.size(); ++fan) {
            const std::array<std::size_t, 3> index{0, fan, fan + 1};
            const std::array<double, 3> xs{screenX[index[0]], screenX[index[1]], screenX[index[2]]};
            const std::array<double, 3> ys{screenY[index[0]], screenY[index[1]], screenY[index[2]]};
            std::array<double, 3> inverseDepth{};
            for (std::size_t k = 0; k < 3; ++k)
                inverseDepth[k] = 1.0 / clipped[index[k]].view.z;
            scanTriangle(xs, ys, width, height, [&](int x, int y, double w0, double w1, double w2) {
                // Perspective-correct interpolation: the screen weights are divided by each
                // corner's depth and renormalised by their sum, whose inverse is the pixel's
                // depth.
                const double weights[3] = {w0 * inverseDepth[0], w1 * inverseDepth[1],
                                           w2 * inverseDepth[2]};
                const double inverse = weights[0] + weights[1] + weights[2];
                const double depth = 1.0 / inverse;
                const std::size_t cell = static_cast<std::size_t>(y) * width + x;
                // Only a strictly nearer surface replaces the stored one; at equal depth the
                // triangle drawn first stays.
                if (depth >= surface.depth[cell])
                    return;
                surface.depth[cell] = static_cast<float>(depth);
                Vector3 world;
                Vector3 normal;
                for (std::size_t k = 0; k < 3; ++k) {
                    world += clipped[index[k]].world * (weights[k] / inverse);
                    normal += clipped[index[k]].normal * (weights[k] / inverse);
                }
                surface.position[cell * 3] = static_cast<float>(world.x);
                surface.position[cell * 3 + 1] = static_cast<float>(world.y);
                surface.position[cell * 3 + 2] = static_cast<float>(world.z);
                surface.normal[cell * 3] = static_cast<float>(normal.x);
                surface.normal[cell * 3 + 1] = static_cast<float>(normal.y);
                surface.normal[cell * 3 + 2] = static_cast<float>(normal.z);
                surface.material[cell] = triangle.material;
            });
        }
    }

    // The shadow map is built after the geometry pass and used only in shading; the backdrop is
    // scaled to the supersampled size so that it lines up pixel for pixel.
    const ShadowMap shadows = buildShadowMap(mesh, lighting);
    const QImage ground =
        backdrop.convertToFormat(QImage::Format_RGB32)
            .scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    // A fixed set of directions for the occlusion samples, turned per pixel.
    std::array<Vector3, 12> kernel{};
    // Twelve directions on the upper hemisphere of a local frame: rise climbs from 0.042 to 0.958
    // and the angle steps 2.399963 radians per sample. reach takes each value 0.25 + 0.75 * k / 12
    // for k from 0 to 11 exactly once, since 7 and 12 share no factor.
    for (std::size_t i = 0; i < kernel.size(); ++i) {
        const double angle = 2.399963 * static_cast<double>(i);
        const double rise = (static_cast<double>(i) + 0.5) / kernel.size();
        const double spread = std::sqrt(1.0 - rise * rise);
        const double reach = 0.25 + 0.75 * static_cast<double>((i * 7) % 12) / 12.0;
        kernel[i] = Vector3{std::cos(angle) * spread, rise, std::sin(angle) * spread} * reach;
    }

    const Vector3 towardsSun = lighting.towardsSun.normalized();
    QImage rendered(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(rendered.scanLine(y));
        const auto *groundLine = reinterpret_cast<const QRgb *>(ground.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            const std::size_t cell = static_cast<std::size_t>(y) * width + x;
            const int materialIndex = surface.material[cell];
            // Pixels that no triangle covered copy the backdrop.
            if (materialIndex < 0) {
                line[x] = groundLine[x];
                continue;
            }
            const SurfaceMaterial &material =
                mesh.materials[static_cast<std::size_t>(materialIndex)];
            const Vector3 position{surface.position[cell * 3], surface.position[cell * 3 + 1],
                                   surface.position[cell * 3 + 2]};
            Vector3 normal = Vector3{surface.normal[cell * 3], surface.normal[cell * 3 + 1],
                                     surface.normal[cell * 3 + 2]}
                                 .normalized();
            const Vector3 towardsEye = (m_camera.eye - position).normalized();
            if (normal.dot(towardsEye) < 0.0)
                normal = -normal; // thin plates are lit from the side that is seen

            // Screen-space ambient occlusion: how many nearby hemisphere points hide behind
            // surfaces already in the depth buffer.
            double occlusion = 0.0;
            if (lighting.occlusionStrength > 0.0) {
                Vector3 tangent;
                Vector3 bitangent;
                perpendicularPair(normal, tangent, bitangent);
                // Turns the kernel about the normal by one of 1024 angles picked by the pixel
                // hash, so neighbouring pixels sample different directions.
                const double turn = (pixelHash(x, y) % 1024) / 1024.0 * 2.0 * M_PI;
                const double c = std::cos(turn);
                const double s = std::sin(turn);
                int hidden = 0;
                for (const Vector3 &sample : kernel) {
                    const double sx = sample.x * c - sample.z * s;
                    const double sz = sample.x * s + sample.z * c;
                    const Vector3 probe =
                        position + (tangent * sx + normal * sample.y + bitangent * sz) *
                                       lighting.occlusionRadius;
                    const Vector3 view = toView(probe);
                    // Probes behind the near plane or off screen count as not hidden.
                    if (view.z < nearPlane)
                        continue;
                    const int px = static_cast<int>(width / 2.0 + view.x / view.z * m_focalPixels);
                    const int py = static_cast<int>(height / 2.0 - view.y / view.z * m_focalPixels);
                    if (px < 0 || py < 0 || px >= width || py >= height)
                        continue;
                    const double stored = surface.depth[static_cast<std::size_t>(py) * width + px];
                    const double gap = view.z - stored;
                    // A probe counts as hidden when the stored surface lies in front of it by more
                    // than 2 cm but by less than twice the radius, so distant foreground objects
                    // do not darken it.
                    if (gap > 0.02 && gap < lighting.occlusionRadius * 2.0)
                        ++hidden;
                }
                // Example: strength 0.6 with 4 of 12 probes hidden gives 0.2, which cuts ambient
                // light by a fifth.
                occlusion =
                    lighting.occlusionStrength * hidden / static_cast<double>(kernel.size());
            }

            const Vector3 albedo =
                material.pattern ? material.pattern(position, material.albedo) : material.albedo;
            const double facing = normal.dot(towardsSun);
            double sun = 0.0;
            // Surfaces facing away from the sun skip the shadow lookup and get no sun.
            if (facing > 0.0)
                sun = facing * sunVisibility(shadows, lighting, position, normal);
            // The blend factor runs from 0 for a downward normal to 1 for an upward one.
            const Vector3 ambient =
                mix(lighting.groundColour, lighting.skyColour, 0.5 + 0.5 * normal.y) *
                (1.0 - occlusion);
            Vector3 colour = albedo.times(ambient + lighting.sunColour * sun) + material.emission +
                             albedo * material.glow;
            // A Blinn-Phong highlight from the half vector, scaled by sun so that shadowed parts
            // get none.
            if (material.highlight > 0.0 && sun > 0.0) {
                const Vector3 halfway = (towardsSun + towardsEye).normalized();
                const double sheen =
                    std::pow(std::max(0.0, normal.dot(halfway)), material.shininess);
                colour += lighting.sunColour * (material.highlight * sheen * sun);
            }
            if (lighting.fogDensity > 0.0) {
                // Distance counts only beyond fogStart; the colour keeps a share of
                // exp(-fogDensity * distance), which is 1 up to that point and falls beyond it.
                const double distance =
                    std::max(0.0, (position - m_camera.eye).length() - lighting.fogStart);
                colour = mix(lighting.fogColour, colour, std::exp(-lighting.fogDensity * distance));
            }
            // Exposure scales the linear colour before the tone curve.
            colour = colour * lighting.exposure;
            line[x] =
                qRgb(displayChannel(colour.x), displayChannel(colour.y), displayChannel(colour.z));
        }
    }
    // Smooth scaling back to the output size filters the supersampled pixels together.
    return rendered.scaled(m_outputSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace portfolio_art
