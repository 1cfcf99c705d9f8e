// HUD text in both pixel layouts: the anti-aliased edges blend each channel
// of the text colour with the background pixel by the glyph's coverage.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/platform/host/common/text_draw.h"

namespace {

struct Layout {
    bool rgb555;
    int redShift, greenShift, greenBits;
};

}  // namespace

TEST(TextDraw, EdgesBlendEveryChannelInBothLayouts) {
    char error[256];
    ASSERT_TRUE(textInit(error, sizeof error)) << error;
    // Magenta text over green: red and blue run up from 0 by the same
    // coverage while green runs down from full, so in every touched pixel
    // red equals blue and red + green (in 5-bit steps) is 30 or 31.
    const Layout layouts[] = {{true, 10, 5, 5}, {false, 11, 5, 6}};
    for (const Layout& l : layouts) {
        SCOPED_TRACE(l.rgb555 ? "RGB555" : "RGB565");
        const uint16_t background = uint16_t(((1 << l.greenBits) - 1) << l.greenShift);
        const uint16_t magenta = uint16_t(31 << l.redShift | 31);
        std::vector<uint16_t> screen(640 * 480, background);
        textDraw(screen.data(), 640 * 2, l.rgb555, 10, 10, 248, 0, 248, "WAVE 88", 7);
        int full = 0, partial = 0;
        for (const uint16_t p : screen) {
            if (p == background) continue;
            const int red = (p >> l.redShift) & 31;
            const int green = (p >> l.greenShift) & ((1 << l.greenBits) - 1);
            const int blue = p & 31;
            const int green5 = l.greenBits == 6 ? green >> 1 : green;
            EXPECT_EQ(red, blue) << std::hex << p;
            EXPECT_TRUE(red + green5 == 30 || red + green5 == 31) << std::hex << p;
            if (l.rgb555) {
                EXPECT_EQ(p & 0x8000, 0) << std::hex << p;
            }
            if (p == magenta) ++full;
            else ++partial;
        }
        EXPECT_GT(full, 20);
        EXPECT_GT(partial, 20);
    }
}
