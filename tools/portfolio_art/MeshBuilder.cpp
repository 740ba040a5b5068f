/*
 * Implements MeshBuilder, which turns simple solids into triangles with per-vertex normals and
 * appends them to a SceneMesh. Materials are appended to the mesh's material list, and a material
 * is referred to by its position in that list. The solids reduce to a few primitives. axisBox and
 * bar go through box, which is six quad calls, and each quad is two flat triangles. flangeBeam is
 * three bars, and cylinder is frustum with equal radii. The curved solids set normals per vertex
 * so they shade smoothly. perpendicularPair builds the frame that bar, flangeBeam and frustum use.
 */
#include "MeshBuilder.h"

#include <cmath>

namespace portfolio_art {

namespace {

constexpr double degreesToRadians = M_PI / 180.0;

} // namespace

Vector3 linearFromDisplay(const Vector3 &displayColour)
{
    // Uses a plain 2.2 power as the display-to-linear curve; 0.5, for example, becomes about
    // 0.218.
    return {std::pow(displayColour.x, 2.2), std::pow(displayColour.y, 2.2),
            std::pow(displayColour.z, 2.2)};
}

void perpendicularPair(const Vector3 &direction, Vector3 &first, Vector3 &second)
{
    const Vector3 axis = direction.normalized();
    // Uses world x as the helper when the axis is within about 26 degrees of vertical, because a
    // cross product with y would then be near zero.
    const Vector3 helper = std::abs(axis.y) < 0.9 ? Vector3{0.0, 1.0, 0.0} : Vector3{1.0, 0.0, 0.0};
    first = axis.cross(helper).normalized();
    // The second vector is first × axis, so first, second and the axis are all square to one
    // another.
    second = first.cross(axis).normalized();
}

int MeshBuilder::material(const Vector3 &displayColour, double highlight, double shininess)
{
    SurfaceMaterial surface;
    surface.albedo = linearFromDisplay(displayColour);
    surface.highlight = highlight;
    surface.shininess = shininess;
    return customMaterial(surface);
}

int MeshBuilder::customMaterial(const SurfaceMaterial &surface)
{
    m_mesh.materials.push_back(surface);
    // The new material's index is its position, i.e. the list size minus one; earlier indices stay
    // valid because the list only grows.
    return static_cast<int>(m_mesh.materials.size()) - 1;
}

void MeshBuilder::triangle(const Vector3 &a, const Vector3 &b, const Vector3 &c, const Vector3 &na,
                           const Vector3 &nb, const Vector3 &nc, int material)
{
    // Stores the three corners, their normals and the material index as one triangle.
    m_mesh.triangles.push_back({{a, b, c}, {na, nb, nc}, material});
}

void MeshBuilder::quad(const Vector3 &p0, const Vector3 &p1, const Vector3 &p2, const Vector3 &p3,
                       int material)
{
    // One flat normal for both triangles, from the edges at p0. Counter-clockwise order seen from
    // the front makes it point towards the viewer. The quad is assumed to be planar.
    const Vector3 normal = (p1 - p0).cross(p3 - p0).normalized();
    // The two triangles split the quad along the diagonal p0 to p2.
    triangle(p0, p1, p2, normal, normal, normal, material);
    triangle(p0, p2, p3, normal, normal, normal, material);
}

void MeshBuilder::box(const Vector3 &origin, const Vector3 &edgeU, const Vector3 &edgeV,
                      const Vector3 &edgeW, int material)
{
    const Vector3 o = origin;
    const Vector3 u = edgeU;
    const Vector3 v = edgeV;
    const Vector3 w = edgeW;
    // Each face lists its corners so the normal points out of the box when u × v points along w.
    // The first face, for example, is at o with normal v × u = -w.
    quad(o, o + v, o + u + v, o + u, material);
    quad(o + w, o + u + w, o + u + v + w, o + v + w, material);
    quad(o, o + u, o + u + w, o + w, material);
    quad(o + v, o + v + w, o + u + v + w, o + u + v, material);
    quad(o, o + w, o + v + w, o + v, material);
    quad(o + u, o + u + v, o + u + v + w, o + u + w, material);
}

void MeshBuilder::axisBox(const Vector3 &low, const Vector3 &high, int material)
{
    // With low below high on every axis, the edges are +x, +y and +z, which gives outward normals.
    box(low, {high.x - low.x, 0.0, 0.0}, {0.0, high.y - low.y, 0.0}, {0.0, 0.0, high.z - low.z},
        material);
}

void MeshBuilder::bar(const Vector3 &a, const Vector3 &b, double width, double height,
                      const Vector3 &up, int material)
{
    const Vector3 along = b - a;
    const Vector3 direction = along.normalized();
    // `side` is square to both the bar and `up`. The lift computed next is `up` with its part
    // along the bar removed.
    Vector3 side = direction.cross(up).normalized();
    if (side.length() < 0.5) {
        Vector3 other;
        perpendicularPair(direction, side, other);
    }
    const Vector3 lift = side.cross(direction).normalized();
    // Moves back by half the width and half the height, so the line a to b runs through the centre
    // of the cross-section. For a = 0, b along x, up = y, width 0.2 and height 0.3, the origin is
    // (0, -0.15, -0.1).
    const Vector3 origin = a - side * (width / 2.0) - lift * (height / 2.0);
    box(origin, along, side * width, lift * height, material);
}

void MeshBuilder::flangeBeam(const Vector3 &a, const Vector3 &b, double depth, double flangeWidth,
                             const Vector3 &up, int material)
{
    const Vector3 direction = (b - a).normalized();
    Vector3 side = direction.cross(up).normalized();
    if (side.length() < 0.5) {
        Vector3 other;
        perpendicularPair(direction, side, other);
    }
    const Vector3 lift = side.cross(direction).normalized();
    // Flange thickness is 9 % of the depth and web thickness 7 % of the flange width. Depth 0.32
    // and flange width 0.3, for example, give 0.0288 and 0.021.
    const double flangeThickness = depth * 0.09;
    const double webThickness = flangeWidth * 0.07;
    // Puts each flange's centre half a flange thickness in from the outer face.
    const Vector3 topOffset = lift * (depth / 2.0 - flangeThickness / 2.0);
    bar(a + topOffset, b + topOffset, flangeWidth, flangeThickness, lift, material);
    bar(a - topOffset, b - topOffset, flangeWidth, flangeThickness, lift, material);
    // The web fills the depth between the two flanges; in the example above it is 0.32 - 0.0576 =
    // 0.2624.
    bar(a, b, webThickness, depth - 2.0 * flangeThickness, lift, material);
}

void MeshBuilder::frustum(const Vector3 &a, const Vector3 &b, double radiusA, double radiusB,
                          int segments, bool capped, int material)
{
    Vector3 first;
    Vector3 second;
    const Vector3 axis = (b - a).normalized();
    perpendicularPair(axis, first, second);
    const double length = (b - a).length();
    // The side normal leans along the axis where the radius changes.
    const double slope = (radiusA - radiusB) / length;
    for (int segment = 0; segment < segments; ++segment) {
        // Angles run over the full circle, so the last segment ends where the first began and
        // closes the surface.
        const double angle0 = 2.0 * M_PI * segment / segments;
        const double angle1 = 2.0 * M_PI * (segment + 1) / segments;
        const Vector3 radial0 = first * std::cos(angle0) + second * std::sin(angle0);
        const Vector3 radial1 = first * std::cos(angle1) + second * std::sin(angle1);
        const Vector3 normal0 = (radial0 + axis * slope).normalized();
        const Vector3 normal1 = (radial1 + axis * slope).normalized();
        const Vector3 a0 = a + radial0 * radiusA;
        const Vector3 a1 = a + radial1 * radiusA;
        const Vector3 b0 = b + radial0 * radiusB;
        const Vector3 b1 = b + radial1 * radiusB;
        // Normals are per vertex, so neighbouring segments share them and the side shades
        // smoothly.
        triangle(a0, a1, b1, normal0, normal1, normal1, material);
        triangle(a0, b1, b0, normal0, normal1, normal0, material);
        // Each segment adds one fan triangle to each end cap, with flat normals pointing out along
        // the axis.
        if (capped) {
            triangle(a, a1, a0, -axis, -axis, -axis, material);
            triangle(b, b0, b1, axis, axis, axis, material);
        }
    }
}

void MeshBuilder::cylinder(const Vector3 &a, const Vector3 &b, double radius, int segments,
                           bool capped, int material)
{
    frustum(a, b, radius, radius, segments, capped, material);
}

void MeshBuilder::torusArc(const Vector3 &centre, const Vector3 &axisX, const Vector3 &axisY,
                           double ringRadius, double tubeRadius, double fromDegrees,
                           double toDegrees, int ringSegments, int tubeSegments, int material)
{
    const Vector3 ringNormal = axisX.cross(axisY).normalized();
    const auto point = [&](double ringAngle, double tubeAngle, Vector3 &normal) {
        const Vector3 outward = axisX * std::cos(ringAngle) + axisY * std::sin(ringAngle);
        // Turning tubeAngle moves the normal from pointing outward within the ring's plane towards
        // the plane's normal.
        normal = outward * std::cos(tubeAngle) + ringNormal * std::sin(tubeAngle);
        return centre + outward * ringRadius + normal * tubeRadius;
    };
    for (int ring = 0; ring < ringSegments; ++ring) {
        // The ring angle is interpolated in degrees between the two limits and then converted;
        // only the tube goes round the full circle.
        const double r0 =
            (fromDegrees + (toDegrees - fromDegrees) * ring / ringSegments) * degreesToRadians;
        const double r1 = (fromDegrees + (toDegrees - fromDegrees) * (ring + 1) / ringSegments) *
                          degreesToRadians;
        for (int tube = 0; tube < tubeSegments; ++tube) {
            const double t0 = 2.0 * M_PI * tube / tubeSegments;
            const double t1 = 2.0 * M_PI * (tube + 1) / tubeSegments;
            Vector3 n00;
            Vector3 n01;
            Vector3 n10;
            Vector3 n11;
            const Vector3 p00 = point(r0, t0, n00);
            const Vector3 p01 = point(r0, t1, n01);
            const Vector3 p10 = point(r1, t0, n10);
            const Vector3 p11 = point(r1, t1, n11);
            triangle(p00, p10, p11, n00, n10, n11, material);
            triangle(p00, p11, p01, n00, n11, n01, material);
        }
    }
}

void MeshBuilder::ellipsoid(const Vector3 &centre, const Vector3 &radii, int segments, int material)
{
    // Integer division; 32 segments, for example, give 16 rings from pole to pole and 32 × 16 × 2
    // = 1024 triangles.
    const int rings = segments / 2;
    const auto point = [&](int ring, int segment, Vector3 &normal) {
        // Polar angle 0 is the +y pole, so y comes from cos(polar).
        const double polar = M_PI * ring / rings;
        const double azimuth = 2.0 * M_PI * segment / segments;
        const Vector3 unit{std::sin(polar) * std::cos(azimuth), std::cos(polar),
                           std::sin(polar) * std::sin(azimuth)};
        // Dividing by the radii gives the direction of the surface gradient, not of the point;
        // this keeps stretched spheres shading correctly.
        normal = Vector3{unit.x / radii.x, unit.y / radii.y, unit.z / radii.z}.normalized();
        return centre + Vector3{unit.x * radii.x, unit.y * radii.y, unit.z * radii.z};
    };
    for (int ring = 0; ring < rings; ++ring) {
        for (int segment = 0; segment < segments; ++segment) {
            Vector3 n00;
            Vector3 n01;
            Vector3 n10;
            Vector3 n11;
            const Vector3 p00 = point(ring, segment, n00);
            // Segment + 1 on the last column gives azimuth 2π, the same point as segment 0, so the
            // surface closes.
            const Vector3 p01 = point(ring, segment + 1, n01);
            const Vector3 p10 = point(ring + 1, segment, n10);
            const Vector3 p11 = point(ring + 1, segment + 1, n11);
            triangle(p00, p10, p11, n00, n10, n11, material);
            triangle(p00, p11, p01, n00, n11, n01, material);
        }
    }
}

} // namespace portfolio_art
