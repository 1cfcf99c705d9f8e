// Effect instancing: the sprites of every pool are drawn as copies of one
// camera-facing polygon in the pool's template object.
#pragma once

#include <cstdint>

#include "game/combat/pool_item.h"

// Writes the copies behind the template record at `shape`: the copy of an
// active item is shown with the template's vertices turned by `m` (row-major
// 3 x 3), scaled by the item's scales (x and z by scaleX, y by scaleY) and
// moved to the item's position; the copy of a free item is hidden. Copies
// and items are matched in order; the walk stops at the end word, after
// `count` copies, or at a record that does not fit the shape arena.
void placeEffectCopies(uint32_t* shape, const float* m, const PoolItem* items, int count);
// The template of every pool, turned to face the camera, then its copies.
void placeEffects();
