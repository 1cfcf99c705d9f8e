// Temporary folders and small data sets for tests.
#include "tests/support/data_dir.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <stdlib.h>

namespace fs = std::filesystem;

// mkdtemp replaces the six X's in place, which needs the writable buffer that data() gives. A
// failure throws, so no TempDir exists without its folder.
TempDir::TempDir() {
    std::string pattern = (fs::temp_directory_path() / "tidewall-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
    path_ = pattern;
}

// The error_code form keeps the destructor from throwing, and a failure to remove the folder is
// ignored.
TempDir::~TempDir() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

void writeFile(const std::string& path, const std::string& content) {
    // A link into the generated data set is replaced, never written through:
    // that would change the data every other test reads.
    std::error_code ignored;
    if (fs::is_symlink(path, ignored)) fs::remove(path, ignored);
    std::ofstream out(path, std::ios::binary);
    out << content;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool fileExists(const std::string& path) { return fs::exists(path); }

void writeMinimalData(const TempDir& dir, int level) {
    writeFile(dir.file("Tidewall.3D"), "End\n");
    writeFile(dir.file("ShapeData2"), "End\n");
    // The file is 128 bytes plus one zero byte for each of 1501 by 751 points, 1127379 bytes in
    // all.
    writeFile(dir.file("HMap1501x751C.hmap"), std::string(128 + 1501 * 751, '\0'));
    char name[32];
    // Level 5 gives "Level_05" and level 12 gives "Level_12".
    std::snprintf(name, sizeof name, level < 10 ? "Level_0%d" : "Level_%d", level);
    writeFile(dir.file(name), "End\n");
}

bool generatedDataPresent() { return fs::exists(fs::path(TIDEWALL_GENERATED_DATA) / "Tidewall.3D"); }

void linkGeneratedData(const TempDir& dir) {
    for (const fs::directory_entry& entry : fs::directory_iterator(TIDEWALL_GENERATED_DATA)) {
        const std::string name = entry.path().filename().string();
        // rfind from position 0 only matches at the start, so this is a prefix test.
        const bool program = name.rfind("tidewall", 0) == 0;
        const bool settingsOrResults = name == "TidewallIn" || name == "TidewallOut";
        // Folders and other entries that are not regular files are never linked.
        if (!entry.is_regular_file() || program || settingsOrResults) continue;
        fs::create_symlink(entry.path(), fs::path(dir.path()) / name);
    }
}
