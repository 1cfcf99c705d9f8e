// Start-up and shut-down of the SDL2 host: video is required; sound and the
// joystick are used when the machine has them.
#include "game/platform/host/common/text_draw.h"
#include "game/platform/host/host.h"
#include "game/platform/host/sdl/sdl_internal.h"

#include <cstdio>
#include <cstring>

namespace {

bool started = false;

// SDL falls back to a video driver that draws nowhere when it finds no
// display; a player would then see nothing, so that counts as no window.
// Asking for such a driver by name (SDL_VIDEODRIVER) is still honoured.
bool drawsNowhere(const char* driver) {
    if (!driver) return true;
    bool invisible = std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
    return invisible && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

}  // namespace

bool hostInit(const HostConfig& config, char* error, int errorSize) {
    if (started) return true;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::snprintf(error, size_t(errorSize), "cannot open a window: %s", SDL_GetError());
        return false;
    }
    if (const char* driver = SDL_GetCurrentVideoDriver(); drawsNowhere(driver)) {
        std::snprintf(error, size_t(errorSize),
                      "cannot open a window: no display found (SDL fell back to its \"%s\" video driver)",
                      driver ? driver : "none");
        SDL_Quit();
        return false;
    }
    // Without a joystick subsystem hostOpenJoystick simply finds nothing.
    SDL_InitSubSystem(SDL_INIT_JOYSTICK);

    if (!sdlOpenWindow(config.title, config.rgb555, error, errorSize)) {
        SDL_Quit();
        return false;
    }
    if (!textInit(error, errorSize)) {
        sdlCloseWindow();
        SDL_Quit();
        return false;
    }
    // No audio device leaves every sound call a no-op: the game plays silent.
    sdlOpenSound();
    sdlResetInput();
    started = true;
    return true;
}

void hostShutdown() {
    if (!started) return;
    sdlCloseSound();
    sdlCloseJoystick();
    textShutdown();
    sdlCloseWindow();  // also shows the pointer again
    SDL_Quit();
    started = false;
}
