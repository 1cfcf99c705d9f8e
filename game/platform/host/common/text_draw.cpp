// HUD text for both hosts, rendered with SDL2_ttf and blended into the screen.
#include "game/platform/host/common/text_draw.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstring>

namespace {

constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr int kFontPoints = 12;
TTF_Font* font = nullptr;
bool fontLibraryStarted = false;  // this file holds one start of the font library

uint16_t pack(int r, int g, int b, bool rgb555) {
    if (rgb555) return uint16_t(((r & 0xF8) << 7) | ((g & 0xF8) << 2) | (b >> 3));
    return uint16_t(((r & 0xF8) << 8) | ((g & 0xFC) << 3) | (b >> 3));
}

void unpack(uint16_t p, bool rgb555, int* r, int* g, int* b) {
    if (rgb555) {
        *r = (p >> 7) & 0xF8;
        *g = (p >> 2) & 0xF8;
    } else {
        *r = (p >> 8) & 0xF8;
        *g = (p >> 3) & 0xFC;
    }
    *b = (p << 3) & 0xF8;
}

// Rendered lines are kept: the HUD draws the same few lines every pass, and
// rendering a line through the font library allocates and shapes it anew.
// A line is kept by its text and colour with the coverage of each pixel;
// drawing from the copy blends exactly what a fresh rendering would.
constexpr int kCachedLines = 32;
constexpr int kMaxLineWidth = 640, kMaxLineHeight = 40;
struct CachedLine {
    int length = -1;  // -1: free
    char text[256];
    uint8_t red, green, blue;
    int width, height;
    uint32_t lastUse;
    uint8_t coverage[kMaxLineHeight * kMaxLineWidth];
};
CachedLine cache[kCachedLines];
uint32_t useClock = 0;

// Blends width x height pixels of colour (red, green, blue) at (x, y),
// each by its coverage(col, row) out of 255, clipped to the 640 x 480 screen.
template <typename Coverage>
void blend(uint16_t* screen, int pitchBytes, bool rgb555, int x, int y, uint8_t red, uint8_t green,
           uint8_t blue, int width, int height, Coverage coverage) {
    for (int row = 0; row < height; ++row) {
        int sy = y + row;
        if (sy < 0 || sy >= 480) continue;
        uint16_t* dst = reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(screen) + sy * pitchBytes);
        for (int col = 0; col < width; ++col) {
            int sx = x + col;
            if (sx < 0 || sx >= 640) continue;
            int alpha = coverage(col, row);
            if (alpha == 0) continue;
            int r, g, b;
            unpack(dst[sx], rgb555, &r, &g, &b);
            r += (red - r) * alpha / 255;
            g += (green - g) * alpha / 255;
            b += (blue - b) * alpha / 255;
            dst[sx] = pack(r, g, b, rgb555);
        }
    }
}

const CachedLine* findLine(const char* line, int length, uint8_t red, uint8_t green, uint8_t blue) {
    for (CachedLine& c : cache)
        if (c.length == length && c.red == red && c.green == green && c.blue == blue &&
            std::memcmp(c.text, line, size_t(length)) == 0) {
            c.lastUse = ++useClock;
            return &c;
        }
    return nullptr;
}

// Keeps a rendered line in the least recently used slot; nullptr when the
// line is too large to keep.
const CachedLine* keepLine(const char* line, int length, uint8_t red, uint8_t green, uint8_t blue,
                           const SDL_Surface* argb) {
    if (argb->w > kMaxLineWidth || argb->h > kMaxLineHeight) return nullptr;
    CachedLine* slot = &cache[0];
    for (CachedLine& c : cache) {
        if (c.length < 0) { slot = &c; break; }
        if (c.lastUse < slot->lastUse) slot = &c;
    }
    std::memcpy(slot->text, line, size_t(length));
    slot->length = length;
    slot->red = red;
    slot->green = green;
    slot->blue = blue;
    slot->width = argb->w;
    slot->height = argb->h;
    slot->lastUse = ++useClock;
    for (int row = 0; row < argb->h; ++row) {
        const uint32_t* src = reinterpret_cast<const uint32_t*>(
            static_cast<const uint8_t*>(argb->pixels) + row * argb->pitch);
        for (int col = 0; col < argb->w; ++col)
            slot->coverage[row * kMaxLineWidth + col] = uint8_t(src[col] >> 24);
    }
    return slot;
}

}  // namespace

bool textInit(char* error, int errorSize) {
    if (font) return true;
    // The font library counts its starts: a program that draws text of its
    // own as well (the menu playing a game behind its title) keeps it
    // started until both have stopped.
    if (!fontLibraryStarted) {
        if (TTF_Init() != 0) {
            std::snprintf(error, errorSize, "cannot start the font renderer: %s", TTF_GetError());
            return false;
        }
        fontLibraryStarted = true;
    }
    font = TTF_OpenFont(kFontPath, kFontPoints);
    if (!font) {
        std::snprintf(error, errorSize, "cannot open the font %s: %s", kFontPath, TTF_GetError());
        return false;
    }
    TTF_SetFontHinting(font, TTF_HINTING_MONO);
    return true;
}

void textShutdown() {
    if (font) TTF_CloseFont(font);
    font = nullptr;
    for (CachedLine& c : cache) c.length = -1;
    if (fontLibraryStarted) TTF_Quit();
    fontLibraryStarted = false;
}

void textDraw(uint16_t* screen, int pitchBytes, bool rgb555, int x, int y,
              uint8_t red, uint8_t green, uint8_t blue, const char* text, int length) {
    if (!font || length <= 0) return;
    char line[256];
    if (length > int(sizeof line) - 1) length = int(sizeof line) - 1;
    std::memcpy(line, text, size_t(length));
    line[length] = 0;
    const CachedLine* kept = findLine(line, length, red, green, blue);
    if (!kept) {
        SDL_Color colour = {red, green, blue, 255};
        SDL_Surface* glyphs = TTF_RenderText_Blended(font, line, colour);
        if (!glyphs) return;
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(glyphs);
        if (!argb) return;
        kept = keepLine(line, length, red, green, blue, argb);
        if (!kept)  // too large to keep: drawn straight from the rendering
            blend(screen, pitchBytes, rgb555, x, y, red, green, blue, argb->w, argb->h, [argb](int col, int row) {
                const uint32_t* src = reinterpret_cast<const uint32_t*>(
                    static_cast<const uint8_t*>(argb->pixels) + row * argb->pitch);
                return int(src[col] >> 24);
            });
        SDL_FreeSurface(argb);
        if (!kept) return;
    }
    blend(screen, pitchBytes, rgb555, x, y, red, green, blue, kept->width, kept->height,
          [kept](int col, int row) { return int(kept->coverage[row * kMaxLineWidth + col]); });
}
