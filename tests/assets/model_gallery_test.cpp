// Every unit model drawn alone in front of the camera over the backdrop: it
// must cover a fair part of the view (a model turned inside out, or one whose
// faces all point away, would draw next to nothing). The pictures are kept in
// <build>/assetgen-gallery for people tuning the look.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "game/combat/object_transform.h"
#include "game/platform/display.h"
#include "game/platform/host/headless/screenshot_png.h"
#include "game/render/draw_scene.h"
#include "game/shell/aiming.h"
#include "game/shell/world_state.h"
#include "game/world/object_orientation.h"
#include "game/world/world_data.h"
#include "tests/support/data_dir.h"

namespace {

// One shot of the gallery: the name becomes the PNG file name, the listed objects are drawn
// together, and the unit's placement and turn come from the floats.
struct Pose {
    const char* name;
    std::vector<int> objects;  // the unit first, then its parts
    // The unit is put at x 0, y 820 + height and z -distance; pitch, yaw and roll go to angles 0,
    // 1 and 2.
    float distance, height, yaw, pitch, roll;
    // The least number of pixels that must differ from the backdrop-only picture for the pose to
    // pass.
    int minPixels;
};

class ModelGallery : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Both suites of this file share the display blocks and the loaded
        // data; they are set up once per process.
        static bool ready = false;
        // The flag is set before the asserts run, so a failed load in the first suite is not tried
        // again for the second.
        if (ready) return;
        ready = true;
        ASSERT_TRUE(generatedDataPresent());
        ASSERT_TRUE(initDisplay());
        char cwd[4096];
        ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
        // The data files are opened by relative name, so loading runs inside the generated data
        // directory.
        ASSERT_EQ(chdir(TIDEWALL_GENERATED_DATA), 0);
        LoadError e = loadShapeData(kShapeDataFile);
        // Each step runs only if the one before succeeded, so e holds the first error.
        if (e.ok()) e = loadModelFile(kModelFile);
        if (e.ok()) e = linkShapeStream(world.shapeStreamStart, kTextureSlotCount);
        // The old directory is restored before the load result is checked, so a failed load does
        // not leave the process in the data directory.
        ASSERT_EQ(chdir(cwd), 0);
        ASSERT_TRUE(e.ok()) << e.message;
        std::filesystem::create_directories(galleryDir());
    }
    // The pictures go to a sibling of the generated data directory; SetUpTestSuite creates it.
    static std::string galleryDir() { return std::string(TIDEWALL_GENERATED_DATA) + "/../assetgen-gallery"; }

    // Draws the backdrop and the listed objects; returns the pixels that
    // differ from the backdrop alone.
    int draw(const Pose& p) {
        // Slot 0 is left untouched. Only positive visibility values are cleared, and every value,
        // including zero and negative ones, is restored after the picture.
        std::vector<int32_t> saved(kObjectCount);
        for (int k = 1; k < kObjectCount; ++k) {
            saved[size_t(k)] = world.objects[k].visible;
            if (world.objects[k].visible > 0) world.objects[k].visible = 0;
        }
        // The gun is zeroed and the camera reset before both renders, so the backdrop and the
        // picture share one view.
        world.gunYaw = 0;
        world.gunPitch = 0;
        resetCamera();
        updateCamera();
        std::vector<uint16_t> backdrop = render();
        // Only the first object of the pose, the unit, gets a placement; its parts keep their own
        // angles and positions.
        SceneObject& unit = world.objects[p.objects[0]];
        unit.basePosition[0] = 0;
        // With the tank pose, height -180 puts the unit at y 640.
        unit.basePosition[1] = 820 + p.height;
        unit.basePosition[2] = -p.distance;
        unit.angles[0] = p.pitch;
        unit.angles[1] = p.yaw;
        unit.angles[2] = p.roll;
        // Tanks and APCs get their placement from the ground code, not from
        // the world pass.
        resetOrientation(unit);
        rotateAboutZ(unit);
        rotateAboutX(unit);
        rotateAboutY(unit);
        // The drawn position is set directly from the base position as well.
        for (int i = 0; i < 3; ++i) unit.position[i] = unit.basePosition[i];
        // Every object of the pose is shown, so the unit is drawn with all its parts.
        for (int k : p.objects) world.objects[k].visible = 1;
        std::vector<uint16_t> picture = render();
        // The PNG is written before the count, so the picture is kept even when the check fails.
        writeScreenPng((galleryDir() + "/" + p.name + ".png").c_str(), picture.data(), false);
        for (int k = 1; k < kObjectCount; ++k) world.objects[k].visible = saved[size_t(k)];
        int changed = 0;
        // The whole 640 x 480 buffer is compared. Pixels outside the view are zero in both
        // pictures and never count.
        for (size_t i = 0; i < picture.size(); ++i) changed += picture[i] != backdrop[i];
        return changed;
    }

    // Runs the world and view passes and draws, then copies the view row by row into a packed
    // 640-wide buffer. framePitch is in bytes, so each row is found through a byte pointer.
    static std::vector<uint16_t> render() {
        transformObjectsToWorld();
        transformObjectsToView();
        drawScene();
        const RenderContext& rc = world.renderContext;
        std::vector<uint16_t> out(size_t(640) * 480);
        for (int y = 0; y < rc.viewHeightInt; ++y) {
            const uint16_t* row =
                reinterpret_cast<const uint16_t*>(reinterpret_cast<const uint8_t*>(rc.frameBuffer) + y * rc.framePitch);
            std::copy(row, row + rc.viewWidthInt, out.begin() + y * 640);
        }
        return out;
    }
};

TEST_F(ModelGallery, EveryUnitModelFacesTheViewer) {
    const Pose poses[] = {
        {"barge", {11, 23}, 2600, -450, 150, 0, 0, 6000},
        {"tank", {37, 43, 49, 55}, 900, -180, 150, 0, 0, 6000},
        {"apc", {61, 67}, 900, -180, 210, 0, 0, 6000},
        {"bomber", {73}, 6000, 0, 150, 10, 0, 2500},
        {"jet", {76}, 1800, 0, 140, 10, 15, 3000},
        {"attack_helicopter", {88, 94, 100}, 1800, 0, 130, 0, 0, 12000},
        {"troop_helicopter", {106, 109, 112, 115}, 2200, 0, 130, 0, 0, 12000},
        {"transport", {207, 208, 209, 210, 211}, 4200, 0, 140, 8, 0, 8000},
        {"drop_shield", {212}, 1500, 0, 20, 0, 0, 5000},
        {"drop_ammo", {213}, 1500, 0, 20, 0, 0, 5000},
        {"jet_overhead", {76}, 1900, 420, 160, -5, 25, 3000},
        {"bomber_overhead", {73}, 6500, 1400, 200, 0, 10, 2000},
        {"attack_helicopter_overhead", {88, 94, 100}, 2000, 420, 110, 0, 10, 6000},
        {"missile", {161}, 320, 0, 120, 0, 0, 2000},
        {"rocket", {163}, 260, 0, 120, 0, 0, 1500},
        {"bomb", {175}, 360, 0, 120, 0, 0, 2000},
    };
    // EXPECT rather than ASSERT lets every pose draw and write its picture after a failure; the
    // name marks which pose failed.
    for (const Pose& p : poses) EXPECT_GE(draw(p), p.minPixels) << p.name;
}

// draw does not touch the parts' angles, so each one is turned before its draw and set back to 0
// after it, leaving the next pose unturned.
TEST_F(ModelGallery, MovingPartsTurnAboutTheirPivots) {
    // Bow ramp down, turret turned with the gun raised, APC ramp open, troop
    // helicopter door open.
    world.objects[23].angles[0] = -80;
    // A pitch of -80 on part 23 lowers the barge's bow ramp.
    EXPECT_GE(draw({"barge_ramp_down", {11, 23}, 2600, -450, 150, 0, 0, 6000}), 6000);
    world.objects[23].angles[0] = 0;
    world.objects[43].angles[1] = 50;
    world.objects[49].angles[0] = 12;
    EXPECT_GE(draw({"tank_turret_turned", {37, 43, 49, 55}, 900, -180, 150, 0, 0, 6000}), 6000);
    world.objects[43].angles[1] = 0;
    world.objects[49].angles[0] = 0;
    world.objects[67].angles[0] = 90;
    EXPECT_GE(draw({"apc_ramp_open", {61, 67}, 1000, -180, 25, 0, 0, 6000}), 6000);
    world.objects[67].angles[0] = 0;
    world.objects[109].angles[0] = 35;
    EXPECT_GE(draw({"troop_helicopter_door_open", {106, 109, 112, 115}, 2200, 0, 60, 0, 0, 6000}), 6000);
    world.objects[109].angles[0] = 0;
}

TEST_F(ModelGallery, WreckedLooksDrawToo) {
    // The wrecked look is drawn by swapping the current shape with the backup one. The same swaps
    // at the end put the normal shapes back.
    std::swap(world.objects[37].shape, world.objects[37].backupShape);
    std::swap(world.objects[43].shape, world.objects[43].backupShape);
    std::swap(world.objects[61].shape, world.objects[61].backupShape);
    EXPECT_GE(draw({"tank_wrecked", {37, 43, 49, 55}, 900, -180, 150, 0, 0, 6000}), 6000);
    EXPECT_GE(draw({"apc_wrecked", {61, 67}, 900, -180, 210, 0, 0, 6000}), 6000);
    std::swap(world.objects[37].shape, world.objects[37].backupShape);
    std::swap(world.objects[43].shape, world.objects[43].backupShape);
    std::swap(world.objects[61].shape, world.objects[61].backupShape);
}

}  // namespace

namespace {

// Lays the copies of an effect template out in a row in front of the camera,
// each showing another frame of its animation, the way the game's effect
// code places them; they must draw.
class EffectGallery : public ModelGallery {
protected:
    // Hides the scene, renders the backdrop, then writes `copies` scaled and shifted copies of the
    // template's vertices into the records that follow it. It renders them and returns the count
    // of changed pixels, as draw does.
    int row(const char* name, int object, int firstSlot, int copies, int frameStep, float scale, float spacing,
            float distance, float height) {
        std::vector<int32_t> saved(kObjectCount);
        for (int k = 1; k < kObjectCount; ++k) {
            saved[size_t(k)] = world.objects[k].visible;
            if (world.objects[k].visible > 0) world.objects[k].visible = 0;
        }
        world.gunYaw = 0;
        world.gunPitch = 0;
        resetCamera();
        updateCamera();
        std::vector<uint16_t> backdrop = render();
        uint32_t* tmpl = world.objects[object].shape;
        // The low byte of the template's second word is the vertex count, and the x, y, z floats
        // start at word 2. The high 16 bits hold the record's size in bytes, so dividing by 4
        // steps in words to the next record.
        const int n = int(tmpl[1] & 0xFF);
        const float* v = reinterpret_cast<const float*>(tmpl + 2);
        uint32_t* copy = tmpl + (tmpl[1] >> 16) / 4;
        for (int i = 0; i < copies; ++i, copy += (copy[1] >> 16) / 4) {
            float* out = reinterpret_cast<float*>(copy + 2);
            // Centres the row on x 0. With 8 copies and spacing 140, copy 0 sits at -490 and copy
            // 7 at +490.
            float cx = (float(i) - float(copies - 1) / 2) * spacing;
            for (int k = 0; k < n; ++k) {
                // Copies are written straight into position in front of the camera, at y 820 +
                // height and z -distance, like draw's placement.
                out[3 * k] = v[3 * k] * scale + cx;
                out[3 * k + 1] = v[3 * k + 1] * scale + 820 + height;
                out[3 * k + 2] = v[3 * k + 2] * scale - distance;
            }
            // A negative firstSlot leaves the textures alone. Otherwise copy i shows frame i x
            // frameStep of its own slot: for the explosion, copy 3 gets frame 12.
            if (firstSlot >= 0) {
                TextureSlot& t = world.textures[firstSlot + i];
                t.frame = uint16_t(i * frameStep);
                t.pixels = t.base + size_t(t.frame) * size_t(t.frameStride) * 4;
            }
        }
        // Only the copies show: the template record itself is skipped.
        const uint32_t code = tmpl[0];
        // Only the low byte of the template's code changes. The code is put back right after the
        // render, so later draws see the template as loaded.
        tmpl[0] = (code & ~0xFFu) | 0x40;
        // Only the effect's own object is made visible; the copies are drawn through its shape.
        world.objects[object].visible = 1;
        std::vector<uint16_t> picture = render();
        tmpl[0] = code;
        writeScreenPng((galleryDir() + "/" + name + ".png").c_str(), picture.data(), false);
        for (int k = 1; k < kObjectCount; ++k) world.objects[k].visible = saved[size_t(k)];
        int changed = 0;
        for (size_t i = 0; i < picture.size(); ++i) changed += picture[i] != backdrop[i];
        return changed;
    }
};

TEST_F(EffectGallery, EveryEffectShowsItsFrames) {
    EXPECT_GT(row("effect_explosion", 145, 33, 8, 4, 1.0f, 140, 900, -60), 3000);
    EXPECT_GT(row("effect_burst", 146, 41, 8, 1, 1.5f, 110, 900, -60), 1000);
    EXPECT_GT(row("effect_blast", 147, 49, 8, 1, 1.0f, 150, 1100, -120), 2000);
    EXPECT_GT(row("effect_splash", 148, 57, 8, 2, 1.5f, 110, 1000, -100), 1000);
    EXPECT_GT(row("effect_smoke", 199, 115, 8, 7, 1.5f, 100, 800, -40), 1000);
    EXPECT_GT(row("effect_aircraft_smoke", 201, 335, 8, 7, 1.2f, 100, 800, -40), 1000);
    EXPECT_GT(row("effect_impact", 156, 106, 8, 2, 2.5f, 90, 700, -30), 500);
    EXPECT_GT(row("effect_muzzle", 36, 6, 5, 1, 1.5f, 80, 500, -20), 500);
    EXPECT_GT(row("effect_flames", 202, 455, 12, 3, 0.6f, 60, 500, -30), 500);
    // Both soldier rows use the same object and slots. Only the frame step differs, so the run
    // shows frames 0 to 10 and the prone row every other frame.
    EXPECT_GT(row("soldiers_run", 139, 247, 11, 1, 1.0f, 70, 700, -120), 3000);
    EXPECT_GT(row("soldiers_prone", 139, 247, 11, 2, 1.0f, 70, 700, -120), 1000);
}

}  // namespace
