// The model builders: every unit, part, weapon and piece of scenery of the
// object table, and the collision shapes that match them.
#pragma once

#include <vector>

#include "data_set.h"
#include "materials.h"
#include "shapes.h"
#include "terrain.h"

namespace assetgen {

// Collision shapes 0-9 in the game's order: barges (twice), APC, tank,
// bomber, jet, attack helicopter, troop helicopter, transport, drop.
using ShapeSet = std::vector<CollisionShape>;

void addGroundUnits(DataSet& data, const Materials& m, ShapeSet& shapes);
void addAircraft(DataSet& data, const Materials& m, ShapeSet& shapes);
void addOrdnance(DataSet& data, const Materials& m);
void addWeapons(DataSet& data, const Materials& m);
void addEmplacement(DataSet& data, const Materials& m);
// Returns the scenery that the terrain's objects carry (see addTerrain).
PolyList addScenery(DataSet& data, const Materials& m, const Terrain& terrain);

// "ShapeData2" text; records the arena bytes in the data set.
std::string shapeDataText(const ShapeSet& shapes, DataSet& data);

}  // namespace assetgen
