// Bounding volumes for polygon lists: the renderer transforms a volume's
// points first and skips the whole object when they all lie behind the
// viewer or all off one side of the view, so a tight volume saves every
// polygon of an object that cannot show.
#pragma once

#include "model_file.h"

namespace assetgen {

// The convex hull of every vertex of `polys` seen from above, pushed out by
// one unit, as a prism from the lowest to the highest vertex (one unit of
// margin each way). Points come in pairs, low then high, round the hull.
Poly boundingPrism(const PolyList& polys);

// Puts a boundingPrism in front of a non-empty list.
void addBoundingVolume(PolyList& polys);

}  // namespace assetgen
