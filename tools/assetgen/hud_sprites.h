// The HUD sprites: "air support ready" (slot 480, 64 x 30) and the banners
// "level won" (481) and "destroyed" (482), 256 x 40, centred where the HUD
// draws them; 16-bit pixels, 0 transparent.
#pragma once

#include "data_set.h"

namespace assetgen {

void addHudSprites(DataSet& data);

}  // namespace assetgen
