#pragma once

#include <cmath>

// A point, direction or linear colour of the generators' 3D scenes. Both worlds are right-handed
// with y pointing up: in the portfolio scenes x and z span the ground (metres); in the calculator's
// section drawings x runs along the tube towards its near end and z towards the viewer. Colours
// use x, y, z for red, green, blue (0..1).
struct Vector3
{
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    constexpr Vector3 operator+(const Vector3 &other) const
    {
        return {x + other.x, y + other.y, z + other.z};
    }
    constexpr Vector3 operator-(const Vector3 &other) const
    {
        return {x - other.x, y - other.y, z - other.z};
    }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(double factor) const
    {
        return {x * factor, y * factor, z * factor};
    }
    constexpr Vector3 operator/(double divisor) const
    {
        return {x / divisor, y / divisor, z / divisor};
    }
    // Component-wise product, used for colours.
    constexpr Vector3 times(const Vector3 &other) const
    {
        return {x * other.x, y * other.y, z * other.z};
    }
    Vector3 &operator+=(const Vector3 &other)
    {
        x += other.x;
        y += other.y;
        z += other.z;
        return *this;
    }

    constexpr double dot(const Vector3 &other) const
    {
        return x * other.x + y * other.y + z * other.z;
    }
    constexpr Vector3 cross(const Vector3 &other) const
    {
        return {y * other.z - z * other.y, z * other.x - x * other.z, x * other.y - y * other.x};
    }
    double length() const { return std::sqrt(dot(*this)); }
    // The unit vector in this direction; the zero vector stays zero.
    Vector3 normalized() const
    {
        const double size = length();
        return size > 0.0 ? *this / size : *this;
    }
};

// Linear blend: `a` at t = 0, `b` at t = 1.
constexpr Vector3 mix(const Vector3 &a, const Vector3 &b, double t)
{
    return a * (1.0 - t) + b * t;
}
