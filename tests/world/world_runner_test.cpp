// The loaders inside the game: the headless runner starts on small
// hand-made data files and shows their objects in its state dump, refuses
// bad data with one line before the first frame, and loads the generated
// data set in both pixel layouts.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/data_dir.h"
#include "tests/support/run_runner.h"

namespace {

std::string palette() {
    std::string p;
    for (int i = 0; i < 256; ++i) p += {char(i), char(255 - i), char(128)};
    return p;
}

// A small complete data set: one collision shape, a few objects with a
// textured and a shaded polygon, a flat height map and level 1.
void writeHandMadeData(const TempDir& dir) {
    // The runner's input file; the generated-data test below writes the same five numbers.
    writeFile(dir.file("TidewallIn"), "1 0 0 0 0");
    // One collision object with a single three-point polygon. The bad-data test swaps in a
    // 40-point polygon to break the 3-to-19 rule.
    writeFile(dir.file("ShapeData2"), "Object Part P 3 0 0 0 100 0 0 0 100 0 ObjectEnd End\n");
    // The palette file that the Clut line of Tidewall.3D names.
    writeFile(dir.file("pal"), palette());
    // 128 zero bytes, then 64 × 64 bytes of value 3, the 64 64 size that the TextureMap line gives
    // for ground.
    writeFile(dir.file("ground"), std::string(128, '\0') + std::string(64 * 64, '\3'));
    // Object 0 holds one shaded polygon. Object 7 links to 0 and carries position, angles, angle
    // rates and a polygon with texture 5. Object 219 starts hidden at (1, 2, 3). Object 220 is a
    // hidden instance of 7 with Link -13. The ground map is declared as texture 5.
    writeFile(dir.file("Tidewall.3D"),
              "Color 0 40 90 200 Texture 5\n"
              "Object 0 PolyType SmoothZ Polygon 3 -100 0 -500 0 100 0 -500 128 0 100 -500 255 ObjectEnd\n"
              "Object 7 Link 0 Translate 100 200 300 Rotate 0 90 0 RotateInc 0 1.5 0\n"
              "PolyType Textured8Z Polygon 3 0 0 0 0 0 10 0 0 63 0 0 10 0 0 63 ObjectEnd\n"
              "Object 219 Visible 0 Translate 1 2 3 ObjectEnd\n"
              "Object 220 Instance 7 Link -13 Visible 0 ObjectEnd\n"
              "Clut pal TextureMap ground 5 8 64 64\n"
              "End\n");
    // Exactly 128 + 1501 × 751 bytes; a 1000-byte version of this file is among the refused cases
    // below.
    writeFile(dir.file("HMap1501x751C.hmap"), std::string(128 + 1501 * 751, '\2'));
    // The level starts at the C130 unit and steps with each ObjectInc. Visible 1 and Translate 5 6
    // 7 then land on object 219, which the 3D file left hidden.
    std::string level = "Ammo 400 12 4 Time 90 Aggression 1 2 3 4 Artillery 1\nObject C130";
    for (int i = 0; i < 12; ++i) level += " ObjectInc";  // 207 + 12 = 219
    writeFile(dir.file("Level_01"), level + " Visible 1 Translate 5 6 7\nEnd\n");
}

// The JSON object of scene object n in a dump, or "" when it is not listed.
std::string objectEntry(const std::string& dump, int n) {
    // The search runs only from "objects": up to the following "units": so that an entry with the
    // same n elsewhere is not found. With no "units", the upper bound is npos and nothing is cut
    // off.
    const size_t objects = dump.find("\"objects\":");
    // The trailing comma keeps n = 22 from matching an entry that starts {"n":220,.
    const std::string key = "{\"n\":" + std::to_string(n) + ",";
    const size_t units = dump.find("\"units\":", objects);  // the array after the objects
    const size_t at = dump.find(key, objects);
    if (objects == std::string::npos || at == std::string::npos || at > units) return "";
    // The entry is returned through its first '}', which holds only while entries contain arrays
    // and no nested objects.
    return dump.substr(at, dump.find('}', at) - at + 1);
}

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace

TEST(WorldRunner, HandMadeDataLoadsAndShowsItsObjects) {
    // The same data runs in both pixel layouts; SCOPED_TRACE names the layout that failed.
    for (bool rgb555 : {false, true}) {
        SCOPED_TRACE(rgb555 ? "RGB555" : "RGB565");
        TempDir dir;
        writeHandMadeData(dir);
        const std::string dumpPath = dir.file("dump.json");
        // "0:path" asks for a state dump at frame 0 of a three-frame run; on a non-zero status the
        // runner's error text is printed.
        const RunResult r = runRunner({"--dir", dir.path(), "--frames", "3", "--dump", "0:" + dumpPath}, rgb555);
        ASSERT_EQ(r.status, 0) << r.errors;
        const std::string dump = readFile(dumpPath);

        // Object 7 carries its 3D-file values: Link 0, Translate as basePosition, Rotate as
        // angles, and RotateInc as angleRates, keeping the fraction 1.5.
        const std::string seven = objectEntry(dump, 7);
        EXPECT_TRUE(has(seven, "\"visible\":1,\"link\":0,")) << seven;
        EXPECT_TRUE(has(seven, "\"basePosition\":[100,200,300]")) << seven;
        EXPECT_TRUE(has(seven, "\"angles\":[0,90,0]")) << seven;
        EXPECT_TRUE(has(seven, "\"angleRates\":[0,1.5,0]")) << seven;
        // The level file turned 219 visible and moved it from (1, 2, 3) to (5, 6, 7); with no Link
        // given, it reports link -1.
        const std::string level = objectEntry(dump, 219);  // shown and placed by the level file
        EXPECT_TRUE(has(level, "\"visible\":1,\"link\":-1,")) << level;
        EXPECT_TRUE(has(level, "\"basePosition\":[5,6,7]")) << level;
        // 220 is the instance of 7 with Link -13, and the expected link 207 equals 220 - 13; it
        // stays hidden.
        EXPECT_TRUE(has(objectEntry(dump, 220), "\"visible\":0,\"link\":207,"));
        EXPECT_EQ(objectEntry(dump, 8), "");  // never defined: not listed
        // These values come from the level file's Ammo 400, Time 90 and Artillery 1 lines; the
        // aggression values are what the runner reports for Aggression 1 2 3 4.
        EXPECT_TRUE(has(dump, "\"gunAmmoCap\":400"));
        EXPECT_TRUE(has(dump, "\"levelTimer\":90"));
        EXPECT_TRUE(has(dump, "\"airSupportReady\":1"));
        EXPECT_TRUE(has(dump, "\"aggression\":[501,42,53,324]"));
    }
}

TEST(WorldRunner, BadDataIsRefusedWithOneLineBeforeTheFirstFrame) {
    struct Case {
        const char* file;
        std::string content;  // empty: the file is removed
        const char* message;
    };
    // Every case starts from the full hand-made set and breaks just one file, so the expected
    // message is the only fault in the data.
    const Case cases[] = {
        {"Tidewall.3D", "", "Tidewall.3D: cannot open the file (No such file or directory)"},
        {"Tidewall.3D", "Object 1\nObjectEnd\n", "Tidewall.3D:2: the file ends without \"End\""},
        {"Tidewall.3D", "Texture 5 PolyType Textured8Z Object 0 Polygon 3 0 0 0 0 0 1 0 0 1 0 0 1 0 0 1 ObjectEnd End",
         "Tidewall.3D: texture 5 is used by a polygon but has no map"},
        {"ShapeData2", "Object P 40 End", "ShapeData2:1: a collision polygon has 40 points; it needs 3 to 19"},
        {"HMap1501x751C.hmap", std::string(1000, '\0'), "HMap1501x751C.hmap: the file holds 1000 bytes"},
        {"Level_01", "Object Frigate Visible 1 End", "Level_01:1: \"Object\": unknown unit kind \"Frigate\""},
        {"Level_01", "", "Level_01: cannot open the file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        TempDir dir;
        writeHandMadeData(dir);
        // An empty content string means the file is deleted instead of rewritten.
        if (c.content.empty()) std::remove(dir.file(c.file).c_str());
        else writeFile(dir.file(c.file), c.content);
        const std::string dumpPath = dir.file("dump.json");
        // A dump is requested at frame 0, so a missing dump file shows the run stopped before its
        // first frame.
        const RunResult r = runRunner({"--dir", dir.path(), "--frames", "5", "--dump", "0:" + dumpPath});
        EXPECT_EQ(r.status, 1);
        // rfind(message, 0) == 0 is a prefix test. The line must start with the message and may go
        // on, as with the Level_01 open failure, which is given without its reason.
        EXPECT_EQ(r.errors.rfind(c.message, 0), 0u) << r.errors;
        // The only newline must be the last character, so the error text is exactly one line.
        EXPECT_EQ(r.errors.find('\n'), r.errors.size() - 1) << r.errors;  // exactly one line
        EXPECT_FALSE(fileExists(dumpPath));
        // A refused run writes neither the dump nor TidewallOut.
        EXPECT_FALSE(fileExists(dir.file("TidewallOut")));
    }
}

TEST(WorldRunner, GeneratedDataLoadsInBothLayouts) {
    // The test skips when the build has no generated set, or when that set still lacks one of the
    // three files the runner loads.
    if (!generatedDataPresent()) GTEST_SKIP() << "no generated data set in the build";
    for (const char* name : {"ShapeData2", "HMap1501x751C.hmap", "Level_01"})
        if (!fileExists(std::string(TIDEWALL_GENERATED_DATA) + "/" + name))
            GTEST_SKIP() << "the generated data set has no " << name << " yet";
    for (bool rgb555 : {false, true}) {
        TempDir dir;
        linkGeneratedData(dir);
        // The linked generated set gets the same input file as the hand-made one.
        writeFile(dir.file("TidewallIn"), "1 0 0 0 0");
        const RunResult r = runRunner({"--dir", dir.path(), "--frames", "2"}, rgb555);
        EXPECT_EQ(r.status, 0) << (rgb555 ? "RGB555: " : "RGB565: ") << r.errors;
    }
}
