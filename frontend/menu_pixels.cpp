// Rectangle fills on the menu screen.
#include "frontend/menu_pixels.h"

#include <algorithm>

// The box is clipped to the screen first, so a part lying off screen is skipped. An alpha of 255
// or more writes the packed colour without blending.
void fillRect(uint16_t* screen, int x, int y, int width, int height, int r, int g, int b, int alpha) {
    const int x0 = std::max(x, 0), x1 = std::min(x + width, kMenuWidth);
    const int y0 = std::max(y, 0), y1 = std::min(y + height, kMenuHeight);
    const uint16_t solid = packRgb565(r, g, b);
    for (int row = y0; row < y1; ++row)
        for (int col = x0; col < x1; ++col) {
            uint16_t* p = &screen[row * kMenuWidth + col];
            if (alpha >= 255) *p = solid;
            else blendPixel(p, r, g, b, alpha);
        }
}
