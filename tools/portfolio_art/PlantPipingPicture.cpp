/*
 * Assembles an industrial pipe-rack scene into a SceneMesh and renders it to a QImage.
 * definePipingMaterials must run first: it registers materials with the MeshBuilder and returns
 * their indices in PipingMaterials, which buildPlant and its helpers pass to every shape.
 * buildPlant lays out the floor, back wall and rack, routes pipes with buildPipeRun, and places
 * valves with buildGateValve at points on those pipes. drawPlantPipingPicture sets the camera and
 * lighting, renders through SoftRenderer over a flat grey backdrop, and passes the result to
 * finishLikePhotograph.
 */
#include "PlantPipingPicture.h"

#include "MeshBuilder.h"
#include "NoiseField.h"
#include "PhotoFinish.h"
#include "SoftRenderer.h"

#include <cmath>
#include <vector>

namespace portfolio_art {

namespace {

// Indices returned by MeshBuilder for each material, passed as the material argument of the shape
// calls.
struct PipingMaterials
{
    int whitePaint;
    int valveBlue;
    int stem;
    int rackSteel;
    int wall;
    int floor;
};

PipingMaterials definePipingMaterials(MeshBuilder &builder)
{
    PipingMaterials m{};
    m.whitePaint = builder.material({0.92, 0.92, 0.90}, 0.45, 50.0);
    m.valveBlue = builder.material({0.10, 0.30, 0.72}, 0.6, 60.0);
    m.stem = builder.material({0.62, 0.63, 0.64}, 0.8, 80.0);
    m.rackSteel = builder.material({0.42, 0.46, 0.44}, 0.25, 24.0);
    SurfaceMaterial wall;
    wall.albedo = linearFromDisplay({0.66, 0.65, 0.62});
    // The lambda below captures this NoiseField by value, so its copy stays inside the material
    // after this function returns.
    const NoiseField stains(0xA1, 0.5);
    wall.pattern = [stains](const Vector3 &p, const Vector3 &albedo) {
        // Precast panels 3 m wide with dark joints, and faint weathering.
        const double joint = std::abs(std::fmod(p.x + 300.0, 3.0) - 1.5);
        const double seam = joint > 1.47 ? 0.55 : 1.0;
        // The same test on y gives 0.02 m strips every 2.4 m, darkened to 0.7.
        const double band = std::abs(std::fmod(p.y + 300.0, 2.4) - 1.2) > 1.18 ? 0.7 : 1.0;
        // The stain factor runs from 0.86 to 1.08; scaling x by 3 and y by 6 against a 0.5 cell
        // gives noise cells about 0.17 m wide and 0.08 m tall.
        return albedo * (0.86 + 0.22 * stains.fractal(p.x * 3.0, p.y * 6.0, 4)) * seam * band;
    };
    m.wall = builder.customMaterial(wall);
    SurfaceMaterial floor;
    floor.albedo = linearFromDisplay({0.60, 0.60, 0.58});
    const NoiseField grit(0xA2, 0.1);
    floor.pattern = [grit](const Vector3 &p, const Vector3 &albedo) {
        // A 0.1 cell against 12 times the position gives cells of about 8 mm for fine grit; the
        // factor runs from 0.88 to 1.08.
        return albedo * (0.88 + 0.2 * grit.fractal(p.x * 12.0, p.z * 12.0, 3));
    };
    m.floor = builder.customMaterial(floor);
    return m;
}

// A pipe through `points` (straight runs meeting at right angles), with long-radius elbows of
// 1.5 diameters at the corners and flanged joints every few metres.
void buildPipeRun(MeshBuilder &builder, const std::vector<Vector3> &points, double radius,
                  int material)
{
    // Each corner is cut back by bend on both sides so that an elbow of that radius can join the
    // trimmed ends, while the first start and the last end stay on their points. Example: points
    // (0,0,0), (10,0,0), (10,5,0) with radius 0.2 give bend 0.6, a run from 0 to 9.4 along x and a
    // run from 0.6 to 5 along y.
    const double bend = 3.0 * radius;
    std::vector<Vector3> starts;
    std::vector<Vector3> ends;
    // Fewer than two points draw nothing; consecutive points must differ, and each segment must be
    // longer than the cuts taken from its ends, or its start passes its end.
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vector3 direction = (points[i + 1] - points[i]).normalized();
        starts.push_back(points[i] + direction * (i == 0 ? 0.0 : bend));
        ends.push_back(points[i + 1] - direction * (i + 2 == points.size() ? 0.0 : bend));
    }
    for (std::size_t i = 0; i < starts.size(); ++i) {
        builder.cylinder(starts[i], ends[i], radius, 40, true, material);
        const Vector3 direction = (ends[i] - starts[i]).normalized();
        const double length = (ends[i] - starts[i]).length();
        // Flanges are 0.08 m thick and 1.45 radii wide, the first 1.6 m from the run's start and
        // then every 3.2 m, with none within 0.3 m of the run's end.
        for (double s = 1.6; s < length - 0.3; s += 3.2)
            builder.cylinder(starts[i] + direction * (s - 0.04), starts[i] + direction * (s + 0.04),
                             radius * 1.45, 40, true, material);
        if (i + 1 < starts.size()) {
            const Vector3 incoming = direction;
            const Vector3 outgoing = (ends[i + 1] - starts[i + 1]).normalized();
            // In the example the centre is (10,0,0) - (0.6,0,0) + (0,0.6,0) = (9.4,0.6,0), one
            // bend away from both trimmed ends (9.4,0,0) and (10,0.6,0), which the 90 degree arc
            // joins.
            const Vector3 centre = points[i + 1] - incoming * bend + outgoing * bend;
            builder.torusArc(centre, -outgoing, incoming, bend, radius, 0.0, 90.0, 16, 40,
                             material);
        }
    }
}

// A flanged gate valve on a pipe of `radius` along `axis`, its handwheel out along `stemDirection`.
void buildGateValve(MeshBuilder &builder, const PipingMaterials &m, const Vector3 &centre,
                    const Vector3 &axis, const Vector3 &stemDirection, double radius)
{
    // Every size scales with radius: a body 2.6 radii long, a flange on each face and a spherical
    // bonnet, then along out a tapered neck to 2.6 radii, a stem to 4.6 radii and the wheel at 3.9
    // radii.
    const Vector3 along = axis.normalized();
    const Vector3 out = stemDirection.normalized();
    builder.cylinder(centre - along * (radius * 1.3), centre + along * (radius * 1.3), radius * 1.3,
                     40, true, m.valveBlue);
    // side -1 and +1 put one flange on each end face of the body, each growing outward from that
    // face.
    for (double side : {-1.0, 1.0}) {
        const Vector3 face = centre + along * (side * radius * 1.3);
        builder.cylinder(face, face + along * (side * radius * 0.25), radius * 1.75, 40, true,
                         m.valveBlue);
    }
    builder.ellipsoid(centre, {radius * 1.45, radius * 1.45, radius * 1.45}, 32, m.valveBlue);
    builder.frustum(centre, centre + out * (radius * 2.6), radius * 1.0, radius * 0.75, 32, true,
                    m.valveBlue);
    builder.cylinder(centre + out * (radius * 2.5), centre + out * (radius * 2.7), radius * 1.0, 32,
                     true, m.valveBlue);
    builder.cylinder(centre + out * (radius * 2.6), centre + out * (radius * 4.6), radius * 0.12,
                     12, true, m.stem);
    // Yoke arms from the bonnet to the wheel.
    Vector3 across;
    Vector3 other;
    // The yoke arms are offset along across, and the wheel rim and spokes are laid out from across
    // and other.
    perpendicularPair(out, across, other);
    // Each arm narrows its spread toward the wheel, from 0.55 radii off the stem at the bonnet to
    // 0.25 radii at 3.8 radii out.
    for (double side : {-1.0, 1.0})
        builder.bar(centre + out * (radius * 2.7) + across * (side * radius * 0.55),
                    centre + out * (radius * 3.8) + across * (side * radius * 0.25), radius * 0.16,
                    radius * 0.16, out, m.valveBlue);
    const Vector3 wheel = centre + out * (radius * 3.9);
    builder.torusArc(wheel, across, other, radius * 1.7, radius * 0.13, 0.0, 360.0, 48, 12,
                     m.valveBlue);
    for (int spoke = 0; spoke < 3; ++spoke) {
        // Three spokes 120 degrees apart, turned by 0.4 radians so that none lies along across.
        const double angle = spoke * 2.0 * M_PI / 3.0 + 0.4;
        const Vector3 rim =
            wheel + (across * std::cos(angle) + other * std::sin(angle)) * (radius * 1.7);
        builder.bar(wheel, rim, radius * 0.14, radius * 0.14, out, m.valveBlue);
    }
    // A hub 0.4 radii long where the spokes meet.
    builder.cylinder(wheel - out * (radius * 0.2), wheel + out * (radius * 0.2), radius * 0.3, 16,
                     true, m.valveBlue);
}

void buildPlant(MeshBuilder &builder, const PipingMaterials &m)
{
    // The floor spans x from -20 to 20 and z from -3.2 to 12 at y 0, and the back wall stands at z
    // -3.2 up to 8 m; the straight pipes also end at x -20 and 20.
    builder.quad({-20.0, 0.0, -3.2}, {-20.0, 0.0, 12.0}, {20.0, 0.0, 12.0}, {20.0, 0.0, -3.2},
                 m.floor);
    builder.quad({-20.0, 0.0, -3.2}, {20.0, 0.0, -3.2}, {20.0, 8.0, -3.2}, {-20.0, 8.0, -3.2},
                 m.wall);

    // Pipe rack: portal frames with two tiers of cross beams.
    for (double x : {-3.4, 2.6}) {
        // There are two portal frames, at x -3.4 and 2.6, each with columns at z -2.6 and 0.6 that
        // rise 3.6 m; beams at y 1.55 and 3.0 span between the columns, and a 0.6 m plate sits
        // under each column.
        for (double z : {-2.6, 0.6})
            builder.flangeBeam({x, 0.0, z}, {x, 3.6, z}, 0.26, 0.24, {1.0, 0.0, 0.0}, m.rackSteel);
        for (double y : {1.55, 3.0})
            builder.flangeBeam({x, y, -2.75}, {x, y, 0.75}, 0.22, 0.14, {0.0, 1.0, 0.0},
                               m.rackSteel);
        builder.axisBox({x - 0.3, 0.0, -2.9}, {x + 0.3, 0.06, -2.3}, m.rackSteel);
        builder.axisBox({x - 0.3, 0.0, 0.3}, {x + 0.3, 0.06, 0.9}, m.rackSteel);
    }

    // Upper tier: four lines along the rack.
    const double upperTop = 3.11;
    // Each pipe centre sits its own radius above upperTop, so every line on this tier has its
    // underside at 3.11.
    buildPipeRun(builder, {{-20.0, upperTop + 0.16, -2.2}, {20.0, upperTop + 0.16, -2.2}}, 0.16,
                 m.whitePaint);
    buildPipeRun(builder, {{-20.0, upperTop + 0.11, -1.65}, {20.0, upperTop + 0.11, -1.65}}, 0.11,
                 m.whitePaint);
    // This line leaves the upper tier at x 0.4, drops to y 0.75 and runs on at that height; one
    // valve sits on the drop and one on the low leg.
    buildPipeRun(builder,
                 {{-20.0, upperTop + 0.2, -1.0},
                  {0.4, upperTop + 0.2, -1.0},
                  {0.4, 0.75, -1.0},
                  {20.0, 0.75, -1.0}},
                 0.2, m.whitePaint);
    buildPipeRun(builder, {{-20.0, upperTop + 0.13, -0.2}, {20.0, upperTop + 0.13, -0.2}}, 0.13,
                 m.whitePaint);
    // Lower tier.
    const double lowerTop = 1.66;
    // Runs along x to -1.4, turns toward the camera to z 1.3, then drops to 0.3 m, where a flange
    // and a plinth box close it.
    buildPipeRun(builder,
                 {{-20.0, lowerTop + 0.14, -2.1},
                  {-1.4, lowerTop + 0.14, -2.1},
                  {-1.4, lowerTop + 0.14, 1.3},
                  {-1.4, 0.3, 1.3}},
                 0.14, m.whitePaint);
    builder.cylinder({-1.4, 0.3, 1.3}, {-1.4, 0.22, 1.3}, 0.24, 32, true, m.whitePaint);
    builder.axisBox({-1.75, 0.0, 0.95}, {-1.05, 0.22, 1.65}, m.rackSteel);
    buildPipeRun(builder, {{-20.0, lowerTop + 0.18, -1.2}, {20.0, lowerTop + 0.18, -1.2}}, 0.18,
                 m.whitePaint);
    // Rises from the floor at x 1.6, then turns along x at the lower tier height.
    buildPipeRun(builder,
                 {{1.6, 0.0, 0.2}, {1.6, lowerTop + 0.1, 0.2}, {20.0, lowerTop + 0.1, 0.2}}, 0.1,
                 m.whitePaint);

    // Blue gate valves with their handwheels.
    buildGateValve(builder, m, {0.4, 2.25, -1.0}, {0.0, 1.0, 0.0}, {-0.3, 0.0, 1.0}, 0.2);
    // Each valve centre lies on a pipe built above, with its axis along that leg: this one on the
    // z leg of the first lower line, the next on the second lower line, then the riser at x 1.6,
    // then the low leg of the dropped upper line.
    buildGateValve(builder, m, {-1.4, lowerTop + 0.14, 0.2}, {0.0, 0.0, 1.0}, {0.0, 1.0, 0.0},
                   0.14);
    buildGateValve(builder, m, {-0.2, lowerTop + 0.18, -1.2}, {1.0, 0.0, 0.0}, {0.0, 1.0, 0.45},
                   0.18);
    buildGateValve(builder, m, {1.6, 0.8, 0.2}, {0.0, 1.0, 0.0}, {-0.4, 0.0, 1.0}, 0.1);
    buildGateValve(builder, m, {1.7, 0.75, -1.0}, {1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, 0.2);
}

} // namespace

QImage drawPlantPipingPicture(QSize size)
{
    SceneMesh mesh;
    MeshBuilder builder(mesh);
    // Materials are defined before buildPlant, which passes their indices to every shape.
    const PipingMaterials materials = definePipingMaterials(builder);
    buildPlant(builder, materials);

    SceneCamera camera;
    // The eye stands left of and in front of the rack and looks slightly down toward its middle.
    camera.eye = {-3.0, 2.4, 4.8};
    camera.target = {0.1, 1.6, -1.2};
    camera.fieldOfViewDegrees = 54.0;

    SceneLighting lighting;
    lighting.towardsSun = Vector3{-0.45, 0.8, 0.55}.normalized();
    lighting.sunColour = {1.25, 1.18, 1.05};
    lighting.skyColour = {0.34, 0.38, 0.45};
    lighting.groundColour = {0.24, 0.23, 0.22};
    // Shadows are mapped over an 18 m square around this point; with 3072 texels a side, each
    // texel is about 5.9 mm.
    lighting.shadowCentre = {0.0, 2.0, -1.0};
    lighting.shadowRadius = 9.0;
    lighting.shadowMapSize = 3072;
    lighting.shadowSoftness = 4.0;
    lighting.occlusionStrength = 0.6;
    lighting.occlusionRadius = 0.3;

    // Renders at 3 times the output size and scales back down; the backdrop shows wherever no
    // triangle lands.
    const SoftRenderer renderer(size, 3, camera);
    QImage backdrop(size, QImage::Format_RGB32);
    backdrop.fill(QColor(170, 168, 162));
    return finishLikePhotograph(renderer.render(mesh, lighting, backdrop), 0xAF, 3.5);
}

} // namespace portfolio_art
