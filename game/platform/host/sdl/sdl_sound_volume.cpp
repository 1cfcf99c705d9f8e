// Hundredths of a decibel to mixer volume.
#include "game/platform/host/sdl/sdl_sound_volume.h"

#include <cmath>

namespace {
constexpr int kMixMaxVolume = 128;  // MIX_MAX_VOLUME
constexpr int kSilent = -10000;
}  // namespace

int mixVolumeFromHundredthsOfDecibel(int hundredthsOfDecibel) {
    // At or below -100 dB is silence; zero or above is full volume.
    if (hundredthsOfDecibel <= kSilent) return 0;
    if (hundredthsOfDecibel >= 0) return kMixMaxVolume;
    // Hundredths of a decibel divided by 2000 give the amplitude's power of ten: -600 gives
    // 10^-0.3 ≈ 0.501, and 128 × 0.501 rounds to 64.
    double amplitude = std::pow(10.0, hundredthsOfDecibel / 2000.0);
    return int(std::lround(kMixMaxVolume * amplitude));
}
