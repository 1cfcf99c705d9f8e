// Everything the generator produces, gathered before it is written out, and
// the object and texture-slot numbers that the parts of the data set share.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "model_file.h"
#include "texture_set.h"

namespace assetgen {

// Texture slots chosen by this data set (the numbers the game fixes are in
// the effect and soldier code).
namespace slot {
constexpr int kUnitAtlas = 1;       // vehicles, boats, ordnance
constexpr int kAircraftAtlas = 2;   // aircraft and helicopters
constexpr int kGunAtlas = 3;        // the player's guns and the emplacement
constexpr int kSceneryAtlas = 4;    // sprites with holes: palms, wire, grass
constexpr int kShadow = 5;          // soft ground shadows (darken)
constexpr int kTerrain = 14;        // 14..17: the terrain maps of 4, 8, 16 and 32 units per texel
constexpr int kTerrainNear = 27;    // the terrain map of 2 units per texel around the gun
constexpr int kSkyBand = 18;
constexpr int kSkyUpper = 19;
constexpr int kSea = 20;
constexpr int kPlainBand = 21;      // horizon band of the plain-sky look
constexpr int kTracer = 22;
constexpr int kHeavyShell = 23;
constexpr int kGrenade = 24;
constexpr int kRotorBlur = 25;
constexpr int kGlass = 26;          // translucent glass and flames on models
}  // namespace slot

struct DataSet {
    ModelFile model;
    TextureSet textures;
    std::map<std::string, std::vector<uint8_t>> files;  // every other output file
    size_t shapeDataBytes = 0;  // collision shapes in the shared arena
    size_t debrisRoom = 0;      // largest shattered list plus one end word per piece
};

void addFile(DataSet& data, const std::string& name, const std::string& text);

}  // namespace assetgen
