// A small hand-made data set whose model file shows one object per fill
// routine family in a grid in front of the camera, for screenshots through
// the headless runner.
#pragma once

#include "tests/support/data_dir.h"

// Writes "Tidewall.3D" with its texture and colour-table files, an empty
// shape data file, a flat height map, an empty level 1 and "TidewallIn".
void writeFixtureScene(const TempDir& dir);
