// The backdrop: sky box, sea plane and horizon band.
#include "backdrop.h"

#include <cmath>

#include "environment.h"
#include "noise.h"
#include "terrain.h"
#include "world_shape.h"

namespace assetgen {

namespace {

constexpr float kBox = 16000.0f;           // half size of the sky box around the eye
constexpr float kSeaY = -kEyeHeight;       // sea level relative to the eye
constexpr int kSeaVariants = 8, kSeaTexH = 128;
constexpr float kSeaNear = 5500, kSeaStep = 1500;  // distance of variant 0 and the step between variants
constexpr Colour kClearColour{64 / 255.0f, 128 / 255.0f, 220 / 255.0f};  // the game's sky clear colour

// A side face of the box: `right` is the direction of texture u, `out` the
// face's direction from the eye.
struct Face {
    Vec3 out, right;
};
const Face kSides[4] = {
    {{0, 0, -1}, {1, 0, 0}},   // toward the sea
    {{-1, 0, 0}, {0, 0, -1}},  // left along the beach
    {{0, 0, 1}, {-1, 0, 0}},   // inland
    {{1, 0, 0}, {0, 0, 1}},    // right along the beach
};

Vec3 faceDir(const Face& f, float a, float b) { return normalize(f.out + f.right * a + Vec3{0, b, 0}); }
Vec3 facePoint(const Face& f, float a, float b) { return (f.out + f.right * a + Vec3{0, b, 0}) * kBox; }

// Clouds: a layer of cumulus 5500 above the eye.
Colour withClouds(const Colour& sky, const Vec3& dir) {
    if (dir.y <= 0.004f) return sky;
    float t = 5500.0f / dir.y;
    float x = dir.x * t, z = dir.z * t;
    float n = fbm2(x / 7000.0f + 3.0f, z / 7000.0f, 5, 77);
    float cover = smoothstep(0.05f, 0.42f, n);
    if (cover <= 0) return sky;
    // Toward the sun the cloud is thinner there; the side away is shaded.
    Vec3 s = sunDirection();
    float n2 = fbm2((x + s.x * 900) / 7000.0f + 3.0f, (z + s.z * 900) / 7000.0f, 4, 77);
    float lit = saturate(0.75f + (n - n2) * 3.0f);
    Colour cloud = mixColour(rgb255(150, 160, 178), rgb255(250, 248, 242), lit);
    float far = smoothstep(60000.0f, 220000.0f, t);
    cloud = mixColour(cloud, hazeColour(dir), far * 0.8f);
    return mixColour(sky, cloud, cover * (1.0f - far * 0.6f));
}

// Ground seen along one bearing: samples at growing distances of the land's
// height and elevation angle, for painting a whole column of the box at once.
struct Column {
    Vec3 dir;  // horizontal unit direction
    std::vector<float> t, h, elev;
};

Column marchColumn(const Vec3& horizontal) {
    Column c;
    c.dir = normalize(Vec3{horizontal.x, 0, horizontal.z});
    for (float t = 150.0f; t < 90000.0f; t *= 1.018f) {
        float x = c.dir.x * t, z = c.dir.z * t;
        float h = landHeight(x, z);
        c.t.push_back(t);
        c.h.push_back(h);
        c.elev.push_back(std::atan2(h - kEyeHeight, t));
    }
    return c;
}

Colour groundColour(const Column& c, size_t k, const Vec3& dir) {
    float t = c.t[k];
    float x = c.dir.x * t, z = c.dir.z * t;
    GroundInfo g = groundInfo(x, z);
    float dist = std::sqrt(t * t + (c.h[k] - kEyeHeight) * (c.h[k] - kEyeHeight));
    if (c.h[k] <= 0.0f || g.shoreDistance < 0) return seaColour(dir, dist);
    // Slope along the bearing only; good enough at these distances.
    size_t k0 = k > 0 ? k - 1 : k, k1 = k + 1 < c.t.size() ? k + 1 : k;
    float dh = (c.h[k1] - c.h[k0]) / std::max(1.0f, c.t[k1] - c.t[k0]);
    Vec3 n = normalize(Vec3{-dh * c.dir.x, 1.0f, -dh * c.dir.z});
    Colour albedo = groundAlbedo(x, z, g, 1.0f - n.y);
    return applyHaze(lightSurface(albedo, n), dist, dir);
}

// Colour of the world seen along `dir`, using the column for its bearing.
// `hitLand` tells whether land (not sea or sky) was seen.
Colour worldColour(const Column& c, const Vec3& dir, bool* hitLand, bool* hitSea) {
    float e = std::asin(clampf(dir.y, -1, 1));
    *hitLand = *hitSea = false;
    for (size_t k = 0; k < c.t.size(); ++k)
        if (c.elev[k] >= e) {
            bool sea = c.h[k] <= 0.0f;
            *hitLand = !sea;
            *hitSea = sea;
            float cosE = std::max(0.05f, std::cos(e));
            return groundColour(c, k, dir * (1.0f / cosE));
        }
    if (dir.y < 0) {
        *hitSea = true;
        float t = kEyeHeight / std::max(1e-4f, -dir.y);
        return seaColour(dir, std::min(t, 400000.0f));
    }
    return withClouds(skyColour(dir), dir);
}

struct Region {
    float b0, b1;  // vertical extent in face units (-1 bottom, +1 top)
    int w, h;      // texels
    int columns, rows;  // polygons
};
const Region kBandRegion{-0.25f, 0.25f, 1024, 256, 8, 2};
const Region kUpperRegion{0.25f, 1.0f, 1024, 384, 8, 3};
constexpr int kTopSize = 512;  // texels across the top face
const Region kLowerRegion{-1.0f, -0.25f, 128, 48, 4, 2};
const Region kPlainRegion{-0.0625f, 0.125f, 1024, 96, 8, 1};
// The part of the horizon band below the plain band: ground and sea only,
// drawn in the plain look from the band's own texture (its last 96 rows).
const Region kBandBelowPlain{-0.25f, -0.0625f, 1024, 96, 8, 1};
constexpr int kBandBelowPlainRow = 160;

// Paints one region of one side face; `plain` makes the plain-sky band
// (sky near the horizon in the clear colour, higher sky transparent).
Image paintRegion(const Face& f, const Region& r, const std::vector<Column>& cols, bool plain) {
    Image img(r.w, r.h);
    for (int i = 0; i < r.w; ++i) {
        float a = -1.0f + 2.0f * (float(i) + 0.5f) / float(r.w);
        const Column& col = cols[size_t(std::min(int(cols.size()) - 1, int((a + 1) * 0.5f * float(cols.size()))))];
        for (int j = 0; j < r.h; ++j) {
            float b = r.b1 - (r.b1 - r.b0) * (float(j) + 0.5f) / float(r.h);
            Vec3 dir = faceDir(f, a, b);
            bool land, sea;
            Colour c = worldColour(col, dir, &land, &sea);
            if (plain && !land && !sea) c = dir.y < std::sin(1.2f * kDegree) ? kClearColour : Colour{0, 0, 0, 0};
            img.at(i, j) = c;
        }
    }
    return img;
}

Image paintTop() {
    Image img(kTopSize, kTopSize);
    for (int j = 0; j < kTopSize; ++j)
        for (int i = 0; i < kTopSize; ++i) {
            float a = -1.0f + 2.0f * (float(i) + 0.5f) / float(kTopSize), c = -1.0f + 2.0f * (float(j) + 0.5f) / float(kTopSize);
            Vec3 dir = normalize(Vec3{a, 1, c});
            img.at(i, j) = withClouds(skyColour(dir), dir);
        }
    return img;
}

// A polygon of the box: corners in face units, texture rectangle in texels.
Poly boxPoly(PolyType type, int slot, const std::vector<Vec3>& corners, const std::vector<std::array<float, 2>>& uv) {
    Poly p;
    p.type = type;
    p.texture = slot;
    p.v = corners;
    if (type == PolyType::Textured8PP)
        p.uvf = uv;
    else
        for (auto& t : uv) p.uv.push_back({int(std::lround(t[0])), int(std::lround(t[1]))});
    return p;
}

// Splits a face region into a grid of polygons facing the eye.
// Neighbouring polygons overlap by a sliver (kOverlap face units), so that
// rounding along a shared edge can never leave a pixel of the view unpainted.
constexpr float kOverlap = 0.004f;

void regionPolys(PolyList& out, PolyType type, int slot, const Face& f, const Region& r, int u0, int v0) {
    const float inset = type == PolyType::Textured8PP ? 0.02f : 0.0f;
    for (int cy = 0; cy < r.rows; ++cy)
        for (int cx = 0; cx < r.columns; ++cx) {
            float a0 = -1.0f + 2.0f * float(cx) / float(r.columns) - kOverlap;
            float a1 = -1.0f + 2.0f * float(cx + 1) / float(r.columns) + kOverlap;
            float b1 = r.b1 - (r.b1 - r.b0) * float(cy) / float(r.rows) + kOverlap;
            float b0 = r.b1 - (r.b1 - r.b0) * float(cy + 1) / float(r.rows) - kOverlap;
            auto u = [&](float a) { return clampf(float(u0) + (a + 1) * 0.5f * float(r.w), u0 + inset, u0 + r.w - 1 + (type == PolyType::Textured8PP ? 1 - inset : 0)); };
            auto v = [&](float b) { return clampf(float(v0) + (r.b1 - b) / (r.b1 - r.b0) * float(r.h), v0 + inset, v0 + r.h - 1 + (type == PolyType::Textured8PP ? 1 - inset : 0)); };
            // Counter-clockwise seen from the eye (inside the box).
            std::vector<Vec3> pts = {facePoint(f, a0, b1), facePoint(f, a0, b0), facePoint(f, a1, b0), facePoint(f, a1, b1)};
            std::vector<std::array<float, 2>> uv = {{u(a0), v(b1)}, {u(a0), v(b0)}, {u(a1), v(b0)}, {u(a1), v(b1)}};
            out.push_back(boxPoly(type, slot, pts, uv));
        }
}

// The sea plane: tiles of a repeating wave texture, the texture scale and
// haze growing with distance.
void seaPolys(PolyList& out) {
    const float shore = -4500.0f;  // the terrain covers the plane landward of this
    for (float z0 = -kBox; z0 < shore; z0 += 1024.0f)
        for (float x0 = -kBox; x0 < kBox; x0 += 1024.0f) {
            float z1 = std::min(z0 + 1024.0f, shore), x1 = std::min(x0 + 1024.0f, kBox);
            float d = std::hypot((x0 + x1) / 2, (z0 + z1) / 2);
            int variant = std::clamp(int((d - kSeaNear) / kSeaStep + 0.5f), 0, kSeaVariants - 1);
            float vbase = float(kSeaTexH * variant);
            auto u = [&](float x) { return clampf((x - x0) / 1024.0f * 256.0f, 0.02f, 255.98f); };
            auto v = [&](float z) { return vbase + clampf((z - z0) / 1024.0f * float(kSeaTexH), 0.02f, float(kSeaTexH) - 0.02f); };
            std::vector<Vec3> pts = {{x0, kSeaY, z0}, {x0, kSeaY, z1}, {x1, kSeaY, z1}, {x1, kSeaY, z0}};
            std::vector<std::array<float, 2>> uv = {{u(x0), v(z0)}, {u(x0), v(z1)}, {u(x1), v(z1)}, {u(x1), v(z0)}};
            out.push_back(boxPoly(PolyType::Textured8PP, slot::kSea, pts, uv));
        }
}

// Versions of a repeating wave texture by distance, so that the haze grows in
// small steps. Seen at grazing angles, the texels are twice as long across
// the view as along it.
Image paintSea() {
    Image img(256, kSeaTexH * kSeaVariants);
    for (int variant = 0; variant < kSeaVariants; ++variant) {
        float dist = kSeaNear + kSeaStep * float(variant);
        Vec3 dir = normalize(Vec3{0, -kEyeHeight / dist, -1});
        Colour base = seaColour(dir, dist);
        float contrast = 1.0f - 0.75f * float(variant) / float(kSeaVariants - 1);
        for (int j = 0; j < kSeaTexH; ++j)
            for (int i = 0; i < 256; ++i) {
                float x = float(i) / 256.0f, y = float(j) / float(kSeaTexH);
                float swell = periodicFbm2(x * 4, y * 16, 4, 4, 91);
                float chop = periodicFbm2(x * 16, y * 32, 16, 3, 92);
                float w = swell * 0.7f + chop * 0.3f;
                Colour c = shade(base, 1.0f + w * 0.14f * contrast);
                float cap = smoothstep(0.5f, 0.65f, chop + swell * 0.4f) * contrast;
                c = mixColour(c, applyHaze(rgb255(215, 225, 230), dist, dir), cap * 0.3f);
                c.a = 1;
                img.at(i, kSeaTexH * variant + j) = c;
            }
    }
    return img;
}

}  // namespace

void addBackdrop(DataSet& data) {
    // Ground columns along every bearing of the four side faces.
    std::vector<std::vector<Column>> cols(4);
    for (int f = 0; f < 4; ++f)
        for (int i = 0; i < kBandRegion.w; ++i) {
            float a = -1.0f + 2.0f * (float(i) + 0.5f) / float(kBandRegion.w);
            cols[size_t(f)].push_back(marchColumn(faceDir(kSides[f], a, 0)));
        }

    // Texture of the horizon band: four faces stacked.
    Image band(1024, 4 * kBandRegion.h);
    Image plain(1024, 4 * kPlainRegion.h);
    for (int f = 0; f < 4; ++f) {
        band.blit(paintRegion(kSides[f], kBandRegion, cols[size_t(f)], false), 0, f * kBandRegion.h);
        plain.blit(paintRegion(kSides[f], kPlainRegion, cols[size_t(f)], true), 0, f * kPlainRegion.h);
    }
    // Upper sky, top, lower faces and bottom share one map 512 wide.
    Image upper(1024, 4 * kUpperRegion.h + kTopSize);
    for (int f = 0; f < 4; ++f) upper.blit(paintRegion(kSides[f], kUpperRegion, cols[size_t(f)], false), 0, f * kUpperRegion.h);
    const int extraY = 4 * kUpperRegion.h;
    upper.blit(paintTop(), 0, extraY);
    for (int f = 0; f < 4; ++f)
        upper.blit(paintRegion(kSides[f], kLowerRegion, cols[size_t(f)], false), kTopSize + f * 128, extraY);
    // The bottom face is never seen past the terrain; plain sea colour.
    Image bottom(64, 64, seaColour(Vec3{0, -1, 0}, kEyeHeight));
    upper.blit(bottom, kTopSize, extraY + kLowerRegion.h);

    QuantizeOptions q;
    q.dither = true;
    q.ditherStrength = 0.9f;
    data.textures.addPalette(slot::kSkyBand, "skyband.tex", band, 1, q, "backdrop: horizon band of the sky box");
    data.textures.addPalette(slot::kSkyUpper, "skyupper.tex", upper, 1, q, "backdrop: upper sky, zenith and below");
    data.textures.addPalette(slot::kSea, "sea.tex", paintSea(), 1, q, "backdrop: sea waves, near, middle and far");
    QuantizeOptions qp;
    qp.transparentZero = true;
    qp.dither = true;
    data.textures.addPalette(slot::kPlainBand, "plainband.tex", plain, 1, qp, "backdrop: horizon band of the plain sky");

    ModelObject& o = data.model.add(0, "backdrop: sky box and sea (first look), sea and horizon band (plain sky)");
    o.translate = {0, kEyeHeight, 0};
    PolyList& box = o.shape;
    for (int f = 0; f < 4; ++f) {
        regionPolys(box, PolyType::Textured8PP, slot::kSkyBand, kSides[f], kBandRegion, 0, f * kBandRegion.h);
        regionPolys(box, PolyType::Textured8PP, slot::kSkyUpper, kSides[f], kUpperRegion, 0, f * kUpperRegion.h);
        regionPolys(box, PolyType::Textured8PP, slot::kSkyUpper, kSides[f], kLowerRegion, kTopSize + f * 128, extraY);
    }
    // Top and bottom faces.
    for (int cy = 0; cy < 4; ++cy)
        for (int cx = 0; cx < 4; ++cx) {
            float a0 = -1 + cx * 0.5f - kOverlap, a1 = a0 + 0.5f + 2 * kOverlap, c0 = -1 + cy * 0.5f - kOverlap,
                  c1 = c0 + 0.5f + 2 * kOverlap;
            const float half = kTopSize / 2.0f;
            auto u = [&](float a) { return clampf((a + 1) * half, 0.02f, kTopSize - 0.02f); };
            auto v = [&](float c) { return float(extraY) + clampf((c + 1) * half, 0.02f, kTopSize - 0.02f); };
            std::vector<Vec3> top = {{a0 * kBox, kBox, c0 * kBox}, {a1 * kBox, kBox, c0 * kBox}, {a1 * kBox, kBox, c1 * kBox}, {a0 * kBox, kBox, c1 * kBox}};
            box.push_back(boxPoly(PolyType::Textured8PP, slot::kSkyUpper, top,
                                  {{u(a0), v(c0)}, {u(a1), v(c0)}, {u(a1), v(c1)}, {u(a0), v(c1)}}));
        }
    PolyList bottomFaces;
    for (int cy = 0; cy < 2; ++cy)
        for (int cx = 0; cx < 2; ++cx) {
            float a0 = -1 + cx * 1.0f - kOverlap, a1 = a0 + 1.0f + 2 * kOverlap, c0 = -1 + cy * 1.0f - kOverlap,
                  c1 = c0 + 1.0f + 2 * kOverlap;
            float u0 = kTopSize + 0.5f, v0 = float(extraY + kLowerRegion.h) + 0.5f;
            std::vector<Vec3> bot = {{a0 * kBox, -kBox, c0 * kBox}, {a0 * kBox, -kBox, c1 * kBox}, {a1 * kBox, -kBox, c1 * kBox}, {a1 * kBox, -kBox, c0 * kBox}};
            bottomFaces.push_back(boxPoly(PolyType::Textured8PP, slot::kSkyUpper, bot,
                                  {{u0 + 31 * cx, v0 + 31 * cy}, {u0 + 31 * cx, v0 + 31 * (cy + 1)}, {u0 + 31 * (cx + 1), v0 + 31 * (cy + 1)}, {u0 + 31 * (cx + 1), v0 + 31 * cy}}));
        }
    box.insert(box.end(), bottomFaces.begin(), bottomFaces.end());
    seaPolys(box);

    // Plain-sky look: everything below the horizon as in the first look (the
    // lower band, the lower faces and the bottom, so that gaps in the far
    // terrain show painted ground, not the clear colour), the sea plane, and
    // the horizon band with holes where the sky is.
    o.hasBackup = true;
    for (int f = 0; f < 4; ++f) {
        regionPolys(o.backup, PolyType::Textured8PP, slot::kSkyBand, kSides[f], kBandBelowPlain, 0,
                    f * kBandRegion.h + kBandBelowPlainRow);
        regionPolys(o.backup, PolyType::Textured8PP, slot::kSkyUpper, kSides[f], kLowerRegion, kTopSize + f * 128, extraY);
    }
    o.backup.insert(o.backup.end(), bottomFaces.begin(), bottomFaces.end());
    seaPolys(o.backup);
    for (int f = 0; f < 4; ++f)
        regionPolys(o.backup, PolyType::Textured8CZ, slot::kPlainBand, kSides[f], kPlainRegion, 0, f * kPlainRegion.h);
}

}  // namespace assetgen
