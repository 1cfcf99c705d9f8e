// Small 3D vector and colour maths used by every part of the data generator.
#pragma once

#include <algorithm>
#include <cmath>

namespace assetgen {

constexpr float kPi = 3.14159265358979f;
constexpr float kDegree = kPi / 180.0f;

struct Vec3 {
    float x = 0, y = 0, z = 0;
    Vec3() = default;
    constexpr Vec3(float ax, float ay, float az) : x(ax), y(ay), z(az) {}
    Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vec3 operator-() const { return {-x, -y, -z}; }
    Vec3& operator+=(const Vec3& o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vec3& operator-=(const Vec3& o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    Vec3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
};

inline float dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 cross(const Vec3& a, const Vec3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float length(const Vec3& a) { return std::sqrt(dot(a, a)); }
inline Vec3 normalize(const Vec3& a) {
    float l = length(a);
    // A vector shorter than 1e-12 maps to straight up instead of being divided by a near-zero
    // length.
    return l > 1e-12f ? a / l : Vec3{0, 1, 0};
}
// Component-wise product, used for scaling by a per-axis factor.
inline Vec3 mul(const Vec3& a, const Vec3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
inline Vec3 lerp(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * t; }

// If lo > hi the result is hi. Because of how std::max compares, a NaN input comes out as lo, so
// saturate(NaN) is 0.
inline float clampf(float v, float lo, float hi) { return std::min(hi, std::max(lo, v)); }
inline float saturate(float v) { return clampf(v, 0.0f, 1.0f); }
inline float lerpf(float a, float b, float t) { return a + (b - a) * t; }
// Hermite ease between the edges: with e0 = 0, e1 = 10, x = 5 gives t = 0.5 and 0.5; x = 2.5 gives
// t = 0.25 and 0.15625.
inline float smoothstep(float e0, float e1, float x) {
    float t = saturate((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

// Rotations of a point about the coordinate axes, angles in degrees, with the
// same sense as the game's object rotations.
inline Vec3 rotateX(const Vec3& p, float deg) {
    float c = std::cos(deg * kDegree), s = std::sin(deg * kDegree);
    return {p.x, c * p.y - s * p.z, s * p.y + c * p.z};
}
inline Vec3 rotateY(const Vec3& p, float deg) {
    float c = std::cos(deg * kDegree), s = std::sin(deg * kDegree);
    // With this sense, (1, 0, 0) turned 90 degrees about Y becomes (0, 0, -1).
    return {c * p.x + s * p.z, p.y, -s * p.x + c * p.z};
}
inline Vec3 rotateZ(const Vec3& p, float deg) {
    float c = std::cos(deg * kDegree), s = std::sin(deg * kDegree);
    // (1, 0, 0) turned 90 degrees about Z becomes (0, 1, 0).
    return {c * p.x - s * p.y, s * p.x + c * p.y, p.z};
}

// Linear RGB colour with coverage, components nominally 0..1.
struct Colour {
    // Alpha defaults to 1, fully covered.
    float r = 0, g = 0, b = 0, a = 1;
    Colour() = default;
    constexpr Colour(float ar, float ag, float ab, float aa = 1) : r(ar), g(ag), b(ab), a(aa) {}
    // Addition and scaling act on alpha too, unlike shade below, which keeps alpha.
    Colour operator+(const Colour& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    Colour operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
};
inline Colour mixColour(const Colour& a, const Colour& b, float t) {
    return {lerpf(a.r, b.r, t), lerpf(a.g, b.g, t), lerpf(a.b, b.b, t), lerpf(a.a, b.a, t)};
}
// A plain division with no gamma curve: 255 gives 1.0 and 128 gives about 0.502.
inline Colour rgb255(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }
inline Colour shade(const Colour& c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

}  // namespace assetgen
