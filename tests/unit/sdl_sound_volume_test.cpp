// The SDL host's volume conversion from hundredths of a decibel.
#include <gtest/gtest.h>

#include "game/platform/host/sdl/sdl_sound_volume.h"

TEST(SdlSoundVolume, KnownPointsAndLimits) {
    EXPECT_EQ(mixVolumeFromHundredthsOfDecibel(0), 128);
    EXPECT_EQ(mixVolumeFromHundredthsOfDecibel(300), 128);      // no amplification
    EXPECT_EQ(mixVolumeFromHundredthsOfDecibel(-600), 64);      // -6 dB: half amplitude
    EXPECT_EQ(mixVolumeFromHundredthsOfDecibel(-1000), 40);     // soldier deaths at load
    EXPECT_EQ(mixVolumeFromHundredthsOfDecibel(-2000), 13);     // -20 dB: a tenth
    EXPECT_EQ(mixVolumeFromHundredthsOfDecibel(-10000), 0);
    EXPECT_EQ(mixVolumeFromHundredthsOfDecibel(-66666 * 15 / 100), 0);  // beyond the clamp
    EXPECT_EQ(mixVolumeFromHundredthsOfDecibel(-2147483647 - 1), 0);
}

TEST(SdlSoundVolume, QuieterNeverGetsLouder) {
    int previous = 128;
    for (int v = 0; v >= -10000; v -= 25) {
        int volume = mixVolumeFromHundredthsOfDecibel(v);
        ASSERT_GE(volume, 0);
        ASSERT_LE(volume, previous) << "at " << v;
        previous = volume;
    }
}
