// The infantry: 139 animation frames of a soldier drawn from an articulated
// body (running, dropping prone, crawling, firing, kneeling, throwing,
// falling, dying and the flying deaths), the soldier template object and
// the four flying-soldier objects.
#pragma once

#include "data_set.h"

namespace assetgen {

void addSoldiers(DataSet& data);

}  // namespace assetgen
