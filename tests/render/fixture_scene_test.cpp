// The fixture scene through the headless runner, compared pixel for pixel
// with its golden screenshot in each pixel layout. Rows under the HUD's top
// and bottom boxes are left out, so that HUD changes do not touch it.
// Re-record the goldens with TIDEWALL_RECORD_GOLDEN=1 after a deliberate
// change, and say why in the commit.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/render/fixture_scene.h"
#include "tests/support/data_dir.h"
#include "tests/support/run_runner.h"

namespace {

constexpr int kWidth = 640, kHeight = 480;
constexpr int kFirstRow = 30, kEndRow = 450;

bool readPng(const std::string& path, std::vector<uint8_t>& rgb) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
    image.format = PNG_FORMAT_RGB;
    if (image.width != kWidth || image.height != kHeight) {
        png_image_free(&image);
        return false;
    }
    rgb.assign(PNG_IMAGE_SIZE(image), 0);
    return png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr) != 0;
}

std::string goldenPath(bool rgb555) {
    return std::string(TIDEWALL_SOURCE_DIR) + "/tests/render/golden/fixture_scene_" + (rgb555 ? "555" : "565") + ".png";
}

TEST(FixtureScene, MatchesItsGoldenScreenshotInBothLayouts) {
    const bool record = std::getenv("TIDEWALL_RECORD_GOLDEN") != nullptr;
    for (bool rgb555 : {false, true}) {
        SCOPED_TRACE(rgb555 ? "RGB555" : "RGB565");
        TempDir dir;
        writeFixtureScene(dir);
        const std::string shot = dir.file("shot.png");
        const RunResult r = runRunner({"--dir", dir.path(), "--frames", "3", "--screenshot", "2:" + shot}, rgb555);
        ASSERT_EQ(r.status, 0) << r.errors;
        if (record) {
            std::filesystem::create_directories(std::filesystem::path(goldenPath(rgb555)).parent_path());
            std::filesystem::copy_file(shot, goldenPath(rgb555), std::filesystem::copy_options::overwrite_existing);
            continue;
        }
        std::vector<uint8_t> actual, golden;
        ASSERT_TRUE(readPng(shot, actual));
        ASSERT_TRUE(readPng(goldenPath(rgb555), golden)) << goldenPath(rgb555);
        int different = 0, firstX = -1, firstY = -1;
        for (int y = kFirstRow; y < kEndRow; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const size_t i = (size_t(y) * kWidth + x) * 3;
                if (actual[i] != golden[i] || actual[i + 1] != golden[i + 1] || actual[i + 2] != golden[i + 2]) {
                    if (different++ == 0) firstX = x, firstY = y;
                }
            }
        EXPECT_EQ(different, 0) << "first difference at (" << firstX << ", " << firstY << ")";
    }
}

}  // namespace
