// Placeholder loaders: they only check that each data file can be opened,
// until the real readers replace them.
#include <cstdio>

#include "game/world/world_data.h"

namespace {

LoadError requireFile(const char* path) {
    std::FILE* file = std::fopen(path, "rb");
    if (!file) return loadError("%s: cannot open the file", path);
    std::fclose(file);
    return {};
}

}  // namespace

LoadError loadShapeData(const char* path) { return requireFile(path); }
LoadError loadModelFile(const char* path) { return requireFile(path); }
LoadError linkShapeStream(uint32_t*, int) { return {}; }
LoadError loadHeightMap(const char* path) { return requireFile(path); }

LoadError loadLevel(int levelNumber) {
    char name[32];
    std::snprintf(name, sizeof name, levelNumber < 10 ? "Level_0%d" : "Level_%d", levelNumber);
    return requireFile(name);
}
