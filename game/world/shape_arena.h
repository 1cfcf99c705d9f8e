// The shape arena of the work area: the shape data, then the ShapeStream,
// written front to back through world.shapeStreamCursor. Writers check the
// room left before they write, so nothing ever lands past its end.
#pragma once

#include <cstddef>
#include <cstdint>

#include "game/platform/display.h"
#include "game/shell/world_state.h"

inline uint32_t* shapeArenaBegin() { return reinterpret_cast<uint32_t*>(world.workArea + kShapeArenaOffset); }
inline uint32_t* shapeArenaEnd() { return shapeArenaBegin() + kShapeArenaBytes / 4; }
// Words left behind the write cursor.
inline ptrdiff_t shapeArenaRoom() { return shapeArenaEnd() - world.shapeStreamCursor; }
