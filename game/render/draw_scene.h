// drawScene: draws every visible object of the render context's object table
// into its frame buffer, translucent "Sort" polygons last, far to near.
#pragma once

// Preconditions: the polygon stream is linked, and each visible object's
// matrix and position hold its object-to-view transform.
void drawScene();
