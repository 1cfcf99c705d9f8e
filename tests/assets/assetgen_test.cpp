// The generated data set through the game's loaders: every object and slot
// the game uses is defined, effect templates have one copy per pool item,
// the arenas hold everything, every polygon lies inside its object's
// bounding volume, every level loads, the backdrop paints the
// whole view in every direction the gun can point, and the generator writes
// the same bytes on every run.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <bit>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "game/combat/object_transform.h"
#include "game/platform/display.h"
#include "game/render/draw_scene.h"
#include "game/render/polygon_codes.h"
#include "game/shell/aiming.h"
#include "game/shell/world_state.h"
#include "game/world/linked_trailer.h"
#include "game/world/shape_arena.h"
#include "game/world/world_data.h"
#include "tests/support/data_dir.h"
#include "tests/player/screen_image.h"
#include "tests/support/run_runner.h"

namespace fs = std::filesystem;

namespace {

constexpr uint32_t kObjectEnd = 0x01000000;

// Loads the generated set once per process, as the game's start-up does.
class GeneratedData : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(generatedDataPresent());
        ASSERT_TRUE(initDisplay());
        char cwd[4096];
        ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
        ASSERT_EQ(chdir(TIDEWALL_GENERATED_DATA), 0);
        loaded_ = loadShapeData(kShapeDataFile);
        if (loaded_.ok()) loaded_ = loadModelFile(kModelFile);
        if (loaded_.ok()) loaded_ = linkShapeStream(world.shapeStreamStart, kTextureSlotCount);
        if (loaded_.ok()) loaded_ = loadHeightMap(kHeightMapFile);
        ASSERT_EQ(chdir(cwd), 0);
    }
    void SetUp() override { ASSERT_TRUE(loaded_.ok()) << loaded_.message; }

    // The records of an object's first list, up to its end word.
    static std::vector<uint32_t*> records(int object) {
        std::vector<uint32_t*> out;
        for (uint32_t* r = world.objects[object].shape; *r != kObjectEnd && (*r & 0xFF) != 0; r += (r[1] >> 16) / 4)
            out.push_back(r);
        return out;
    }

    static LoadError loaded_;
};

LoadError GeneratedData::loaded_;

bool textured(uint32_t code) {
    uint8_t low = code & 0xFF;
    return low >= 0x14 && low <= 0x3C;
}

// Draws the visible objects for one gun direction over a frame filled with a
// colour the data never uses, and counts the pixels still at that colour
// from `firstRow` down. Polygons are clipped to the last row and column and
// filled up to, not including, their bottom row and right edge, so no
// polygon can reach the view's last row and column: they are left out.
int unpaintedPixels(float yaw, float pitch, int firstRow) {
    constexpr uint16_t kSentinel = 0xF81F;
    const RenderContext& rc = world.renderContext;
    auto row = [&rc](int y) {
        return reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(rc.frameBuffer) + y * rc.framePitch);
    };
    world.gunYaw = yaw;
    world.gunPitch = pitch;
    resetCamera();
    updateCamera();
    for (int y = 0; y < rc.viewHeightInt; ++y) std::fill(row(y), row(y) + rc.viewWidthInt, kSentinel);
    transformObjectsToWorld();
    transformObjectsToView();
    drawScene();
    int unpainted = 0;
    for (int y = firstRow; y < rc.viewHeightInt - 1; ++y)
        for (int x = 0; x < rc.viewWidthInt - 1; ++x) unpainted += row(y)[x] == kSentinel;
    return unpainted;
}

TEST_F(GeneratedData, EveryObjectUpTo227IsDefinedWithTheStartVisibilityTheGameNeeds) {
    for (int k = 0; k <= 227; ++k) {
        EXPECT_GE(world.objects[k].visible, 0) << "object " << k;
        EXPECT_NE(world.objects[k].shape, nullptr) << "object " << k;
    }
    for (int k : {0, 8, 9, 10, 35, 36, 139, 144, 145, 146, 147, 148, 149, 155, 156, 199, 200, 201, 202, 218})
        EXPECT_EQ(world.objects[k].visible, 1) << "object " << k;
    std::vector<int> hidden = {70, 71, 72, 142, 143, 214, 215, 216, 217, 203, 204, 205, 206};
    for (int k = 157; k <= 190; ++k) hidden.push_back(k);
    for (int k : hidden) EXPECT_EQ(world.objects[k].visible, 0) << "object " << k;
    // Two looks: the sky, tanks, turrets, APCs and their ramps; the damaged
    // looks lie behind the intact ones.
    for (int k : {0, 37, 43, 61, 67}) {
        EXPECT_NE(world.objects[k].backupShape, world.objects[k].shape) << "object " << k;
        if (k) {
            EXPECT_GT(world.objects[k].backupShape, world.objects[k].shape) << "object " << k;
        }
    }
    // Parents come before their children.
    for (int k = 0; k < kObjectCount; ++k)
        if (world.objects[k].link >= 0) {
            EXPECT_LT(world.objects[k].link, k) << "object " << k;
        }
}

// The renderer skips an object whole when the points of its bounding volume
// all lie behind the viewer or all off one side of the view, so a polygon
// reaching outside the volume could vanish while in view. The generator's
// volumes are prisms: the convex outline of their points seen from above,
// between their lowest and highest point.
TEST_F(GeneratedData, EveryPolygonLiesInsideItsObjectsBoundingVolume) {
    auto real = [](uint32_t word) { return std::bit_cast<float>(word); };
    int checked = 0;
    for (int n = 0; n < kObjectCount && world.objects[n].visible != -1; ++n) {
        for (const uint32_t* list : {world.objects[n].shape, world.objects[n].backupShape}) {
            if (!list || setUpCode(list[0]) != kSetUpBoundingVolume) continue;
            const int points = vertexCount(list[1]);
            std::vector<std::pair<double, double>> outline;
            double low = 1e30, high = -1e30;
            for (int i = 0; i < points; ++i) {
                outline.push_back({real(list[2 + 3 * i]), real(list[4 + 3 * i])});
                low = std::min(low, double(real(list[3 + 3 * i])));
                high = std::max(high, double(real(list[3 + 3 * i])));
            }
            // The outline's corners, counter-clockwise (monotone chain).
            std::sort(outline.begin(), outline.end());
            outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
            auto turn = [](auto o, auto a, auto b) {
                return (a.first - o.first) * (b.second - o.second) - (a.second - o.second) * (b.first - o.first);
            };
            std::vector<std::pair<double, double>> hull;
            for (int pass = 0; pass < 2; ++pass) {
                const size_t start = hull.size();
                for (const auto& p : outline) {
                    while (hull.size() >= start + 2 && turn(hull[hull.size() - 2], hull.back(), p) <= 0) hull.pop_back();
                    hull.push_back(p);
                }
                hull.pop_back();
                std::reverse(outline.begin(), outline.end());
            }
            ASSERT_GE(hull.size(), 3u) << "object " << n;
            for (const uint32_t* r = list + (list[1] >> 16) / 4; (r[0] & 0xFF) != kSetUpEnd; r += (r[1] >> 16) / 4) {
                const uint8_t setUp = setUpCode(r[0]);
                if (setUp == kSetUpCompact || setUp == kSetUpBoundingVolume) continue;
                for (int v = 0; v < vertexCount(r[1]); ++v) {
                    const double x = real(r[2 + 3 * v]), y = real(r[3 + 3 * v]), z = real(r[4 + 3 * v]);
                    ASSERT_TRUE(y >= low && y <= high) << "object " << n << ": a corner at height " << y;
                    for (size_t k = 0; k < hull.size(); ++k)
                        ASSERT_GT(turn(hull[k], hull[(k + 1) % hull.size()], std::make_pair(x, z)), 0.0)
                            << "object " << n << ": a corner at (" << x << ", " << z << ") lies outside the volume";
                    ++checked;
                }
            }
        }
    }
    // The terrain alone has 12,000 corners.
    EXPECT_GT(checked, 12000);
}

TEST_F(GeneratedData, TemplatesHoldOneCopyPerPoolItemTexturedFromTheirFirstSlot) {
    struct Template {
        int object, copies, firstSlot;  // firstSlot -1: one texture of its own
    };
    const Template templates[] = {{35, 80, -1},   {36, 8, 6},     {139, 84, 247}, {144, 4, -1},  {145, 8, 33},
                                  {146, 8, 41},   {147, 8, 49},   {148, 8, 57},   {149, 36, 65}, {155, 4, 102},
                                  {156, 8, 106},  {199, 120, 115}, {200, 12, 235}, {201, 120, 335},
                                  {202, 12, 455}, {218, 8, -1}};
    for (const Template& t : templates) {
        std::vector<uint32_t*> list = records(t.object);
        ASSERT_EQ(int(list.size()), t.copies + 1) << "template " << t.object;
        const uint32_t first = list[0][1];
        for (int i = 0; i <= t.copies; ++i) {
            uint32_t* r = list[size_t(i)];
            EXPECT_TRUE(textured(r[0])) << "template " << t.object;
            EXPECT_EQ((r[1] >> 16), 16u * (first & 0xFF) + 12) << "template " << t.object << " record " << i;
            EXPECT_EQ(r[1], first) << "template " << t.object << " record " << i;
            if (i > 0 && t.firstSlot >= 0) {
                EXPECT_EQ(*recordTrailer(r), uint32_t(t.firstSlot + i - 1));
            }
        }
        EXPECT_EQ(world.objects[t.object].basePosition[0], 0.0f);
        EXPECT_EQ(world.objects[t.object].link, -1);
    }
    // The flying soldiers use their own slots 331-334.
    for (int m = 157; m <= 160; ++m)
        for (uint32_t* r : records(m)) EXPECT_EQ(*recordTrailer(r), uint32_t(331 + m - 157));
}

TEST_F(GeneratedData, EverySlotTheGameAnimatesOrDrawsIsInUseWithItsFrames) {
    struct Range {
        int first, last, frames;  // frames the code can select
    };
    const Range ranges[] = {{6, 13, 5},     {33, 40, 32},   {41, 48, 12},   {49, 56, 12},   {57, 64, 20},
                            {65, 100, 60},  {102, 105, 10}, {106, 113, 16}, {115, 234, 60}, {235, 246, 4},
                            {247, 330, 118}, {331, 334, 139}, {335, 454, 60}, {455, 466, 37}, {467, 470, 1}};
    const uint8_t* heapEnd = world.textureHeap + kTextureHeapBytes;
    for (const Range& r : ranges)
        for (int s = r.first; s <= r.last; ++s) {
            const TextureSlot& t = world.textures[s];
            ASSERT_NE(t.base, nullptr) << "slot " << s;
            // The last frame the code selects still lies inside the heap.
            const uint8_t* lastFrame = t.base + size_t(r.frames - 1) * size_t(t.frameStride) * 4;
            EXPECT_LE(lastFrame + size_t(t.width) * t.height / size_t(std::max(1, r.frames)) * (t.bits / 8), heapEnd);
        }
    for (int s = 480; s <= 482; ++s) {
        ASSERT_NE(world.textures[s].base, nullptr) << "HUD sprite " << s;
        EXPECT_EQ(world.textures[s].bits, 16);
    }
    EXPECT_EQ(world.textures[480].width, 64);
    EXPECT_EQ(world.textures[481].width, 256);
    EXPECT_EQ(world.textures[482].width, 256);

    // Every slot a polygon names is loaded, with a row size the fill
    // routines support (64 to 1024 bytes, stored as its logarithm).
    std::set<uint32_t> named;
    for (uint32_t* r = world.shapeStreamStart; *r != 0;) {
        if (*r == kObjectEnd) {
            ++r;
            continue;
        }
        if (textured(*r)) named.insert(*recordTrailer(r));
        r += (r[1] >> 16) / 4;
    }
    for (uint32_t s : named) {
        ASSERT_LT(s, uint32_t(kTextureSlotCount));
        EXPECT_NE(world.textures[s].base, nullptr) << "slot " << s;
        EXPECT_GE(world.textures[s].rowSize, 6) << "slot " << s;
        EXPECT_LE(world.textures[s].rowSize, 10) << "slot " << s;
    }
}

TEST_F(GeneratedData, ArenasLeaveRoomForTheLargestDebris) {
    size_t largest = 0;
    for (int k : {11, 73, 76, 88, 106, 207}) {
        size_t words = 0;
        for (uint32_t* r : records(k)) words += (r[1] >> 16) / 4;
        largest = std::max(largest, words);
    }
    EXPECT_GE(shapeArenaRoom(), ptrdiff_t(largest + 72));
    EXPECT_LE(world.textureHeapCursor, world.textureHeap + kTextureHeapBytes);
    EXPECT_LE(world.colourRampCount, 64);
}

TEST_F(GeneratedData, CollisionShapesOpenWithAPartMarker) {
    ASSERT_EQ(world.collisionShapes.count, 10);
    for (int k = 0; k < 10; ++k) EXPECT_EQ(world.collisionShapes.shapes[k][0], 2u) << "shape " << k;
}

TEST(GeneratedDataText, NoCommentCanBeReadAsACommand) {
    // The readers skip tokens that are no command, and every command starts
    // with a capital letter: a comment must hold none.
    for (const char* name : {"Tidewall.3D", "ShapeData2"}) {
        const std::string text = readFile(std::string(TIDEWALL_GENERATED_DATA) + "/" + name);
        size_t lineStart = 0;
        int comments = 0;
        while (lineStart < text.size()) {
            size_t lineEnd = text.find('\n', lineStart);
            if (lineEnd == std::string::npos) lineEnd = text.size();
            if (text[lineStart] == '#') {
                ++comments;
                bool tokenStart = true;
                for (size_t i = lineStart; i < lineEnd; ++i) {
                    const char c = text[i];
                    if (tokenStart && c >= 'A' && c <= 'Z')
                        ADD_FAILURE() << name << ": " << text.substr(lineStart, lineEnd - lineStart);
                    tokenStart = c == ' ' || c == '\t';
                }
            }
            lineStart = lineEnd + 1;
        }
        EXPECT_GT(comments, 10) << name;
    }
}

TEST_F(GeneratedData, EveryLevelLoadsAndCountsEachCarriedUnitOnce) {
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    ASSERT_EQ(chdir(TIDEWALL_GENERATED_DATA), 0);
    for (int level = 1; level <= 60; ++level) {
        LoadError e = loadLevel(level);
        ASSERT_TRUE(e.ok()) << e.message;
        // A barge, tank, APC or troop helicopter appears once however large
        // its "Revive": more than 1 would count strength that never comes.
        std::vector<int> once;
        for (int k = 11; k <= 22; ++k) once.push_back(k);
        for (int k = 37; k <= 42; ++k) once.push_back(k);
        for (int k : {61, 62, 63, 106, 107, 108}) once.push_back(k);
        for (int k : once) EXPECT_LE(world.units[k].revive, 1) << "level " << level << " object " << k;
        // A tank rides its barge: present only with it, arriving with it.
        for (int t = 37; t <= 42; ++t) {
            const int b = t - 20;
            if (world.objects[t].visible == 1) {
                EXPECT_EQ(world.objects[b].visible, 1) << "level " << level;
            }
            if (world.units[t].revive) {
                EXPECT_EQ(world.units[t].delay, world.units[b].delay) << "level " << level;
            }
        }
        for (int a = 61; a <= 63; ++a) {
            if (world.objects[a].visible == 1) {
                EXPECT_EQ(world.objects[a - 41].visible, 1) << "level " << level;
            }
        }
        EXPECT_GT(world.gunAmmo, 0) << "level " << level;
    }
    ASSERT_EQ(chdir(cwd), 0);
}

// Draws only the backdrop over a frame filled with a colour it never uses,
// for a grid of gun bearings and elevations, and counts what stays unpainted.
TEST_F(GeneratedData, BackdropPaintsEveryPixelOfTheViewInEveryGunDirection) {
    std::vector<int32_t> saved(kObjectCount);
    for (int k = 1; k < kObjectCount; ++k) {
        saved[size_t(k)] = world.objects[k].visible;
        if (world.objects[k].visible > 0) world.objects[k].visible = 0;
    }
    for (float pitch : {-45.0f, -30.0f, -10.0f, -5.0f, 0.0f, 10.0f, 30.0f, 60.0f, 88.0f})
        for (float yaw = 0; yaw < 360.0f; yaw += 22.5f)
            EXPECT_EQ(unpaintedPixels(yaw, pitch, 0), 0) << "yaw " << yaw << " pitch " << pitch;
    for (int k = 1; k < kObjectCount; ++k) world.objects[k].visible = saved[size_t(k)];
}

// The game programs of both pixel layouts start on the generated data and
// play a few seconds of level 1 without a refusal.
TEST(GeneratedDataRunner, BothPixelLayoutsStartAndPlay) {
    for (bool rgb555 : {false, true}) {
        TempDir dir;
        linkGeneratedData(dir);
        writeFile(dir.file("TidewallIn"), "1 0 0 0 0\n");
        RunResult r = runRunner({"--dir", dir.path(), "--frames", "90"}, rgb555);
        EXPECT_EQ(r.status, 0) << (rgb555 ? "RGB555: " : "RGB565: ") << r.errors;
    }
}

// The same through the headless runner: the game starts on a zero-filled
// frame buffer, and the pointer's first position turns the gun up or down
// (and a few degrees sideways) before the first frame is drawn; in the
// screen shown after it no pixel of the view may be black. The HUD only
// blends and writes light text over the view, so a black pixel is one that
// nothing painted.
TEST(GeneratedDataRunner, FirstFramesArePaintedEverywhereWhateverTheElevation) {
    TempDir dir;
    linkGeneratedData(dir);
    writeFile(dir.file("TidewallIn"), "1 0 0 0 0\n");
    for (int x : {0, 320, 639})
        for (int y : {0, 120, 240, 360, 479}) {
            const std::string shot = dir.file("first.png");
            RunResult r = runRunner({"--dir", dir.path(), "--pointer", std::to_string(x), std::to_string(y), "--frames",
                                     "2", "--screenshot", "1:" + shot});
            ASSERT_EQ(r.status, 0) << r.errors;
            ScreenImage img = readScreenshot(shot);
            int black = 0;
            for (int py = 0; py < 479; ++py)
                for (int px = 0; px < 639; ++px) black += img.at(px, py) == 0;
            EXPECT_EQ(black, 0) << "pointer " << x << "," << y;
        }
}

// The engine loops repeat without a click: the step from the last sample
// back to the first is no larger than an ordinary step inside the loop.
TEST(GeneratedDataSounds, EngineLoopsJoinWithoutAClick) {
    for (const char* name : {"C130.wav", "Jet.wav", "HeliAttack.wav", "HeliTransport.wav", "Tank.wav", "B52.wav"}) {
        const std::string bytes = readFile(std::string(TIDEWALL_GENERATED_DATA) + "/" + name);
        ASSERT_GT(bytes.size(), 1000u) << name;
        auto sample = [&](size_t i) { return int(uint8_t(bytes[44 + i])); };
        const size_t n = bytes.size() - 44;
        double mean = 0;
        for (size_t i = 1; i < n; ++i) mean += std::abs(sample(i) - sample(i - 1));
        mean /= double(n - 1);
        EXPECT_LE(std::abs(sample(0) - sample(n - 1)), std::max(3.0, 4 * mean)) << name;
    }
}

// The plain-sky look (key 4) clears the view to the sky colour, only its
// upper half while the gun looks down by 5 degrees or more; the backdrop's
// second list with the land (terrain and gun deck) must then paint the whole
// lower half.
TEST_F(GeneratedData, PlainSkyLookPaintsTheLowerHalfWhenTheGunLooksDown) {
    std::vector<int32_t> saved(kObjectCount);
    for (int k = 1; k < kObjectCount; ++k) {
        saved[size_t(k)] = world.objects[k].visible;
        const bool land = (k >= 1 && k <= 6) || (k >= 191 && k <= 198);
        if (world.objects[k].visible >= 0) world.objects[k].visible = land ? 1 : 0;
    }
    std::swap(world.objects[0].shape, world.objects[0].backupShape);
    const int lowerHalf = world.renderContext.viewHeightInt / 2;
    for (float pitch : {-45.0f, -20.0f, -5.0f})
        for (float yaw = 0; yaw < 360.0f; yaw += 22.5f)
            EXPECT_EQ(unpaintedPixels(yaw, pitch, lowerHalf), 0) << "yaw " << yaw << " pitch " << pitch;
    std::swap(world.objects[0].shape, world.objects[0].backupShape);
    for (int k = 1; k < kObjectCount; ++k) world.objects[k].visible = saved[size_t(k)];
}

std::vector<std::string> listing(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(Assetgen, WritesTheSameBytesOnEveryRun) {
    TempDir a, b;
    RunResult ra = runProgram(TIDEWALL_ASSETGEN, {a.path()});
    RunResult rb = runProgram(TIDEWALL_ASSETGEN, {b.path()});
    ASSERT_EQ(ra.status, 0) << ra.errors;
    ASSERT_EQ(rb.status, 0) << rb.errors;
    std::vector<std::string> names = listing(a.path());
    ASSERT_EQ(names, listing(b.path()));
    for (const std::string& n : names) EXPECT_EQ(readFile(a.file(n)), readFile(b.file(n))) << n;
    // The wave files: a 44-byte header and the byte count the game loads.
    const std::pair<const char*, int> waves[] = {{"Radio.wav", 161792}, {"Soldead5.wav", 5868}, {"B52.wav", 20889},
                                                 {"Ricocht1.wav", 13664}, {"AntiAir.wav", 10864}};
    for (auto [name, bytes] : waves) EXPECT_EQ(readFile(a.file(name)).size(), size_t(44 + bytes)) << name;
    EXPECT_EQ(readFile(a.file("HMap1501x751C.hmap")).size(), size_t(128 + 1501 * 751));
    for (int level = 1; level <= 60; ++level) {
        char name[32];
        levelFileName(level, name);
        EXPECT_TRUE(fileExists(a.file(name))) << name;
    }
}

}  // namespace
