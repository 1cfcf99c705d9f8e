// Sun, sky, haze and sea colours.
#include "environment.h"

#include <cmath>
#include <vector>

namespace assetgen {

Vec3 directionFromYawPitch(float yawDeg, float pitchDeg) {
    float y = yawDeg * kDegree, p = pitchDeg * kDegree;
    return {-std::sin(y) * std::cos(p), std::sin(p), -std::cos(y) * std::cos(p)};
}

// The sun stands behind the gunner's left shoulder (inland), so the sea and
// the beach in front are lit from behind.
Vec3 sunDirection() { return directionFromYawPitch(152.0f, 36.0f); }
Colour sunLight() { return {1.02f, 0.95f, 0.82f}; }
Colour ambientLight() { return {0.40f, 0.45f, 0.55f}; }

Colour skyColour(const Vec3& d) {
    Vec3 dir = normalize(d);
    float e = std::max(0.0f, dir.y);
    // Deep blue overhead, pale and warm toward the horizon.
    Colour zenith = rgb255(38, 86, 178);
    Colour mid = rgb255(84, 140, 214);
    Colour horizon = rgb255(188, 208, 222);
    float t1 = std::pow(saturate(e / 0.35f), 0.55f);
    Colour c = mixColour(horizon, mid, t1);
    c = mixColour(c, zenith, smoothstep(0.3f, 1.0f, e));
    // Below the horizon the sky colour continues as haze.
    if (dir.y < 0) c = mixColour(horizon, rgb255(150, 176, 196), saturate(-dir.y * 4));
    // Sun disc and glow.
    float cosSun = dot(dir, sunDirection());
    float glow = std::pow(saturate(cosSun), 8.0f) * 0.35f + std::pow(saturate(cosSun), 64.0f) * 0.45f;
    c.r += glow * 1.0f;
    c.g += glow * 0.9f;
    c.b += glow * 0.65f;
    if (cosSun > 0.99965f) c = {1.0f, 0.99f, 0.93f};
    return c;
}

namespace {

Colour hazeColourExact(float azimuth) {
    Vec3 flat = normalize(Vec3{-std::sin(azimuth), 0.02f, -std::cos(azimuth)});
    return mixColour(skyColour(flat), rgb255(176, 194, 206), 0.35f);
}

}  // namespace

Colour hazeColour(const Vec3& d) {
    // The haze depends on the bearing only; a table by bearing keeps the
    // texture painters fast.
    static const std::vector<Colour> table = [] {
        std::vector<Colour> t(1025);
        for (int i = 0; i <= 1024; ++i) t[size_t(i)] = hazeColourExact(float(i) / 1024.0f * 2 * kPi);
        return t;
    }();
    float az = std::atan2(-d.x, -d.z);
    if (az < 0) az += 2 * kPi;
    float f = az / (2 * kPi) * 1024.0f;
    int i = std::min(1023, int(f));
    return mixColour(table[size_t(i)], table[size_t(i + 1)], f - float(i));
}

Colour applyHaze(const Colour& c, float distance, const Vec3& dir) {
    float k = 1.0f - std::exp(-std::max(0.0f, distance) / 26000.0f);
    k = std::min(0.9f, k * 1.15f);
    Colour h = hazeColour(dir);
    Colour out = mixColour(c, h, k);
    out.a = c.a;
    return out;
}

Colour lightSurface(const Colour& albedo, const Vec3& n, float shadow) {
    float d = std::max(0.0f, dot(n, sunDirection())) * shadow;
    Colour sun = sunLight(), amb = ambientLight();
    float sky = 0.75f + 0.25f * n.y;
    return {albedo.r * (amb.r * sky + sun.r * d), albedo.g * (amb.g * sky + sun.g * d),
            albedo.b * (amb.b * sky + sun.b * d), albedo.a};
}

Colour seaColour(const Vec3& d, float distance) {
    Vec3 dir = normalize(d);
    // Water colour plus a sky reflection that grows toward grazing angles.
    float grazing = 1.0f - saturate(-dir.y * 6.0f);
    Colour deep = rgb255(28, 78, 104);
    Colour refl = skyColour(Vec3{dir.x, -dir.y, dir.z});
    Colour c = mixColour(deep, refl, 0.18f + 0.5f * grazing * grazing);
    return applyHaze(c, distance, dir);
}

}  // namespace assetgen
