// The generator's parts, each adding its objects, textures and files to the
// data set; generateAll runs them in the order the model file needs.
#pragma once

#include "data_set.h"

namespace assetgen {

void generateAll(DataSet& data);

}  // namespace assetgen
