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
    SDL_Color colour = {red, green, blue, 255};
    SDL_Surface* glyphs = TTF_RenderText_Blended(font, line, colour);
    if (!glyphs) return;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(glyphs);
    if (!argb) return;
    for (int row = 0; row < argb->h; ++row) {
        int sy = y + row;
        if (sy < 0 || sy >= 480) continue;
        const uint32_t* src = reinterpret_cast<const uint32_t*>(
            static_cast<const uint8_t*>(argb->pixels) + row * argb->pitch);
        uint16_t* dst = reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(screen) + sy * pitchBytes);
        for (int col = 0; col < argb->w; ++col) {
            int sx = x + col;
            if (sx < 0 || sx >= 640) continue;
            int alpha = int(src[col] >> 24);
            if (alpha == 0) continue;
            int r, g, b;
            unpack(dst[sx], rgb555, &r, &g, &b);
            r += (red - r) * alpha / 255;
            g += (green - g) * alpha / 255;
            b += (blue - b) * alpha / 255;
            dst[sx] = pack(r, g, b, rgb555);
        }
    }
    SDL_FreeSurface(argb);
}
