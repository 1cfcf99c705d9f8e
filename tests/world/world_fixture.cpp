// The world-data test fixture.
#include "tests/world/world_fixture.h"

#include <unistd.h>

#include <cstring>

#include "game/platform/display.h"
#include "game/shell/world_state.h"
#include "game/world/shape_arena.h"
#include "game/world/world_data.h"

namespace {

// Runs initDisplay until it succeeds once, and the static flag keeps that success for the rest of
// the process, so later tests skip it; while it keeps failing, each test tries again and fails
// here.
void ensureDisplay() {
    static bool ready = false;
    if (!ready) ready = initDisplay();
    ASSERT_TRUE(ready);
}

}  // namespace

// Saves the current directory for TearDown to return to, then works inside the temporary folder so
// that relative names such as "Tidewall.3D" are written and read there.
void WorldData::SetUp() {
    ensureDisplay();
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    previousDir_ = cwd;
    ASSERT_EQ(chdir(dir_.path().c_str()), 0);
}

void WorldData::TearDown() { ASSERT_EQ(chdir(previousDir_.c_str()), 0); }

void WorldData::write(const std::string& name, const std::string& content) const { writeFile(dir_.file(name), content); }

LoadError WorldData::loadModel(const std::string& text) {
    write("Tidewall.3D", text);
    // Resetting the cursor makes each call start the model file at the arena front, over whatever
    // an earlier load in the same test left.
    world.shapeStreamCursor = shapeArenaBegin();
    return loadModelFile("Tidewall.3D");
}

LoadError WorldData::loadAndLink(const std::string& text) {
    LoadError e = loadModel(text);
    if (!e.ok()) return e;
    // Linking starts at the model file's first record and covers every texture slot.
    return linkShapeStream(world.shapeStreamStart, kTextureSlotCount);
}

LoadError WorldData::loadShapes(const std::string& text) {
    write("ShapeData2", text);
    return loadShapeData("ShapeData2");
}

LoadError WorldData::loadLevelText(int level, const std::string& text) {
    char name[32];
    // Takes the name from levelFileName, so loadLevel opens the file just written.
    levelFileName(level, name);
    write(name, text);
    return loadLevel(level);
}

const uint32_t* WorldData::stream() const { return world.shapeStreamStart; }

// Copies the bits rather than converting the value, e.g. 0x3F800000 gives 1.0f.
float wordFloat(uint32_t word) {
    float value;
    std::memcpy(&value, &word, 4);
    return value;
}

uint32_t floatBits(float value) {
    uint32_t word;
    std::memcpy(&word, &value, 4);
    return word;
}

std::string withHeader(int header, const std::string& bytes) { return std::string(size_t(header), '\0') + bytes; }

::testing::AssertionResult refusedWith(const LoadError& e, const std::string& part) {
    if (e.ok()) return ::testing::AssertionFailure() << "loaded, expected a refusal with \"" << part << "\"";
    // Passes when `part` occurs anywhere in the message, not only when it matches the whole
    // message.
    if (std::strstr(e.message, part.c_str()) == nullptr)
        return ::testing::AssertionFailure() << "refused with \"" << e.message << "\", expected \"" << part << "\"";
    return ::testing::AssertionSuccess();
}
