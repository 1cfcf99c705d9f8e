// The sprite effects: the template objects whose polygon copies show the
// item pools (shells, flashes, explosions, bursts, splashes, dirt, smoke,
// trails, soldiers' hits and burning marks, grenades), their animated
// translucent textures, and the jets' smoke-trail objects.
#pragma once

#include "data_set.h"

namespace assetgen {

void addEffects(DataSet& data);

// Adds a template object: one textured quad, then one copy per pool item
// with texture slot firstSlot + i (or `fixedSlot` for every copy when >= 0).
void addTemplate(DataSet& data, int object, const std::string& note, int copies, int firstSlot, int fixedSlot,
                 PolyType type, float x0, float y0, float x1, float y1, int texW, int texH);

}  // namespace assetgen
