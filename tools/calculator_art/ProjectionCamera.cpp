/*
 * Projects world points to screen pixels: direction divides the eye-relative offset along the
 * right axis, and the negated height offset, by the depth ahead, and project scales that by the
 * focal length about the centre and horizon.
 */
#include "ProjectionCamera.h"

namespace calculator_art {

ProjectionCamera::ProjectionCamera(Vector3 eye, Vector3 lookAt, double focalLength, double centreX,
                                   double horizonY)
    : m_eye(eye), m_forward(Vector3{lookAt.x - eye.x, 0, lookAt.z - eye.z}.normalized()),
      m_right(Vector3{-m_forward.z, 0, m_forward.x}), m_focalLength(focalLength),
      m_centreX(centreX), m_horizonY(horizonY)
{
}

QPointF ProjectionCamera::direction(Vector3 point) const
{
    const Vector3 offset = point - m_eye;
    const double ahead = offset.dot(m_forward);
    // Screen rows grow downward, hence the negated height.
    return {offset.dot(m_right) / ahead, -offset.y / ahead};
}

QPointF ProjectionCamera::project(Vector3 point) const
{
    const QPointF unit = direction(point);
    return {m_centreX + m_focalLength * unit.x(), m_horizonY + m_focalLength * unit.y()};
}

} // namespace calculator_art
