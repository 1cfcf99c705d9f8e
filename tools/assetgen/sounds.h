// The 33 sound effects: weapons, explosions, impacts, ricochets, death
// cries, the radio call, the falling bombs, the prize chime and the six
// engine loops.
#pragma once

#include "data_set.h"

namespace assetgen {

void addSounds(DataSet& data);

}  // namespace assetgen
