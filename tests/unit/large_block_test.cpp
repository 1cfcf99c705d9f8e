// The host's blocks for the game's large buffers: zeroed and writable over
// their whole size, small and large alike, and large ones on a 2 MB
// boundary (where the system may back them with huge pages).
#include <gtest/gtest.h>

#include <cstdint>

#include "game/platform/host/host.h"

namespace {

// Blocks live until the program ends; kept here so that the leak checker of
// the sanitizer build sees them still held.
uint8_t* heldBlocks[4];

TEST(LargeBlock, BlocksAreZeroedWritableToTheirLastByteAndLargeOnesAligned) {
    constexpr size_t kTwoMegabytes = size_t(2) << 20;
    // The texture heap with its guard bands, exactly 2 MB, one byte less, a small one.
    int held = 0;
    for (size_t bytes : {size_t(12582912 + 2 * 65536), kTwoMegabytes, kTwoMegabytes - 1, size_t(4096)}) {
        auto* block = static_cast<uint8_t*>(hostAllocateBlock(bytes));
        ASSERT_NE(block, nullptr) << bytes;
        heldBlocks[held++] = block;
        size_t nonZero = 0;
        for (size_t i = 0; i < bytes; i += 4096) nonZero += block[i] != 0;
        EXPECT_EQ(block[bytes - 1], 0) << bytes;
        EXPECT_EQ(nonZero, 0u) << bytes;
        for (size_t i = 0; i < bytes; i += 4096) block[i] = uint8_t(i >> 12);
        block[bytes - 1] = 0xA5;
        EXPECT_EQ(block[bytes - 1], 0xA5);
#if !defined(__SANITIZE_ADDRESS__)
        if (bytes >= kTwoMegabytes) {
            EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % kTwoMegabytes, 0u) << bytes;
        }
#endif
    }
}

}  // namespace
