// The height function of the beach, the emplacement knoll and the hills.
#include "world_shape.h"

#include <cmath>
#include <vector>

#include "noise.h"

namespace assetgen {

namespace {

constexpr uint32_t kSeedHills = 101, kSeedDunes = 202, kSeedDetail = 303, kSeedCover = 404, kSeedCraters = 505;

// Beach profile inland from the water line: flat wet sand, then a gentle rise
// of about 400 over the 5000 units up to the emplacement.
float beachProfile(float s) {
    if (s <= 0) return 0;
    float t = std::min(s, 5000.0f) / 5000.0f;
    float rise = 390.0f * std::pow(t, 1.3f) + 20.0f * smoothstep(0.0f, 300.0f, s) * t;
    return rise + std::max(0.0f, s - 5000.0f) * 0.03f;
}

// Dirt track from the emplacement inland, winding toward the hills.
float roadDistance(float x, float z) {
    if (z < 150) return 1e9f;
    float cx = 260.0f * std::sin(z * 0.00055f) + z * 0.18f;
    return std::fabs(x - cx);
}

// Shell craters scattered over the beach: one crater in about one cell in
// four of a 700-unit grid, listed once.
struct Crater {
    float x, z, r;
    bool present;
};

class CraterField {
public:
    static constexpr float kCell = 700.0f;
    static constexpr int kX0 = -23, kZ0 = -12, kW = 46, kH = 24;
    CraterField() : cells_(size_t(kW) * kH) {
        for (int j = 0; j < kH; ++j)
            for (int i = 0; i < kW; ++i) {
                int ix = kX0 + i, iz = kZ0 + j;
                uint32_t k = hash2(ix, iz, kSeedCraters);
                Crater c{(float(ix) + unitFromHash(hash32(k))) * kCell, (float(iz) + unitFromHash(hash32(k ^ 0x9e37))) * kCell,
                         40.0f + 50.0f * unitFromHash(hash32(k + 7)), (k & 3) == 0};
                if (c.z < -4700 || c.z > 1500) c.present = false;
                if (std::fabs(c.x) < 260 && std::fabs(c.z) < 260) c.present = false;
                cells_[size_t(j) * kW + i] = c;
            }
    }
    // Height change at (x, z); `scorch` receives the burnt-ground weight.
    float at(float x, float z, float* scorch) const {
        int ix = int(std::floor(x / kCell)) - kX0, iz = int(std::floor(z / kCell)) - kZ0;
        float h = 0, burn = 0;
        for (int dz = -1; dz <= 1; ++dz)
            for (int dx = -1; dx <= 1; ++dx) {
                int i = ix + dx, j = iz + dz;
                if (i < 0 || j < 0 || i >= kW || j >= kH) continue;
                const Crater& c = cells_[size_t(j) * kW + i];
                if (!c.present) continue;
                float ddx = x - c.x, ddz = z - c.z;
                float lim = 1.7f * c.r;
                if (ddx * ddx + ddz * ddz >= lim * lim) continue;
                float d = std::sqrt(ddx * ddx + ddz * ddz) / c.r;
                if (d < 1.6f) h += d < 1.0f ? -14.0f * (1 - d * d) + 4.0f * d * d : 4.0f * (1.6f - d) / 0.6f;
                burn = std::max(burn, 1.0f - smoothstep(0.5f, 1.7f, d));
            }
        if (scorch) *scorch = burn;
        return h;
    }

private:
    std::vector<Crater> cells_;
};

float craterField(float x, float z, float* scorch) {
    static const CraterField field;
    return field.at(x, z, scorch);
}

}  // namespace

float coastZ(float x) { return -5000.0f + 55.0f * std::sin(x * 0.00041f + 0.7f) + 30.0f * std::sin(x * 0.0013f + 2.1f); }

float landHeightExact(float x, float z) {
    const float s = z - coastZ(x);
    float h = beachProfile(s);

    // The knoll the emplacement stands on.
    const float r2 = x * x + z * z;
    h += 120.0f * std::exp(-r2 / (820.0f * 820.0f));

    // Low dunes on the upper beach, rolling dunes behind the emplacement.
    float duneMask = smoothstep(1200.0f, 3400.0f, s);
    h += duneMask * 26.0f * (valueNoise2(x / 900.0f, z / 520.0f, kSeedDunes) + 0.4f);
    float inland = smoothstep(-200.0f, 3500.0f, z);
    h += inland * (70.0f * (fbm2(x / 1700.0f, z / 1400.0f, 3, kSeedDunes + 1) + 0.5f));

    // Hills behind the beach, higher toward the back of the map.
    float hills = smoothstep(1500.0f, 7000.0f, z);
    h += hills * (320.0f + 260.0f * fbm2(x / 4200.0f, z / 3300.0f, 4, kSeedHills));

    // Headlands closing the bay at both sides; they fall to the sea as cliffs.
    float ax = std::fabs(x);
    float head = smoothstep(9500.0f, 15500.0f, ax);
    float cliff = smoothstep(-150.0f, 500.0f, s);
    h += head * cliff * (520.0f + 220.0f * fbm2(x / 2600.0f, z / 2100.0f, 3, kSeedHills + 9)) *
         (0.55f + 0.45f * smoothstep(-5000.0f, 0.0f, z));

    // Far inland (beyond the map) the land keeps rising into hazy ridges.
    float far = smoothstep(6500.0f, 26000.0f, z);
    h += far * (1400.0f + 2600.0f * ridged2(x / 9000.0f, z / 7000.0f, 4, kSeedHills + 17));
    // Beyond the headlands the coast climbs into high ground as well.
    h += smoothstep(15000.0f, 30000.0f, ax) * cliff * (600.0f + 900.0f * ridged2(x / 8000.0f, z / 6000.0f, 3, kSeedHills + 23));

    if (s <= 0) return 0.0f;
    return std::max(0.0f, h);
}

namespace {

// The land's height on a 20-unit grid over the map (and a margin), built once:
// the height function is smooth at that scale, and everything inside the map
// samples it many times.
struct HeightCache {
    static constexpr float kStep = 40, kX0 = -15120, kZ0 = -7640;
    static constexpr int kW = 759, kH = 384;
    std::vector<float> h, cover, rock;
    HeightCache() : h(size_t(kW) * kH), cover(h.size()), rock(h.size()) {
        for (int j = 0; j < kH; ++j)
            for (int i = 0; i < kW; ++i) {
                float x = kX0 + kStep * i, z = kZ0 + kStep * j;
                size_t k = size_t(j) * kW + i;
                h[k] = landHeightExact(x, z);
                cover[k] = fbm2(x / 900.0f, z / 900.0f, 4, kSeedCover);
                rock[k] = fbm2(x / 600.0f, z / 600.0f, 3, kSeedCover + 3);
            }
    }
    // Bilinear sample of one of the grids; false outside the grid.
    bool sample(const std::vector<float>& g, float x, float z, float* out) const {
        float fx = (x - kX0) / kStep, fz = (z - kZ0) / kStep;
        if (fx < 0 || fz < 0 || fx >= kW - 1 || fz >= kH - 1) return false;
        int i = int(fx), j = int(fz);
        float tx = fx - float(i), tz = fz - float(j);
        const float* r0 = &g[size_t(j) * kW + i];
        const float* r1 = r0 + kW;
        float top = r0[0] + (r0[1] - r0[0]) * tx, bottom = r1[0] + (r1[1] - r1[0]) * tx;
        *out = top + (bottom - top) * tz;
        return true;
    }
};

const HeightCache& heightCache() {
    static const HeightCache cache;
    return cache;
}

}  // namespace

float landHeight(float x, float z) {
    float h;
    if (heightCache().sample(heightCache().h, x, z, &h)) return h;
    return landHeightExact(x, z);
}

float detailHeight(float x, float z) {
    float h = landHeight(x, z);
    const float s = z - coastZ(x);
    if (s <= 0) return h;
    // Wind ripples on the sand, fading inland where grass holds the ground.
    float sand = 1.0f - smoothstep(3000.0f, 6000.0f, s);
    float ripple = std::sin((z * 0.09f + 6.0f * valueNoise2(x / 160.0f, z / 160.0f, kSeedDetail)) ) * 0.9f;
    h += sand * ripple * smoothstep(40.0f, 200.0f, s);
    h += 6.0f * fbm2(x / 130.0f, z / 130.0f, 3, kSeedDetail + 1);
    h += craterField(x, z, nullptr);
    return h;
}

namespace {

// Tank tracks from earlier landings: pairs of tread marks winding up the
// beach from the water line; 1 on a tread, 0 off.
float tankTracks(float x, float z) {
    if (z < -5000 || z > -900) return 0;
    const float starts[6] = {-5200, -2900, -800, 1600, 3700, 6100};
    float best = 0;
    for (int k = 0; k < 6; ++k) {
        float cx = starts[k] + 420.0f * std::sin(z * 0.0011f + float(k) * 1.7f) + (z + 5000) * 0.12f * (k % 2 ? 1 : -1);
        float d = std::fabs(std::fabs(x - cx) - 88.0f);  // two treads 176 apart
        float fade = smoothstep(-5000.0f, -4700.0f, z) * (1.0f - smoothstep(-1800.0f, -900.0f, z));
        best = std::max(best, (1.0f - smoothstep(14.0f, 24.0f, d)) * fade);
    }
    return best;
}

}  // namespace

GroundInfo groundInfo(float x, float z) {
    GroundInfo g{};
    g.tracks = tankTracks(x, z);
    g.shoreDistance = z - coastZ(x);
    float n, rockNoise;
    if (!heightCache().sample(heightCache().cover, x, z, &n)) n = fbm2(x / 900.0f, z / 900.0f, 4, kSeedCover);
    if (!heightCache().sample(heightCache().rock, x, z, &rockNoise))
        rockNoise = fbm2(x / 600.0f, z / 600.0f, 3, kSeedCover + 3);
    float inland = smoothstep(2600.0f, 5200.0f, g.shoreDistance);
    g.grass = saturate(inland * (0.55f + 0.9f * n) + smoothstep(1500.0f, 6000.0f, z) * 0.5f);
    float head = smoothstep(10500.0f, 15000.0f, std::fabs(x));
    g.rock = saturate(head * (0.4f + 0.8f * rockNoise));
    float rd = roadDistance(x, z);
    g.road = 1.0f - smoothstep(45.0f, 80.0f, rd + 10.0f * valueNoise2(x / 90.0f, z / 90.0f, kSeedCover + 5));
    // The emplacement's churned-up ground.
    float r = std::hypot(x, z);
    g.road = std::max(g.road, 1.0f - smoothstep(260.0f, 420.0f, r));
    craterField(x, z, &g.scorch);
    return g;
}

}  // namespace assetgen
