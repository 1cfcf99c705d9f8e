// Runs every part of the generator and checks the arenas.
#include "generate.h"

#include <stdexcept>

#include "backdrop.h"
#include "effects.h"
#include "levels.h"
#include "sounds.h"
#include "terrain.h"

namespace assetgen {

void addFile(DataSet& data, const std::string& name, const std::string& text) {
    data.files[name] = std::vector<uint8_t>(text.begin(), text.end());
}

void generateAll(DataSet& data) {
    addBackdrop(data);
    addEffects(data);
    addLevels(data);
    addSounds(data);
    Terrain terrain = buildTerrain();
    data.files["HMap1501x751C.hmap"] = heightMapFile(terrain);
    addTerrain(terrain, data.model, data.textures, {191, 192, 193, 194, 195, 196, 197, 198}, slot::kTerrain);
}

}  // namespace assetgen
