// The desktop side shared by the launcher, the menu and the game programs.
#include "game/platform/host/sdl/sdl_desktop.h"

#include <unistd.h>

#include <algorithm>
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

// Runs `step` with the standard error stream held in a temporary file: the
// libraries SDL loads report every driver they try and fail. What was held
// is passed on when `step` works and dropped when it fails (the caller then
// says in one line what went wrong).
template <typename Step>
bool holdingErrorOutput(Step step) {
    std::fflush(stderr);
    std::FILE* held = std::tmpfile();
    const int saved = held ? dup(STDERR_FILENO) : -1;
    const bool holding = saved >= 0 && dup2(fileno(held), STDERR_FILENO) >= 0;

    const bool worked = step();

    std::fflush(stderr);
    if (holding) dup2(saved, STDERR_FILENO);
    if (saved >= 0) close(saved);
    if (held) {
        if (worked) {
            std::rewind(held);
            char buffer[512];
            for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, held)) > 0;) std::fwrite(buffer, 1, n, stderr);
        }
        std::fclose(held);
    }
    return worked;
}

namespace {

// The largest whole scale at which a picture and the window's frame fit.
int fittingScale(const SDL_Rect& usable, int width, int height, int frameWidth, int frameHeight) {
    const int scale = std::min((usable.w - frameWidth) / width, (usable.h - frameHeight) / height);
    return std::max(scale, 1);
}

}  // namespace

SDL_Window* openScaledWindow(const char* title, int width, int height) {
    SDL_Rect usable = {0, 0, width, height};
    SDL_GetDisplayUsableBounds(0, &usable);
    const int scale = fittingScale(usable, width, height, 0, 0);
    SDL_Window* window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width * scale,
                                          height * scale, SDL_WINDOW_RESIZABLE);
    if (window) SDL_SetWindowMinimumSize(window, width, height);
    return window;
}

void fitFrameToDesktop(SDL_Window* window, int width, int height) {
    SDL_Rect usable;
    if (!window || SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window), &usable) != 0) return;
    // The window manager tells the frame's size shortly after the window
    // appears. (Without a window manager there is no frame.)
    int top = 0, left = 0, bottom = 0, right = 0;
    for (int wait = 0; wait < 10; ++wait) {
        SDL_PumpEvents();
        if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0) return;
        if (top + left + bottom + right > 0) break;
        SDL_Delay(10);
    }
    int shownWidth = 0, shownHeight = 0;
    SDL_GetWindowSize(window, &shownWidth, &shownHeight);
    const int scale = fittingScale(usable, width, height, left + right, top + bottom);
    if (width * scale >= shownWidth && height * scale >= shownHeight) return;
    SDL_SetWindowSize(window, width * scale, height * scale);
    SDL_SetWindowPosition(window, usable.x + left + (usable.w - left - right - width * scale) / 2,
                          usable.y + top + (usable.h - top - bottom - height * scale) / 2);
}

void toggleFullScreen(SDL_Window* window) {
    // The one window of the program: whether it is full screen, and how.
    static bool full = false, byHand = false;
    static SDL_Rect windowed;
    if (!window) return;
    if (full) {
        if (byHand) {
            SDL_SetWindowSize(window, windowed.w, windowed.h);
            SDL_SetWindowPosition(window, windowed.x, windowed.y);
        } else {
            SDL_SetWindowFullscreen(window, 0);
        }
        full = false;
        return;
    }
    // A window manager shows itself by the frame it puts round the window.
    int top = 0, left = 0, bottom = 0, right = 0;
    const bool framed = SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) == 0 &&
                        top + left + bottom + right > 0;
    SDL_Rect display;
    byHand = !framed && SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &display) == 0;
    if (byHand) {
        SDL_GetWindowPosition(window, &windowed.x, &windowed.y);
        SDL_GetWindowSize(window, &windowed.w, &windowed.h);
        SDL_SetWindowPosition(window, display.x, display.y);
        SDL_SetWindowSize(window, display.w, display.h);
    } else {
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
    full = true;
}

void setWindowIcon(SDL_Window* window, const char* iconPath) {
    if (!window) return;
    SDL_Surface* icon = SDL_LoadBMP(iconPath);
    if (!icon) return;
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

bool startVideo(char* error, int errorSize) {
    const bool started = holdingErrorOutput([&] {
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            std::snprintf(error, size_t(errorSize), "cannot open the display: %s", SDL_GetError());
            return false;
        }
        const char* driver = SDL_GetCurrentVideoDriver();
        if (!drawsNowhere(driver) || SDL_GetHint(SDL_HINT_VIDEODRIVER)) return true;
        std::snprintf(error, size_t(errorSize),
                      "no display found (SDL fell back to its \"%s\" video driver, which shows nothing; "
                      "set SDL_VIDEODRIVER to use it on purpose)",
                      driver ? driver : "none");
        SDL_Quit();
        return false;
    });
    return started;
}

bool openSoundQuietly(const char* program, bool (*open)(), char* reason, int reasonSize) {
    char why[256] = {};
    const bool opened = holdingErrorOutput([&] {
        if (open()) return true;
        std::snprintf(why, sizeof why, "%s", SDL_GetError());
        return false;
    });
    if (opened) {
        if (reason && reasonSize > 0) reason[0] = 0;
        return true;
    }
    if (reason && reasonSize > 0) std::snprintf(reason, size_t(reasonSize), "no sound device found");
    std::fprintf(stderr, "%s: sound is off: no usable sound device was found (%s)\n", program,
                 why[0] ? why : "no reason given");
    return false;
}
