// Start-up and shut-down of the SDL2 host: video is required; sound and the
// joystick are used when the machine has them.
#include "game/platform/host/common/text_draw.h"
#include "game/platform/host/host.h"
#include "game/platform/host/sdl/sdl_desktop.h"
#include "game/platform/host/sdl/sdl_internal.h"

#include <cstdio>

namespace {

bool started = false;

}  // namespace

bool hostInit(const HostConfig& config, char* error, int errorSize) {
    if (started) return true;
    setApplicationName();
    // Without a display a player would see nothing: that is no window.
    if (char why[240]; !startVideo(why, sizeof why)) {
        std::snprintf(error, size_t(errorSize), "cannot open a window: %s", why);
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
