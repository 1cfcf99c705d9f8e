// The campaign: level files "Level_01" to "Level_60".
#pragma once

#include "data_set.h"

namespace assetgen {

void addLevels(DataSet& data);

}  // namespace assetgen
