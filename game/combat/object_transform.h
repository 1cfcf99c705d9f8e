// The per-frame object transform: the world pass places every drawn object
// from its angles, base position and parent link; the view pass turns the
// placements into view space for drawScene.
#pragma once

// Objects 0 up to the first free slot (visible -1) with visible exactly 1,
// except the units whose placement the simulation sets itself (tanks 37-42,
// APC slots 61-66, shadows 118-129).
void transformObjectsToWorld();
// Every object with visible exactly 1: position := C^T (position - camera),
// matrix := C^T matrix, with C the camera matrix.
void transformObjectsToView();
