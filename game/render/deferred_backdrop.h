// The deferred backdrop: perspective polygons drawn at the start of a frame,
// before anything else, are kept back and drawn later only where the depth
// buffer is still clear. Every opaque depth-writing polygon drawn in between
// covers them anyway, so the sea under the land and the sky under the hills
// are never textured; what reaches the screen is the same pixel for pixel.
//
// The rules that keep it exact: polygons are kept only while no other fill
// has run since the depth buffer was cleared; a fill that writes the depth
// of every pixel it writes (palette, keyed, smooth, light-mapped) leaves the
// kept ones waiting; any other fill (blends, fills without depth) and the
// end of the walk draw them first, in their order.
#pragma once

#include <cstdint>

#include "game/render/vertex_work.h"

struct RenderContext;

// Starts a frame: keeping is allowed when the depth buffer has just been
// cleared.
void beginBackdrop(bool depthCleared);
// True when the perspective polygon was kept for later.
bool keepBackdropPolygon(const VertexWork* v, int n, uint32_t trailer);
// An opaque depth-writing fill is about to run.
void backdropCoveredByOpaqueFill();
// Draws the kept polygons where the depth buffer is still clear; keeping
// ends for the frame.
void drawKeptBackdrop(const RenderContext& rc);
