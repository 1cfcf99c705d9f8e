// Runs every part of the generator and checks the arenas.
#include "generate.h"

#include <stdexcept>

#include "backdrop.h"
#include "effects.h"
#include "hud_sprites.h"
#include "icon.h"
#include "levels.h"
#include "materials.h"
#include "models.h"
#include "soldiers.h"
#include "sounds.h"
#include "terrain.h"

namespace assetgen {

void addFile(DataSet& data, const std::string& name, const std::string& text) {
    data.files[name] = std::vector<uint8_t>(text.begin(), text.end());
}

namespace {

// The rules the game relies on: every object 0-227 defined, the arenas kept.
void checkDataSet(DataSet& data) {
    for (int k = 0; k <= 227; ++k)
        if (!data.model.find(k)) throw std::runtime_error("object " + std::to_string(k) + " is not defined");
    // Room behind the stream for the largest list that can be shattered,
    // plus one end word per debris piece.
    size_t largest = 0;
    for (int k : {11, 73, 76, 88, 106, 207}) largest = std::max(largest, data.model.largestListBytes(k));
    data.debrisRoom = largest + 72 * 4;
    if (data.shapeDataBytes + data.model.streamBytes() + data.debrisRoom > 1666944)
        throw std::runtime_error("the shape data and polygon stream overflow the shape arena");
    if (data.textures.heapBytes() > kTextureHeapBytes) throw std::runtime_error("the textures overflow the texture heap");
}

}  // namespace

void generateAll(DataSet& data) {
    addBackdrop(data);
    addEffects(data);
    addSoldiers(data);
    addHudSprites(data);
    addIcon(data);
    addLevels(data);
    addSounds(data);
    Terrain terrain = buildTerrain();
    data.files["HMap1501x751C.hmap"] = heightMapFile(terrain);
    Materials materials = buildMaterials(data);
    ShapeSet shapes(10);
    addEmplacement(data, materials);
    addWeapons(data, materials);
    addGroundUnits(data, materials, shapes);
    addAircraft(data, materials, shapes);
    addOrdnance(data, materials);
    const PolyList clutter = addScenery(data, materials, terrain);
    addTerrain(terrain, clutter, data.model, data.textures, {191, 192, 193, 194, 195, 196, 197, 198, 223, 224, 227},
               {slot::kTerrainNear, slot::kTerrain, slot::kTerrain + 1, slot::kTerrain + 2, slot::kTerrain + 3});
    addFile(data, "ShapeData2", shapeDataText(shapes, data));
    checkDataSet(data);
}

}  // namespace assetgen
