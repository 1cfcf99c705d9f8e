// The fixture scene: a shaded backdrop and a grid of 100 x 100 pixel cells
// at depth 640 in front of the camera (one world unit is one pixel there),
// one cell per fill routine family, plus two bounding-volume objects.
#include "tests/render/fixture_scene.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

std::string text(const char* format, double a, double b, double c) {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, format, a, b, c);
    return buffer;
}

// "Object k" placed so that its origin lands on screen pixel (x, y) at
// depth 640: the camera sits at (0, 820, 0) looking along -z with its
// projection centre at (320, 300) and focal length 640.
std::string cell(int object, int x, int y) {
    return "Object " + std::to_string(object) + text(" Translate %g %g %g\n", x - 320, 820 + 300 - y, -640);
}

// Vertex groups of a 100 x 100 square around the origin, corners in the
// order that faces the camera, with the rest of each group appended.
std::string square(const char* extra[4]) {
    const int corners[4][2] = {{-50, 50}, {-50, -50}, {50, -50}, {50, 50}};
    std::string s = "Polygon 4";
    for (int i = 0; i < 4; ++i) {
        char group[64];
        std::snprintf(group, sizeof group, " %d %d 0 %s", corners[i][0], corners[i][1], extra[i]);
        s += group;
    }
    return s + "\n";
}

std::string texturedSquare() {
    const char* uv[4] = {"0 0", "0 64", "64 64", "64 0"};
    return square(uv);
}

std::string bytes(std::initializer_list<int> values) {
    std::string s;
    for (int v : values) s += char(v);
    return s;
}

int distance(int u, int v, int cu, int cv) { return int(std::lround(std::hypot(u - cu, v - cv))); }

std::string header() { return std::string(128, '\0'); }

// Colour tables: 256 entries of red, green, blue.
std::string rainbowPalette() {
    std::string p;
    for (int i = 0; i < 256; ++i) p += bytes({i, (i * 3) & 255, 255 - i});
    return p;
}
std::string keyedPalette() {
    std::string p = bytes({0, 0, 0});  // packs to 0: transparent
    for (int i = 1; i < 256; ++i) p += bytes({255, i, 64});
    return p;
}
std::string mergePalette() {
    std::string p;
    for (int i = 0; i < 256; ++i) p += bytes({i, i / 2, 0});
    return p;
}

template <typename Texel>
std::string map(int width, int height, Texel texel) {
    std::string s = header();
    for (int v = 0; v < height; ++v)
        for (int u = 0; u < width; ++u) s += texel(u, v);
    return s;
}

}  // namespace

void writeFixtureScene(const TempDir& dir) {
    writeFile(dir.file("TidewallIn"), "1 0 0 0 0");
    writeFile(dir.file("ShapeData2"), "End\n");
    writeFile(dir.file("HMap1501x751C.hmap"), std::string(128 + 1501 * 751, '\0'));
    writeFile(dir.file("Level_01"), "End\n");

    writeFile(dir.file("rainbow.pal"), rainbowPalette());
    writeFile(dir.file("keyed.pal"), keyedPalette());
    writeFile(dir.file("merge.pal"), mergePalette());
    writeFile(dir.file("checker.map"), map(64, 64, [](int u, int v) {
        return bytes({((u >> 3) ^ (v >> 3)) & 1 ? 40 + 2 * u : 200 - 2 * v});
    }));
    writeFile(dir.file("ring.map"), map(64, 64, [](int u, int v) {
        const int d = distance(u, v, 32, 32);
        return bytes({d >= 12 && d <= 28 && (u / 4) % 3 ? 100 + 4 * d : 0});
    }));
    writeFile(dir.file("glow.map"), map(64, 64, [](int u, int v) {
        const int a = std::max(0, 255 - 8 * distance(u, v, 32, 32));
        return bytes({a, 255, 120 + u, 40});
    }));
    writeFile(dir.file("ramp_u.map"), map(64, 64, [](int u, int) { return bytes({4 * u}); }));
    writeFile(dir.file("ramp_v.map"), map(64, 64, [](int, int v) { return bytes({4 * v}); }));
    writeFile(dir.file("merge.map"), map(64, 64, [](int u, int v) { return bytes({2 * (u + v)}); }));
    writeFile(dir.file("stripes.map"), map(64, 64, [](int u, int) { return bytes({(u / 4) * 16}); }));
    writeFile(dir.file("floor.map"), map(256, 256, [](int u, int v) {
        return bytes({((u >> 5) ^ (v >> 5)) & 1 ? 30 : 220});
    }));
    writeFile(dir.file("sphere.map"), map(256, 256, [](int u, int v) {
        return bytes({std::max(0, 255 - 2 * distance(u, v, 100, 100))});
    }));
    writeFile(dir.file("colour16.map"), map(64, 64, [](int u, int v) {
        const int x = ((u / 2) << 10) | ((v / 2) << 5) | 16;  // 5-5-5, high byte first
        return bytes({x >> 8, x & 255});
    }));
    writeFile(dir.file("light.map"), map(256, 256, [](int u, int v) {
        return bytes({std::max(0, 255 - 3 * distance(u, v, 128, 128))});
    }));

    std::string model;
    // Every object up to 227 exists; the first free slot would end the table.
    model += "Object 0 Translate 0 820 0 Color 0 60 110 200 PolyType SmoothZ\n"
             "Polygon 4 -2600 2400 -5000 60 -2600 -1600 -5000 255 2600 -1600 -5000 255 2600 2400 -5000 60\n"
             "ObjectEnd\n";
    for (int k = 1; k <= 227; ++k) model += "Object " + std::to_string(k) + " ObjectEnd\n";

    // Row 0: palette, keyed, 32-bit translucent, darken (behind a nearer
    // opaque tab that hides part of it).
    model += cell(7, 90, 100) + "PolyType Textured8Z Texture 1\n" + texturedSquare() + "ObjectEnd\n";
    model += cell(140, 250, 100) + "PolyType Textured8CZ Texture 2\n" + texturedSquare() + "ObjectEnd\n";
    model += cell(141, 410, 100) + "PolyType Textured32TZ Texture 3\n" + texturedSquare() + "ObjectEnd\n";
    model += cell(150, 570, 100) +
             "PolyType Textured8Z Texture 1\nPolygon 4 -60 10 50 0 0 -60 -10 50 0 20 0 -10 50 20 20 0 10 50 20 0\n"
             "PolyType Darken8X Texture 4\n" + texturedSquare() + "ObjectEnd\n";
    // Row 1: lighten, merge, Textured8 over a nearer opaque tab (no depth
    // test), sorted translucent polygons.
    model += cell(151, 90, 240) + "PolyType Lighten8X Texture 5\n" + texturedSquare() + "ObjectEnd\n";
    model += cell(152, 250, 240) + "PolyType Merge8X Texture 6\n" + texturedSquare() + "ObjectEnd\n";
    model += cell(153, 410, 240) +
             "PolyType Textured8Z Texture 1\nPolygon 4 -60 10 50 0 0 -60 -10 50 0 20 0 -10 50 20 20 0 10 50 20 0\n"
             "PolyType Textured8 Texture 7\n" + texturedSquare() + "ObjectEnd\n";
    model += cell(194, 570, 240) +
             "PolyType SortTxtr32TZ Texture 3\n"
             "Polygon 4 -50 50 0 0 0 -50 -20 0 0 64 20 -20 0 64 64 20 50 0 64 0\n"
             "Polygon 4 -20 20 -60 0 0 -20 -50 -60 0 64 50 -50 -60 64 64 50 20 -60 64 0\n"
             "PolyType SortDarken8X Texture 4\n"
             "Polygon 4 -50 -30 20 0 0 -50 -50 20 0 64 0 -50 20 64 64 0 -30 20 64 0\n"
             "PolyType SortMerge8X Texture 6\n"
             "Polygon 4 10 50 20 0 0 10 30 20 0 64 50 30 20 64 64 50 50 20 64 0\n"
             "ObjectEnd\n";
    // Row 2: environment map, Compact, light map, perspective floor.
    const double n = 1.0 / std::sqrt(3.0);
    const std::string corner[4] = {text("-50 50 0 %g %g %g", -n, n, n), text("-50 -50 0 %g %g %g", -n, -n, n),
                                   text("50 -50 0 %g %g %g", n, -n, n), text("50 50 0 %g %g %g", n, n, n)};
    const std::string centre = "0 0 20 0 0 1";
    model += cell(191, 90, 380) + "PolyType Reflect8Z Texture 9\n";
    for (int i = 0; i < 4; ++i)
        model += "Polygon 3 " + corner[i] + " " + corner[(i + 1) % 4] + " " + centre + "\n";
    model += "ObjectEnd\n";
    model += cell(192, 250, 380) +
             "PolyType Textured8Zx Texture 1\nPolygon 4 -50 50 0 0 0 -50 -50 0 0 64 50 -50 0 64 64 50 50 0 64 0\n"
             "ObjectEnd\n";
    const char* lit[4] = {"-1 1 1 0 0", "-1 -1 1 0 64", "1 -1 1 64 64", "1 1 1 64 0"};
    model += cell(193, 410, 380) + "PolyType TRHLight16Z Texture 11\n" + square(lit) + "ObjectEnd\n";
    // A floor 100 below the eye from depth 1500 to 500, straight on screen
    // between x = 520 and 620.
    model += "Object 154 Translate 0 820 0 PolyType Textured8PP Texture 8\n"
             "Polygon 4 468.75 -100 -1500 0 0 156.25 -100 -500 0 256 234.375 -100 -500 256 256 "
             "703.125 -100 -1500 256 0\nObjectEnd\n";
    // Bounding volumes: around a shaded diamond (drawn), and far to the
    // right of a square that would be on screen (not drawn).
    model += cell(195, 330, 170) +
             "PolyType BoundingVol Polygon 4 -20 -20 0 20 -20 0 -20 20 0 20 20 0\n"
             "Color 0 255 220 0 PolyType SmoothZ Polygon 4 0 15 0 0 -15 0 0 128 0 -15 0 255 15 0 0 128\n"
             "ObjectEnd\n";
    model += cell(196, 170, 170) +
             "PolyType BoundingVol Polygon 2 600 -20 0 700 20 0\n"
             "Color 0 255 0 0 PolyType SmoothZ Polygon 4 -15 15 0 255 -15 -15 0 255 15 -15 0 255 15 15 0 255\n"
             "ObjectEnd\n";

    model += "Clut rainbow.pal TextureMap checker.map 1 8 64 64\n"
             "Clut keyed.pal TextureMap ring.map 2 8 64 64\n"
             "TextureMap glow.map 3 32 64 64 FixTMap32A\n"
             "TextureMap ramp_u.map 4 8 64 64 FixTMap8\n"
             "TextureMap ramp_v.map 5 8 64 64 FixTMap8\n"
             "ClutGenAlpha merge.pal TextureMap merge.map 6 8 64 64\n"
             "Clut rainbow.pal TextureMap stripes.map 7 8 64 64\n"
             "Clut rainbow.pal TextureMap floor.map 8 8 256 256\n"
             "Clut rainbow.pal TextureMap sphere.map 9 8 256 256\n"
             "TextureMap colour16.map 11 16 64 64 FixTMap16\n"
             "ReflectanceMap light.map 11 8 256 256\n"
             "End\n";
    writeFile(dir.file("Tidewall.3D"), model);
}
