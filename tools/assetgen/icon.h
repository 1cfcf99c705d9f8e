// The window icon every Tidewall program shows: the twin gun's barrels over
// the beach, the sea and the sky, painted in the game's own colours, written
// as a 64 x 64 BMP with an alpha channel ("TidewallIcon.bmp").
#pragma once

#include "data_set.h"

namespace assetgen {

constexpr int kIconSize = 64;

void addIcon(DataSet& data);

}  // namespace assetgen
