// The menu's text, rendered with SDL2_ttf in the game's font.
#include "frontend/menu_text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "frontend/menu_pixels.h"

namespace {

// A fixed system path; when the font is not there, menuTextInit fails and the menu has no text.
constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
// Indexed in the order of TextSize: Small 12, Medium 16, Large 24, Title 60 points.
constexpr int kPoints[4] = {12, 16, 24, 60};  // Small is the game's HUD size
// One open font per TextSize, indexed by int(size); all null before menuTextInit and after
// menuTextShutdown.
TTF_Font* fonts[4] = {};
bool fontLibraryStarted = false;  // this file holds one start of the font library

// There is no range check; it relies on TextSize having exactly the four values 0 to 3.
TTF_Font* fontFor(TextSize size) {
    return fonts[int(size)];
}

}  // namespace

bool menuTextInit(char* error, int errorSize) {
    // The font library counts its starts; the game played behind the title
    // starts it too.
    if (!fontLibraryStarted) {
        if (TTF_Init() != 0) {
            std::snprintf(error, size_t(errorSize), "cannot start the font renderer: %s", TTF_GetError());
            return false;
        }
        fontLibraryStarted = true;
    }
    for (int i = 0; i < 4; ++i) {
        fonts[i] = TTF_OpenFont(kFontPath, kPoints[i]);
        if (!fonts[i]) {
            std::snprintf(error, size_t(errorSize), "cannot open the font %s: %s", kFontPath, TTF_GetError());
            // Shutdown closes the sizes already opened and ends this file's start of the library,
            // so a later menuTextInit begins from nothing.
            menuTextShutdown();
            return false;
        }
        // Only the Small size, index 0, gets monochrome hinting.
        if (i == 0) TTF_SetFontHinting(fonts[i], TTF_HINTING_MONO);
    }
    return true;
}

void menuTextShutdown() {
    for (TTF_Font*& font : fonts) {
        if (font) TTF_CloseFont(font);
        font = nullptr;
    }
    // TTF_Quit is called only when this file made the TTF_Init, so each of this file's starts is
    // balanced by one quit.
    if (fontLibraryStarted) TTF_Quit();
    fontLibraryStarted = false;
}

int menuTextWidth(TextSize size, const char* text) {
    int width = 0, height = 0;
    // An empty text gives 0 without asking the library. A missing font also gives 0, and so does a
    // failed measurement.
    if (!fontFor(size) || !text[0] || TTF_SizeUTF8(fontFor(size), text, &width, &height) != 0) return 0;
    return width;
}

void menuTextDraw(uint16_t* screen, TextSize size, int x, int y, uint8_t red, uint8_t green,
                  uint8_t blue, const char* text, int opacity) {
    TTF_Font* font = fontFor(size);
    // With an opacity of 0 or below, nothing is drawn.
    if (!font || !text[0] || opacity <= 0) return;
    SDL_Color colour = {red, green, blue, 255};
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, text, colour);
    if (!glyphs) return;
    // After the conversion, the top byte of each 32-bit pixel is the glyph coverage. Only that
    // byte is used below; the colour comes from the arguments.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(glyphs);
    if (!argb) return;
    for (int row = 0; row < argb->h; ++row) {
        const int sy = y + row;
        if (sy < 0 || sy >= kMenuHeight) continue;
        // Each row is found through the pitch, because surface rows may be longer than w pixels.
        const uint32_t* src = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) +
                                                                row * argb->pitch);
        for (int col = 0; col < argb->w; ++col) {
            const int sx = x + col;
            if (sx < 0 || sx >= kMenuWidth) continue;
            // For example, a coverage of 200 at opacity 128 blends with alpha 200 * 128 / 255 =
            // 100.
            const int alpha = int(src[col] >> 24) * opacity / 255;
            if (alpha) blendPixel(&screen[sy * kMenuWidth + sx], red, green, blue, alpha);
        }
    }
    SDL_FreeSurface(argb);
}

void fitText(TextSize size, const char* text, int width, char* out, int outSize) {
    std::snprintf(out, size_t(outSize), "%s", text);
    if (menuTextWidth(size, out) <= width) return;
    // Where each character starts, and the text's end.
    std::vector<size_t> starts;
    const size_t length = std::strlen(text);
    for (size_t i = 0; i < length; ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
    // The end offset makes starts[characters - tail] valid when tail reaches 0.
    starts.push_back(length);
    const size_t characters = starts.size() - 1;
    // Keep `head` characters from the front and `tail` from the back, giving
    // up one at a time from the longer side until the text fits.
    size_t head = characters / 2, tail = characters - head;
    // With 7 characters, head is 3 and tail is 4. The steps keep 3+3, then 2+3, then 2+2, and so
    // on. If nothing fits, out is left holding "..." alone.
    while (head + tail > 0) {
        if (tail >= head) --tail;
        else --head;
        const std::string shortened =
            std::string(text, starts[head]) + "..." + std::string(text + starts[characters - tail]);
        std::snprintf(out, size_t(outSize), "%s", shortened.c_str());
        if (menuTextWidth(size, out) <= width) return;
    }
}

bool menuTextDrawable(uint32_t codePoint) {
    TTF_Font* font = fontFor(TextSize::Medium);
    // Only the Medium font is asked, whatever size the text will later be drawn at.
    return font && TTF_GlyphIsProvided32(font, codePoint);
}

void menuTextCentred(uint16_t* screen, TextSize size, int centreX, int y, uint8_t red,
                     uint8_t green, uint8_t blue, const char* text, int opacity) {
    // Integer halving means an odd width puts the text half a pixel left of the centre.
    menuTextDraw(screen, size, centreX - menuTextWidth(size, text) / 2, y, red, green, blue, text, opacity);
}
