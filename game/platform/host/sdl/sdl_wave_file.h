// The samples of a wave file as the SDL2 host's sound loads them: the bytes
// after the canonical 44-byte header, as many as the effect asks for and the
// file holds.
#pragma once

#include <cstdint>

constexpr int kWaveHeaderBytes = 44;

// Reads up to `byteCount` sample bytes into `samples` and returns how many
// it read: fewer for a short file, 0 when the file is missing, is no regular
// file or holds nothing past its header. The effect then sounds only for the
// samples there are, or not at all.
int readWaveSamples(const char* path, uint8_t* samples, int byteCount);
