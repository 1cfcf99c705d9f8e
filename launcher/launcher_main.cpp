// The launcher program: a black window over the whole screen with the
// pointer hidden and the screen saver off, behind which the menu and the
// game builds take turns, until the menu quits. Errors appear in message
// boxes.
#include <SDL.h>
#include <limits.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "game/platform/host/sdl/sdl_desktop.h"
#include "launcher/launcher_state.h"
#include "launcher/processor_check.h"

namespace {

SDL_Window* window = nullptr;

void paintBlack() {
    if (SDL_Surface* surface = SDL_GetWindowSurface(window)) {
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
        SDL_UpdateWindowSurface(window);
    }
}

// The message box belongs to the launcher window, which comes back to the
// front for it.
void showMessage(void*, const char* text, const char* caption) {
    SDL_ShowWindow(window);
    paintBlack();
    SDL_ShowCursor(SDL_ENABLE);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption, text, window);
    SDL_ShowCursor(SDL_DISABLE);
}

// The black backdrop: a borderless window over the whole first display. To
// the window manager it is the desktop itself, which stays below every
// other window and never takes the focus, so the menu and the games, which
// come up in front of it, keep the keyboard. (Without a window manager the
// windows opened later simply lie above it.)
SDL_Window* openBackdrop() {
    SDL_Rect bounds = {0, 0, 640, 480};
    SDL_GetDisplayBounds(0, &bounds);
    SDL_SetHint(SDL_HINT_X11_WINDOW_TYPE, "_NET_WM_WINDOW_TYPE_DESKTOP");
    SDL_SetHint(SDL_HINT_WINDOW_NO_ACTIVATION_WHEN_SHOWN, "1");
    // The hint stays: SDL reads it again whenever it makes the window anew
    // (it does for the window's drawing surface), and the launcher opens no
    // other window of that kind; the menu and the games are processes of
    // their own.
    return SDL_CreateWindow("Tidewall", bounds.x, bounds.y, bounds.w, bounds.h,
                            SDL_WINDOW_BORDERLESS | SDL_WINDOW_SKIP_TASKBAR);
}

// The children live beside the launcher: work from the launcher's own folder
// wherever it was started from.
void enterOwnFolder() {
    char path[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return;
    path[n] = 0;
    if (char* slash = std::strrchr(path, '/')) {
        *slash = 0;
        if (path[0] && chdir(path) != 0) std::fprintf(stderr, "launcher: cannot enter %s\n", path);
    }
}

}  // namespace

int main(int, char**) {
    enterOwnFolder();

    // SDL would switch the screen saver off by itself; keep it as found so
    // that its state can be read and restored.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    setApplicationName();
    // With no display, the launcher and everything it starts would run
    // unseen: say so instead.
    if (char error[256]; !startVideo(error, sizeof error)) {
        std::fprintf(stderr, "launcher: %s\n", error);
        return 1;
    }
    window = openBackdrop();
    if (!window) {
        std::fprintf(stderr, "launcher: cannot open a window: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    setWindowIcon(window, (std::string("tidewall/") + kIconFile).c_str());
    paintBlack();

    if (!timeStampCounterReadable()) {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, kMsgProcessorCaption, kMsgProcessor, window);
        SDL_DestroyWindow(window);
        SDL_Quit();
        return 0;
    }

    SDL_ShowCursor(SDL_DISABLE);
    const bool screenSaverWasOn = SDL_IsScreenSaverEnabled();
    if (screenSaverWasOn) SDL_DisableScreenSaver();

    Launcher launcher;
    launcher.hooks.showMessage = showMessage;

    for (bool running = true; running;) {
        SDL_Event event;
        if (SDL_PollEvent(&event)) {
            switch (event.type) {
            case SDL_QUIT:  // the window was closed, or the launcher was told to stop
                running = false;
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_EXPOSED) paintBlack();
                break;
            default:  // keys, system key combinations included, do nothing
                break;
            }
            continue;
        }
        runLauncherStep(&launcher);
        if (launcherStopped(launcher)) break;
        SDL_Delay(5);
    }

    // A child still running keeps running: the launcher never ends one.
    if (screenSaverWasOn) SDL_EnableScreenSaver();
    SDL_ShowCursor(SDL_ENABLE);
    // No program changed the display's mode (the menu and the games run in
    // windows, full screen only over the desktop's own mode): nothing to
    // restore.
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
