#pragma once

#include "SceneMesh.h"
#include "Vector3.h"

#include <QImage>
#include <QPointF>
#include <QSize>

namespace portfolio_art {

// Where the scene is seen from. World units are metres, y up.
struct SceneCamera
{
    Vector3 eye;
    Vector3 target;
    Vector3 up{0.0, 1.0, 0.0};
    double fieldOfViewDegrees = 45.0; // vertical
};

// The light of a scene: one sun with soft shadows, a sky/ground hemisphere for the ambient light,
// screen-space ambient occlusion, and optional fog. Colours are linear.
struct SceneLighting
{
    Vector3 towardsSun{0.4, 1.0, 0.3};
    Vector3 sunColour{1.0, 1.0, 1.0};
    Vector3 skyColour{0.35, 0.4, 0.5};
    Vector3 groundColour{0.15, 0.14, 0.12};
    // Shadow map coverage: a sphere round `shadowCentre` of `shadowRadius` metres.
    Vector3 shadowCentre;
    double shadowRadius = 20.0;
    int shadowMapSize = 2048;
    double shadowSoftness = 2.0; // penumbra half width, in shadow-map texels
    double occlusionStrength = 0.6;
    double occlusionRadius = 0.5; // metres
    Vector3 fogColour;
    double fogDensity = 0.0; // per metre beyond fogStart
    double fogStart = 0.0;   // metres from the eye where the fog begins
    double exposure = 1.0;
};

// A small z-buffered triangle rasteriser with per-pixel lighting, rendering supersampled and
// filtering down to the output size. Deterministic.
class SoftRenderer
{
public:
    // `supersample` (1..4) is the number of rendered pixels per output pixel along each axis.
    SoftRenderer(QSize outputSize, int supersample, const SceneCamera &camera);

    // Renders `mesh` over `backdrop` (an sRGB picture of the output size, shown where no
    // surface is) and returns the output-size picture.
    QImage render(const SceneMesh &mesh, const SceneLighting &lighting,
                  const QImage &backdrop) const;

    // The output pixel that `point` projects to; false when it lies behind the camera.
    bool project(const Vector3 &point, QPointF &pixel) const;

private:
    struct ViewPoint
    {
        Vector3 view; // camera space: x right, y up, z forward (depth)
        Vector3 world;
        Vector3 normal;
    };

    Vector3 toView(const Vector3 &world) const;

    QSize m_outputSize;
    int m_supersample;
    SceneCamera m_camera;
    Vector3 m_right;
    Vector3 m_up;
    Vector3 m_forward;
    double m_focalPixels; // at the rendered (supersampled) size
};

} // namespace portfolio_art
