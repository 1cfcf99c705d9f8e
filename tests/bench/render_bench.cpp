// Renderer benchmarks: the fill rate of each span filler on one large
// polygon, and drawScene of a fixed scene of a few thousand polygons, in the
// 640 x 480 view of the 16-bit build.
#include <benchmark/benchmark.h>

#include <bit>
#include <cstdio>
#include <cstring>

#include "game/platform/display.h"
#include "game/platform/host/host.h"
#include "game/render/draw_scene.h"
#include "game/shell/world_state.h"

namespace {

// ---- set-up ------------------------------------------------------------------

uint32_t* streamCursor;
// A bump cursor into the texture heap; streamCursor is the write position in the shape stream.
uint8_t* heapCursor;

void word(uint32_t value) { *streamCursor++ = value; }
// Floats are stored as their bit patterns in the word stream.
void real(float value) { word(std::bit_cast<uint32_t>(value)); }

// A point given by its view coordinates under the identity object transform.
void point(float x, float y, float depth) {
    // View y and depth are stored negated.
    real(x);
    real(-y);
    real(-depth);
}

struct Vertex {
    float x, y, depth;
    // Integer texel coordinates; textured packs them as v << 16 | u.
    int u, v;
};

// Texture slots: 1 = 8-bit palettized 256 x 256, 2 = 32-bit translucent,
// 3 = 8-bit factors, 4 = 8-bit merge indices, 5 = 16-bit with a light map.
void makeTextures() {
    // Each texture is preceded by a 2048-byte gap, which holds the palette or the merge pairs.
    // rowSize is log2 of the row's bytes: 256 bytes gives 8, 1024 gives 10, 512 gives 9.
    auto texture = [](int slot, int bits, int width, int height) {
        heapCursor += 2048;
        TextureSlot& s = world.textures[slot];
        s.base = s.pixels = heapCursor;
        s.bits = uint16_t(bits);
        s.width = uint16_t(width);
        s.height = uint16_t(height);
        const int row = width * bits / 8;
        s.rowSize = uint16_t(std::bit_width(unsigned(row)) - 1);
        heapCursor += size_t(row) * height;
        return s.base;
    };
    uint8_t* t = texture(1, 8, 256, 256);
    // The 256 16-bit palette entries (512 bytes) sit just below slot 1's pixels, inside its gap.
    uint16_t* clut = reinterpret_cast<uint16_t*>(t - 512);
    for (int i = 0; i < 256 * 256; ++i) t[i] = uint8_t((i * 7) ^ (i >> 8));
    for (int i = 0; i < 256; ++i) clut[i] = uint16_t(i * 0x0101 + 1);
    clut[0] = 0;  // transparent for the keyed filler
    uint32_t* t32 = reinterpret_cast<uint32_t*>(texture(2, 32, 256, 256));
    for (int i = 0; i < 256 * 256; ++i) t32[i] = (uint32_t(i & 0xFFFF) << 16) | uint32_t(i % 33);
    uint8_t* factors = texture(3, 8, 256, 256);
    for (int i = 0; i < 256 * 256; ++i) factors[i] = uint8_t(i % 33);
    uint8_t* merge = texture(4, 8, 256, 256);
    // The 256 pairs of words fill the whole 2048-byte gap before slot 4.
    uint32_t* pairs = reinterpret_cast<uint32_t*>(merge - 2048);
    for (int i = 0; i < 256; ++i) {
        pairs[2 * i] = uint32_t(i % 33);
        pairs[2 * i + 1] = 0;
    }
    for (int i = 0; i < 256 * 256; ++i) merge[i] = uint8_t(i);
    uint16_t* t16 = reinterpret_cast<uint16_t*>(texture(5, 16, 256, 256));
    for (int i = 0; i < 256 * 256; ++i) t16[i] = uint16_t(i * 31);
    TextureSlot& lit = world.textures[5];
    // Slot 5's 256 x 256 light map comes right after its pixels, and the cursor moves past it.
    lit.reflectancePixels = heapCursor;
    for (int i = 0; i < 256 * 256; ++i) heapCursor[i] = uint8_t(i);
    heapCursor += 256 * 256;
    // Ramp 0 for SmoothZ.
    uint16_t* ramp = reinterpret_cast<uint16_t*>(world.renderContext.colourRamps + 16);
    for (int i = 0; i < 256; ++i) ramp[i] = uint16_t(i * 0x0841);
}

// Runs once per process. hostInit's error text is not checked, and a failed display allocation
// aborts the benchmark.
void setUpWorld() {
    static bool done = false;
    if (done) return;
    char error[128];
    hostInit(HostConfig{}, error, sizeof error);
    if (!initDisplay()) {
        std::fprintf(stderr, "cannot allocate the display memory\n");
        std::abort();
    }
    heapCursor = world.textureHeap;
    makeTextures();
    done = true;
}

void resetStream() {
    // Every object is cleared and the stream rewound, so each build starts from an empty scene.
    for (SceneObject& o : world.objects) o = SceneObject{};
    streamCursor = world.shapeStreamStart;
}

void beginObject(int object) {
    SceneObject& o = world.objects[object];
    o = SceneObject{};
    o.visible = 1;
    // The object's shape starts at the current write position; the records written next belong to
    // it.
    o.shape = streamCursor;
}

// A textured-family record (16n + 12 bytes).
void textured(uint32_t polyCode, const Vertex* v, int n, uint32_t trailer) {
    word(polyCode);
    // The high half holds the byte size and the low half the count: for a quad, 2 header words +
    // 12 floats + 4 uv words + 1 trailer = 76 bytes = 16 x 4 + 12.
    word((uint32_t(16 * n + 12) << 16) | uint32_t(n));
    for (int i = 0; i < n; ++i) point(v[i].x, v[i].y, v[i].depth);
    for (int i = 0; i < n; ++i) word((uint32_t(v[i].v) << 16) | uint32_t(v[i].u));
    // The trailer picks the texture slot, or the ramp offset for smooth polygons.
    word(trailer);
}

// ---- fill rate ------------------------------------------------------------------

// The large polygon: a 600 x 440 quad at depth 1000 in the view (projection
// centre (320, 300)), the texture spread across it once.
constexpr int kQuadWidth = 600, kQuadHeight = 440;

void buildLargePolygon(uint32_t polyCode) {
    resetStream();
    beginObject(0);
    // The quad spans 600 by 440 units at depth 1000, matching kQuadWidth and kQuadHeight.
    const float x0 = -300, x1 = 300, y0 = -290, y1 = 150, d = 1000;
    const uint8_t setUp = uint8_t(polyCode & 0xFF);
    if (setUp == 0x1C) {  // Textured8PP: u, v as reals
        word(polyCode);
        // Each vertex takes 20 bytes here (three point reals and two uv reals), so the record is
        // 92 bytes.
        word((uint32_t(20 * 4 + 12) << 16) | 4u);
        point(x0, y0, d);
        point(x0, y1, d);
        point(x1, y1, d);
        point(x1, y0, d);
        const float uv[8] = {0, 0, 0, 255, 255, 255, 255, 0};
        for (float value : uv) real(value);
        word(1);
    } else if (setUp == 0x2C) {  // TRHLight16Z: normal and uv per vertex
        word(polyCode);
        // Each vertex takes 28 bytes (point, normal and packed uv), so the record is 124 bytes.
        word((uint32_t(28 * 4 + 12) << 16) | 4u);
        point(x0, y0, d);
        point(x0, y1, d);
        point(x1, y1, d);
        point(x1, y0, d);
        const int uv[4][2] = {{0, 0}, {0, 255}, {255, 255}, {255, 0}};
        const float normals[4][3] = {{-88, 88, 0}, {-88, -88, 0}, {88, -88, 0}, {88, 88, 0}};
        for (int i = 0; i < 4; ++i) {
            for (float n : normals[i]) real(n);
            word((uint32_t(uv[i][1]) << 16) | uint32_t(uv[i][0]));
        }
        word(5);
    } else {
        // Code 0x04042C18 gives set-up 0x18 and filler 0x2C, so the trailer is 2, the 32-bit
        // translucent slot.
        const uint8_t filler = uint8_t(polyCode >> 8);
        uint32_t trailer = 1;
        if (setUp == 0x10) trailer = 16;  // the byte offset of ramp 0
        else if (filler == 0x2C) trailer = 2;
        else if (filler == 0x3C || filler == 0x4C) trailer = 3;
        else if (filler == 0x5C) trailer = 4;
        const Vertex quad[4] = {{x0, y0, d, 0, 0}, {x0, y1, d, 0, 255}, {x1, y1, d, 255, 255}, {x1, y0, d, 255, 0}};
        textured(polyCode, quad, 4, trailer);
    }
    // 0x01000000 follows the object's records and 0 follows the last object, the same layout
    // buildScene writes.
    word(0x01000000);
    word(0);
}

void fillRate(benchmark::State& state, uint32_t polyCode) {
    setUpWorld();
    applyViewSize(0);
    buildProjectionTable(1000.0);  // depth 1000: one pixel per unit
    buildLargePolygon(polyCode);
    world.renderContext.renderFlags = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The depth buffer is refilled outside the timed part, so every timed draw starts from the
        // same buffer.
        for (int i = 0; i < 640 * 480; ++i) world.depthBuffer[i] = 0x7FFF;
        state.ResumeTiming();
        drawScene();
        benchmark::ClobberMemory();
    }
    // Each draw is counted as 600 x 440 = 264000 pixels. kIsRate turns the total into millions per
    // second.
    const double pixels = double(kQuadWidth) * kQuadHeight;
    state.counters["Mpixels"] =
        benchmark::Counter(pixels * double(state.iterations()) / 1e6, benchmark::Counter::kIsRate);
}

// The low byte of each code is the set-up and the next byte the filler, which buildLargePolygon
// uses to choose the record layout and trailer.
BENCHMARK_CAPTURE(fillRate, Textured8Z_palette, 0x04040418u);
BENCHMARK_CAPTURE(fillRate, Textured8CZ_keyed, 0x04041418u);
BENCHMARK_CAPTURE(fillRate, Textured32TZ_translucent, 0x04042C18u);
BENCHMARK_CAPTURE(fillRate, Darken8X, 0x04043C18u);
BENCHMARK_CAPTURE(fillRate, Lighten8X, 0x04044C18u);
BENCHMARK_CAPTURE(fillRate, Merge8X, 0x04045C18u);
BENCHMARK_CAPTURE(fillRate, SmoothZ_ramp, 0x04040010u);
BENCHMARK_CAPTURE(fillRate, Textured8_no_depth, 0x04040414u);
BENCHMARK_CAPTURE(fillRate, Textured8PP_perspective, 0x040C041Cu);
BENCHMARK_CAPTURE(fillRate, TRHLight16Z_light_map, 0x04101C2Cu);

// ---- a scene -------------------------------------------------------------------

// 60 objects of 50 small polygons each (3000 in all): opaque textured and
// smooth quads, keyed and translucent ones, and sorted translucent ones,
// spread over the view at depths 300 to 6000, with a backdrop behind.
constexpr int kSceneObjects = 60;
constexpr int kPolygonsPerObject = 50;

void buildScene() {
    resetStream();
    // The game's generator with a fixed seed, so the scene is the same on every run.
    uint32_t seed = 12345;
    auto next = [&seed](int range) {
        seed = seed * 214013u + 2531011u;
        // Returns 0 to range - 1, taken from bits 16-30 of the new seed.
        return int((seed >> 16) & 0x7FFF) % range;
    };
    // Polygons cycle through the six codes by (object + p) % 6; listing the palettized code twice
    // makes it the most common kind.
    const uint32_t codes[6] = {0x04040418u, 0x04040418u, 0x04040010u, 0x04041418u, 0x04043C38u, 0x04042C38u};
    for (int object = 0; object < kSceneObjects; ++object) {
        beginObject(object);
        // Objects lie at depths 300 to 5999. Offsets and sizes are multiplied by depth / 640, so
        // they grow with distance.
        const float depth = float(300 + next(5700));
        const float scale = depth / 640.0f;
        const float cx = float(next(600) - 300) * scale, cy = float(next(400) - 200) * scale;
        for (int p = 0; p < kPolygonsPerObject; ++p) {
            const uint32_t polyCode = codes[(object + p) % 6];
            const float x = cx + float(next(120) - 60) * scale, y = cy + float(next(120) - 60) * scale;
            const float size = float(8 + next(24)) * scale;
            const float d = depth + float(next(100));
            const Vertex quad[4] = {
                {x, y, d, 0, 0}, {x, y + size, d, 0, 63}, {x + size, y + size, d, 63, 63}, {x + size, y, d, 63, 0}};
            uint32_t trailer = 1;
            // The trailer follows the same rule as the large polygon: ramp offset 16 for smooth,
            // slot 3 for filler 0x3C, slot 2 for 0x2C, and slot 1 otherwise.
            if ((polyCode & 0xFF) == 0x10) trailer = 16;
            else if (((polyCode >> 8) & 0xFF) == 0x3C) trailer = 3;
            else if (((polyCode >> 8) & 0xFF) == 0x2C) trailer = 2;
            textured(polyCode, quad, 4, trailer);
        }
        word(0x01000000);
    }
    word(0);
}

void drawSceneOfThreeThousandPolygons(benchmark::State& state) {
    setUpWorld();
    applyViewSize(0);
    world.renderContext.renderFlags = 1;
    buildScene();
    for (auto _ : state) {
        drawScene();
        benchmark::ClobberMemory();
    }
    // 60 x 50 = 3000 polygons per draw, reported both as a plain count and as millions per second.
    const double polygons = double(kSceneObjects) * kPolygonsPerObject;
    state.counters["polygons"] = polygons;
    state.counters["Mpolygons"] =
        benchmark::Counter(polygons * double(state.iterations()) / 1e6, benchmark::Counter::kIsRate);
}
BENCHMARK(drawSceneOfThreeThousandPolygons)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
