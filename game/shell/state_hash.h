// Hashes of the simulation state, field by field: what a replay stores at
// its checkpoints so that playback can tell the first pass and the first
// field in which it leaves the recorded game. Pointers are hashed as their
// place in their block, so the hashes are the same in every run.
#pragma once

#include <cstdint>

constexpr int kStateFieldCapacity = 1024;

// Fills `hashes` with one 32-bit hash per field of the state, in a fixed
// order; returns the number of fields.
int stateFieldHashes(uint32_t* hashes, int capacity);
// The dump-style name of field `index` ("world.score", "objects[12]", ...).
void stateFieldName(int index, char* name, int size);
