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

struct Pose {
    const char* name;
    std::vector<int> objects;  // the unit first, then its parts
    float distance, height, yaw, pitch, roll;
    int minPixels;
};

class ModelGallery : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(generatedDataPresent());
        ASSERT_TRUE(initDisplay());
        char cwd[4096];
        ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
        ASSERT_EQ(chdir(TIDEWALL_GENERATED_DATA), 0);
        LoadError e = loadShapeData(kShapeDataFile);
        if (e.ok()) e = loadModelFile(kModelFile);
        if (e.ok()) e = linkShapeStream(world.shapeStreamStart, kTextureSlotCount);
        ASSERT_EQ(chdir(cwd), 0);
        ASSERT_TRUE(e.ok()) << e.message;
        std::filesystem::create_directories(galleryDir());
    }
    static std::string galleryDir() { return std::string(TIDEWALL_GENERATED_DATA) + "/../assetgen-gallery"; }

    // Draws the backdrop and the listed objects; returns the pixels that
    // differ from the backdrop alone.
    int draw(const Pose& p) {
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
        SceneObject& unit = world.objects[p.objects[0]];
        unit.basePosition[0] = 0;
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
        for (int i = 0; i < 3; ++i) unit.position[i] = unit.basePosition[i];
        for (int k : p.objects) world.objects[k].visible = 1;
        std::vector<uint16_t> picture = render();
        writeScreenPng((galleryDir() + "/" + p.name + ".png").c_str(), picture.data(), false);
        for (int k = 1; k < kObjectCount; ++k) world.objects[k].visible = saved[size_t(k)];
        int changed = 0;
        for (size_t i = 0; i < picture.size(); ++i) changed += picture[i] != backdrop[i];
        return changed;
    }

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
        {"missile", {161}, 320, 0, 120, 0, 0, 2000},
        {"rocket", {163}, 260, 0, 120, 0, 0, 1500},
        {"bomb", {175}, 360, 0, 120, 0, 0, 2000},
    };
    for (const Pose& p : poses) EXPECT_GE(draw(p), p.minPixels) << p.name;
}

TEST_F(ModelGallery, WreckedLooksDrawToo) {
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
