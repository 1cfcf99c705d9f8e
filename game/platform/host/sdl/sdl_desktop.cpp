// The desktop side shared by the launcher, the menu and the game programs.
#include "game/platform/host/sdl/sdl_desktop.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr const char* kApplicationName = "Tidewall";
// The X11 window class and Wayland application id: one for all programs.
constexpr const char* kWindowClass = "tidewall";

// Video drivers that show nothing on any screen.
bool drawsNowhere(const char* driver) {
    return !driver || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
}

}  // namespace

void setApplicationName() {
    SDL_SetHint(SDL_HINT_APP_NAME, kApplicationName);
    // SDL reads the window class from the environment; a class the user set
    // is kept, and the programs this one starts inherit it.
    SDL_setenv("SDL_VIDEO_X11_WMCLASS", kWindowClass, 0);
    SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", kWindowClass, 0);
}

bool displayFound(char* error, int errorSize) {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!drawsNowhere(driver) || SDL_GetHint(SDL_HINT_VIDEODRIVER)) return true;
    std::snprintf(error, size_t(errorSize),
                  "no display found (SDL fell back to its \"%s\" video driver, which shows nothing; "
                  "set SDL_VIDEODRIVER to use it on purpose)",
                  driver ? driver : "none");
    return false;
}

void setWindowIcon(SDL_Window* window, const char* iconPath) {
    if (!window) return;
    SDL_Surface* icon = SDL_LoadBMP(iconPath);
    if (!icon) return;
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

bool openSoundQuietly(const char* program, bool (*open)(), char* reason, int reasonSize) {
    // Hold the error stream in a temporary file while the device opens.
    std::fflush(stderr);
    std::FILE* held = std::tmpfile();
    const int saved = held ? dup(STDERR_FILENO) : -1;
    const bool holding = saved >= 0 && dup2(fileno(held), STDERR_FILENO) >= 0;

    const bool opened = open();
    char why[256];
    std::snprintf(why, sizeof why, "%s", SDL_GetError());

    std::fflush(stderr);
    if (holding) dup2(saved, STDERR_FILENO);
    if (saved >= 0) close(saved);
    if (held) {
        if (opened) {  // nothing to hide: pass on what the libraries said
            std::rewind(held);
            char buffer[512];
            for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, held)) > 0;) std::fwrite(buffer, 1, n, stderr);
        }
        std::fclose(held);
    }
    if (opened) {
        if (reason && reasonSize > 0) reason[0] = 0;
        return true;
    }
    if (reason && reasonSize > 0) std::snprintf(reason, size_t(reasonSize), "no sound device found");
    std::fprintf(stderr, "%s: sound is off: no usable sound device was found (%s)\n", program,
                 why[0] ? why : "no reason given");
    return false;
}
