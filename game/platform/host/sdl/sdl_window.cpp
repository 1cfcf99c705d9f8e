// The SDL2 host's window: the 640 x 480 screen surface the game draws into,
// shown scaled by a whole factor, desktop fullscreen on request, pointer
// visibility, HUD text and the presentation at the end of every pass.
#include "game/platform/host/common/text_draw.h"
#include "game/platform/host/host.h"
#include "game/platform/host/sdl/sdl_desktop.h"
#include "game/platform/host/sdl/sdl_internal.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr int kScreenPitchBytes = kScreenWidth * int(sizeof(uint16_t));

SDL_Window* window = nullptr;
SDL_Renderer* renderer = nullptr;
SDL_Texture* texture = nullptr;  // streaming copy of `screen`, uploaded each pass
bool screenRgb555 = false;

// The screen surface itself; the game locks it for its address and pitch.
alignas(16) uint16_t screen[kScreenWidth * kScreenHeight];

void present() {
    SDL_UpdateTexture(texture, nullptr, screen, kScreenPitchBytes);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);  // the bars around the picture when the window is not a whole multiple
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
}

}  // namespace

bool sdlOpenWindow(const char* title, bool rgb555, char* error, int errorSize) {
    screenRgb555 = rgb555;
    std::memset(screen, 0, sizeof screen);

    // Pixels stay square and sharp at every scale.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    window = openScaledWindow(title, kScreenWidth, kScreenHeight);
    if (!window) {
        std::snprintf(error, size_t(errorSize), "cannot open a window: %s", SDL_GetError());
        return false;
    }
    setWindowIcon(window, kIconFile);  // the game runs in its data folder

    // No vsync: the game paces itself with its own frame limiter.
    renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) {
        std::snprintf(error, size_t(errorSize), "cannot draw into the window: %s", SDL_GetError());
        sdlCloseWindow();
        return false;
    }
    // The renderer keeps the picture at 640 x 480 logical pixels, scaled by
    // the largest whole factor the window allows and centred; it also turns
    // mouse event coordinates into those logical pixels.
    SDL_RenderSetLogicalSize(renderer, kScreenWidth, kScreenHeight);
    SDL_RenderSetIntegerScale(renderer, SDL_TRUE);
    fitFrameToDesktop(window, kScreenWidth, kScreenHeight);

    texture = SDL_CreateTexture(renderer, rgb555 ? SDL_PIXELFORMAT_RGB555 : SDL_PIXELFORMAT_RGB565,
                                SDL_TEXTUREACCESS_STREAMING, kScreenWidth, kScreenHeight);
    if (!texture) {
        std::snprintf(error, size_t(errorSize), "cannot create the screen texture: %s", SDL_GetError());
        sdlCloseWindow();
        return false;
    }

    // Keys arrive as key events only; no text-input events or input methods.
    SDL_StopTextInput();
    // The input keeps the pointer inside the picture while the window has
    // the focus (sdlResetInput).
    present();
    return true;
}

void sdlCloseWindow() {
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    texture = nullptr;
    renderer = nullptr;
    window = nullptr;
    SDL_ShowCursor(SDL_ENABLE);
}

void sdlToggleFullscreen() {
    toggleFullScreen(window);
}

SDL_Window* sdlWindow() {
    return window;
}

SDL_Renderer* sdlRenderer() {
    return renderer;
}

bool sdlPictureToWindow(int x, int y, int* windowX, int* windowY) {
    if (!renderer) return false;
    int wx, wy;
    SDL_RenderLogicalToWindow(renderer, float(x) + 0.5f, float(y) + 0.5f, &wx, &wy);
    *windowX = wx;
    *windowY = wy;
    return true;
}

bool sdlPictureRect(SDL_Rect* rect) {
    if (!renderer) return false;
    int left, top, right, bottom;
    SDL_RenderLogicalToWindow(renderer, 0.0f, 0.0f, &left, &top);
    SDL_RenderLogicalToWindow(renderer, float(kScreenWidth), float(kScreenHeight), &right, &bottom);
    *rect = SDL_Rect{left, top, right - left, bottom - top};
    return rect->w > 0 && rect->h > 0;
}

void hostSetTitle(const char* title) {
    if (!window || std::strcmp(SDL_GetWindowTitle(window), title) == 0) return;
    SDL_SetWindowTitle(window, title);
}

void hostShowCursor(bool show) {
    SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

uint16_t* hostLockScreen(int* pitchBytes) {
    *pitchBytes = kScreenPitchBytes;
    return screen;
}

void hostUnlockScreen() {
    // The surface is plain memory of ours; it is shown at the end of the pass.
}

void hostDrawText(int x, int y, uint8_t red, uint8_t green, uint8_t blue,
                  const char* text, int length) {
    textDraw(screen, kScreenPitchBytes, screenRgb555, x, y, red, green, blue, text, length);
}

void hostEndPass() {
    const bool show = sdlPaceWatchedPass();
    if (renderer && show) present();
    sdlPumpEvents();
}
