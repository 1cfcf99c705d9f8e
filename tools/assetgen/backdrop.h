// Object 0, the backdrop drawn before everything else without depth: a sky
// box around the gun with the sky, the clouds, the sun and the distant land
// and sea painted from the same world the terrain comes from, and the sea
// plane out to the horizon. Its second look (sky key "4") keeps the sea and a
// low horizon band and leaves the sky to the clear colour.
#pragma once

#include "data_set.h"

namespace assetgen {

void addBackdrop(DataSet& data);

}  // namespace assetgen
